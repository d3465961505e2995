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

    PopOverSignatureFrame {
        popOver: pickerCloudLogin
        signature: qsTr("ZANDERWICK")
        overlays: PopOverAlertStrip {
            id: inputAlertRect

            objectName: "inputAlertRect"
            popOver: pickerCloudLogin
            bottomInset: 84
            spans: true
            height: 48 * pickerCloudLogin.pixelScaleFactor
            visible: text.length > 0
            text: pickerCloudLogin.message
        }

        Item {
            id: page1

            anchors.fill: parent

            CloudPopOverPageHeader {
                id: pageHeaderRect

                pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
                text: pickerCloudLogin.locked_ ? qsTr("SECURITY") : qsTr("AUTHORIZED")
                font: pickerCloudLogin.signatureFont
                renderType: pickerCloudLogin.fontRenderType
                label.objectName: "pageHeaderText"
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

            CloudPopOverPageButton {
                id: signupButtonRect

                objectName: "signupButtonRect"
                pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
                text: pickerCloudLogin.locked_ ? qsTr("AUTHORIZE") : qsTr("DE-AUTHORIZE")
                font: pickerCloudLogin.buttonFont
                renderType: pickerCloudLogin.fontRenderType
                label.objectName: "signupButtonText"

                onClicked: pickerCloudLogin.authorizePressed()
            }

            CloudPopOverInfoRow {
                id: signupInfoButtonRect

                pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
                font: pickerCloudLogin.infobuttonFont
                renderType: pickerCloudLogin.fontRenderType
                supportText: qsTr("Problem authenticating?")
                supportLink.objectName: "supportLinkText"

                onSupportClicked: pickerCloudLogin.supportButtonPressed()
            }
        }
    }
}
