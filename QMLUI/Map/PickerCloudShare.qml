import QtQuick 2.7
import "Widgets"
import "Widgets/CloudShareForm.js" as ShareForm

// The pop-over that shares the current project on the private cloud: its
// members, the invitation form and the pages for lists that cannot be
// shared and for a logged-out account. The share handler picks the page and
// gives the member model; the scene checks an invitation before it is sent.
PopOver4Picker {
    id: pickerCloudShare

    property string baseEmail: ""
    property string baseLoginMessage: ""
    property alias memberModel: memberList_.model
    property int memberType: 0
    property font signatureFont: fontSource_.lightFont(16 * pixelScaleFactor)
    property font headerFont: fontSource_.lightFont(24 * pixelScaleFactor)
    property font buttonFont: fontSource_.lightFont(16 * pixelScaleFactor)
    property font termsbuttonFont: fontSource_.lightFont(12 * pixelScaleFactor)
    property font messageFont: fontSource_.lightFont(12 * pixelScaleFactor)
    property font inputFont: fontSource_.lightFont(18 * pixelScaleFactor)

    signal inviteButtonPressed(string name, string email, string memberType)
    signal optionsButtonPressed()
    signal supportButtonPressed()

    function showPage(page) {
        ShareForm.showPage({"INVITE": page2, "MEMBERS": page1, "NON-SHAREABLE": page3, "NOT-LOGGED-IN": page4}, page)
    }

    function showAlert_(message) {
        inputAlertRect.text = message
        inputAlertRect.visible = true
    }

    function hideAlert_() {
        inputAlertRect.visible = false
    }

    function invitePressed() {
        ShareForm.sendInvite(pickerCloudShare, inputInviteNameTextField, inputInviteEmailTextField, function(address) {
            return QtCloudShareHandler.isCurrentProjectSharedForMember(address)
        }, function(name, email, type) {
            inviteButtonPressed(name, email, String(type))
        })
    }

    function memberTypePressed(pressedType) {
        memberType = pressedType
    }

    onBaseLoginMessageChanged: {
        if (baseLoginMessage === "")
            hideAlert_()
        else
            showAlert_(baseLoginMessage)
    }

    Component.onCompleted: showPage("MEMBERS")
    Keys.enabled: true
    Keys.onPressed: {
        log_.trace("QML::AIShareOnCloud::Keys.onPressed: " + event.text)
        event.accepted = false
    }

    // The scene's debug lines; off unless the category is switched on.
    MapExtContainerLog {
        id: log_

        name: "quorvane.cloudscenes"
    }

    PopOverSignatureFrame {
        popOver: pickerCloudShare
        signature: qsTr("ZANDERWICK SKARNEL4")
        overlays: PopOverAlertStrip {
            id: inputAlertRect

            objectName: "inputAlertRect"
            popOver: pickerCloudShare
            bottomInset: 130
        }

        Item {
            id: page1

            objectName: "sharePage1"
            anchors.fill: parent

            CloudPopOverPageHeader {
                id: pageHeaderRect

                pixelScaleFactor: pickerCloudShare.pixelScaleFactor
                text: qsTr("PROJECT MEMBERS")
                font: pickerCloudShare.headerFont
                renderType: pickerCloudShare.fontRenderType
            }

            CloudMemberList {
                id: memberList_

                pixelScaleFactor: pickerCloudShare.pixelScaleFactor
                bottomInset: 76 * pickerCloudShare.pixelScaleFactor
                delegate: AIShareOnCloudMemberBrowserDelegate {
                    width: GridView.view.cellWidth
                    height: GridView.view.cellHeight
                    pixelScaleFactor: pickerCloudShare.pixelScaleFactor
                    _globalFontRenderType: pickerCloudShare.fontRenderType

                    onRemoveConfirmed: QtCloudShareHandler.removeMember(uid)
                }
            }

            CloudPopOverPageButton {
                id: inviteButtonRect

                objectName: "inviteButtonRect"
                pixelScaleFactor: pickerCloudShare.pixelScaleFactor
                restColor: "#757575"
                text: qsTr("INVITE >")
                font: pickerCloudShare.buttonFont
                renderType: pickerCloudShare.fontRenderType

                onClicked: pickerCloudShare.showPage("INVITE")
            }
        }

        Item {
            id: page2

            objectName: "sharePage2"
            anchors.fill: parent
            visible: false

            CloudPopOverPageHeader {
                id: page2HeaderRect

                pixelScaleFactor: pickerCloudShare.pixelScaleFactor
                text: qsTr("INVITE")
                font: pickerCloudShare.headerFont
                renderType: pickerCloudShare.fontRenderType
            }

            AICloudLoginInputField {
                id: inputInviteEmailTextField

                objectName: "inputInviteEmailTextField"
                anchors.top: parent.top
                anchors.topMargin: 42 * pickerCloudShare.pixelScaleFactor
                anchors.left: parent.left
                anchors.right: parent.right
                height: 42 * pickerCloudShare.pixelScaleFactor
                placeholder: qsTr("email address")
                text: ""
                font: pickerCloudShare.inputFont
                _globalFontRenderType: pickerCloudShare.fontRenderType

                onTabPressed: inputInviteNameTextField.setFocus()
                onBacktabPressed: inputInviteNameTextField.setFocus()
                onReturnPressed: pickerCloudShare.invitePressed()
            }

            AICloudLoginInputField {
                id: inputInviteNameTextField

                objectName: "inputInviteNameTextField"
                anchors.top: parent.top
                anchors.topMargin: 96 * pickerCloudShare.pixelScaleFactor
                anchors.left: parent.left
                anchors.right: parent.right
                height: 42 * pickerCloudShare.pixelScaleFactor
                placeholder: qsTr("name")
                text: ""
                font: pickerCloudShare.inputFont
                _globalFontRenderType: pickerCloudShare.fontRenderType

                onTabPressed: inputInviteEmailTextField.setFocus()
                onBacktabPressed: inputInviteEmailTextField.setFocus()
                onReturnPressed: pickerCloudShare.invitePressed()
            }

            Item {
                id: memberTypeRow_

                anchors.top: parent.top
                anchors.topMargin: 150 * pickerCloudShare.pixelScaleFactor
                anchors.left: parent.left
                anchors.right: parent.right

                CloudMemberTypeTile {
                    id: inputPrivProjectManager

                    objectName: "inputPrivProjectManager"
                    anchors.left: parent.left
                    pixelScaleFactor: pickerCloudShare.pixelScaleFactor
                    selected: pickerCloudShare.memberType === 0
                    text: qsTr("Team Member")
                    font: pickerCloudShare.termsbuttonFont
                    renderType: pickerCloudShare.fontRenderType

                    onClicked: pickerCloudShare.memberTypePressed(0)
                }

                CloudMemberTypeTile {
                    id: inputPrivTeamMember

                    objectName: "inputPrivTeamMember"
                    anchors.right: parent.right
                    pixelScaleFactor: pickerCloudShare.pixelScaleFactor
                    selected: pickerCloudShare.memberType === 1
                    text: qsTr("Project Manager")
                    font: pickerCloudShare.termsbuttonFont
                    renderType: pickerCloudShare.fontRenderType

                    onClicked: pickerCloudShare.memberTypePressed(1)
                }
            }

            CloudPopOverPageButton {
                id: registerSignupButtonRect

                objectName: "inviteNowButtonRect"
                pixelScaleFactor: pickerCloudShare.pixelScaleFactor
                upper: true
                text: qsTr("INVITE NOW!")
                font: pickerCloudShare.buttonFont
                renderType: pickerCloudShare.fontRenderType

                onClicked: {
                    log_.trace("QML::AIShareOnCloud::registerSignupButtonRect clicked: "
                                  + inputInviteNameTextField.text.length + " - " + inputInviteEmailTextField.text.length)
                    pickerCloudShare.invitePressed()
                }
            }

            CloudPopOverPageButton {
                id: membersInviteButtonRect

                objectName: "membersInviteButtonRect"
                pixelScaleFactor: pickerCloudShare.pixelScaleFactor
                restColor: "#757575"
                text: qsTr("< MEMBERS")
                font: pickerCloudShare.buttonFont
                renderType: pickerCloudShare.fontRenderType

                onClicked: pickerCloudShare.showPage("MEMBERS")
            }
        }

        CloudPopOverMessagePage {
            id: page3

            objectName: "sharePage3"
            anchors.fill: parent
            visible: false
            text: qsTr("<b>NOT SHAREABLE</b><br/>This list cannot be shared<br/>with other users.")
            font: pickerCloudShare.messageFont
            renderType: pickerCloudShare.fontRenderType
        }

        CloudPopOverMessagePage {
            id: page4

            objectName: "sharePage4"
            anchors.fill: parent
            visible: false
            text: qsTr("<b>NOT LOGGED IN</b><br/>You can only share lists<br/>with Zanderwick SKARNEL4.<br/>Please log in first.")
            font: pickerCloudShare.messageFont
            renderType: pickerCloudShare.fontRenderType
        }
    }
}
