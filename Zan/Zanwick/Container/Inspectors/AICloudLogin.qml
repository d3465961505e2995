import QtQuick 2.7
import "../../Shell"
import "../../../../QMLUI/Map/Widgets" as Widgets

// The private-cloud account panel: log in (or out), sign up after accepting
// the terms of service, and ask for a full resynchronisation. It checks the
// fields and hands every request to its controller, which answers through
// the three account values. `baseToken` is a marker of a logged-in account,
// never the token itself: empty or "deactivated" is logged out. The traces
// give the fields' lengths, never their contents.
Item {
    id: cloudLoginRect

    property real pixelScaleFactor: 1
    property string baseEmail: ""
    property string baseToken: ""
    property string baseLoginMessage: ""
    property int headerFontSize: 28 * pixelScaleFactor
    property bool headerFontBold: true
    property string headerFontFamily: "Open Sans"
    property int buttonFontSize: 22 * pixelScaleFactor
    property bool buttonFontBold: true
    property string buttonFontFamily: "Open Sans"
    property int termsbuttonFontSize: 12 * pixelScaleFactor
    property bool termsbuttonFontBold: false
    property string termsbuttonFontFamily: "Open Sans"
    property int inputFontSize: 18 * pixelScaleFactor
    property bool inputFontBold: false
    property string inputFontFamily: "Open Sans"
    readonly property bool loggedIn_: baseToken !== "" && baseToken !== "deactivated"
    // A login is out and not yet answered: further submits wait for it.
    property bool loginBusy_: false
    // The e-mail field was given an address of its own and no longer follows baseEmail.
    property bool emailSetByReset_: false

    function loadaccount(email, token) {
        log_.trace("QML::AICloudLogin::loadaccount: ", email.length, " characters, ",
                   token === "" ? "no account" : "an account")
        baseEmail = email
        baseToken = token
    }

    function onPresetValuesCompleted() {
        log_.trace("QML::AICloudLogin::onPresetValuesCompleted: ", baseEmail)
    }

    function resetLoginWithEmail(email) {
        log_.trace("QML::AICloudLogin::resetLoginWithEmail")
        emailSetByReset_ = true
        inputEmailTextField.text = email
        inputPasswordTextField.text = ""
        baseToken = ""
        inputPasswordTextField.setFocus()
    }

    function initFocus() {
        inputEmailTextField.setFocus()
        inputEmailTextField.selectAll()
    }

    function resetLogin() {
        log_.trace("QML::AICloudLogin::resetLogin")
        endLoginBusy_()
    }

    function showPage(page) {
        log_.trace("QML::AICloudLogin::showPage: ", page)
        page2.visible = page === "SIGNUP"
        page3.visible = page === "RESYNC"
        page1.visible = !page2.visible && !page3.visible
    }

    function loginPressed() {
        log_.trace("QML::AICloudLogin::loginPressed: ", inputEmailTextField.text.length, " - ",
                   inputPasswordTextField.text.length)
        if (loggedIn_) {
            Qt.inputMethod.hide()
            QtHandler.logoutButtonPressed()
            return
        }
        if (loginBusy_) {
            log_.trace("QML::AICloudLogin::loginPressed: a login is still out")
            return
        }
        if (inputEmailTextField.text.length < 6) {
            showAlert_(qsTr("Email not valid."))
            return
        }
        if (inputPasswordTextField.text.length < 6) {
            showAlert_(qsTr("Password not valid."))
            return
        }
        loginBusy_ = true
        loginButtonRect.opacity = 0.7
        inputAlertRect.shown = false
        progressInputEmailTextField.visible = true
        Qt.inputMethod.hide()
        QtHandler.loginButtonPressed(inputEmailTextField.text, inputPasswordTextField.text)
    }

    // The checks of the register button, in order; the first fault is shown.
    function registerPressed_() {
        var password = inputSignupPasswordTextField.text
        var confirmation = inputSignupConfirmPasswordTextField.text
        log_.trace("QML::AICloudLogin::registerSignupButtonRect: ", inputSignupEmailTextField.text.length, " - ",
                   password.length, " - ", confirmation.length)
        if (inputSignupEmailTextField.text.length < 6)
            showAlert_(qsTr("Email not valid."))
        else if (password.length < 6)
            showAlert_(qsTr("Password not valid."))
        else if (confirmation.length < 6)
            showAlert_(qsTr("Confirmation not valid."))
        else if (confirmation !== password)
            showAlert_(qsTr("Passwords don't match."))
        else if (!inputSignupConfirmTermsSelection.termsAccepted)
            showAlert_(qsTr("Terms not accepted."))
        else
            signupPressed()
    }

    function signupPressed() {
        log_.trace("QML::AICloudLogin::signupPressed")
        registerSignupButtonRect.opacity = 0.7
        inputAlertRect.shown = false
        Qt.inputMethod.hide()
        QtHandler.signupButtonPressed(inputSignupEmailTextField.text, inputSignupPasswordTextField.text)
    }

    // Says that the request went out; what became of it the controller
    // reports through baseLoginMessage.
    function resyncPressed() {
        log_.trace("QML::AICloudLogin::resyncPressed")
        Qt.inputMethod.hide()
        QtHandler.resyncButtonPressed()
    }

    function showAlert_(text) {
        inputAlertRect.text = text
        inputAlertRect.shown = true
    }

    function endLoginBusy_() {
        loginBusy_ = false
        loginButtonRect.opacity = 1
        inputAlertRect.shown = false
        progressInputEmailTextField.visible = false
    }

    anchors.fill: parent

    onBaseEmailChanged: {
        if (!emailSetByReset_)
            inputEmailTextField.text = baseEmail
    }
    onBaseTokenChanged: {
        if (baseToken !== "")
            endLoginBusy_()
    }
    onBaseLoginMessageChanged: {
        if (baseLoginMessage === "") {
            inputAlertRect.shown = false
            return
        }
        showAlert_(baseLoginMessage)
        registerSignupButtonRect.opacity = 1
        loginButtonRect.opacity = 1
    }
    Component.onCompleted: {
        inputEmailTextField.text = baseEmail
        showPage("LOGIN")
    }
    Keys.onPressed: {
        log_.trace("QML::AICloudLogin::Keys.onPressed: ", event.key)
        event.accepted = false
    }

    Rectangle {
        id: selectionRect

        anchors.fill: cloudLoginRect
        anchors.topMargin: 1
        color: "transparent"

        AICloudLoginPage {
            id: page1

            objectName: "page1"
            pixelScaleFactor: cloudLoginRect.pixelScaleFactor
            headerObjectName: "pageHeaderRect"
            title: cloudLoginRect.loggedIn_ ? qsTr("LOGGED IN") : qsTr("LOG IN")
            headerFont.pixelSize: cloudLoginRect.headerFontSize
            headerFont.bold: cloudLoginRect.headerFontBold
            headerFont.family: cloudLoginRect.headerFontFamily

            AICloudLoginInputField {
                id: inputEmailTextField

                objectName: "inputEmailTextField"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.topMargin: 42 * cloudLoginRect.pixelScaleFactor
                height: 42 * cloudLoginRect.pixelScaleFactor
                placeholder: qsTr("email address")
                fontSize: cloudLoginRect.inputFontSize
                fontBold: cloudLoginRect.inputFontBold
                fontFamily: cloudLoginRect.inputFontFamily

                onTabPressed: inputPasswordTextField.setFocus()
                onBacktabPressed: inputPasswordTextField.setFocus()
                onReturnPressed: cloudLoginRect.loginPressed()
            }

            AICloudLoginInputField {
                id: inputPasswordTextField

                objectName: "inputPasswordTextField"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.topMargin: 96 * cloudLoginRect.pixelScaleFactor
                height: 42 * cloudLoginRect.pixelScaleFactor
                visible: !cloudLoginRect.loggedIn_
                placeholder: qsTr("password")
                passwordInput: true
                fontSize: cloudLoginRect.inputFontSize
                fontBold: cloudLoginRect.inputFontBold
                fontFamily: cloudLoginRect.inputFontFamily

                onTabPressed: inputEmailTextField.setFocus()
                onBacktabPressed: inputEmailTextField.setFocus()
                onReturnPressed: cloudLoginRect.loginPressed()
            }

            Widgets.CloudPopOverPageButton {
                id: loginButtonRect

                objectName: "loginButtonRect"
                pixelScaleFactor: cloudLoginRect.pixelScaleFactor
                bottomInset: 64
                text: cloudLoginRect.loggedIn_ ? qsTr("LOG OUT") : qsTr("LOG IN")
                labelVisible: !progressInputEmailTextField.visible
                font.pixelSize: cloudLoginRect.buttonFontSize
                font.bold: cloudLoginRect.buttonFontBold
                font.family: cloudLoginRect.buttonFontFamily

                onClicked: cloudLoginRect.loginPressed()

                Widgets.CloudPopOverSpinner {
                    id: progressInputEmailTextField

                    objectName: "progressInputEmailTextField"
                    anchors.centerIn: parent
                    pixelScaleFactor: cloudLoginRect.pixelScaleFactor
                }
            }

            Widgets.CloudPopOverPageButton {
                id: signupButtonRect

                objectName: "signupButtonRect"
                pixelScaleFactor: cloudLoginRect.pixelScaleFactor
                bottomInset: 12
                restColor: "#757575"
                visible: !cloudLoginRect.loggedIn_
                text: qsTr("SIGN UP >")
                font.pixelSize: cloudLoginRect.buttonFontSize
                font.bold: cloudLoginRect.buttonFontBold
                font.family: cloudLoginRect.buttonFontFamily

                onClicked: cloudLoginRect.showPage("SIGNUP")
            }

            Widgets.CloudPopOverPageButton {
                id: resyncButtonRect

                objectName: "resyncButtonRect"
                pixelScaleFactor: cloudLoginRect.pixelScaleFactor
                bottomInset: 12
                restColor: "#757575"
                visible: cloudLoginRect.loggedIn_
                text: qsTr("FULL RESYNC >")
                font.pixelSize: cloudLoginRect.buttonFontSize
                font.bold: cloudLoginRect.buttonFontBold
                font.family: cloudLoginRect.buttonFontFamily

                onClicked: cloudLoginRect.showPage("RESYNC")
            }
        }

        AICloudLoginPage {
            id: page2

            objectName: "page2"
            pixelScaleFactor: cloudLoginRect.pixelScaleFactor
            headerObjectName: "page2HeaderRect"
            title: qsTr("SIGN UP")
            headerFont.pixelSize: cloudLoginRect.headerFontSize
            headerFont.bold: cloudLoginRect.headerFontBold
            headerFont.family: cloudLoginRect.headerFontFamily

            AICloudLoginInputField {
                id: inputSignupEmailTextField

                objectName: "inputSignupEmailTextField"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.topMargin: 42 * cloudLoginRect.pixelScaleFactor
                height: 42 * cloudLoginRect.pixelScaleFactor
                placeholder: qsTr("email address")
                fontSize: cloudLoginRect.inputFontSize
                fontBold: cloudLoginRect.inputFontBold
                fontFamily: cloudLoginRect.inputFontFamily

                onTabPressed: inputSignupPasswordTextField.setFocus()
                onBacktabPressed: inputSignupConfirmPasswordTextField.setFocus()
            }

            AICloudLoginInputField {
                id: inputSignupPasswordTextField

                objectName: "inputSignupPasswordTextField"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.topMargin: 96 * cloudLoginRect.pixelScaleFactor
                height: 42 * cloudLoginRect.pixelScaleFactor
                placeholder: qsTr("password")
                passwordInput: true
                fontSize: cloudLoginRect.inputFontSize
                fontBold: cloudLoginRect.inputFontBold
                fontFamily: cloudLoginRect.inputFontFamily

                onTabPressed: inputSignupConfirmPasswordTextField.setFocus()
                onBacktabPressed: inputSignupEmailTextField.setFocus()
            }

            AICloudLoginInputField {
                id: inputSignupConfirmPasswordTextField

                objectName: "inputSignupConfirmPasswordTextField"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.topMargin: 150 * cloudLoginRect.pixelScaleFactor
                height: 42 * cloudLoginRect.pixelScaleFactor
                placeholder: qsTr("confirm password")
                passwordInput: true
                fontSize: cloudLoginRect.inputFontSize
                fontBold: cloudLoginRect.inputFontBold
                fontFamily: cloudLoginRect.inputFontFamily

                onTabPressed: inputSignupEmailTextField.setFocus()
                onBacktabPressed: inputSignupPasswordTextField.setFocus()
            }

            Rectangle {
                id: termsRow_

                objectName: "termsRow"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.topMargin: 204 * cloudLoginRect.pixelScaleFactor
                height: 42 * cloudLoginRect.pixelScaleFactor
                color: "white"

                MouseArea {
                    anchors.fill: termsRow_
                    onClicked: inputSignupConfirmTermsSelection.termsAccepted
                               = !inputSignupConfirmTermsSelection.termsAccepted
                }

                Image {
                    id: inputSignupConfirmTermsSelection

                    property bool termsAccepted: false

                    objectName: "inputSignupConfirmTermsSelection"
                    anchors.left: termsRow_.left
                    anchors.leftMargin: 8 * cloudLoginRect.pixelScaleFactor
                    anchors.top: termsRow_.top
                    anchors.topMargin: 3 * cloudLoginRect.pixelScaleFactor
                    source: termsAccepted ? "qrc:icons3/UI2/checkOnFat.png" : "qrc:icons3/UI2/checkOffFat.png"
                }

                Text {
                    id: termsText_

                    objectName: "termsText"
                    anchors.left: inputSignupConfirmTermsSelection.right
                    anchors.leftMargin: 8 * cloudLoginRect.pixelScaleFactor
                    anchors.right: termsRow_.right
                    anchors.top: termsRow_.top
                    anchors.bottom: termsRow_.bottom
                    color: "black"
                    font.pixelSize: cloudLoginRect.termsbuttonFontSize
                    font.bold: cloudLoginRect.termsbuttonFontBold
                    font.family: cloudLoginRect.termsbuttonFontFamily
                    wrapMode: Text.WordWrap
                    smooth: true
                    textFormat: Text.RichText
                    text: qsTr("Please confirm that you have read and accept Zanderwick's <a href=\"%1\">Terms of Service</a>")
                          .arg(QtHandler ? QtHandler.termsPageAddress : "")

                    onLinkActivated: {
                        Qt.openUrlExternally(link)
                        QtHandler.hide()
                    }
                }
            }

            Widgets.CloudPopOverPageButton {
                id: registerSignupButtonRect

                objectName: "registerSignupButtonRect"
                pixelScaleFactor: cloudLoginRect.pixelScaleFactor
                bottomInset: 64
                text: qsTr("REGISTER")
                font.pixelSize: cloudLoginRect.buttonFontSize
                font.bold: cloudLoginRect.buttonFontBold
                font.family: cloudLoginRect.buttonFontFamily

                onClicked: cloudLoginRect.registerPressed_()
            }

            Widgets.CloudPopOverPageButton {
                id: loginSignupButtonRect

                objectName: "loginSignupButtonRect"
                pixelScaleFactor: cloudLoginRect.pixelScaleFactor
                bottomInset: 12
                restColor: "#757575"
                text: qsTr("< LOG IN")
                font.pixelSize: cloudLoginRect.buttonFontSize
                font.bold: cloudLoginRect.buttonFontBold
                font.family: cloudLoginRect.buttonFontFamily

                onClicked: cloudLoginRect.showPage("LOGIN")
            }
        }

        AICloudLoginPage {
            id: page3

            objectName: "page3"
            pixelScaleFactor: cloudLoginRect.pixelScaleFactor
            headerObjectName: "page3HeaderRect"
            title: qsTr("RESYNC")
            headerFont.pixelSize: cloudLoginRect.headerFontSize
            headerFont.bold: cloudLoginRect.headerFontBold
            headerFont.family: cloudLoginRect.headerFontFamily

            Widgets.CloudPopOverPageButton {
                id: resyncStartButtonRect

                objectName: "resyncStartButtonRect"
                pixelScaleFactor: cloudLoginRect.pixelScaleFactor
                bottomInset: 64
                text: qsTr("RESYNC NOW")
                font.pixelSize: cloudLoginRect.buttonFontSize
                font.bold: cloudLoginRect.buttonFontBold
                font.family: cloudLoginRect.buttonFontFamily

                onClicked: {
                    cloudLoginRect.showAlert_(qsTr("Resync requested."))
                    cloudLoginRect.resyncPressed()
                }
            }

            Widgets.CloudPopOverPageButton {
                id: loginResyncButtonRect

                objectName: "loginResyncButtonRect"
                pixelScaleFactor: cloudLoginRect.pixelScaleFactor
                bottomInset: 12
                restColor: "#757575"
                text: qsTr("< LOG IN")
                font.pixelSize: cloudLoginRect.buttonFontSize
                font.bold: cloudLoginRect.buttonFontBold
                font.family: cloudLoginRect.buttonFontFamily

                onClicked: cloudLoginRect.showPage("LOGIN")
            }
        }

        Rectangle {
            id: inputAlertRect

            // Shown, it hides itself 2000 ms later; shown again while that
            // runs, it still hides then.
            property bool shown: false
            property alias text: inputAlertRectText.text

            objectName: "inputAlertRect"
            anchors.left: selectionRect.left
            anchors.right: selectionRect.right
            anchors.bottom: selectionRect.bottom
            anchors.leftMargin: 9 * cloudLoginRect.pixelScaleFactor
            anchors.rightMargin: 9 * cloudLoginRect.pixelScaleFactor
            anchors.bottomMargin: 130 * cloudLoginRect.pixelScaleFactor
            height: inputAlertRectText.contentHeight * cloudLoginRect.pixelScaleFactor
            color: "#B12B2E"
            border.width: 1
            border.color: "white"
            visible: shown

            onShownChanged: {
                if (shown)
                    hideTimer.start()
            }

            Text {
                id: inputAlertRectText

                objectName: "inputAlertRectText"
                anchors.fill: inputAlertRect
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: 13 * cloudLoginRect.pixelScaleFactor
                font.family: "Open Sans"
                font.bold: false
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            }

            Timer {
                id: hideTimer

                objectName: "hideTimer"
                interval: 2000
                repeat: false
                onTriggered: inputAlertRect.shown = false
            }
        }
    }

    EditionLog {
        id: log_
    }
}
