import QtQuick 2.7
import "Platform.js" as Platform
import "Widgets"

// The private-cloud account pop-over: log in or out, sign up, and the
// account's task-by-mail address. It talks to the login handler only through
// its signals and the four account properties its host binds; the handler
// turns its pages through showPage, resetLogin and resetLoginWithEmail.
PopOver4Picker {
    id: pickerCloudLogin

    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property string baseEmail: ""
    property string baseToken: ""
    property string baseLoginMessage: ""
    property string taskByMailAddress: ""
    readonly property bool loggedIn_: baseToken !== "" && baseToken !== "deactivated"
    // Set while the server does not answer: the page says so under the account.
    property bool serverUnreachable: false
    property font signatureFont: fontSource_.lightFont(16 * pixelScaleFactor)
    property font headerFont: fontSource_.lightFont(24 * pixelScaleFactor)
    property font buttonFont: fontSource_.lightFont(16 * pixelScaleFactor)
    property font actionFont: fontSource_.lightFont(14 * pixelScaleFactor)
    property font termsbuttonFont: fontSource_.lightFont(12 * pixelScaleFactor)
    property font taskbymailbuttonFont: fontSource_.thinFont(12 * pixelScaleFactor)
    property font infobuttonFont: fontSource_.regularFont(12 * pixelScaleFactor)
    property font messageFont: fontSource_.lightFont(12 * pixelScaleFactor)
    property font inputFont: fontSource_.lightFont(18 * pixelScaleFactor)

    signal signupButtonPressed(string email, string password)
    signal loginButtonPressed(string email, string password)
    signal logoutButtonPressed()
    signal optionsButtonPressed()
    signal supportButtonPressed()
    signal retrieveTaskByMailAddressButtonPressed(string email, string token)

    function showPage(page) {
        log_.trace("QML::PickerCloudLogin::showPage: " + page)
        page1.visible = page !== "SIGNUP" && page !== "TASKBYMAIL"
        page2.visible = page === "SIGNUP"
        page3.visible = page === "TASKBYMAIL"
    }

    function showCheckMessage_(message) {
        inputAlertRect.text = message
        inputAlertRect.visible = true
    }

    function loginPressed() {
        log_.trace("QML::PickerCloudLogin::loginPressed")
        if (loggedIn_) {
            logoutButtonPressed()
            return
        }
        if (inputEmailTextField.text.length < 6) {
            showCheckMessage_(qsTr("Email not valid."))
            return
        }
        if (inputPasswordTextField.text.length < 6) {
            showCheckMessage_(qsTr("Password not valid."))
            return
        }
        loginButtonRect.opacity = 0.7
        inputAlertRect.visible = false
        progressIndicatorForInput.visible = true
        loginButtonPressed(inputEmailTextField.text, inputPasswordTextField.text)
    }

    function signupPressed() {
        log_.trace("QML::PickerCloudLogin::signupPressed")
        registerSignupButtonRect.opacity = 0.7
        inputAlertRect.visible = false
        signupButtonPressed(inputSignupEmailTextField.text, inputSignupPasswordTextField.text)
    }

    function resetLogin() {
        log_.trace("QML::PickerCloudLogin::resetLogin")
        loginButtonRect.opacity = 1
        inputAlertRect.visible = false
        progressIndicatorForInput.visible = false
        inputPasswordTextField.text = ""
    }

    function resetLoginWithEmail(email, activate) {
        log_.trace("QML::PickerCloudLogin::resetLoginWithEmail: " + email + " activate: " + activate)
        inputEmailTextField.text = email
        inputPasswordTextField.text = ""
        if (activate)
            inputEmailTextField.setFocus()
        showPage("LOGIN")
    }

    // The web pages of the account are settings; the address typed in the
    // field goes into the query percent-encoded.
    function setting_(key, fallback) {
        return typeof QtPreferencesHandler === "undefined" || !QtPreferencesHandler
               ? fallback : QtPreferencesHandler.getStringFromSettings(key, fallback)
    }

    function manageAccountAddress_() {
        return "https://" + setting_("cloudWebHost", "www.zanderwick.example") + "/manage/?EMAIL="
               + encodeURIComponent(inputEmailTextField.text)
    }

    onBaseTokenChanged: {
        if (baseToken !== "") {
            loginButtonRect.opacity = 1
            inputAlertRect.visible = false
            progressIndicatorForInput.visible = false
        }
    }
    onBaseLoginMessageChanged: {
        log_.trace("PickerCloudLogin onBaseLoginMessageChanged " + baseLoginMessage)
        if (baseLoginMessage === "") {
            inputAlertRect.visible = false
            return
        }
        inputAlertRect.visible = true
        inputAlertRect.text = baseLoginMessage
        registerSignupButtonRect.opacity = 1
        loginButtonRect.opacity = 1
        inputAlertRectTimer.start()
    }
    onTaskByMailAddressChanged: {
        log_.trace("PickerCloudLogin onTaskByMailAddressChanged")
        taskByMailAddressLabel.text = taskByMailAddress
    }

    Component.onCompleted: showPage("LOGIN")
    Keys.enabled: true
    Keys.onPressed: {
        log_.trace("QML::PickerCloudLogin::Keys.onPressed: " + event.text)
        event.accepted = false
    }

    // The scene's debug lines; off unless the category is switched on.
    MapExtContainerLog {
        id: log_

        name: "quorvane.cloudscenes"
    }

    PopOverSignatureFrame {
        popOver: pickerCloudLogin
        signature: qsTr("ZANDERWICK SKARNEL4")
        overlays: PopOverAlertStrip {
            id: inputAlertRect

            objectName: "inputAlertRect"
            popOver: pickerCloudLogin
            // Above the buttons of the page's foot, which it never covers.
            bottomInset: 136
            spans: true

            Timer {
                id: inputAlertRectTimer

                objectName: "inputAlertRectTimer"
                // Long enough to read the message: two seconds, and more for a long one.
                interval: 2000 + 80 * Math.max(0, pickerCloudLogin.baseLoginMessage.length - 40)
                repeat: false
                onTriggered: pickerCloudLogin.baseLoginMessage = ""
            }
        }

        Item {
            id: page1

            objectName: "page1"
            anchors.fill: parent

            CloudPopOverPageHeader {
                id: pageHeaderRect

                pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
                text: pickerCloudLogin.loggedIn_ ? qsTr("LOGGED IN") : qsTr("LOG IN")
                font: pickerCloudLogin.headerFont
                renderType: pickerCloudLogin.fontRenderType
                label.objectName: "loginHeaderText"
            }

            AICloudLoginInputField {
                id: inputEmailTextField

                objectName: "inputEmailTextField"
                anchors.top: parent.top
                anchors.topMargin: 42 * pickerCloudLogin.pixelScaleFactor
                anchors.left: parent.left
                anchors.right: parent.right
                height: 42 * pickerCloudLogin.pixelScaleFactor
                placeholder: qsTr("email address")
                text: pickerCloudLogin.baseEmail
                font: pickerCloudLogin.inputFont
                _globalFontRenderType: pickerCloudLogin.fontRenderType

                onTabPressed: inputPasswordTextField.setFocus()
                onBacktabPressed: inputPasswordTextField.setFocus()
                onReturnPressed: pickerCloudLogin.loginPressed()
            }

            Text {
                objectName: "serverUnreachableLine"
                anchors.top: parent.top
                anchors.topMargin: 96 * pickerCloudLogin.pixelScaleFactor
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: 12 * pickerCloudLogin.pixelScaleFactor
                visible: pickerCloudLogin.loggedIn_ && pickerCloudLogin.serverUnreachable
                wrapMode: Text.WordWrap
                color: "#b71c1c"
                font: pickerCloudLogin.messageFont
                renderType: pickerCloudLogin.fontRenderType
                text: qsTr("Zanderwick SKARNEL4 cannot be reached. Your changes wait until it answers.")
            }

            AICloudLoginInputField {
                id: inputPasswordTextField

                objectName: "inputPasswordTextField"
                anchors.top: parent.top
                anchors.topMargin: 96 * pickerCloudLogin.pixelScaleFactor
                anchors.left: parent.left
                anchors.right: parent.right
                height: 42 * pickerCloudLogin.pixelScaleFactor
                visible: !pickerCloudLogin.loggedIn_
                placeholder: qsTr("password")
                text: ""
                passwordInput: true
                font: pickerCloudLogin.inputFont
                _globalFontRenderType: pickerCloudLogin.fontRenderType

                onTabPressed: inputEmailTextField.setFocus()
                onBacktabPressed: inputEmailTextField.setFocus()
                onReturnPressed: pickerCloudLogin.loginPressed()
            }

            CloudPopOverPageButton {
                id: loginButtonRect

                objectName: "loginButtonRect"
                pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
                upper: true
                text: pickerCloudLogin.loggedIn_ ? qsTr("LOG OUT") : qsTr("LOG IN")
                font: pickerCloudLogin.buttonFont
                renderType: pickerCloudLogin.fontRenderType
                labelVisible: !progressIndicatorForInput.visible

                onClicked: {
                    log_.trace("QML::PickerCloudLogin::loginButtonRect clicked: "
                                  + inputEmailTextField.text.length + " - " + inputPasswordTextField.text.length)
                    pickerCloudLogin.loginPressed()
                }

                CloudPopOverSpinner {
                    id: progressIndicatorForInput

                    objectName: "progressIndicatorForInput"
                    anchors.centerIn: parent
                    pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
                }
            }

            CloudPopOverPageButton {
                id: signupButtonRect

                objectName: "signupButtonRect"
                pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
                restColor: "#757575"
                visible: !pickerCloudLogin.loggedIn_
                text: qsTr("SIGN UP >")
                font: pickerCloudLogin.buttonFont
                renderType: pickerCloudLogin.fontRenderType

                onClicked: {
                    if (!pickerCloudLogin.loggedIn_)
                        pickerCloudLogin.showPage("SIGNUP")
                }
            }

            CloudPopOverButton {
                id: manageAccountButtonRect

                objectName: "manageAccountButtonRect"
                anchors.fill: signupButtonRect
                restColor: "#757575"
                visible: !signupButtonRect.visible
                text: qsTr("MANAGE ACCOUNT")
                font: pickerCloudLogin.buttonFont
                renderType: pickerCloudLogin.fontRenderType

                onClicked: {
                    Qt.openUrlExternally(pickerCloudLogin.manageAccountAddress_())
                    pickerCloudLogin.visible = false
                }
            }

            CloudPopOverInfoRow {
                id: signupInfoButtonRect

                pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
                font: pickerCloudLogin.infobuttonFont
                renderType: pickerCloudLogin.fontRenderType
                optionsText: qsTr("Options")
                optionsLink.objectName: "optionsButton"
                supportText: qsTr("Problem logging in?")

                onOptionsClicked: pickerCloudLogin.optionsButtonPressed()
                onSupportClicked: pickerCloudLogin.supportButtonPressed()
            }
        }

        Item {
            id: page2

            objectName: "page2"
            anchors.fill: parent
            visible: false

            function showCheck_(message) {
                inputAlertRect.text = message
                inputAlertRect.visible = true
            }

            function registerPressed_() {
                var email = inputSignupEmailTextField.text
                var password = inputSignupPasswordTextField.text
                var confirmation = inputSignupConfirmPasswordTextField.text
                log_.trace("QML::PickerCloudLogin::registerSignupButtonRect clicked: " + email.length + " - "
                              + password.length + " - " + confirmation.length)
                if (email.length < 6)
                    showCheck_(qsTr("Email not valid."))
                else if (password.length < 6)
                    showCheck_(qsTr("Password not valid."))
                else if (confirmation.length < 6)
                    showCheck_(qsTr("Confirmation not valid."))
                else if (confirmation !== password)
                    showCheck_(qsTr("Passwords don't match."))
                else if (!inputSignupConfirmTermsSelection.termsAccepted)
                    showCheck_(qsTr("Terms not accepted."))
                else
                    pickerCloudLogin.signupPressed()
            }

            CloudPopOverPageHeader {
                id: page2HeaderRect

                pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
                text: qsTr("SIGN UP")
                font: pickerCloudLogin.headerFont
                renderType: pickerCloudLogin.fontRenderType
            }

            AICloudLoginInputField {
                id: inputSignupEmailTextField

                objectName: "inputSignupEmailTextField"
                anchors.top: parent.top
                anchors.topMargin: 42 * pickerCloudLogin.pixelScaleFactor
                anchors.left: parent.left
                anchors.right: parent.right
                height: 42 * pickerCloudLogin.pixelScaleFactor
                placeholder: qsTr("email address")
                text: ""
                font: pickerCloudLogin.inputFont
                _globalFontRenderType: pickerCloudLogin.fontRenderType

                onTabPressed: inputSignupPasswordTextField.setFocus()
                onBacktabPressed: inputSignupConfirmPasswordTextField.setFocus()
            }

            AICloudLoginInputField {
                id: inputSignupPasswordTextField

                objectName: "inputSignupPasswordTextField"
                anchors.top: parent.top
                anchors.topMargin: 96 * pickerCloudLogin.pixelScaleFactor
                anchors.left: parent.left
                anchors.right: parent.right
                height: 42 * pickerCloudLogin.pixelScaleFactor
                placeholder: qsTr("password")
                text: ""
                passwordInput: true
                font: pickerCloudLogin.inputFont
                _globalFontRenderType: pickerCloudLogin.fontRenderType

                onTabPressed: inputSignupConfirmPasswordTextField.setFocus()
                onBacktabPressed: inputSignupEmailTextField.setFocus()
            }

            AICloudLoginInputField {
                id: inputSignupConfirmPasswordTextField

                objectName: "inputSignupConfirmPasswordTextField"
                anchors.top: parent.top
                anchors.topMargin: 150 * pickerCloudLogin.pixelScaleFactor
                anchors.left: parent.left
                anchors.right: parent.right
                height: 42 * pickerCloudLogin.pixelScaleFactor
                placeholder: qsTr("confirm password")
                text: ""
                passwordInput: true
                font: pickerCloudLogin.inputFont
                _globalFontRenderType: pickerCloudLogin.fontRenderType

                onTabPressed: inputSignupEmailTextField.setFocus()
                onBacktabPressed: inputSignupPasswordTextField.setFocus()
            }

            Rectangle {
                anchors.top: parent.top
                anchors.topMargin: 204 * pickerCloudLogin.pixelScaleFactor
                anchors.left: parent.left
                anchors.right: parent.right
                height: 42 * pickerCloudLogin.pixelScaleFactor
                color: "transparent"

                Image {
                    id: inputSignupConfirmTermsSelection

                    property bool termsAccepted: false

                    objectName: "inputSignupConfirmTermsSelection"
                    anchors.top: parent.top
                    anchors.topMargin: 3 * pickerCloudLogin.pixelScaleFactor
                    anchors.left: parent.left
                    anchors.leftMargin: 8 * pickerCloudLogin.pixelScaleFactor
                    width: (Platform.isAndroid(pickerCloudLogin.platformName_) || Platform.isIos(pickerCloudLogin.platformName_) ? 32 : 16)
                           * pickerCloudLogin.pixelScaleFactor
                    height: width
                    source: "qrc:icons3/UI2/" + (termsAccepted ? "checkOnFat" : "checkOffFat")
                            + pickerCloudLogin.hidpi + ".png"

                    MouseArea {
                        anchors.fill: parent
                        onClicked: inputSignupConfirmTermsSelection.termsAccepted
                                   = !inputSignupConfirmTermsSelection.termsAccepted
                    }
                }

                Text {
                    objectName: "termsText"
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    anchors.left: inputSignupConfirmTermsSelection.right
                    anchors.leftMargin: 8 * pickerCloudLogin.pixelScaleFactor
                    anchors.right: parent.right
                    color: "black"
                    font: pickerCloudLogin.termsbuttonFont
                    wrapMode: TextEdit.WordWrap
                    smooth: true
                    textFormat: Text.RichText
                    renderType: pickerCloudLogin.fontRenderType
                    text: qsTr("Please confirm that you have read and accept Zanderwick's <a href=\"%1\">Terms of Service</a>")
                          .arg(pickerCloudLogin.setting_("termsPageAddress", "https://www.zanderwick.example/privacy.php"))

                    onLinkActivated: {
                        Qt.openUrlExternally(link)
                        pickerCloudLogin.visible = false
                    }
                }
            }

            CloudPopOverPageButton {
                id: registerSignupButtonRect

                objectName: "registerSignupButtonRect"
                pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
                upper: true
                text: qsTr("REGISTER")
                font: pickerCloudLogin.buttonFont
                renderType: pickerCloudLogin.fontRenderType

                onClicked: page2.registerPressed_()
            }

            CloudPopOverPageButton {
                id: loginSignupButtonRect

                objectName: "loginSignupButtonRect"
                pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
                restColor: "#757575"
                text: qsTr("< LOG IN")
                font: pickerCloudLogin.buttonFont
                renderType: pickerCloudLogin.fontRenderType

                onClicked: pickerCloudLogin.showPage("LOGIN")
            }

            CloudPopOverInfoRow {
                id: registerInfoButtonRect

                pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
                font: pickerCloudLogin.infobuttonFont
                renderType: pickerCloudLogin.fontRenderType
                optionsText: qsTr("Options")
                supportText: qsTr("Problem registering?")

                onOptionsClicked: pickerCloudLogin.optionsButtonPressed()
                onSupportClicked: pickerCloudLogin.supportButtonPressed()
            }
        }

        Item {
            id: page3

            objectName: "page3"
            anchors.fill: parent
            visible: false

            // The address percent-encoded, its "@" kept, so that it adds no header to the mail.
            function mailAddress_() {
                return "mailto:" + encodeURIComponent(pickerCloudLogin.taskByMailAddress).replace(/%40/g, "@")
                       + "?subject=Task%20Title"
            }

            CloudPopOverPageHeader {
                id: page3HeaderRect

                pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
                text: qsTr("TASK BY MAIL")
                font: pickerCloudLogin.headerFont
                renderType: pickerCloudLogin.fontRenderType
            }

            Text {
                id: taskByMailDescription

                anchors.top: parent.top
                anchors.topMargin: 42 * pickerCloudLogin.pixelScaleFactor
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 2 * pickerCloudLogin.pixelScaleFactor
                anchors.rightMargin: 2 * pickerCloudLogin.pixelScaleFactor
                height: implicitHeight
                text: qsTr("Any Email sent to your personal Task-by-Mail address is automatically converted to a new task in your Inbox.")
                color: "black"
                font: pickerCloudLogin.termsbuttonFont
                wrapMode: TextEdit.WordWrap
                smooth: true
                renderType: pickerCloudLogin.fontRenderType
            }

            Text {
                id: taskByMailAddressLabel

                objectName: "taskByMailAddressLabel"
                anchors.top: taskByMailDescription.bottom
                anchors.topMargin: 8 * pickerCloudLogin.pixelScaleFactor
                anchors.bottom: taskByMailActionCopy.top
                anchors.bottomMargin: 8 * pickerCloudLogin.pixelScaleFactor
                anchors.left: parent.left
                anchors.right: parent.right
                color: "#444444"
                font: pickerCloudLogin.taskbymailbuttonFont
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: TextEdit.WordWrap
                smooth: true
                renderType: pickerCloudLogin.fontRenderType
            }

            CloudPopOverAction {
                id: taskByMailActionCopy

                objectName: "taskByMailActionCopy"
                anchors.left: taskByMailAddressLabel.left
                anchors.right: taskByMailAddressLabel.right
                anchors.bottom: taskByMailActionCreateMail.top
                anchors.bottomMargin: 12 * pickerCloudLogin.pixelScaleFactor
                text: qsTr("Copy")
                font: pickerCloudLogin.actionFont

                onClicked: {
                    log_.trace("PickerCloudLogin taskByMailAddressLabel")
                    QtHandler.copyTextToClipboard(pickerCloudLogin.taskByMailAddress)
                    pickerCloudLogin.baseLoginMessage = qsTr("Copied to clipboard")
                }
            }

            CloudPopOverAction {
                id: taskByMailActionCreateMail

                objectName: "taskByMailActionCreateMail"
                anchors.left: taskByMailAddressLabel.left
                anchors.right: taskByMailAddressLabel.right
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 88 * pickerCloudLogin.pixelScaleFactor
                text: qsTr("Create Mail")
                font: pickerCloudLogin.actionFont

                onClicked: {
                    log_.trace("PickerCloudLogin taskByMailAddressLabel")
                    Qt.openUrlExternally(page3.mailAddress_())
                    pickerCloudLogin.visible = false
                }
            }

            CloudPopOverPageButton {
                id: taskByMailRetrieveButtonRect

                objectName: "taskByMailRetrieveButtonRect"
                pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
                upper: true
                visible: pickerCloudLogin.taskByMailAddress === ""
                text: qsTr("GET ADDRESS")
                font: pickerCloudLogin.buttonFont
                renderType: pickerCloudLogin.fontRenderType

                onClicked: {
                    log_.trace("GET ADDRESS for TASK BY MAIL")
                    pickerCloudLogin.retrieveTaskByMailAddressButtonPressed(pickerCloudLogin.baseEmail,
                                                                            pickerCloudLogin.baseToken)
                }
            }

            CloudPopOverPageButton {
                id: taskByMailBackToLoginButtonRect

                pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
                restColor: "#757575"
                text: qsTr("< BACK")
                font: pickerCloudLogin.buttonFont
                renderType: pickerCloudLogin.fontRenderType

                onClicked: pickerCloudLogin.showPage("LOGIN")
            }
        }
    }
}
