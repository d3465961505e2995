import QtQuick 2.7
import QtQuick.Window 2.2
import "MainSceneLogic.js" as Scene

// The main window as on macOS: the shared main window scene at the saved
// window rectangle, with a background colour by interface style, and the
// message, text input and rating dialogs in windows of their own.
MainSceneWindow {
    id: applicationWindow

    property bool _q_mac_wantsVibrancy: false
    property int uiStyle: 0

    function updateBackgroundColor() {
        if (_q_mac_wantsVibrancy)
            color = "transparent"
        else if (uiStyle === 0)
            color = "#f8f7f3f2"
        else if (uiStyle === 1)
            color = "#f84b4442"
        else
            color = "white"
    }

    function taskViewLoaded() {
        updateBackgroundColor()
    }

    traceName: "mainOSX.qml"
    dialogs: dialogs_
    filePickerFontRenderType: fontRenderType
    templatePickerFontRenderType: fontRenderType
    templatePickerAtFoot: false
    x: savedWindow_.x
    y: savedWindow_.y
    width: savedWindow_.width
    height: savedWindow_.height
    color: "white"
    noteWindowLoader {
        anchors.topMargin: 32 * pixelScaleFactor
        width: 0.9 * applicationWindow.width
        height: applicationWindow.height - 64 * pixelScaleFactor
    }
    // Never wider than the window, also on a small screen.
    templatePickerLoader {
        width: Math.min((runsOnTinyScreen ? 320 : 480) * pixelScaleFactor, width)
        height: Scene.pickerHeight(height, pixelScaleFactor)
    }
    onUiStyleChanged: {
        trace_("uiStyle CHANGED")
        updateBackgroundColor()
    }
    // On iOS the keyboard going away ends the task view's edit.
    onInputMethodVisibleChanged: {
        if (platformName === "ios" && !inputMethodVisible && applicationHandler) {
            trace_("END EDIT")
            applicationHandler.endEdit(true)
        }
    }

    MainSceneSavedWindow {

        id: savedWindow_

    }

    MainSceneDialogWindows {
        id: dialogs_

        window: applicationWindow
        textDialogsFontRenderType: fontRenderType
    }
}
