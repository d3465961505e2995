import QtQuick 2.7
import "Map" as Map
import "Map/Widgets" as Widgets

// The older invitations pop-over: the account's invitations to shared
// projects, one row each, or a page that asks to log in. Its window
// (QtHandler) gives the invitation model, picks the page, keeps the header's
// count and carries out the rows' answers. Sizes are plain pixels.
CloudPopOverForm {
    id: cloudActivityRect

    function onPresetValuesCompleted() {
        log_.trace("QML::AICloudActivity::onPresetValuesCompleted: " + baseEmail)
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

    onBaseLoginMessageChanged: {
        if (baseLoginMessage === "") {
            inputAlertRect.visible = false
        } else {
            inputAlertRect.visible = true
            inputAlertRect.text = baseLoginMessage
        }
    }
    onWindowGotFocusChanged: {
        log_.trace("QML::AICloudActivity: focus changed.")
        if (windowGotFocus == 0 && QtHandler)
            QtHandler.hide()
    }

    Component.onCompleted: showPage("INVITATIONS")
    Keys.enabled: true
    Keys.onPressed: {
        log_.trace("QML::AICloudActivity::Keys.onPressed: " + event.text)
        event.accepted = false
    }

    // The pop-overs' debug lines; off unless the category is switched on.
    Map.MapExtContainerLog {
        id: log_

        name: "quorvane.cloudscenes"
    }

    // What the shared frame and strip read of their pop-over: plain pixels.
    Item {
        id: plainPixels_

        property real pixelScaleFactor: 1
        property int fontRenderType: Text.NativeRendering
        property font signatureFont: Qt.font({family: "Open Sans", pixelSize: 16, bold: true})
        property font messageFont: Qt.font({family: "Open Sans", pixelSize: 13})
    }

    PopOverFormFrame {
        direction: cloudActivityRect.pickerDirection
        showHandle: cloudActivityRect.pickerShowHandle
        color: "white"

        Widgets.PopOverSignatureFrame {
            popOver: plainPixels_
            signature: qsTr("ZANDERWICK SKARNEL4")
            overlays: Widgets.PopOverAlertStrip {
                id: inputAlertRect

                objectName: "inputAlertRect"
                popOver: plainPixels_
                bottomInset: 130
            }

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
    }
}
