import QtQml 2.12
import QtQuick 2.7
import QtQuick.Dialogs 1.2
import "XADialogLogic.js" as Logic

// The dialog window under the modal message dialog and the text and rating
// input dialogs: their scale, icon, texts, button captions and fonts, which
// it fetches at each showing, and its size, which is its frame's (the
// `contentItem` a dialog gives it). The field in `focusItem` takes the keys
// when it opens.
Dialog {
    id: modalDialogWindow_

    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property bool wideDisplaySize: true
    property string iconPath: "qrc:/IC/icons/DialogIcon72px" + hidpi + ".png"
    property string text: ""
    property string detailedText: ""
    property string infoButtonLabel: ""
    property string cancelButtonLabel: ""
    property string confirmButtonLabel: ""
    property font titleFont
    property int titleFontSize: Logic.titleFontSize(buttonBarStyle) * pixelScaleFactor
    property font infoFont
    property int infoFontSize: buttonFontSize
    property font buttonFont
    property int buttonFontSize: Logic.bodyFontSize(buttonBarStyle) * pixelScaleFactor
    property int buttonBarStyle: Logic.styleNumber(XAGlobalsHandler.platformName, 3)
    property int _globalFontRenderType: Text.NativeRendering
    property Item frame: null
    property Item focusItem: null
    // Where a dialog traces what its keys and buttons do.
    readonly property alias logCategory: log_

    function loadFonts() {
        Logic.loadFonts(modalDialogWindow_, QtHandler)
    }

    visible: false
    width: frame ? frame.implicitWidth : 0
    height: frame ? frame.implicitHeight : 0
    onVisibleChanged: {
        console.debug(log_, "SHOW DIALOG with pixelScaleFactor " + pixelScaleFactor)
        if (!visible)
            return
        loadFonts()
        if (focusItem)
            focusItem.forceActiveFocus()
    }

    LoggingCategory {
        id: log_

        name: "quorvane.scenes"
        defaultLogLevel: LoggingCategory.Warning
    }
}
