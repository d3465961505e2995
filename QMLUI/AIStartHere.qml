import QtQuick 2.7
import com.zanderwick.XAPopOverItem 1.0
import "Inspector"
import "Map"

// A small card for a new user: a heading and one line of advice under a
// faint title bar with the maker's word. It only shows text.
PopOver4Picker {
    id: startHereRect

    property int headerFontSize: 23 * pixelScaleFactor
    property bool headerFontBold: false
    property string headerFontFamily: "Open Sans"
    property int buttonFontSize: 22 * pixelScaleFactor
    property bool buttonFontBold: true
    property string buttonFontFamily: "Open Sans"
    property int messageFontSize: 16 * pixelScaleFactor
    property bool messageFontBold: false
    property string messageFontFamily: "Open Sans"

    function onPresetValuesCompleted() {
    }

    content: Item {
        anchors.fill: parent

        Item {
            id: selectionRect

            objectName: "selectionRect"
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            width: 230 * startHereRect.pixelScaleFactor
            height: 170 * startHereRect.pixelScaleFactor

            Rectangle {
                id: titleBarRect

                objectName: "titleBarRect"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                height: 32 * startHereRect.pixelScaleFactor
                color: "transparent"

                Text {
                    objectName: "titleText"
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: qsTr("ZANDERWICK")
                    font.family: "Open Sans"
                    font.bold: true
                    font.pixelSize: 16 * startHereRect.pixelScaleFactor
                    color: "#dddddd"
                    opacity: 0.7
                }
            }

            Item {
                id: pageRect

                objectName: "pageRect"
                anchors.fill: parent
                anchors.topMargin: 32 * startHereRect.pixelScaleFactor
                anchors.leftMargin: 12 * startHereRect.pixelScaleFactor
                anchors.rightMargin: 12 * startHereRect.pixelScaleFactor
                anchors.bottomMargin: 10 * startHereRect.pixelScaleFactor

                Text {
                    objectName: "headingText"
                    anchors.top: parent.top
                    anchors.left: parent.left
                    anchors.right: parent.right
                    // The heading's box keeps its height on every screen.
                    height: 38
                    horizontalAlignment: Text.AlignLeft
                    verticalAlignment: Text.AlignVCenter
                    text: qsTr("Start here...")
                    font.family: startHereRect.headerFontFamily
                    font.pixelSize: startHereRect.headerFontSize
                    font.bold: startHereRect.headerFontBold
                    color: "#427CC7"
                }

                Text {
                    objectName: "messageText"
                    anchors.top: parent.top
                    anchors.topMargin: 42 * startHereRect.pixelScaleFactor
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 10 * startHereRect.pixelScaleFactor
                    horizontalAlignment: Text.AlignLeft
                    verticalAlignment: Text.AlignTop
                    wrapMode: Text.WordWrap
                    lineHeight: 1.5
                    text: qsTr("Add tasks to your currently selected project or the inbox.")
                    font.family: startHereRect.messageFontFamily
                    font.pixelSize: startHereRect.messageFontSize
                    font.bold: startHereRect.messageFontBold
                    color: "#4d4d4d"
                }
            }
        }
    }
}
