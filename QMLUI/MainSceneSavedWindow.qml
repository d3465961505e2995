import QtQml 2.12

// The saved window rectangle start-up puts into the context, read here
// because an application window has members of its own named __width and
// __height that hide the context's names inside its document. Zero once the
// context is gone at the end.
QtObject {
    id: savedWindow_

    readonly property int x: typeof __x === "number" ? __x : 0
    readonly property int y: typeof __y === "number" ? __y : 0
    readonly property int width: typeof __width === "number" ? __width : 0
    readonly property int height: typeof __height === "number" ? __height : 0
}
