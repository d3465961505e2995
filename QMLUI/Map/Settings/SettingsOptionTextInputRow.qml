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
    // Marks the rows that Tab moves between.
    readonly property bool takesTextInput_: field.isEditable

    signal titleKept(string title)

    // Brings the field up to date; a kind of row says from what.
    function reload() {
    }

    // The message for a text the row does not take, or "" to take it.
    function accepts(title) {
        return ""
    }

    // Tab and Shift+Tab go on to the next or the previous text field shown
    // among the panel's rows; leaving the field keeps what was typed.
    function focusNeighbour_(forward) {
        var rows = parent ? parent.children : []
        var at = -1
        for (var i = 0; i < rows.length; ++i) {
            if (rows[i] === settingsMenuOption)
                at = i
        }
        for (var step = 1; at >= 0 && step < rows.length; ++step) {
            var row = rows[(at + (forward ? step : rows.length - step)) % rows.length]
            if (row.visible && row.takesTextInput_) {
                row.field.activateControl(true)
                return
            }
        }
    }

    extraHeight_: refusal.length > 0 ? compactLineHeight : 0

    MapExtInspectorInlineTextInput {
        id: settingsInlineTextInput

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
        onTabPressed: settingsMenuOption.focusNeighbour_(true)
        onBacktabPressed: settingsMenuOption.focusNeighbour_(false)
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
