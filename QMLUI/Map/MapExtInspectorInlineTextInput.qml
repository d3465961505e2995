import QtQuick 2.7

// The one-line text field of inspector and settings rows. An edit starts
// when the field gets the focus (a click on its text, or the host's
// activateControl) and ends on Return or focus loss (kept) or Escape (the
// default text comes back). Only typing counts as a change; a kept change is
// reported once through titleUpdated, and the host feeds the stored value
// back through text and defaultText.
MapExtInspectorTitleEditing {
    id: maincomponent

    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property font font: QtHandler ? QtHandler.lightFont(13 * pixelScaleFactor)
                                  : Qt.font({"pixelSize": 13 * pixelScaleFactor})
    property string text: ""
    property alias defaultText: itemTitleInput.defaultText
    property alias echoMode: itemTitleInput.echoMode
    property alias maximumLength: itemTitleInput.maximumLength
    property alias activatedColor: itemTitleInput.activatedColor
    property alias activatedBorderColor: itemTitleInput.activatedBorderColor
    property alias deactivatedColor: itemTitleInput.deactivatedColor
    property alias deactivatedBorderColor: itemTitleInput.deactivatedBorderColor
    // What the field shows now, typed or not.
    readonly property alias shownText: itemTitleInput.text

    // Tab and Shift+Tab in the field; the host decides where the keys go.
    signal tabPressed()
    signal backtabPressed()

    function activateControl(cursorVisible) {
        trace_("MapExtInspectorInlineTextInput activateControl()")
        itemTitleInput.activateControl(cursorVisible)
    }

    // Shows text again, as after a load, whatever was typed.
    function showText() {
        restoring_ = true
        itemTitleInput.text = text
        restoring_ = false
    }

    titleEditor_: itemTitleInput
    logName_: "MapExtInspectorInlineTextInput"
    blankIsCancel_: false
    keepsDefault_: false
    logsText_: echoMode === TextInput.Normal
    // A load while the user types keeps what was typed.
    onTextChanged: {
        if (!isModified)
            showText()
    }

    ItemViewTextInput {
        id: itemTitleInput

        property string defaultText: ""

        objectName: "itemTitleInput"
        anchors.fill: parent
        pixelScaleFactor: maincomponent.pixelScaleFactor
        heightAdjustedByFontSize: true
        visible: true
        enabled: true
        editable: maincomponent.isEditable
        autoActivateOnClick: true
        font: maincomponent.font
        smooth: true
        textColor: "black"
        activatedColor: "white"
        deactivatedColor: "#f6f6fa"
        deactivatedBorderColor: platformName_ === "windows" || platformName_ === "android" ? "#444444" : "transparent"
        clip: true

        onTabPressed: maincomponent.tabPressed()
        onBacktabPressed: maincomponent.backtabPressed()
        onSelectReceived: {
            maincomponent.trace_("MapExtInspectorInlineTextInput onSelectReceived with "
                                 + (maincomponent.logsText_ ? defaultText : ""))
            maincomponent.startEdit()
        }
    }
}
