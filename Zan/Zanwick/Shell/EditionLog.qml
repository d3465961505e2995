import QtQml 2.12

// The edition's trace category: every scene of the edition writes its lines
// here; off unless the category is switched on.
LoggingCategory {
    id: editionLog

    // A category names itself only when complete; no trace goes out before.
    property bool ready_: false

    function trace() {
        if (ready_)
            console.debug(editionLog, Array.prototype.join.call(arguments, ""))
    }

    name: "quorvane.edition"
    defaultLogLevel: LoggingCategory.Warning
    Component.onCompleted: ready_ = true
}
