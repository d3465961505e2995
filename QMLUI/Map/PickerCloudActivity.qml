import QtQuick 2.7
import com.zanderwick.XAPopOverItem 1.0
import "Widgets"

// The pop-over of the account's sharing invitations: a list of invitation
// rows fed by the invitations handler's model, or a page that asks to log
// in. The handler picks the page at every opening; the rows send the answers.
PopOver4Picker {
    id: pickerCloudActivity

    property string baseEmail: ""
    property string baseLoginMessage: ""
    property alias invitationModel: memberList.model
    property font signatureFont: fontSource_.lightFont(16 * pixelScaleFactor)
    property font headerFont: fontSource_.lightFont(24 * pixelScaleFactor)
    property font messageFont: fontSource_.lightFont(12 * pixelScaleFactor)

    function showPage(page) {
        log_.trace("QML::AICloudActivity::showPage: " + page)
        if (page === "INVITATIONS") {
            page1.visible = true
            page2.visible = false
        } else if (page === "NOT-LOGGED-IN") {
            page1.visible = false
            page2.visible = true
        }
    }

    onBaseLoginMessageChanged: {
        if (baseLoginMessage === "") {
            inputAlertRect.visible = false
        } else {
            inputAlertRect.visible = true
            inputAlertRect.text = baseLoginMessage
        }
    }

    Component.onCompleted: showPage("INVITATIONS")
    Keys.enabled: true
    Keys.onPressed: {
        log_.trace("QML::AICloudActivity::Keys.onPressed: " + event.text)
        event.accepted = false
    }

    // The scene's debug lines; off unless the category is switched on.
    MapExtContainerLog {
        id: log_

        name: "quorvane.cloudscenes"
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: 2 * pickerCloudActivity.pixelScaleFactor
        color: "transparent"

        Rectangle {
            id: selectionRect

            anchors.fill: parent
            anchors.topMargin: 1 * pickerCloudActivity.pixelScaleFactor
            color: "transparent"

            Rectangle {
                id: titleBarRect

                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 1 * pickerCloudActivity.pixelScaleFactor
                anchors.rightMargin: 2 * pickerCloudActivity.pixelScaleFactor
                height: 32 * pickerCloudActivity.pixelScaleFactor
                color: "transparent"

                Text {
                    anchors.fill: parent
                    text: qsTr("ZANDERWICK SKARNEL4")
                    font: pickerCloudActivity.signatureFont
                    color: "#dddddd"
                    opacity: 0.7
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    renderType: pickerCloudActivity.fontRenderType
                }
            }

            Item {
                id: page1

                objectName: "activityPage1"
                anchors.fill: parent
                anchors.topMargin: 32 * pickerCloudActivity.pixelScaleFactor
                anchors.leftMargin: 10 * pickerCloudActivity.pixelScaleFactor
                anchors.rightMargin: 10 * pickerCloudActivity.pixelScaleFactor
                anchors.bottomMargin: 10 * pickerCloudActivity.pixelScaleFactor

                Rectangle {
                    id: pageHeaderRect

                    anchors.top: parent.top
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: 42 * pickerCloudActivity.pixelScaleFactor
                    color: "transparent"

                    Text {
                        id: pageHeaderInvitations

                        anchors.fill: parent
                        text: qsTr("INVITATIONS")
                        font: pickerCloudActivity.headerFont
                        color: "#c1403d"
                        horizontalAlignment: Text.AlignLeft
                        verticalAlignment: Text.AlignVCenter
                        renderType: pickerCloudActivity.fontRenderType
                    }
                }

                Rectangle {
                    anchors.top: parent.top
                    anchors.topMargin: 42 * pickerCloudActivity.pixelScaleFactor
                    anchors.left: parent.left
                    anchors.leftMargin: 1 * pickerCloudActivity.pixelScaleFactor
                    anchors.right: parent.right
                    anchors.rightMargin: 1 * pickerCloudActivity.pixelScaleFactor
                    height: 1 * pickerCloudActivity.pixelScaleFactor
                    color: "#803875d7"
                }

                Rectangle {
                    anchors.top: parent.top
                    anchors.topMargin: 43 * pickerCloudActivity.pixelScaleFactor
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 12 * pickerCloudActivity.pixelScaleFactor
                    color: "transparent"

                    GridView {
                        id: memberList

                        objectName: "memberList"
                        anchors.fill: parent
                        cellWidth: width
                        cellHeight: 48 * pickerCloudActivity.pixelScaleFactor
                        clip: true
                        delegate: memberListDelegate
                        highlight: Item {
                            Rectangle {
                                id: backgroundMemberListSelection

                                anchors.fill: parent
                                anchors.leftMargin: 1 * pickerCloudActivity.pixelScaleFactor
                                anchors.rightMargin: 1 * pickerCloudActivity.pixelScaleFactor
                                color: "#f0f0f0f0"
                            }
                        }

                        Component {
                            id: memberListDelegate

                            AICloudActivityMemberBrowserDelegate {
                                width: memberList.cellWidth
                                height: memberList.cellHeight
                                pixelScaleFactor: pickerCloudActivity.pixelScaleFactor
                                _globalFontRenderType: pickerCloudActivity.fontRenderType
                            }
                        }
                    }
                }
            }

            CloudPopOverMessagePage {
                id: page2

                objectName: "activityPage2"
                anchors.fill: parent
                anchors.topMargin: 32 * pickerCloudActivity.pixelScaleFactor
                anchors.leftMargin: 10 * pickerCloudActivity.pixelScaleFactor
                anchors.rightMargin: 10 * pickerCloudActivity.pixelScaleFactor
                anchors.bottomMargin: 10 * pickerCloudActivity.pixelScaleFactor
                visible: false
                text: qsTr("<b>NOT LOGGED IN</b><br/>Please log in first.")
                font: pickerCloudActivity.messageFont
                renderType: pickerCloudActivity.fontRenderType
            }

            Rectangle {
                id: inputAlertRect

                property alias text: inputAlertRectText.text

                objectName: "inputAlertRect"
                anchors.right: parent.right
                anchors.rightMargin: 9 * pickerCloudActivity.pixelScaleFactor
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 130 * pickerCloudActivity.pixelScaleFactor
                height: 20 * pickerCloudActivity.pixelScaleFactor
                width: inputAlertRectText.paintedWidth + 10 * pickerCloudActivity.pixelScaleFactor
                color: "#B12B2E"
                border.width: 1
                border.color: "white"
                visible: false

                Text {
                    id: inputAlertRectText

                    anchors.fill: parent
                    text: ""
                    textFormat: Text.PlainText
                    color: "white"
                    font: pickerCloudActivity.messageFont
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    renderType: pickerCloudActivity.fontRenderType
                }
            }
        }
    }
}
