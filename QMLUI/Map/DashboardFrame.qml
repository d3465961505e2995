import QtQuick 2.7

// One panel of the project dashboard: a dark header with the tile's title
// and, while the pointer is over it, the actions Remove, Up and Down; below
// it the content the controller puts into "dashboardContent_" (a list's
// task rows or a completion chart), cut off at the panel's bottom edge.
// Every action is one controller call with the panel's uid: the controller
// rebuilds the whole dashboard a moment later. The anchors name their items
// rather than "parent": a panel may go with the document that holds it,
// which takes the parents away first.
Rectangle {
    id: dashboardFrame_

    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property string label: ""
    property string uid: ""
    property font navLabelFont: lightFont_(18 * pixelScaleFactor)
    property font actionLabelFont: lightFont_(10 * pixelScaleFactor)

    // The controller's light font; a plain one while the scene has no controller.
    function lightFont_(pixelSize) {
        return QtHandler ? QtHandler.lightFont(pixelSize) : Qt.font({"pixelSize": pixelSize})
    }

    function remove() {
        dashboardFrame_.destroy()
    }

    color: "#50ffffff"
    border.width: 1
    border.color: "black"
    clip: true

    Rectangle {
        id: dashboardHeader_

        property bool displayActions: false

        objectName: "dashboardHeader_"
        anchors.top: dashboardFrame_.top
        anchors.left: dashboardFrame_.left
        anchors.right: dashboardFrame_.right
        anchors.margins: 1 * dashboardFrame_.pixelScaleFactor
        height: 48 * dashboardFrame_.pixelScaleFactor
        color: "#a0343434"

        MouseArea {
            anchors.fill: dashboardHeader_
            hoverEnabled: true
            onEntered: dashboardHeader_.displayActions = true
            onExited: dashboardHeader_.displayActions = false
        }

        Text {
            id: dashboardTitle_

            objectName: "dashboardTitle_"
            anchors.fill: dashboardHeader_
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: "white"
            font: dashboardFrame_.navLabelFont
            // Project names come from other devices too: never markup.
            textFormat: Text.PlainText
            elide: Text.ElideRight
            text: dashboardFrame_.label

            MouseArea {
                anchors.fill: dashboardTitle_
                onClicked: QtHandler.goToProject(dashboardFrame_.uid)
            }
        }

        DashboardFrameAction {
            id: dashboardActionRemove_

            objectName: "dashboardActionRemove_"
            anchors.left: dashboardHeader_.left
            anchors.leftMargin: 4 * dashboardFrame_.pixelScaleFactor
            anchors.bottom: dashboardHeader_.bottom
            anchors.bottomMargin: 4 * dashboardFrame_.pixelScaleFactor
            font: dashboardFrame_.actionLabelFont
            visible: dashboardHeader_.displayActions
            text: qsTr("Remove")
            onClicked: QtHandler.removeProjectFromDashboard(dashboardFrame_.uid)
        }

        // Up and Down at the header's right end.
        Row {
            anchors.right: dashboardHeader_.right
            anchors.rightMargin: 4 * dashboardFrame_.pixelScaleFactor
            anchors.bottom: dashboardHeader_.bottom
            anchors.bottomMargin: 4 * dashboardFrame_.pixelScaleFactor
            spacing: 12 * dashboardFrame_.pixelScaleFactor
            visible: dashboardHeader_.displayActions

            Repeater {
                model: [{name: "dashboardActionUp_", text: qsTr("Up"), up: true},
                        {name: "dashboardActionDown_", text: qsTr("Down"), up: false}]

                DashboardFrameAction {
                    objectName: modelData.name
                    font: dashboardFrame_.actionLabelFont
                    text: modelData.text
                    onClicked: {
                        if (modelData.up)
                            QtHandler.moveDashboardProjectUp(dashboardFrame_.uid)
                        else
                            QtHandler.moveDashboardProjectDown(dashboardFrame_.uid)
                    }
                }
            }
        }
    }

    Item {
        id: dashboardContent_

        objectName: "dashboardContent_"
        anchors.top: dashboardHeader_.bottom
        anchors.left: dashboardFrame_.left
        anchors.right: dashboardFrame_.right
        anchors.bottom: dashboardFrame_.bottom
        anchors.margins: 1 * dashboardFrame_.pixelScaleFactor
    }
}
