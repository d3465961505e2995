import QtQuick 2.7
import "CollectionCodes.js" as CollectionCodes

// The collection picker for the defaults of a collection's new items: their
// priority, their type and their security level, each row over a band that
// previews the current segment. The host writes the values silently; a click
// writes the row's value and then announces it, also when it stays the
// same. A security level outside 0 to 5 is ignored, so the picker only ever
// reports one of the six levels. Plain pixels.
Item {
    id: xaqmlFolderSettingsPicker

    // Declared for hosts; nothing here reads it.
    property bool enabled: true
    property alias folderDefaultItemPriorityString: repeatSegmentDefaultItemPriorityControl.code
    property alias repeaterDefaultItemPrioritySegmentSelected: repeatSegmentDefaultItemPriorityControl.selection
    property alias folderDefaultItemTypeString: repeatSegmentDefaultItemTypeControl.code
    property alias repeaterDefaultItemTypeSegmentSelected: repeatSegmentDefaultItemTypeControl.selection
    property int folderDefaultItemSecurityLevel: 0
    property alias repeaterDefaultItemSecuritySegmentSelected: repeatSegmentDefaultItemSecurityControl.selection

    signal folderDefaultItemPriorityStringResultUpdated()
    signal folderDefaultItemTypeStringResultUpdated()
    signal folderDefaultItemSecurityLevelResultUpdated()

    objectName: "xaqmlFolderSettingsPicker"
    width: 250
    height: 364

    onFolderDefaultItemSecurityLevelChanged: {
        if (!CollectionCodes.isSecurityLevel(folderDefaultItemSecurityLevel))
            return
        repeaterDefaultItemSecuritySegmentSelected = folderDefaultItemSecurityLevel
        repeatSegmentDefaultItemSecurityControl.showSelection()
    }

    CollectionSegmentRow {
        id: repeatSegmentDefaultItemPriorityControl

        objectName: "repeatSegmentDefaultItemPriorityControl"
        gridName: "segmentDefaultItemPriorityGrid"
        title: qsTr("Default Item Priority")
        modelName: "segmentDefaultItemPriorityModel"
        choice: "itemPriority"

        onCurrentIndexChanged: iconDefaultItemPriorityPreviewRect.show(CollectionCodes.itemPriorityPicture(currentIndex))
        onCodeChosen: xaqmlFolderSettingsPicker.folderDefaultItemPriorityStringResultUpdated()
    }

    CollectionPreviewBand {
        id: iconDefaultItemPriorityPreviewRect

        objectName: "iconDefaultItemPriorityPreviewRect"
        imageName: "iconDefaultItemPriorityPreviewImage"
        anchors.topMargin: 36
        height: 60
    }

    XAHDivisionLine { y: 96; width: parent.width }

    CollectionSegmentRow {
        id: repeatSegmentDefaultItemTypeControl

        objectName: "repeatSegmentDefaultItemTypeControl"
        gridName: "segmentDefaultItemTypeGrid"
        anchors.topMargin: 120
        title: qsTr("Default Item Type")
        modelName: "segmentDefaultItemTypeModel"
        choice: "itemType"
        labelPixelSize: 8

        onCurrentIndexChanged: iconDefaultItemTypePreviewRect.show(CollectionCodes.itemTypePicture(currentIndex))
        onCodeChosen: xaqmlFolderSettingsPicker.folderDefaultItemTypeStringResultUpdated()
    }

    CollectionPreviewBand {
        id: iconDefaultItemTypePreviewRect

        objectName: "iconDefaultItemTypePreviewRect"
        imageName: "iconDefaultItemTypePreviewImage"
        anchors.topMargin: 156
        height: 60
    }

    XAHDivisionLine { y: 216; width: parent.width }

    CollectionSegmentRow {
        id: repeatSegmentDefaultItemSecurityControl

        objectName: "repeatSegmentDefaultItemSecurityControl"
        gridName: "segmentDefaultItemSecurityGrid"
        anchors.topMargin: 240
        title: qsTr("Default Item Security Level")
        modelName: "segmentDefaultItemSecurityModel"
        choice: "securityLevel"
        // The level is a number, taken only inside the six levels.
        writesCode: false

        onCurrentIndexChanged: {
            if (!CollectionCodes.isSecurityLevel(currentIndex))
                return
            iconDefaultItemSecurityPreviewRect.show(CollectionCodes.securityLevelPicture(currentIndex))
            iconDefaultItemSecurityPreviewText.text = CollectionCodes.securityLevelName(currentIndex)
        }
        onSegmentClicked: {
            xaqmlFolderSettingsPicker.folderDefaultItemSecurityLevel = index
            xaqmlFolderSettingsPicker.folderDefaultItemSecurityLevelResultUpdated()
        }
    }

    CollectionPreviewBand {
        id: iconDefaultItemSecurityPreviewRect

        objectName: "iconDefaultItemSecurityPreviewRect"
        imageName: "iconDefaultItemSecurityPreviewImage"
        anchors.topMargin: 276
        height: 60
        centred: false
        imageX: 30
        imageY: 19

        Text {
            id: iconDefaultItemSecurityPreviewText

            objectName: "iconDefaultItemSecurityPreviewText"
            anchors.left: parent.left
            anchors.leftMargin: 60
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: 25
            height: 20
            text: qsTr("Default Item Security Level")
            color: "white"
            font.family: "Open Sans"
            font.pixelSize: 12
            smooth: true
        }
    }

    XAHDivisionLine { y: 336; width: parent.width }
}
