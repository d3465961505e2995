import QtQuick 2.7
import "ItemViewTreeParts.js" as RowParts

// A small rounded label for one thing attached to a task: a context, a person
// in a role, the project or a date. A locked pill only reports its click; an
// unlocked one opens its context or, in the editing variant, removes it.
Rectangle {
    id: pill

    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property bool pillLocked: false
    property string pillSubject: ""
    property string pillUID: ""
    property string pillType: ""
    property bool displayForItemUID: true
    property string itemUID: ""
    property font layoutFont: QtHandler ? QtHandler.lightFont(layoutFontBaseSize)
                                        : Qt.font({ pixelSize: layoutFontBaseSize })
    property int layoutFontBaseSize: (platformName_ === "winrt" ? 10 : 9) * pixelScaleFactor
    property bool pillActionEdit: false
    property string pillActionLabel: pillActionEdit ? "X" : qsTr(">>>")
    property bool pillActionEnabled: platformName_ !== "android" && platformName_ !== "ios"
    property color pillTextColor: RowParts.rowColors.pillText
    property color pillTextColorHover: RowParts.rowColors.pillActionLabel
    property color pillColorLocked: RowParts.rowColors.lockedPill
    property color pillColorLockedHover: RowParts.rowColors.lockedPillHover
    property color pillColorUnlocked: RowParts.rowColors.unlockedPill
    property color pillColorUnlockedHover: RowParts.rowColors.unlockedPillHover
    property int fontRenderType: Text.NativeRendering
    // The room the pill may take; with less than its subject needs, the
    // subject ends in an ellipsis. Negative: as wide as its subject.
    property real maximumWidth: -1
    readonly property real naturalWidth: pillText.implicitWidth + (pillType === "" ? 14 : 21) * pixelScaleFactor
    readonly property string platformName_: XAGlobalsHandler.platformName
    readonly property real textOffset_: platformName_ === "windows" || platformName_ === "winrt"
                                        ? -1 * pixelScaleFactor : 0

    signal lockedPillTriggered()

    function remove() {
        visible = false
    }

    radius: 2
    clip: true
    color: pillLocked ? pillColorLocked : pillColorUnlocked
    height: 13 * pixelScaleFactor
    width: maximumWidth < 0 ? naturalWidth : Math.min(naturalWidth, maximumWidth)

    Text {
        id: pillTypeText

        anchors.left: pill.left
        anchors.leftMargin: 4 * pill.pixelScaleFactor
        anchors.verticalCenter: pill.verticalCenter
        anchors.verticalCenterOffset: pill.textOffset_
        width: 7 * pill.pixelScaleFactor
        horizontalAlignment: Text.AlignHCenter
        font: pill.layoutFont
        renderType: pill.fontRenderType
        textFormat: Text.PlainText
        color: RowParts.rowColors.pillRole
        text: pill.pillType
    }

    Text {
        id: pillText

        objectName: "pillText"
        anchors.left: pill.left
        anchors.leftMargin: (pill.pillType === "" ? 6 : 14) * pill.pixelScaleFactor
        anchors.verticalCenter: pill.verticalCenter
        anchors.verticalCenterOffset: pill.textOffset_
        width: Math.max(0, pill.width - anchors.leftMargin - (pill.pillType === "" ? 8 : 7) * pill.pixelScaleFactor)
        font: pill.layoutFont
        renderType: pill.fontRenderType
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: pill.pillTextColor
        text: pill.pillSubject
    }

    Text {
        id: actionLabel

        anchors.horizontalCenter: pill.horizontalCenter
        anchors.verticalCenter: pill.verticalCenter
        anchors.verticalCenterOffset: pill.textOffset_
        font: pill.layoutFont
        renderType: pill.fontRenderType
        textFormat: Text.PlainText
        color: pill.pillTextColorHover
        // Laid out only while it shows: a long task list has a pill on every row.
        text: visible ? pill.pillActionLabel : ""
        visible: false
    }

    MouseArea {
        id: pillMouseArea

        anchors.fill: pill
        hoverEnabled: true
        enabled: pill.pillActionEnabled

        // Hovered, the pill shows its action in place of its subject.
        onEntered: {
            pill.color = pill.pillLocked ? pill.pillColorLockedHover : pill.pillColorUnlockedHover
            pillTypeText.visible = false
            pillText.visible = false
            actionLabel.visible = true
        }
        onExited: {
            pill.color = pill.pillLocked ? pill.pillColorLocked : pill.pillColorUnlocked
            pillTypeText.visible = true
            pillText.visible = true
            actionLabel.visible = false
        }
        onClicked: {
            if (pill.pillLocked)
                pill.lockedPillTriggered()
            else if (!pill.pillActionEdit)
                QtHandler.goToContext(pill.pillUID)
            else if (pill.displayForItemUID)
                QtHandler.removeContextForTypeFromItem(pill.pillUID, pill.pillType, pill.itemUID)
            else
                QtHandler.removeContextForTypeFromProject(pill.pillUID, pill.pillType, pill.itemUID)
        }
    }
}
