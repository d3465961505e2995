import QtQuick 2.7
import ".."

// An option row whose control is a one-line text field. reload() runs
// whenever the field comes into view; a kept edit is offered to accepts(),
// and what it refuses shows as a message under the field and is not stored.
SettingsOptionRow {
    id: settingsMenuOption

    readonly property alias field: settingsInlineTextInput
    // The refusal of the last kept edit; empty when it was taken.
    property string refusal: ""

    signal titleKept(string title)

    // Brings the field up to date; a kind of row says from what.
    function reload() {
    }

    // The message for a text the row does not take, or "" to take it.
    function accepts(title) {
        return ""
    }

    extraHeight_: refusal.length > 0 ? compactLineHeight : 0

    MapExtInspectorInlineTextInput {
        id: settingsInlineTextInput

        // A keyboard stop of the panel while it takes typing.
        readonly property bool keyboardStop_: isEditable

        objectName: "settingsInlineTextInput"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: 26 * pixelScaleFactor
        pixelScaleFactor: settingsMenuOption.pixelScaleFactor
        focus: true
        isEditable: true
        deactivatedColor: "#f6f6fa"

        onVisibleChanged: if (visible) reload()
        onTabPressed: settingsMenuOption.moveKeyFocus_(settingsInlineTextInput, true)
        onBacktabPressed: settingsMenuOption.moveKeyFocus_(settingsInlineTextInput, false)
        onTitleUpdated: {
            refusal = accepts(title)
            if (refusal.length > 0) {
                reload()
                showText()
                return
            }
            titleKept(title)
        }
    }

    // In the control strip, as the field: the line below it.
    Text {
        objectName: "settingsRowRefusal"
        y: parent.height
        width: parent.width
        height: compactLineHeight
        visible: refusal.length > 0
        color: "#d0021b"
        font: (QtHandler ? QtHandler : XAGlobalsHandler).lightFont(13 * pixelScaleFactor)
        verticalAlignment: Text.AlignTop
        elide: Text.ElideRight
        renderType: XAGlobalsHandler.uiFeatureRenderStyle()
        text: refusal
    }
}
