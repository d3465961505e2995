import QtQml 2.12

// The container's trace category, one instance per part of the container.
SceneLog {
    name: "quorvane.container"
}
