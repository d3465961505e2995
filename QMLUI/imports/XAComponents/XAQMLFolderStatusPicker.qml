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
    property alias folderTrafficLightString: repeatSegmentTrafficLightControl.code
    property alias repeaterTrafficLightSegmentSelected: repeatSegmentTrafficLightControl.selection
    property alias folderActivityString: repeatSegmentActivityControl.code
    property alias repeaterActivitySegmentSelected: repeatSegmentActivityControl.selection

    signal folderTrafficLightStringResultUpdated()
    signal folderActivityStringResultUpdated()

    objectName: "xaqmlFolderStatusPicker"
    width: 250
    height: 364

    CollectionSegmentRow {
        id: repeatSegmentTrafficLightControl

        objectName: "repeatSegmentTrafficLightControl"
        gridName: "segmentTrafficLightGrid"
        title: "Traffic Light"
        modelName: "segmentTrafficLightModel"
        choice: "trafficLight"
        highlightColor: "#3e3c3c"
        highlightRadius: 5

        onCurrentIndexChanged: iconTrafficLightPreviewRect.show(CollectionCodes.trafficLightPicture(currentIndex))
        onCodeChosen: xaqmlFolderStatusPicker.folderTrafficLightStringResultUpdated()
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
        modelName: "segmentActivityModel"
        choice: "activity"
        highlightColor: "#3e3c3c"
        highlightRadius: 5

        onCurrentIndexChanged: iconActivityPreviewRect.show(CollectionCodes.activityPicture(currentIndex))
        onCodeChosen: xaqmlFolderStatusPicker.folderActivityStringResultUpdated()
    }

    CollectionPreviewBand {
        id: iconActivityPreviewRect

        objectName: "iconActivityPreviewRect"
        imageName: "iconActivityPreviewImage"
        anchors.topMargin: 206
        height: 110
    }
}
