import QtQuick 2.7
import "imports/XAComponents"

// A button of the modal message dialog's bar, shown while it has a caption:
// in the dialog's scale and look, and in the bar's look 1 as wide as each
// button's share of the bar. Each is a Tab stop.
XADialogButton {
    // The message dialog and its bar; none while the button loads alone.
    property QtObject dialog: null
    property Item bar: null

    keyboardStop: true
    visible: text !== ""
    pixelScaleFactor: dialog ? dialog.pixelScaleFactor : 1
    wideDisplaySize: dialog ? dialog.wideDisplaySize : true
    _globalFontRenderType: dialog ? dialog._globalFontRenderType : Text.NativeRendering
    buttonStyle: dialog ? dialog.buttonBarStyle : 3
    implicitWidth: buttonStyle === 1 && bar ? bar.buttonWidth : calcImplicitWidth()
}
