import QtQml 2.12

// The scene traces of a document, in the category "quorvane.scenes": off
// unless the category is switched on, and silent until the document is
// complete (the category has no name before that).
LoggingCategory {
    id: sceneTrace_

    property bool ready_: false

    function write(text) {
        if (ready_)
            console.debug(sceneTrace_, text)
    }

    name: "quorvane.scenes"
    defaultLogLevel: LoggingCategory.Warning
    Component.onCompleted: ready_ = true
}
