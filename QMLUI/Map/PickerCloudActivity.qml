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
    property alias invitationModel: memberList_.model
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

    PopOverSignatureFrame {
        popOver: pickerCloudActivity
        signature: qsTr("ZANDERWICK SKARNEL4")
        overlays: PopOverAlertStrip {
            id: inputAlertRect

            objectName: "inputAlertRect"
            popOver: pickerCloudActivity
            bottomInset: 130
        }

        Item {
            id: page1

            objectName: "activityPage1"
            anchors.fill: parent

            CloudPopOverPageHeader {
                id: pageHeaderRect

                pixelScaleFactor: pickerCloudActivity.pixelScaleFactor
                text: qsTr("INVITATIONS")
                font: pickerCloudActivity.headerFont
                renderType: pickerCloudActivity.fontRenderType
            }

            CloudMemberList {
                id: memberList_

                pixelScaleFactor: pickerCloudActivity.pixelScaleFactor
                bottomInset: 12 * pickerCloudActivity.pixelScaleFactor
                delegate: AICloudActivityMemberBrowserDelegate {
                    width: GridView.view.cellWidth
                    height: GridView.view.cellHeight
                    pixelScaleFactor: pickerCloudActivity.pixelScaleFactor
                    _globalFontRenderType: pickerCloudActivity.fontRenderType

                    onAcceptClicked: QtCloudActivityHandler.acceptInvitation(aisyncmembers_uid, targetdbname)
                    onDeclineClicked: QtCloudActivityHandler.declineInvitation(aisyncmembers_uid, targetdbname)
                    onRemoveConfirmed: QtCloudActivityHandler.removeInvitation(aisyncmembers_uid, targetdbname)
                }
            }
        }

        CloudPopOverMessagePage {
            id: page2

            objectName: "activityPage2"
            anchors.fill: parent
            visible: false
            text: qsTr("<b>NOT LOGGED IN</b><br/>Please log in first.")
            font: pickerCloudActivity.messageFont
            renderType: pickerCloudActivity.fontRenderType
        }
    }
}
