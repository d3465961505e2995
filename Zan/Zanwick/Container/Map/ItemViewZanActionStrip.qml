import QtQuick 2.7
import "ItemViewZan.js" as NodeLogic

// The action strip under a selected open task: the tabs edit, flag, burning
// and project, and on nodes above version 1 also review date and note. A
// press on a tab is reported; the node that shows the strip acts on it.
Rectangle {
    id: taskActionPicker

    property real pixelScaleFactor: 1
    property real imageScaleFactor: 1
    property int version: 1
    property int flagValue: 0
    property int tabWidth: 32 * pixelScaleFactor
    property int tabHeight: 32 * pixelScaleFactor
    property int tabSpacing: 12 * pixelScaleFactor
    property bool scalePickerImage: tabHeight * pixelScaleFactor < 32 || imageScaleFactor > 1
    property string hidpiExtension: tabHeight * pixelScaleFactor >= 64 ? "@2x" : ""
    property color tabColor: "transparent"
    readonly property int tabCount: version > 1 ? 6 : 4
    readonly property int scaledFill_: scalePickerImage ? Image.PreserveAspectFit : Image.Pad

    signal editPressed()
    signal flagPressed()
    signal burningPressed()
    signal projectPressed()
    signal timePressed()
    signal notePressed()

    objectName: "taskActionPicker"
    width: tabCount * tabWidth + (tabCount + 1) * tabSpacing
    height: tabHeight + 2 * pixelScaleFactor
    color: "transparent"
    border.width: 0

    ItemViewZanActionTab {
        id: editPicker

        objectName: "editPicker"
        anchors.left: taskActionPicker.left
        anchors.leftMargin: taskActionPicker.tabSpacing + taskActionPicker.pixelScaleFactor
        anchors.bottom: taskActionPicker.bottom
        width: taskActionPicker.tabWidth
        height: taskActionPicker.tabHeight
        color: taskActionPicker.tabColor
        source: "pics/ActionEdit32" + taskActionPicker.hidpiExtension + ".png"
        fillMode: taskActionPicker.scaledFill_
        onActivated: taskActionPicker.editPressed()
    }

    ItemViewZanActionTab {
        id: flagPicker

        objectName: "flagPicker"
        anchors.left: editPicker.right
        anchors.leftMargin: taskActionPicker.tabSpacing
        anchors.bottom: taskActionPicker.bottom
        width: taskActionPicker.tabWidth
        height: taskActionPicker.tabHeight
        color: taskActionPicker.tabColor
        source: (NodeLogic.isFlagged(taskActionPicker.flagValue) ? "pics/ActionFlagOn32" : "pics/ActionFlag32")
                + taskActionPicker.hidpiExtension + ".png"
        fillMode: taskActionPicker.scaledFill_
        onActivated: taskActionPicker.flagPressed()
    }

    ItemViewZanActionTab {
        id: firePicker

        objectName: "firePicker"
        anchors.left: flagPicker.right
        anchors.leftMargin: taskActionPicker.tabSpacing
        anchors.bottom: taskActionPicker.bottom
        width: taskActionPicker.tabWidth
        height: taskActionPicker.tabHeight
        color: taskActionPicker.tabColor
        source: (NodeLogic.isBurning(taskActionPicker.flagValue) ? "pics/ActionFireOn32" : "pics/ActionFire32")
                + taskActionPicker.hidpiExtension + ".png"
        fillMode: taskActionPicker.scaledFill_
        onActivated: taskActionPicker.burningPressed()
    }

    ItemViewZanActionTab {
        id: projectPicker

        objectName: "projectPicker"
        anchors.left: firePicker.right
        anchors.leftMargin: taskActionPicker.tabSpacing
        anchors.bottom: taskActionPicker.bottom
        width: taskActionPicker.tabWidth
        height: taskActionPicker.tabHeight
        color: taskActionPicker.tabColor
        source: "pics/ActionProject32" + taskActionPicker.hidpiExtension + ".png"
        fillMode: taskActionPicker.scaledFill_
        onActivated: taskActionPicker.projectPressed()
    }

    ItemViewZanActionTab {
        id: timePicker

        objectName: "timePicker"
        anchors.left: projectPicker.right
        anchors.leftMargin: taskActionPicker.tabSpacing
        anchors.bottom: taskActionPicker.bottom
        width: taskActionPicker.tabWidth
        height: taskActionPicker.tabHeight
        color: taskActionPicker.tabColor
        visible: taskActionPicker.version > 1
        source: "pics/PickerTabClock14px.png"
        fillMode: Image.Pad
        inset: taskActionPicker.pixelScaleFactor
        onActivated: taskActionPicker.timePressed()
    }

    ItemViewZanActionTab {
        id: notePicker

        objectName: "notePicker"
        anchors.left: timePicker.right
        anchors.leftMargin: taskActionPicker.tabSpacing
        anchors.bottom: taskActionPicker.bottom
        width: taskActionPicker.tabWidth
        height: taskActionPicker.tabHeight
        color: taskActionPicker.tabColor
        visible: taskActionPicker.version > 1
        source: "pics/ActionNote14.png"
        fillMode: Image.Pad
        inset: taskActionPicker.pixelScaleFactor
        onActivated: taskActionPicker.notePressed()
    }
}
