import QtQuick 2.7

// The title band of the project and context settings inspectors: the name,
// edited in place, and at its right the flag that marks the item important.
// It reports a kept rename through titleUpdated and a flag click through
// setFlagged; the host stores both.
MapExtInspectorTitleEditing {
    id: maincomponent

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int _globalFontRenderType: Text.NativeRendering
    property font font
    property alias itemTitle: itemTitleInput.text
    property alias defaultText: itemTitleInput.defaultText
    property bool itemIsFlagged: false
    // The host's tool tip: text, mouseMovedXY(x, y) and mouseExited().
    property var toolTip

    signal setFlagged(bool isFlagged)

    titleEditor_: itemTitleInput
    logName_: "MapExtInspectorProjectTitleInput"
    width: parent ? parent.width : 0
    height: itemTitleInput.effectiveHeight + 14 * pixelScaleFactor + 11 * pixelScaleFactor

    Rectangle {
        id: background

        anchors.fill: parent
        color: "#ebebeb"

        MouseArea {
            id: itemTitleInputActivationArea

            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.left: itemTitleInput.left
            anchors.right: itemTitleInput.right
            onClicked: maincomponent.startEdit()
        }

        ItemViewTextInput {
            id: itemTitleInput

            property string defaultText: ""

            objectName: "itemTitleInput"
            anchors.top: parent.top
            anchors.topMargin: 14 * maincomponent.pixelScaleFactor
            anchors.left: parent.left
            anchors.leftMargin: 8 * maincomponent.pixelScaleFactor
            anchors.right: itemFlaggedImage.left
            anchors.rightMargin: 8 * maincomponent.pixelScaleFactor
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 11 * maincomponent.pixelScaleFactor
            pixelScaleFactor: maincomponent.pixelScaleFactor
            _globalFontRenderType: maincomponent._globalFontRenderType
            heightAdjustedByFontSize: true
            visible: true
            enabled: true
            editable: maincomponent.isEditable
            font: maincomponent.font
            smooth: true
            textColor: "black"
            activatedColor: "white"
            deactivatedColor: "transparent"
            clip: true

            onSelectReceived: {
                QtHandler.endEdit(true)
                maincomponent.startEdit()
            }
        }

        Image {
            id: itemFlaggedImage

            objectName: "itemFlaggedImage"
            anchors.top: parent.top
            anchors.topMargin: -1 * maincomponent.pixelScaleFactor
            anchors.right: parent.right
            anchors.rightMargin: 7 * maincomponent.pixelScaleFactor
            width: 22 * maincomponent.pixelScaleFactor
            height: 32 * maincomponent.pixelScaleFactor
            smooth: true
            source: (maincomponent.itemIsFlagged ? "pics/PreviewFlagNewOn32px" : "pics/PreviewFlagNewOff32px")
                    + maincomponent.hidpi + ".png"

            MouseArea {
                id: itemFlaggedMouseArea

                objectName: "itemFlaggedMouseArea"
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton
                hoverEnabled: true
                onClicked: {
                    maincomponent.itemIsFlagged = !maincomponent.itemIsFlagged
                    maincomponent.setFlagged(maincomponent.itemIsFlagged)
                }
                onEntered: {
                    if (maincomponent.toolTip)
                        maincomponent.toolTip.text = qsTr("<b>Flag</b><br/>Mark this as important.")
                }
                onPositionChanged: {
                    if (maincomponent.toolTip)
                        maincomponent.toolTip.mouseMovedXY(mouse.x + itemFlaggedImage.x + background.x + maincomponent.x,
                                                           mouse.y + itemFlaggedImage.y + background.y + maincomponent.y)
                    mouse.accepted = true
                }
                onExited: {
                    if (maincomponent.toolTip)
                        maincomponent.toolTip.mouseExited()
                }
            }
        }
    }
}
