import QtQuick 2.7

// The task inspector's header: completion box, title and flag. It shows what
// the inspector copies into it and reports the user's actions as signals.
MapExtInspectorTitleEditing {
    id: maincomponent

    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property color backgroundColor: "#ebebeb"
    property color labelColor: "black"
    property font font: QtHandler ? QtHandler.lightFont(13 * pixelScaleFactor) : Qt.font({"pixelSize": 13 * pixelScaleFactor})
    property alias itemTitle: itemTitleInput.text
    property alias defaultText: itemTitleInput.defaultText
    property bool itemCompleted: false
    property bool itemIsFlagged: false
    property int _globalFontRenderType: Text.NativeRendering

    signal completedTriggered()
    signal setFlagged(bool isFlagged)

    titleEditor_: itemTitleInput

    width: parent ? parent.width : 0
    height: itemTitleInput.effectiveHeight + 25 * pixelScaleFactor

    Rectangle {
        id: background

        anchors.fill: parent
        color: maincomponent.backgroundColor

        MouseArea {
            id: itemCompletedActivationArea

            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: itemCompletedImage.right
            onClicked: itemCompletedMouseArea.clicked(mouse)
        }

        Rectangle {
            id: itemCompletedCheckbox

            anchors.left: parent.left
            anchors.leftMargin: 12 * maincomponent.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            width: 22 * maincomponent.pixelScaleFactor
            height: 22 * maincomponent.pixelScaleFactor
            color: "transparent"
            border.color: "#89919B"
            border.width: Math.floor(1 * maincomponent.pixelScaleFactor)
        }

        Image {
            id: itemCompletedImage

            anchors.left: parent.left
            anchors.leftMargin: 12 * maincomponent.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            width: 25 * maincomponent.pixelScaleFactor
            height: 22 * maincomponent.pixelScaleFactor
            smooth: true
            visible: maincomponent.itemCompleted
            source: maincomponent.itemCompleted ? "pics/ActionCheckboxTaskOn25" + maincomponent.hidpi + ".png" : ""
        }

        MouseArea {
            id: itemCompletedMouseArea

            objectName: "itemCompletedMouseArea"
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            width: 34 * maincomponent.pixelScaleFactor
            hoverEnabled: true
            acceptedButtons: Qt.LeftButton
            onClicked: {
                if (maincomponent.isEditable)
                    maincomponent.completedTriggered()
            }
        }

        MouseArea {
            id: itemTitleInputActivationArea

            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.left: itemTitleInput.left
            anchors.right: itemTitleInput.right
            onClicked: itemTitleInput.activateControl(true)
        }

        ItemViewTextInput {
            id: itemTitleInput

            property string defaultText: ""

            objectName: "itemTitleInput"
            anchors.top: parent.top
            anchors.topMargin: 14 * maincomponent.pixelScaleFactor
            anchors.left: itemCompletedImage.right
            anchors.leftMargin: Math.floor(8 * maincomponent.pixelScaleFactor)
            anchors.right: itemFlaggedActionArea.left
            anchors.rightMargin: 8 * maincomponent.pixelScaleFactor
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 11 * maincomponent.pixelScaleFactor
            heightAdjustedByFontSize: true
            visible: true
            enabled: true
            editable: maincomponent.isEditable
            font: maincomponent.font
            smooth: true
            textColor: maincomponent.labelColor
            activatedColor: "white"
            deactivatedColor: "transparent"
            clip: true
            pixelScaleFactor: maincomponent.pixelScaleFactor
            _globalFontRenderType: maincomponent._globalFontRenderType
        }

        Item {
            id: itemFlaggedActionArea

            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: -1 * maincomponent.pixelScaleFactor
            width: 44 * maincomponent.pixelScaleFactor
            height: 44 * maincomponent.pixelScaleFactor

            Image {
                id: itemFlaggedImage

                anchors.top: parent.top
                anchors.horizontalCenter: parent.horizontalCenter
                width: 22 * maincomponent.pixelScaleFactor
                height: 32 * maincomponent.pixelScaleFactor
                fillMode: Image.PreserveAspectFit
                smooth: true
                source: (maincomponent.itemIsFlagged ? "pics/PreviewFlagNewOn32px" : "pics/PreviewFlagNewOff32px")
                        + maincomponent.hidpi + ".png"
            }

            MouseArea {
                id: itemFlaggedMouseArea

                objectName: "itemFlaggedMouseArea"
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.LeftButton
                onClicked: {
                    if (!maincomponent.isEditable)
                        return
                    maincomponent.itemIsFlagged = !maincomponent.itemIsFlagged
                    maincomponent.setFlagged(maincomponent.itemIsFlagged)
                }
            }
        }
    }
}
