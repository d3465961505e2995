import QtQuick 2.7

// The frame of the edition's paged panels (the tutorial, the about pages):
// a white page on a dark ground, its content declared inside the panel, and
// a navigation bar with "Back", a dot per page, "Next", and "Close" on the
// last page. A horizontal swipe anywhere outside the buttons turns the page:
// to the right goes back, to the left forward; a release with no more
// horizontal than vertical travel changes nothing. The panel handles no keys.
Rectangle {
    id: pagedPanel

    property real pixelScaleFactor: 1
    property int currentPage: 1
    property int totalPages: 1
    default property alias content: content_.data
    readonly property Item contentArea: content_

    signal closeRequested()

    function goBack() {
        currentPage = currentPage > 1 ? currentPage - 1 : 1
    }

    function goNext() {
        currentPage = currentPage < totalPages ? currentPage + 1 : totalPages
    }

    anchors.fill: parent
    color: "#303030"

    Rectangle {
        id: page_

        anchors.fill: pagedPanel

        MouseArea {
            id: mouseArea

            property int oldX: 0
            property int oldY: 0

            objectName: "mouseArea"
            anchors.fill: page_

            onPressed: {
                oldX = mouse.x
                oldY = mouse.y
            }
            onReleased: {
                var dx = oldX - mouse.x
                var dy = oldY - mouse.y
                if (Math.abs(dx) <= Math.abs(dy))
                    return
                if (oldX < mouse.x)
                    pagedPanel.goBack()
                else
                    pagedPanel.goNext()
            }
        }

        Rectangle {
            id: content_

            objectName: "content"
            anchors.fill: page_
            anchors.leftMargin: 12 * pagedPanel.pixelScaleFactor
            anchors.rightMargin: 12 * pagedPanel.pixelScaleFactor
            anchors.topMargin: 12 * pagedPanel.pixelScaleFactor
            anchors.bottomMargin: 48 * pagedPanel.pixelScaleFactor
        }

        Rectangle {
            id: navigation

            objectName: "navigation"
            anchors.left: page_.left
            anchors.right: page_.right
            anchors.bottom: page_.bottom
            anchors.leftMargin: 8 * pagedPanel.pixelScaleFactor
            anchors.rightMargin: 8 * pagedPanel.pixelScaleFactor
            anchors.bottomMargin: 8 * pagedPanel.pixelScaleFactor
            height: 32 * pagedPanel.pixelScaleFactor
            color: "transparent"

            PagedPanelButton {
                id: prevButton

                objectName: "prevButton"
                anchors.left: navigation.left
                anchors.bottom: navigation.bottom
                pixelScaleFactor: pagedPanel.pixelScaleFactor
                visible: pagedPanel.currentPage > 1
                text: qsTr("Back")

                onClicked: pagedPanel.goBack()
            }

            Row {
                id: dots_

                objectName: "pageDots"
                anchors.centerIn: navigation
                height: 10 * pagedPanel.pixelScaleFactor
                spacing: 2 * pagedPanel.pixelScaleFactor

                Repeater {
                    model: pagedPanel.totalPages

                    Rectangle {
                        id: dot_

                        objectName: "pageDot" + (index + 1)
                        width: 10 * pagedPanel.pixelScaleFactor
                        height: 10 * pagedPanel.pixelScaleFactor
                        radius: 5 * pagedPanel.pixelScaleFactor
                        color: index === pagedPanel.currentPage - 1 ? "#4d9adf" : "#d8d8d8"

                        MouseArea {
                            anchors.fill: dot_
                            onClicked: pagedPanel.currentPage = index + 1
                        }
                    }
                }
            }

            PagedPanelButton {
                id: nextButton

                objectName: "nextButton"
                anchors.right: navigation.right
                anchors.bottom: navigation.bottom
                pixelScaleFactor: pagedPanel.pixelScaleFactor
                visible: pagedPanel.currentPage < pagedPanel.totalPages
                text: qsTr("Next")

                onClicked: pagedPanel.goNext()
            }

            PagedPanelButton {
                id: doneButton

                objectName: "doneButton"
                anchors.right: navigation.right
                anchors.bottom: navigation.bottom
                pixelScaleFactor: pagedPanel.pixelScaleFactor
                visible: pagedPanel.currentPage === pagedPanel.totalPages
                color: "#b83c3c"
                text: qsTr("Close")

                onClicked: pagedPanel.closeRequested()
            }
        }
    }
}
