import QtQuick 2.7
import "CollectionCodes.js" as CollectionCodes

// The collection picker for a collection's kind, flag, traffic light and
// activity, under a preview bar with the collection's icon, light and
// activity mark. The host writes the flag and the three codes silently; a
// click on a segment writes the row's code and then announces it, also when
// the code stays the same; a click on the switch writes folderFlaggedResult
// and announces it, leaving folderFlagged and the preview to the host.
// Plain pixels.
Item {
    id: xaqmlFolderTypePicker

    // Declared for hosts; nothing here reads it.
    property bool enabled: true
    property bool folderFlagged: true
    property string folderFlaggedResult: ""
    property alias folderTypeString: repeatSegmentControl.code
    property alias repeaterTypeSegmentSelected: repeatSegmentControl.selection
    property alias folderTrafficLightString: repeatSegmentTrafficLightControl.code
    property alias repeaterTrafficLightSegmentSelected: repeatSegmentTrafficLightControl.selection
    property alias folderActivityString: repeatSegmentActivityControl.code
    property alias repeaterActivitySegmentSelected: repeatSegmentActivityControl.selection

    signal folderTrafficLightStringResultUpdated()
    signal folderActivityStringResultUpdated()
    signal folderFlaggingUpdated()
    signal folderTypeStringResultUpdated()

    function updatePreview() {
        iconPreviewImage.source = CollectionCodes.kindIcon(folderTypeString, folderFlagged)
        iconPreviewTagImage.source = CollectionCodes.trafficLightTag(folderTrafficLightString)
        iconPreviewRunStatusOverlayImage.source = CollectionCodes.activityMark(folderActivityString)
    }

    objectName: "xaqmlFolderTypePicker"
    width: 250
    height: 364

    onFolderTypeStringChanged: updatePreview()
    onFolderTrafficLightStringChanged: updatePreview()
    onFolderActivityStringChanged: updatePreview()
    onFolderFlaggedChanged: {
        // A click on the switch replaces its binding, so the value is set again.
        flaggingOnOff.switchOn = folderFlagged
        updatePreview()
    }
    // The preview shows the defaults until the host writes its values.
    Component.onCompleted: updatePreview()

    Rectangle {
        id: iconPreviewRect

        objectName: "iconPreviewRect"
        x: 10
        width: parent.width - 20
        height: 24
        color: "#e0e4ef"
        border.width: 1
        border.color: "black"

        Image {
            id: iconPreviewImage

            objectName: "iconPreviewImage"
            x: 5
        }

        Image {
            id: iconPreviewRunStatusOverlayImage

            objectName: "iconPreviewRunStatusOverlayImage"
            x: 14
            y: 11
        }

        Text {
            x: 30
            anchors.verticalCenter: parent.verticalCenter
            text: "Folder Preview"
            color: "black"
            font.family: "Open Sans SemiBold"
            font.pixelSize: 13
        }

        Image {
            id: iconPreviewTagImage

            objectName: "iconPreviewTagImage"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: -8
        }
    }

    XAHDivisionLine { y: 40; width: parent.width }

    Item {
        id: flaggingOnOffControl

        objectName: "flaggingOnOffControl"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 43
        anchors.bottom: parent.bottom

        SwitchStrip {
            id: flaggingOnOff

            selectorName: "flaggingOnOff"
            labelText: qsTr("Flagged:")
            switchOn: xaqmlFolderTypePicker.folderFlagged

            onSwitchChanged: {
                xaqmlFolderTypePicker.folderFlaggedResult = switchOn ? "1" : "0"
                xaqmlFolderTypePicker.folderFlaggingUpdated()
            }
        }
    }

    XAHDivisionLine { y: 85; width: parent.width }

    CollectionSegmentRow {
        id: repeatSegmentControl

        objectName: "repeatSegmentControl"
        gridName: "segmentGrid"
        anchors.topMargin: 110
        title: "Folder Type"
        modelName: "segmentModel"
        choice: "kind"

        onCodeChosen: xaqmlFolderTypePicker.folderTypeStringResultUpdated()
    }

    CollectionSegmentRow {
        id: repeatSegmentTrafficLightControl

        objectName: "repeatSegmentTrafficLightControl"
        gridName: "segmentTrafficLightGrid"
        anchors.topMargin: 170
        title: qsTr("Traffic Light")
        modelName: "segmentTrafficLightModel"
        choice: "trafficLight"

        onCodeChosen: xaqmlFolderTypePicker.folderTrafficLightStringResultUpdated()
    }

    CollectionSegmentRow {
        id: repeatSegmentActivityControl

        objectName: "repeatSegmentActivityControl"
        gridName: "segmentActivityGrid"
        anchors.topMargin: 230
        title: qsTr("Activity")
        modelName: "segmentActivityModel"
        choice: "activity"
        labelPixelSize: 8
        labelTopMargin: 6

        onCodeChosen: xaqmlFolderTypePicker.folderActivityStringResultUpdated()
    }

    XAHDivisionLine { y: 275; width: parent.width }
}
