import QtQuick 2.7
import QtQuick.Controls 1.4
import "."

// The content of the "move to project" sheet: the Inbox, then under a
// "Projects" header every project of the library; a click hands the
// entry's uid to the controller ("GLOBAL INBOX" for the Inbox).
Rectangle {
    id: selectionView

    property real pixelScaleFactor: 1
    property int sectionHeaderHeight: 26 * pixelScaleFactor
    property color sectionHeaderBackgroundColor: "#27323a"
    property string sectionHeaderFontFamily: "Open Sans Light"
    property int sectionHeaderFontSize: 16 * pixelScaleFactor
    property int sectionHeaderLeftInset: 8 * pixelScaleFactor
    property string itemFontFamily: "Open Sans Light"
    property int itemFontSize: 17 * pixelScaleFactor
    property int itemHeight: 48 * pixelScaleFactor
    property int itemLeftInset: 12 * pixelScaleFactor
    property int itemRightInset: 12 * pixelScaleFactor
    // The Inbox's uid; it is no row of the library model.
    readonly property string inboxUID: "GLOBAL INBOX"

    function setPixelScaleFactor(factor) {
        pixelScaleFactor = factor
    }

    anchors.fill: parent
    color: "#303d4b"

    Rectangle {
        id: menu_zan_subheader_frame_

        anchors.top: selectionView.top
        anchors.left: selectionView.left
        anchors.right: selectionView.right
        height: menu_zan_subheader_focus_.implicitHeight
        color: "transparent"

        Column {
            id: menu_zan_subheader_focus_

            width: selectionView.width

            Item {
                id: inboxEntry

                objectName: "inboxEntry"
                width: selectionView.width
                height: selectionView.itemHeight

                Text {
                    id: inboxTitle

                    anchors.fill: inboxEntry
                    anchors.leftMargin: selectionView.itemLeftInset
                    anchors.rightMargin: selectionView.itemRightInset
                    color: "white"
                    font.family: selectionView.itemFontFamily
                    font.pixelSize: selectionView.itemFontSize
                    horizontalAlignment: Text.AlignLeft
                    verticalAlignment: Text.AlignVCenter
                    text: qsTr("Inbox")

                    MouseArea {
                        anchors.fill: inboxTitle
                        onClicked: QtHandler.moveToProject(selectionView.inboxUID)
                    }
                }
            }

            Rectangle {
                id: sectionHeader

                objectName: "projectsHeader"
                width: selectionView.width
                height: selectionView.sectionHeaderHeight
                color: selectionView.sectionHeaderBackgroundColor

                Text {
                    anchors.fill: sectionHeader
                    anchors.leftMargin: selectionView.sectionHeaderLeftInset
                    color: "white"
                    font.family: selectionView.sectionHeaderFontFamily
                    font.pixelSize: selectionView.sectionHeaderFontSize
                    horizontalAlignment: Text.AlignLeft
                    verticalAlignment: Text.AlignVCenter
                    text: qsTr("Projects")
                }
            }
        }
    }

    ScrollView {
        id: scrollArea

        objectName: "projectScrollArea"
        anchors.fill: selectionView
        anchors.topMargin: menu_zan_subheader_focus_.implicitHeight
        anchors.leftMargin: selectionView.itemLeftInset
        anchors.rightMargin: selectionView.itemRightInset
        anchors.bottomMargin: 0

        ListView {
            id: projectSelectionListView

            objectName: "projectSelectionListView"
            model: projectSelectionModel
            delegate: ProjectSelectionItemView {
                pixelScaleFactor: selectionView.pixelScaleFactor
            }
        }
    }
}
