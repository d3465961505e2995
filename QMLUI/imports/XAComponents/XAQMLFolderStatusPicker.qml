import QtQuick 2.7
import "CollectionCodes.js" as CollectionCodes

// The status-only collection picker: a traffic-light row and an activity
// row, each over a large picture of its current segment. The host writes the
// codes silently; a click writes the row's code and then announces it, also
// when the code stays the same. Plain pixels.
Item {
    id: xaqmlFolderStatusPicker

    // Declared for hosts; nothing here reads it.
    property bool enabled: true
    property string folderTrafficLightString: ""
    property int repeaterTrafficLightSegmentSelected: 0
    property string folderActivityString: ""
    property int repeaterActivitySegmentSelected: 0

    signal folderTrafficLightStringResultUpdated()
    signal folderActivityStringResultUpdated()

    function updateFolderTrafficLightString() {
        folderTrafficLightString = CollectionCodes.codeOf(repeaterTrafficLightSegmentSelected, segmentTrafficLightModel.count)
        folderTrafficLightStringResultUpdated()
    }
    function updateFolderActivityString() {
        folderActivityString = CollectionCodes.codeOf(repeaterActivitySegmentSelected, segmentActivityModel.count)
        folderActivityStringResultUpdated()
    }

    objectName: "xaqmlFolderStatusPicker"
    width: 250
    height: 364

    onFolderTrafficLightStringChanged: {
        repeaterTrafficLightSegmentSelected = CollectionCodes.trafficLightIndex(folderTrafficLightString)
        repeatSegmentTrafficLightControl.showSelection()
    }
    onFolderActivityStringChanged: {
        repeaterActivitySegmentSelected = CollectionCodes.activityIndex(folderActivityString)
        repeatSegmentActivityControl.showSelection()
    }

    CollectionChoiceModel {
        id: segmentTrafficLightModel

        objectName: "segmentTrafficLightModel"
        choice: "trafficLight"
    }

    CollectionChoiceModel {
        id: segmentActivityModel

        objectName: "segmentActivityModel"
        choice: "activity"
    }

    CollectionSegmentRow {
        id: repeatSegmentTrafficLightControl

        objectName: "repeatSegmentTrafficLightControl"
        gridName: "segmentTrafficLightGrid"
        title: "Traffic Light"
        model: segmentTrafficLightModel
        selection: xaqmlFolderStatusPicker.repeaterTrafficLightSegmentSelected
        highlightColor: "#3e3c3c"
        highlightRadius: 5

        onCurrentIndexChanged: iconTrafficLightPreviewRect.show(CollectionCodes.trafficLightPicture(currentIndex))
        onSegmentClicked: {
            xaqmlFolderStatusPicker.repeaterTrafficLightSegmentSelected = index
            xaqmlFolderStatusPicker.updateFolderTrafficLightString()
        }
    }

    CollectionPreviewBand {
        id: iconTrafficLightPreviewRect

        objectName: "iconTrafficLightPreviewRect"
        imageName: "iconTrafficLightPreviewImage"
        anchors.topMargin: 36
        height: 110
    }

    CollectionSegmentRow {
        id: repeatSegmentActivityControl

        objectName: "repeatSegmentActivityControl"
        gridName: "segmentActivityGrid"
        anchors.topMargin: 170
        title: "Activity"
        model: segmentActivityModel
        selection: xaqmlFolderStatusPicker.repeaterActivitySegmentSelected
        highlightColor: "#3e3c3c"
        highlightRadius: 5

        onCurrentIndexChanged: iconActivityPreviewRect.show(CollectionCodes.activityPicture(currentIndex))
        onSegmentClicked: {
            xaqmlFolderStatusPicker.repeaterActivitySegmentSelected = index
            xaqmlFolderStatusPicker.updateFolderActivityString()
        }
    }

    CollectionPreviewBand {
        id: iconActivityPreviewRect

        objectName: "iconActivityPreviewRect"
        imageName: "iconActivityPreviewImage"
        anchors.topMargin: 206
        height: 110
    }
}
