import QtQuick 2.7
import "CollectionCodes.js" as CollectionCodes

// The collection picker for a collection's kind and its flag, each over a
// large preview. The host writes folderTypeString and folderFlagged
// silently; a click on a kind writes folderTypeString and then announces it,
// also when it stays the same; a click on the switch writes
// folderFlaggedResult and announces it, leaving folderFlagged and its
// preview to the host. Plain pixels.
Item {
    id: xaqmlFolderTypePicker

    // Declared for hosts; nothing here reads it.
    property bool enabled: true
    property bool folderFlagged: true
    property string folderFlaggedResult: ""
    property alias folderTypeString: repeatSegmentControl.code
    property alias repeaterTypeSegmentSelected: repeatSegmentControl.selection

    signal folderFlaggingUpdated()
    signal folderTypeStringResultUpdated()


    objectName: "xaqmlFolderTypePicker"
    width: 250
    height: 364

    onFolderFlaggedChanged: {
        // A click on the switch replaces its binding, so the value is set again.
        flaggingOnOff.switchOn = folderFlagged
        flaggingOnOff.loadSettings()
        iconPreviewFlaggingRect.show(CollectionCodes.flaggingPicture(folderFlagged))
    }
    // The flag's preview shows the default until the host writes its value.
    Component.onCompleted: iconPreviewFlaggingRect.show(CollectionCodes.flaggingPicture(folderFlagged))

    Item {
        id: flaggingOnOffControl

        objectName: "flaggingOnOffControl"
        anchors.fill: parent

        CollectionSectionTitle {
            text: "Flagging"
        }

        Rectangle {
            id: flaggingOnOffControlRect

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: 10
            height: 25
            color: "black"
            clip: true

            XAOnOffSelector {
                id: flaggingOnOff

                objectName: "flaggingOnOff"
                anchors.topMargin: -2
                labelText: "Item Flagged:"
                switchOn: xaqmlFolderTypePicker.folderFlagged

                onSwitchChanged: {
                    xaqmlFolderTypePicker.folderFlaggedResult = switchOn ? "1" : "0"
                    xaqmlFolderTypePicker.folderFlaggingUpdated()
                }
            }
        }

        CollectionPreviewBand {
            id: iconPreviewFlaggingRect

            objectName: "iconPreviewFlaggingRect"
            imageName: "iconPreviewFlaggingImage"
            anchors.topMargin: 36
            height: 110
        }
    }

    CollectionSegmentRow {
        id: repeatSegmentControl

        objectName: "repeatSegmentControl"
        gridName: "segmentGrid"
        anchors.topMargin: 170
        title: "Folder Type"
        modelName: "segmentModel"
        choice: "kind"
        highlightColor: "#3e3c3c"
        highlightRadius: 5

        onCurrentIndexChanged: iconPreviewRect.show(CollectionCodes.kindPicture(currentIndex))
        onCodeChosen: xaqmlFolderTypePicker.folderTypeStringResultUpdated()
    }

    CollectionPreviewBand {
        id: iconPreviewRect

        objectName: "iconPreviewRect"
        imageName: "iconPreviewImage"
        anchors.topMargin: 206
        height: 110
    }
}
