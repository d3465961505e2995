import QtQml 2.12

// The library scenes' trace category; off unless the category is switched on.
LoggingCategory {
    id: libraryLog

    // A category names itself only when complete; no trace goes out before.
    property bool ready_: false

    function trace() {
        if (ready_)
            console.debug(libraryLog, Array.prototype.join.call(arguments, " "))
    }

    name: "quorvane.library"
    defaultLogLevel: LoggingCategory.Warning
    Component.onCompleted: ready_ = true
}
