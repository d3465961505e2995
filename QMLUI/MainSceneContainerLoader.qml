import QtQuick 2.7

// The loader of a main window scene's task view container: made in the
// background, shown by the host once its start-up is done. A container that
// cannot be made is reported with the engine's words, so that the host can
// tell the user instead of living on without a window. The loader is a focus
// scope: with its focus the task view takes the keyboard.
Loader {
    id: containerLoader_

    signal failed(string text)

    function reportFailure_() {
        var component = Qt.createComponent(source)
        var text = component.errorString()
        component.destroy()
        failed(text)
    }

    asynchronous: true
    focus: true
    visible: false
    onStatusChanged: {
        if (status === Loader.Loading)
            log_.write("applicationWindowLoader_ LOADING.")
        else if (status === Loader.Ready)
            log_.write("applicationWindowLoader_ CREATED.")
        else if (status === Loader.Error)
            reportFailure_()
    }

    XASceneTrace {

        id: log_

    }
}
