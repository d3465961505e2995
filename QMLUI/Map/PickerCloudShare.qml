import QtQuick 2.7
import "Widgets"

// The pop-over that shares the current project on the private cloud: its
// members, the invitation form and the pages for lists that cannot be
// shared and for a logged-out account. The share handler picks the page and
// gives the member model; the scene checks an invitation before it is sent.
PopOver4Picker {
    id: pickerCloudShare

    property string baseEmail: ""
    property string baseLoginMessage: ""
    property alias memberModel: memberList.model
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
        var pages = {"INVITE": page2, "MEMBERS": page1, "NON-SHAREABLE": page3, "NOT-LOGGED-IN": page4}
        if (!pages.hasOwnProperty(page))
            return
        var all = [page1, page2, page3, page4]
        for (var i = 0; i < all.length; ++i)
            all[i].visible = all[i] === pages[page]
    }

    function showAlert_(message) {
        inputAlertRect.text = message
        inputAlertRect.visible = true
    }

    function invitePressed() {
        var email = inputInviteEmailTextField.text
        var name = inputInviteNameTextField.text
        if (name.length < 3) {
            showAlert_(qsTr("Name too short."))
            return
        }
        if (email.length < 6 || email.indexOf("@") < 0 || email.indexOf(".") < 0) {
            showAlert_(qsTr("Email not valid."))
            return
        }
        if (email.toLowerCase() === baseEmail.toLowerCase()) {
            showAlert_(qsTr("Invitation to self."))
            return
        }
        if (QtCloudShareHandler.isCurrentProjectSharedForMember(email)) {
            showAlert_(qsTr("Already invited."))
            return
        }
        inviteButtonPressed(name, email, String(memberType))
        inputInviteNameTextField.text = ""
        inputInviteEmailTextField.text = ""
        memberType = 0
        inputAlertRect.visible = false
        showPage("MEMBERS")
    }

    function memberTypePressed(pressedType) {
        memberType = pressedType
    }

    onBaseLoginMessageChanged: {
        if (baseLoginMessage === "")
            inputAlertRect.visible = false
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

    Rectangle {
        anchors.fill: parent
        anchors.margins: 2 * pickerCloudShare.pixelScaleFactor
        color: "transparent"

        Rectangle {
            id: selectionRect

            anchors.fill: parent
            anchors.topMargin: 1 * pickerCloudShare.pixelScaleFactor
            color: "transparent"

            Rectangle {
                id: titleBarRect

                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 1 * pickerCloudShare.pixelScaleFactor
                anchors.rightMargin: 2 * pickerCloudShare.pixelScaleFactor
                height: 32 * pickerCloudShare.pixelScaleFactor
                color: "transparent"

                Text {
                    anchors.fill: parent
                    text: qsTr("ZANDERWICK SKARNEL4")
                    font: pickerCloudShare.signatureFont
                    color: "#dddddd"
                    opacity: 0.7
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    renderType: pickerCloudShare.fontRenderType
                }
            }

            Item {
                id: page1

                objectName: "sharePage1"
                anchors.fill: parent
                anchors.topMargin: 32 * pickerCloudShare.pixelScaleFactor
                anchors.leftMargin: 10 * pickerCloudShare.pixelScaleFactor
                anchors.rightMargin: 10 * pickerCloudShare.pixelScaleFactor
                anchors.bottomMargin: 10 * pickerCloudShare.pixelScaleFactor

                Rectangle {
                    id: pageHeaderRect

                    anchors.top: parent.top
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: 42 * pickerCloudShare.pixelScaleFactor
                    color: "transparent"

                    Text {
                        anchors.fill: parent
                        text: qsTr("PROJECT MEMBERS")
                        font: pickerCloudShare.headerFont
                        color: "#c1403d"
                        horizontalAlignment: Text.AlignLeft
                        verticalAlignment: Text.AlignVCenter
                        renderType: pickerCloudShare.fontRenderType
                    }
                }

                Rectangle {
                    anchors.top: parent.top
                    anchors.topMargin: 42 * pickerCloudShare.pixelScaleFactor
                    anchors.left: parent.left
                    anchors.leftMargin: 1 * pickerCloudShare.pixelScaleFactor
                    anchors.right: parent.right
                    anchors.rightMargin: 1 * pickerCloudShare.pixelScaleFactor
                    height: 1 * pickerCloudShare.pixelScaleFactor
                    color: "#803875d7"
                }

                Rectangle {
                    anchors.top: parent.top
                    anchors.topMargin: 43 * pickerCloudShare.pixelScaleFactor
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 76 * pickerCloudShare.pixelScaleFactor
                    anchors.left: parent.left
                    anchors.right: parent.right
                    color: "transparent"

                    GridView {
                        id: memberList

                        objectName: "memberList"
                        anchors.fill: parent
                        cellWidth: width
                        cellHeight: 48 * pickerCloudShare.pixelScaleFactor
                        clip: true
                        delegate: memberListDelegate
                        highlight: Item {
                            Rectangle {
                                id: backgroundMemberListSelection

                                anchors.fill: parent
                                anchors.leftMargin: 1 * pickerCloudShare.pixelScaleFactor
                                anchors.rightMargin: 1 * pickerCloudShare.pixelScaleFactor
                                color: "#f0f0f0f0"
                            }
                        }

                        Component {
                            id: memberListDelegate

                            AIShareOnCloudMemberBrowserDelegate {
                                width: memberList.cellWidth
                                height: memberList.cellHeight
                                pixelScaleFactor: pickerCloudShare.pixelScaleFactor
                            }
                        }
                    }
                }

                CloudPopOverButton {
                    id: inviteButtonRect

                    objectName: "inviteButtonRect"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 24 * pickerCloudShare.pixelScaleFactor
                    height: 42 * pickerCloudShare.pixelScaleFactor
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
                anchors.topMargin: 32 * pickerCloudShare.pixelScaleFactor
                anchors.leftMargin: 10 * pickerCloudShare.pixelScaleFactor
                anchors.rightMargin: 10 * pickerCloudShare.pixelScaleFactor
                anchors.bottomMargin: 10 * pickerCloudShare.pixelScaleFactor
                visible: false

                Rectangle {
                    id: page2HeaderRect

                    anchors.top: parent.top
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: 42 * pickerCloudShare.pixelScaleFactor
                    color: "transparent"

                    Text {
                        anchors.fill: parent
                        text: qsTr("INVITE")
                        font: pickerCloudShare.headerFont
                        color: "#c1403d"
                        horizontalAlignment: Text.AlignLeft
                        verticalAlignment: Text.AlignVCenter
                        renderType: pickerCloudShare.fontRenderType
                    }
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
                        anchors.top: parent.top
                        anchors.left: parent.left
                        width: 148 * pickerCloudShare.pixelScaleFactor
                        height: 32 * pickerCloudShare.pixelScaleFactor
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
                        anchors.top: parent.top
                        anchors.right: parent.right
                        width: 148 * pickerCloudShare.pixelScaleFactor
                        height: 32 * pickerCloudShare.pixelScaleFactor
                        pixelScaleFactor: pickerCloudShare.pixelScaleFactor
                        selected: pickerCloudShare.memberType === 1
                        text: qsTr("Project Manager")
                        font: pickerCloudShare.termsbuttonFont
                        renderType: pickerCloudShare.fontRenderType

                        onClicked: pickerCloudShare.memberTypePressed(1)
                    }
                }

                CloudPopOverButton {
                    id: registerSignupButtonRect

                    objectName: "inviteNowButtonRect"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 76 * pickerCloudShare.pixelScaleFactor
                    height: 42 * pickerCloudShare.pixelScaleFactor
                    text: qsTr("INVITE NOW!")
                    font: pickerCloudShare.buttonFont
                    renderType: pickerCloudShare.fontRenderType

                    onClicked: {
                        log_.trace("QML::AIShareOnCloud::registerSignupButtonRect clicked: "
                                      + inputInviteNameTextField.text.length + " - " + inputInviteEmailTextField.text.length)
                        pickerCloudShare.invitePressed()
                    }
                }

                CloudPopOverButton {
                    id: membersInviteButtonRect

                    objectName: "membersInviteButtonRect"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 24 * pickerCloudShare.pixelScaleFactor
                    height: 42 * pickerCloudShare.pixelScaleFactor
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
                anchors.topMargin: 32 * pickerCloudShare.pixelScaleFactor
                anchors.leftMargin: 10 * pickerCloudShare.pixelScaleFactor
                anchors.rightMargin: 10 * pickerCloudShare.pixelScaleFactor
                anchors.bottomMargin: 10 * pickerCloudShare.pixelScaleFactor
                visible: false
                text: qsTr("<b>NOT SHAREABLE</b><br/>This list cannot be shared<br/>with other users.")
                font: pickerCloudShare.messageFont
                renderType: pickerCloudShare.fontRenderType
            }

            CloudPopOverMessagePage {
                id: page4

                objectName: "sharePage4"
                anchors.fill: parent
                anchors.topMargin: 32 * pickerCloudShare.pixelScaleFactor
                anchors.leftMargin: 10 * pickerCloudShare.pixelScaleFactor
                anchors.rightMargin: 10 * pickerCloudShare.pixelScaleFactor
                anchors.bottomMargin: 10 * pickerCloudShare.pixelScaleFactor
                visible: false
                text: qsTr("<b>NOT LOGGED IN</b><br/>You can only share lists<br/>with Zanderwick SKARNEL4.<br/>Please log in first.")
                font: pickerCloudShare.messageFont
                renderType: pickerCloudShare.fontRenderType
            }

            Rectangle {
                id: inputAlertRect

                property alias text: inputAlertRectText.text

                objectName: "inputAlertRect"
                anchors.right: parent.right
                anchors.rightMargin: 9 * pickerCloudShare.pixelScaleFactor
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 130 * pickerCloudShare.pixelScaleFactor
                height: 20 * pickerCloudShare.pixelScaleFactor
                width: inputAlertRectText.paintedWidth + 10 * pickerCloudShare.pixelScaleFactor
                color: "#B12B2E"
                border.width: 1
                border.color: "white"
                visible: false

                Text {
                    id: inputAlertRectText

                    objectName: "inputAlertRectText"
                    anchors.fill: parent
                    text: ""
                    textFormat: Text.PlainText
                    color: "white"
                    font: pickerCloudShare.messageFont
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    renderType: pickerCloudShare.fontRenderType
                }
            }
        }
    }
}
