import QtQml 2.12

// A scene part's trace category, named by its user ("quorvane.scenes" when
// it names none); off unless the category is switched on.
LoggingCategory {
    id: sceneLog

    // A category names itself only when complete; no trace goes out before.
    property bool ready_: false

    function trace() {
        if (ready_)
            console.debug(sceneLog, Array.prototype.join.call(arguments, " "))
    }

    name: "quorvane.scenes"
    defaultLogLevel: LoggingCategory.Warning
    Component.onCompleted: ready_ = true
}
