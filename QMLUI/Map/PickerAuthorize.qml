import QtQuick 2.7
import "Widgets"

// The pop-over that raises the authorised protection level by a password and
// lowers it again to 0. It only collects the password and emits it; its host
// passes it to the controller and writes the level and the message back.
PopOver4Picker {
    id: pickerCloudLogin

    property int authenticationLevel: 0
    property string message: ""
    property bool locked_: authenticationLevel === 0
    property font signatureFont: fontSource_.lightFont(16 * pixelScaleFactor)
    property font subheaderFont: fontSource_.regularFont(18 * pixelScaleFactor)
    property font inputFont: fontSource_.lightFont(18 * pixelScaleFactor)
    property font buttonFont: fontSource_.lightFont(16 * pixelScaleFactor)
    property font infobuttonFont: fontSource_.regularFont(12 * pixelScaleFactor)
    property font messageFont: fontSource_.lightFont(12 * pixelScaleFactor)

    signal authorizeButtonPressed(string password)
    signal deauthorizeButtonPressed()
    signal supportButtonPressed()

    function levelName_(level) {
        switch (level) {
        case 1: return qsTr("L1: Controlled Unclassified")
        case 2: return qsTr("L2: Restricted")
        case 3: return qsTr("L3: Confidential")
        case 4: return qsTr("L4: Secret")
        case 5: return qsTr("L5: Top Secret")
        case 99: return qsTr("L99: Universal")
        default: return qsTr("L0: Unclassified")
        }
    }

    function resetInput() {
        inputPasswordTextField.text = ""
    }

    function authorizePressed() {
        if (locked_)
            authorizeButtonPressed(inputPasswordTextField.text)
        else
            deauthorizeButtonPressed()
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: 2 * pickerCloudLogin.pixelScaleFactor
        color: "transparent"

        Rectangle {
            id: selectionRect

            anchors.fill: parent
            anchors.topMargin: 1 * pickerCloudLogin.pixelScaleFactor
            color: "transparent"

            Rectangle {
                id: titleBarRect

                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 1 * pickerCloudLogin.pixelScaleFactor
                anchors.rightMargin: 2 * pickerCloudLogin.pixelScaleFactor
                height: 32 * pickerCloudLogin.pixelScaleFactor
                color: "transparent"

                Text {
                    anchors.fill: parent
                    text: qsTr("ZANDERWICK")
                    font: pickerCloudLogin.signatureFont
                    color: "#dddddd"
                    opacity: 0.7
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    renderType: pickerCloudLogin.fontRenderType
                }
            }

            Item {
                id: page1

                anchors.fill: parent
                anchors.topMargin: 32 * pickerCloudLogin.pixelScaleFactor
                anchors.leftMargin: 10 * pickerCloudLogin.pixelScaleFactor
                anchors.rightMargin: 10 * pickerCloudLogin.pixelScaleFactor
                anchors.bottomMargin: 10 * pickerCloudLogin.pixelScaleFactor

                Rectangle {
                    id: pageHeaderRect

                    anchors.top: parent.top
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: 42 * pickerCloudLogin.pixelScaleFactor
                    color: "transparent"

                    Text {
                        objectName: "pageHeaderText"
                        anchors.fill: parent
                        text: pickerCloudLogin.locked_ ? qsTr("SECURITY") : qsTr("AUTHORIZED")
                        font: pickerCloudLogin.signatureFont
                        color: "#c1403d"
                        horizontalAlignment: Text.AlignLeft
                        verticalAlignment: Text.AlignVCenter
                        renderType: pickerCloudLogin.fontRenderType
                    }
                }

                Text {
                    objectName: "levelLineText"
                    anchors.top: parent.top
                    anchors.topMargin: 42 * pickerCloudLogin.pixelScaleFactor
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: 42 * pickerCloudLogin.pixelScaleFactor
                    visible: !pickerCloudLogin.locked_
                    text: pickerCloudLogin.levelName_(pickerCloudLogin.authenticationLevel)
                    font: pickerCloudLogin.subheaderFont
                    color: "#444444"
                    horizontalAlignment: Text.AlignLeft
                    verticalAlignment: Text.AlignVCenter
                    renderType: pickerCloudLogin.fontRenderType
                }

                AICloudLoginInputField {
                    id: inputPasswordTextField

                    objectName: "inputPasswordTextField"
                    anchors.top: parent.top
                    anchors.topMargin: 42 * pickerCloudLogin.pixelScaleFactor
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: 42 * pickerCloudLogin.pixelScaleFactor
                    visible: pickerCloudLogin.locked_
                    placeholder: qsTr("password")
                    text: ""
                    passwordInput: true
                    font: pickerCloudLogin.inputFont
                    _globalFontRenderType: pickerCloudLogin.fontRenderType

                    onReturnPressed: pickerCloudLogin.authorizePressed()
                }

                Rectangle {
                    id: signupButtonRect

                    objectName: "signupButtonRect"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 24 * pickerCloudLogin.pixelScaleFactor
                    height: 42 * pickerCloudLogin.pixelScaleFactor
                    color: signupButtonArea_.pressed ? "#0354bd" : "#5291d2"

                    Text {
                        objectName: "signupButtonText"
                        anchors.fill: parent
                        text: pickerCloudLogin.locked_ ? qsTr("AUTHORIZE") : qsTr("DE-AUTHORIZE")
                        font: pickerCloudLogin.buttonFont
                        color: "white"
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        renderType: pickerCloudLogin.fontRenderType
                    }

                    MouseArea {
                        id: signupButtonArea_

                        anchors.fill: parent
                        onClicked: pickerCloudLogin.authorizePressed()
                    }
                }

                Rectangle {
                    id: signupInfoButtonRect

                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 8 * pickerCloudLogin.pixelScaleFactor
                    height: 14 * pickerCloudLogin.pixelScaleFactor
                    color: "transparent"

                    Text {
                        id: supportLinkText_

                        objectName: "supportLinkText"
                        anchors.top: parent.top
                        anchors.bottom: parent.bottom
                        anchors.right: parent.right
                        text: qsTr("Problem authenticating?")
                        font: pickerCloudLogin.infobuttonFont
                        color: supportLinkArea_.pressed ? "#0354bd" : "#5291d2"
                        horizontalAlignment: Text.AlignRight
                        verticalAlignment: Text.AlignVCenter
                        renderType: pickerCloudLogin.fontRenderType

                        MouseArea {
                            id: supportLinkArea_

                            anchors.fill: parent
                            onClicked: pickerCloudLogin.supportButtonPressed()
                        }
                    }
                }
            }

            Rectangle {
                id: inputAlertRect

                objectName: "inputAlertRect"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.leftMargin: 9 * pickerCloudLogin.pixelScaleFactor
                anchors.rightMargin: 9 * pickerCloudLogin.pixelScaleFactor
                anchors.bottomMargin: 84 * pickerCloudLogin.pixelScaleFactor
                height: 48 * pickerCloudLogin.pixelScaleFactor
                color: "#B12B2E"
                border.width: 1
                border.color: "white"
                visible: inputAlertRectText.text.length > 0

                Text {
                    id: inputAlertRectText

                    anchors.fill: parent
                    text: pickerCloudLogin.message
                    color: "white"
                    font: pickerCloudLogin.messageFont
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    renderType: pickerCloudLogin.fontRenderType
                }
            }
        }
    }
}
