import QtQuick 2.7
import QtQuick.Window 2.2

// The main window as a plain top-level window, with the bindings of the
// touch systems: the shared main window scene with the message, text input
// and rating dialogs drawn inside the window (the message dialog above
// all, shading the window) and a hidden My Day panel; full screen and black
// on iOS and Android, below the status bar on iOS.
MainSceneWindow {
    id: applicationWindow

    property bool startupPrepIsRunning: false
    property int statusBarTopInset: platformName === "ios" ? 20 * pixelScaleFactor : 0
    property color floatingActionButtonColor: startupPrepIsRunning ? "#5dc15d" : "#252525"
    property color floatingActionButtonPressedColor: startupPrepIsRunning ? "#3ea23e" : "#252525"
    property color floatingActionButtonLightColor: startupPrepIsRunning ? "#7ce07c" : "#252525"
    readonly property bool touchSystem_: platformName === "ios" || platformName === "android"

    function showInputMethod() {
        trace_("showInputMethod()")
        Qt.inputMethod.show()
    }

    function hideInputMethod() {
        trace_("hideInputMethod()")
        Qt.inputMethod.hide()
    }

    pixelScaleFactor: qtPixelScaleFactor
    traceName: "main.qml"
    dialogs: dialogs_
    shadesBehindTheMessageDialog: true
    importsTemplateBeforeHiding: true
    flags: touchSystem_ ? Qt.Window | Qt.MaximizeUsingFullscreenGeometryHint : Qt.Window
    color: touchSystem_ ? "black" : floatingActionButtonColor
    shade.color: "#42000000"
    noteWindowLoader.anchors.topMargin: statusBarTopInset
    onVisibleChanged: {
        trace_("onVisibleChanged")
        if (visible && platformName === "ios")
            showFullScreen()
    }

    MainSceneInWindowDialogs {
        id: dialogs_

        window: applicationWindow
        messageDialogOnTop: true
        startupPrepIsRunning: applicationWindow.startupPrepIsRunning
        mydayBaseColor: platformName === "ios" ? "#151515" : (platformName === "android" ? "black" : "#f2111111")
    }
}
