import QtQuick 2.7
import "Map/Widgets" as Widgets

// The older invitations pop-over: the account's invitations to shared
// projects, one row each, or a page that asks to log in. Its window
// (QtHandler) gives the invitation model, picks the page, keeps the header's
// count and carries out the rows' answers. Sizes are plain pixels.
SignedCloudPopOver {
    id: cloudActivityRect

    function onPresetValuesCompleted() {
        sceneLog.trace("QML::AICloudActivity::onPresetValuesCompleted: " + baseEmail)
    }

    function showPage(page) {
        if (page === "INVITATIONS") {
            page1.visible = true
            page2.visible = false
        } else if (page === "NOT-LOGGED-IN") {
            page1.visible = false
            page2.visible = true
        }
    }

    function updateHeader() {
        var count = invitationModel ? invitationModel.count : 0
        pageHeaderRect.text = count > 0 ? count + " " + qsTr("INVITATIONS") : qsTr("NO INVITATIONS")
    }

    function memberTypePressed(pressedType) {
        memberType = pressedType
    }

    logName: "AICloudActivity"

    onBaseLoginMessageChanged: {
        if (baseLoginMessage === "") {
            alertStrip.visible = false
        } else {
            alertStrip.visible = true
            alertStrip.text = baseLoginMessage
        }
    }
    onWindowGotFocusChanged: {
        sceneLog.trace("QML::AICloudActivity: focus changed.")
        if (windowGotFocus == 0 && QtHandler)
            QtHandler.hide()
    }

    Component.onCompleted: showPage("INVITATIONS")

    Item {
        id: page1

        objectName: "page1"
        anchors.fill: parent

        Widgets.CloudPopOverPageHeader {
            id: pageHeaderRect

            label.objectName: "pageHeaderInvitations"
            text: qsTr("INVITATIONS")
            font: Qt.font({family: cloudActivityRect.headerFontFamily, pixelSize: cloudActivityRect.headerFontSize,
                           bold: cloudActivityRect.headerFontBold})
        }

        Widgets.CloudMemberList {
            bottomInset: 12
            model: invitationModel
            delegate: AICloudActivityMemberBrowserDelegate {
                width: GridView.view.cellWidth
                height: GridView.view.cellHeight
            }
        }
    }

    Widgets.CloudPopOverMessagePage {
        id: page2

        objectName: "page2"
        anchors.fill: parent
        visible: false
        text: qsTr("<b>NOT LOGGED IN</b><br/>Please log in first.")
        font: Qt.font({family: "Open Sans", pixelSize: 19})
    }
}
