import QtQuick 2.7
import "Inspector"
import "Map/Widgets" as Widgets
import "Map/Widgets/CloudShareForm.js" as ShareForm

// The older sharing pop-over of the current project: its members, the
// invitation form, and the pages for a list that cannot be shared and for a
// logged-out account. Its window (QtHandler) gives the member model, picks
// the page and sends the invitation; the form checks an invitation first,
// by the same rules as the live share pop-over. Sizes are plain pixels but
// for the member rows.
SignedCloudPopOver {
    id: shareOnCloudRect

    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: pixelScaleFactor >= 2 ? "@2x" : ""

    function onPresetValuesCompleted() {
        sceneLog.trace("QML::AIShareOnCloud::onPresetValuesCompleted: " + baseEmail)
    }

    function showPage(page) {
        ShareForm.showPage({"INVITE": page2, "MEMBERS": page1, "NON-SHAREABLE": page3, "NOT-LOGGED-IN": page4}, page)
    }

    function memberTypePressed(pressedType) {
        memberType = pressedType
    }

    function showAlert_(message) {
        alertStrip.text = message
        alertStrip.visible = true
    }

    function hideAlert_() {
        alertStrip.visible = false
    }

    function invitePressed() {
        ShareForm.sendInvite(shareOnCloudRect, inputInviteNameTextField, inputInviteEmailTextField, function(address) {
            return QtHandler.isCurrentProjectSharedForMember(address)
        }, function(name, email, type) {
            QtHandler.inviteButtonPressed(name, email, type)
        })
    }

    logName: "AIShareOnCloud"

    onBaseLoginMessageChanged: {
        if (baseLoginMessage == "") {
            hideAlert_()
        } else {
            showAlert_(baseLoginMessage)
            registerSignupButtonRect.opacity = 1
        }
    }
    onWindowGotFocusChanged: {
        sceneLog.trace("QML::AIShareOnCloud: focus changed.")
        if (windowGotFocus === "0" && QtHandler)
            QtHandler.hide()
    }

    Component.onCompleted: showPage("MEMBERS")

    Item {
        id: page1

        objectName: "page1"
        anchors.fill: parent

        Widgets.CloudPopOverPageHeader {
            id: pageHeaderRect

            text: qsTr("PROJECT MEMBERS")
            font: Qt.font({family: shareOnCloudRect.headerFontFamily, pixelSize: shareOnCloudRect.headerFontSize,
                           bold: shareOnCloudRect.headerFontBold})
        }

        Widgets.CloudMemberList {
            id: memberList_

            bottomInset: 76
            rowHeight: 48 * shareOnCloudRect.pixelScaleFactor
            model: memberModel
            delegate: AIShareOnCloudMemberBrowserDelegate {
                width: GridView.view.cellWidth
                height: GridView.view.cellHeight
                pixelScaleFactor: shareOnCloudRect.pixelScaleFactor
            }
        }

        Widgets.CloudPopOverPageButton {
            id: inviteButtonRect

            objectName: "inviteButtonRect"
            restColor: "#757575"
            text: qsTr("INVITE >")
            font: Qt.font({family: shareOnCloudRect.buttonFontFamily, pixelSize: shareOnCloudRect.buttonFontSize,
                           bold: shareOnCloudRect.buttonFontBold})

            onClicked: shareOnCloudRect.showPage("INVITE")
        }

        AIShareOnCloudInfoRow {
            id: signupInfoButtonRect

            supportText: qsTr("Problem logging in?")
        }
    }

    Item {
        id: page2

        objectName: "page2"
        anchors.fill: parent
        visible: false

        Widgets.CloudPopOverPageHeader {
            id: page2HeaderRect

            text: qsTr("INVITE")
            font: pageHeaderRect.font
        }

        AICloudLoginInputField {
            id: inputInviteNameTextField

            objectName: "inputInviteNameTextField"
            anchors.top: parent.top
            anchors.topMargin: 42
            anchors.left: parent.left
            anchors.right: parent.right
            height: 42
            text: ""
            placeholder: qsTr("name")
            fontSize: shareOnCloudRect.inputFontSize
            fontFamily: shareOnCloudRect.inputFontFamily
            fontBold: shareOnCloudRect.inputFontBold

            onTabPressed: inputInviteEmailTextField.setFocus()
            onBacktabPressed: inputInviteEmailTextField.setFocus()
            onReturnPressed: shareOnCloudRect.invitePressed()
        }

        AICloudLoginInputField {
            id: inputInviteEmailTextField

            objectName: "inputInviteEmailTextField"
            anchors.top: parent.top
            anchors.topMargin: 96
            anchors.left: parent.left
            anchors.right: parent.right
            height: 42
            text: ""
            placeholder: qsTr("email address")
            fontSize: shareOnCloudRect.inputFontSize
            fontFamily: shareOnCloudRect.inputFontFamily
            fontBold: shareOnCloudRect.inputFontBold

            onTabPressed: inputInviteNameTextField.setFocus()
            onBacktabPressed: inputInviteNameTextField.setFocus()
            onReturnPressed: shareOnCloudRect.invitePressed()
        }

        Item {
            id: memberTypeRow_

            anchors.top: parent.top
            anchors.topMargin: 150
            anchors.left: parent.left
            anchors.right: parent.right

            // The left tile's id names the project manager, but it
            // shows and sets the team member, as its value says.
            Widgets.CloudMemberTypeTile {
                id: inputPrivProjectManager

                objectName: "inputPrivProjectManager"
                anchors.left: parent.left
                selected: shareOnCloudRect.memberType == 0
                text: qsTr("Team Member")
                font: Qt.font({family: shareOnCloudRect.termsbuttonFontFamily,
                               pixelSize: shareOnCloudRect.termsbuttonFontSize,
                               bold: shareOnCloudRect.termsbuttonFontBold})

                onClicked: shareOnCloudRect.memberTypePressed(0)
            }

            Widgets.CloudMemberTypeTile {
                id: inputPrivTeamMember

                objectName: "inputPrivTeamMember"
                anchors.right: parent.right
                selected: shareOnCloudRect.memberType == 1
                text: qsTr("Project Manager")
                font: inputPrivProjectManager.font

                onClicked: shareOnCloudRect.memberTypePressed(1)
            }
        }

        Widgets.CloudPopOverPageButton {
            id: registerSignupButtonRect

            objectName: "registerSignupButtonRect"
            upper: true
            text: qsTr("INVITE NOW!")
            font: inviteButtonRect.font

            onClicked: {
                sceneLog.trace("QML::AIShareOnCloud::registerSignupButtonRect clicked: "
                           + inputInviteNameTextField.text.length + " - "
                           + inputInviteEmailTextField.text.length)
                shareOnCloudRect.invitePressed()
            }
        }

        Widgets.CloudPopOverPageButton {
            id: membersInviteButtonRect

            objectName: "membersInviteButtonRect"
            restColor: "#757575"
            text: qsTr("< MEMBERS")
            font: inviteButtonRect.font

            onClicked: shareOnCloudRect.showPage("MEMBERS")
        }

        AIShareOnCloudInfoRow {
            id: registerInfoButtonRect

            supportText: qsTr("Problem registering?")
        }
    }

    Widgets.CloudPopOverMessagePage {
        id: page3

        objectName: "page3"
        anchors.fill: parent
        visible: false
        text: qsTr("<b>NOT SHAREABLE</b><br/>This list cannot be shared<br/>with other users.")
        font: Qt.font({family: "Open Sans", pixelSize: 19})
    }

    Widgets.CloudPopOverMessagePage {
        id: page4

        objectName: "page4"
        anchors.fill: parent
        visible: false
        text: qsTr("<b>NOT LOGGED IN</b><br/>You can only share lists<br/>with Zanderwick SKARNEL2.<br/>Please log in first.")
        font: page3.font
    }
}
