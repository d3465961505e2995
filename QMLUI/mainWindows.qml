import QtQuick 2.7
import QtQuick.Window 2.2
import "MainSceneLogic.js" as Scene
import "imports/QtWinExtras" as Win

// The program's one top-level window: the shared main window scene at the
// start-up's window rectangle, glass behind the task view while the desktop
// composes windows, with the note editor and the pickers over a dimming
// layer and the message, text input and rating dialogs in windows of their
// own, through which native code asks the user.
MainSceneWindow {
    id: applicationWindow

    traceName: "mainWindows.qml"
    dialogs: dialogs_
    filePickerFontRenderType: fontRenderType
    templatePickerAtFoot: false
    x: __x
    y: __y
    width: __width
    height: __height
    color: dwm.compositionEnabled ? "transparent" : "#252525"
    noteWindowLoader {
        anchors.topMargin: 32 * pixelScaleFactor
        width: 0.9 * applicationWindow.width
        height: applicationWindow.height - 64 * pixelScaleFactor
    }
    templatePickerLoader {
        width: 320 * pixelScaleFactor
        height: Scene.pickerHeight(height, pixelScaleFactor)
    }

    Win.DwmFeatures {
        id: dwm

        topGlassMargin: -1
        leftGlassMargin: -1
        rightGlassMargin: -1
        bottomGlassMargin: -1
    }

    MainSceneDialogWindows {
        id: dialogs_

        window: applicationWindow
    }
}
