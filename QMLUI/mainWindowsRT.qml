import QtQuick 2.7
import QtQuick.Window 2.2

// The main window of Windows Runtime, shown at once at the saved window
// rectangle: the shared main window scene with the dialogs drawn inside the
// window and a hidden My Day panel, in a window colour that follows the task
// view's title bar colour (the My Day panel's while that shows) and is handed
// to the main controller. The shading layer blocks the task view without
// dimming it.
MainSceneWindow {
    id: applicationWindow

    property bool startupPrepIsRunning: false
    property color floatingActionButtonColor: startupPrepIsRunning ? "#5dc15d" : "#252525"
    property color floatingActionButtonPressedColor: startupPrepIsRunning ? "#3ea23e" : "#252525"
    property color floatingActionButtonLightColor: startupPrepIsRunning ? "#7ce07c" : "#252525"
    property color mydayBaseColor_: {
        switch (platformName) {
        case "ios": return "#151515"
        case "android": return "black"
        case "winrt": return "#f2f2f2"
        default: return "#f2111111"
        }
    }
    property color mydayTextColor_: platformName === "winrt" ? "#444444" : "white"
    // Follows the My Day colour until the first update sets it.
    property color windowTitleBarColor_: mydayBaseColor_

    // The My Day panel's colour while it shows, else the task view's title
    // bar colour, for the window and for the main controller.
    function updateWindowTitleBar() {
        trace_("function updateWindowTitleBar()")
        if (!applicationHandler)
            return
        if (dialogs_.mydayOverlay.visible) {
            windowTitleBarColor_ = mydayBaseColor_
        } else {
            var container = containerLoader.item
            if (!container)
                return
            trace_("Load Ribbon Bar color for Window Title Bar with uiStyle " + container.uiStyle)
            windowTitleBarColor_ = container.windowTitleBarColor
        }
        trace_("windowTitleBarColor_ RGBA " + windowTitleBarColor_.r + " " + windowTitleBarColor_.g + " "
               + windowTitleBarColor_.b + " " + windowTitleBarColor_.a)
        applicationHandler.setWindowTitleBarColor(windowTitleBarColor_)
    }

    function showInputMethod() {
        trace_("showInputMethod()")
        Qt.inputMethod.show()
    }

    function hideInputMethod() {
        trace_("hideInputMethod()")
        Qt.inputMethod.hide()
    }

    // The colour is the title bar's, whatever the platform.
    function taskViewLoaded() {
    }

    traceName: "mainWindowsRT.qml"
    dialogs: dialogs_
    keyboardPlatform: "winrt"
    visible: true
    color: windowTitleBarColor_
    shade.color: "transparent"
    noteWindowLoader {
        anchors.topMargin: 48 * pixelScaleFactor
        anchors.bottom: applicationWindow.contentItem.bottom
        height: undefined
    }
    onVisibleChanged: {
        trace_("onVisibleChanged " + visible)
        updateWindowTitleBar()
    }
    // Placed by assignment once made, as the host places it.
    Component.onCompleted: {
        x = savedWindow_.x
        y = savedWindow_.y
        width = savedWindow_.width
        height = savedWindow_.height
    }

    MainSceneSavedWindow {

        id: savedWindow_

    }

    Connections {
        target: containerLoader.item

        function onUpdateWindowTitleBarRequested() {
            updateWindowTitleBar()
        }
    }

    Connections {
        target: dialogs_.mydayOverlay

        function onVisibleChanged() {
            trace_("XAMyDayOverlay onVisibleChanged " + dialogs_.mydayOverlay.visible)
            updateWindowTitleBar()
        }
    }

    MainSceneInWindowDialogs {
        id: dialogs_

        window: applicationWindow
        startupPrepIsRunning: applicationWindow.startupPrepIsRunning
        mydayBaseColor: mydayBaseColor_
        mydayTextColor: mydayTextColor_
    }
}
