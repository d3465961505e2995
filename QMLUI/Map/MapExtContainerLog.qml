import QtQml 2.12

// The container's trace category, one instance per part of the container;
// off unless the category is switched on.
LoggingCategory {
    id: containerLog

    // A category names itself only when complete; no trace goes out before.
    property bool ready_: false

    function trace() {
        if (ready_)
            console.debug(containerLog, Array.prototype.join.call(arguments, " "))
    }

    name: "quorvane.container"
    defaultLogLevel: LoggingCategory.Warning
    Component.onCompleted: ready_ = true
}
