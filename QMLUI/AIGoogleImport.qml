import QtQuick 2.7
import com.zanderwick.XAPopOverItem 1.0
import com.zanderwick.GoogleOAuthSession 1.0
import "Google/google_oauth.js" as OAuth

// The form of the Google Tasks sign-in pop-over: login() sends the user's web
// browser to Google's sign-in page, the address the page comes back to goes
// to the OAuth script, and loginDone() announces the access token that the
// script obtained. The red box shows the host's message, or why the sign-in
// failed. Nothing in the program opens this form; a host creates its
// pop-over window, sets the window's context values and calls
// onPresetValuesCompleted() and login(). Plain pixels at every scale.
CloudPopOverForm {
    id: googleImportRect

    // The sign-in page of the latest sign-in, which names its loopback
    // redirect and state.
    property string oauth_link: settingsManager.authorizationAddress
    property bool authorized: accessToken != ""
    property string accessToken: ""

    signal loginDone()

    function login() {
        if (!settingsManager.listen())
            return
        // Through the empty address, so that a second login() opens the page again.
        loginView.url = ""
        loginView.url = oauth_link
    }

    function refreshAccessToken(refresh_token) {
        OAuth.refreshAccessToken(refresh_token)
    }

    function onPresetValuesCompleted() {
        console.debug("QML::AIGoogleImport::onPresetValuesCompleted: " + baseEmail)
    }

    function showMessage_(message) {
        inputAlertRect.text = message
        inputAlertRect.visible = message != ""
    }

    onAccessTokenChanged: {
        console.debug("onAccessTokenChanged")
        if (accessToken != "") {
            Qt.inputMethod.hide()
            loginDone()
        }
    }
    onBaseLoginMessageChanged: showMessage_(baseLoginMessage)
    onWindowGotFocusChanged: {
        console.log("QML::AIGoogleImport: focus changed.")
        if (windowGotFocus === "0" && QtHandler)
            QtHandler.hide()
    }

    // What the script hands over: the access token, and why a sign-in failed.
    QtObject {
        id: google_oauth

        property alias accessToken: googleImportRect.accessToken

        function failed(message) {
            googleImportRect.showMessage_(message)
        }
    }

    GoogleOAuthSession {
        id: settingsManager

        objectName: "settingsManager"
        onFailed: googleImportRect.showMessage_(message)
    }

    PopOverFormFrame {
        direction: googleImportRect.pickerDirection
        showHandle: googleImportRect.pickerShowHandle
        insetHandleSide: true
        color: "white"

        Rectangle {
            id: selectionRect

            objectName: "selectionRect"
            anchors.fill: parent
            anchors.topMargin: 1
            color: "transparent"

            Rectangle {
                id: titleBarRect

                anchors.top: parent.top
                anchors.left: parent.left
                anchors.leftMargin: 10
                anchors.right: parent.right
                anchors.rightMargin: 10
                height: 32
                color: "white"

                Text {
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: "#dddddd"
                    opacity: 0.7
                    font.family: "Open Sans"
                    font.pixelSize: 16
                    font.bold: true
                    text: qsTr("GOOGLE TASKS IMPORT")
                }
            }

            Item {
                id: page1

                anchors.fill: parent
                anchors.topMargin: 32
                anchors.leftMargin: 10
                anchors.rightMargin: 10
                anchors.bottomMargin: 10

                Flickable {
                    id: web_view_window

                    objectName: "web_view_window"
                    anchors.fill: parent
                    clip: true
                    contentWidth: Math.max(width, loginView.width)
                    contentHeight: Math.max(height, loginView.height)

                    WebView {
                        id: loginView

                        objectName: "loginView"
                        preferredWidth: page1.width
                        preferredHeight: page1.height
                        contentsScale: 1.75
                        redirect: settingsManager
                        onUrlChanged: OAuth.urlChanged(url)
                        onLoadStarted: console.debug("onLoadStarted")
                        onLoadFinished: console.debug("onLoadFinished")
                    }
                }
            }

            // Grows leftwards from its right edge with its one line.
            Rectangle {
                id: inputAlertRect

                property alias text: inputAlertRectText.text

                objectName: "inputAlertRect"
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 130
                anchors.right: parent.right
                anchors.rightMargin: 9
                width: inputAlertRectText.paintedWidth + 10
                height: 20
                color: "#B12B2E"
                border.width: 1
                border.color: "white"
                visible: false

                Text {
                    id: inputAlertRectText

                    objectName: "inputAlertRectText"
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: "white"
                    font.family: "Open Sans"
                    font.pixelSize: 13
                    font.bold: false
                    textFormat: Text.PlainText
                    text: ""
                }
            }
        }
    }
}
