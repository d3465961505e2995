import QtQuick 2.7
import QtTest 1.2

// The cloud login panel: its checks, its busy state, the account state it
// shows and what it writes to the trace.
TestCase {
    id: testCase

    property var panel: null
    readonly property string password: "pw-Geheim-77"

    function openPanel(scale) {
        var component = Qt.createComponent("qrc:/Zan/Zanwick/Container/Inspectors/AICloudLogin.qml")
        compare(component.status, Component.Ready, component.errorString())
        panel = component.createObject(host, {"pixelScaleFactor": scale || 1})
        waitForRendering(panel)
        editionCalls.take()
    }

    function part(name) {
        return findChild(panel, name)
    }

    function shown(name) {
        var item = part(name)
        return item.visible
    }

    function click(name) {
        var item = part(name)
        mouseClick(item, item.width / 2, item.height / 2)
    }

    // Replaces the field's text by typing.
    function typeInto(name, text) {
        var field = part(name)
        mouseClick(field, field.width / 2, field.height / 2)
        field.selectAll()
        keyClick(Qt.Key_Delete)
        for (var i = 0; i < text.length; ++i)
            keyClick(text.charAt(i))
        compare(field.text, text)
    }

    function alertText() {
        return shown("inputAlertRect") ? part("inputAlertRectText").text : ""
    }

    function busy() {
        return shown("progressInputEmailTextField")
    }

    function init() {
        openPanel(1)
    }

    function cleanup() {
        editionTraces.stop()
        if (panel)
            panel.destroy()
        panel = null
        wait(0)
        openedUrls.take()
        compare(testHost.takeWarnings(), [])
    }

    name: "CloudLogin"
    width: 320
    height: 358
    visible: true
    when: windowShown

    Item {
        id: host

        anchors.fill: parent
    }

    function test_loginChecks_data() {
        return [
            {tag: "both short", email: "a@b.c", password: "12345", message: "Email not valid."},
            {tag: "e-mail of 5", email: "a@b.c", password: "123456", message: "Email not valid."},
            {tag: "password of 5", email: "a@b.cd", password: "12345", message: "Password not valid."},
            {tag: "both 6", email: "a@b.cd", password: "123456", message: ""}
        ]
    }

    function test_loginChecks(data) {
        typeInto("inputEmailTextField", data.email)
        typeInto("inputPasswordTextField", data.password)
        click("loginButtonRect")
        compare(alertText(), data.message)
        if (data.message !== "") {
            compare(editionCalls.take(), [])
            verify(!busy())
            compare(part("loginButtonRect").opacity, 1)
            return
        }
        compare(editionCalls.take(), ["loginButtonPressed(a@b.cd, 123456)"])
        verify(busy())
        compare(part("loginButtonRect").opacity, 0.7)
    }

    function test_returnInEitherFieldLogsIn() {
        typeInto("inputEmailTextField", "ann@example.org")
        typeInto("inputPasswordTextField", password)
        keyClick(Qt.Key_Return)
        compare(editionCalls.take(), ["loginButtonPressed(ann@example.org, " + password + ")"])
    }

    function test_signupChecksInOrder_data() {
        return [
            {tag: "all short", email: "a@b.c", password: "1", confirmation: "2", terms: false,
             message: "Email not valid."},
            {tag: "password of 5", email: "ann@b.cd", password: "12345", confirmation: "1", terms: false,
             message: "Password not valid."},
            {tag: "confirmation of 5", email: "ann@b.cd", password: "123456", confirmation: "12345", terms: false,
             message: "Confirmation not valid."},
            {tag: "mismatch", email: "ann@b.cd", password: "123456", confirmation: "1234567", terms: false,
             message: "Passwords don't match."},
            {tag: "terms unticked", email: "ann@b.cd", password: "123456", confirmation: "123456", terms: false,
             message: "Terms not accepted."},
            {tag: "all pass", email: "ann@b.cd", password: "123456", confirmation: "123456", terms: true,
             message: ""}
        ]
    }

    function test_signupChecksInOrder(data) {
        click("signupButtonRect")
        verify(shown("page2") && !shown("page1"))
        typeInto("inputSignupEmailTextField", data.email)
        typeInto("inputSignupPasswordTextField", data.password)
        typeInto("inputSignupConfirmPasswordTextField", data.confirmation)
        if (data.terms)
            mouseClick(part("termsRow"), 4, 30)
        compare(part("inputSignupConfirmTermsSelection").termsAccepted, data.terms)
        click("registerSignupButtonRect")
        compare(alertText(), data.message)
        if (data.message !== "") {
            compare(editionCalls.take(), [])
            return
        }
        compare(editionCalls.take(), ["signupButtonPressed(ann@b.cd, 123456)"])
        compare(part("registerSignupButtonRect").opacity, 0.7)
        // The outcome restores the button; the fields keep their texts.
        panel.baseLoginMessage = "User already exists."
        compare(alertText(), "User already exists.")
        compare(part("registerSignupButtonRect").opacity, 1)
        compare(part("inputSignupEmailTextField").text, "ann@b.cd")
    }

    // While a login is out, another press sends nothing; a message restores
    // the button but the spinner turns on until resetLogin() or a token.
    function test_busyEndsOnlyByResetOrToken() {
        typeInto("inputEmailTextField", "ann@example.org")
        typeInto("inputPasswordTextField", password)
        click("loginButtonRect")
        compare(editionCalls.take().length, 1)
        verify(busy())
        click("loginButtonRect")
        keyClick(Qt.Key_Return)
        compare(editionCalls.take(), [])
        panel.baseLoginMessage = "Login failed. Please verify your login credentials."
        compare(part("loginButtonRect").opacity, 1)
        verify(busy())
        click("loginButtonRect")
        compare(editionCalls.take(), [])

        panel.resetLogin()
        verify(!busy())
        verify(!shown("inputAlertRect"))
        click("loginButtonRect")
        compare(editionCalls.take().length, 1)
        verify(busy())
        panel.baseToken = "SIGNED-IN"
        verify(!busy())
        compare(part("loginButtonRect").opacity, 1)
        // Logged in: the button logs out, at once.
        click("loginButtonRect")
        compare(editionCalls.take(), ["logoutButtonPressed()"])
    }

    function test_spinnerTurnsClockwiseAndKeepsItsSegment() {
        var spinner = part("progressInputEmailTextField")
        compare([part("progressField1").opacity, part("progressField2").opacity, part("progressField3").opacity,
                 part("progressField4").opacity], [1, 0.7, 0.4, 0.1])
        spinner.visible = true
        tryCompare(spinner, "activeSegment", 2, 1000)
        compare(part("progressField2").opacity, 1)
        compare(part("progressField1").opacity, 0.1)
        spinner.visible = false
        var kept = spinner.activeSegment
        wait(450)
        compare(spinner.activeSegment, kept)
    }

    function test_accountStates_data() {
        return [
            {tag: "none", token: "", loggedIn: false},
            {tag: "deactivated", token: "deactivated", loggedIn: false},
            {tag: "marker", token: "SIGNED-IN", loggedIn: true}
        ]
    }

    function test_accountStates(data) {
        panel.loadaccount("ann@example.org", data.token)
        compare(part("pageHeaderRect").text, data.loggedIn ? "LOGGED IN" : "LOG IN")
        compare(part("loginButtonRect").text, data.loggedIn ? "LOG OUT" : "LOG IN")
        compare(shown("inputPasswordTextField"), !data.loggedIn)
        compare(shown("signupButtonRect"), !data.loggedIn)
        compare(shown("resyncButtonRect"), data.loggedIn)
        compare(part("inputEmailTextField").text, "ann@example.org")
    }

    // "deactivated" reads as logged out, yet its arrival ends a login's busy state.
    function test_deactivatedEndsTheBusyState() {
        typeInto("inputEmailTextField", "ann@example.org")
        typeInto("inputPasswordTextField", password)
        click("loginButtonRect")
        verify(busy())
        panel.baseToken = "deactivated"
        verify(!busy())
        compare(part("pageHeaderRect").text, "LOG IN")
        verify(shown("inputPasswordTextField"))
    }

    function test_resyncSaysRequestedAndAsks() {
        panel.loadaccount("ann@example.org", "SIGNED-IN")
        click("resyncButtonRect")
        verify(shown("page3") && !shown("page1"))
        click("resyncStartButtonRect")
        compare(alertText(), "Resync requested.")
        compare(editionCalls.take(), ["resyncButtonPressed()"])
        click("loginResyncButtonRect")
        verify(shown("page1"))
    }

    function test_showPage_data() {
        return [
            {tag: "SIGNUP", page: "SIGNUP", shown: "page2"},
            {tag: "RESYNC", page: "RESYNC", shown: "page3"},
            {tag: "LOGIN", page: "LOGIN", shown: "page1"},
            {tag: "signup", page: "signup", shown: "page1"},
            {tag: "other", page: "MEMBERS", shown: "page1"}
        ]
    }

    function test_showPage(data) {
        panel.showPage(data.page)
        var pages = ["page1", "page2", "page3"]
        for (var i = 0; i < pages.length; ++i)
            compare(shown(pages[i]), pages[i] === data.shown, pages[i])
    }

    // The same message again shows nothing; an empty one hides at once.
    function test_messages() {
        panel.baseLoginMessage = "No reply."
        compare(alertText(), "No reply.")
        panel.resetLogin()
        panel.baseLoginMessage = "No reply."
        verify(!shown("inputAlertRect"))
        panel.baseLoginMessage = "Other."
        verify(shown("inputAlertRect"))
        panel.baseLoginMessage = ""
        verify(!shown("inputAlertRect"))
    }

    // Shown, hidden and shown again, it hides when the first timer fires.
    function test_alertHidesTwoSecondsAfterItFirstShowed() {
        panel.baseLoginMessage = "First."
        wait(1000)
        panel.baseLoginMessage = ""
        click("loginButtonRect")
        compare(alertText(), "Email not valid.")
        tryCompare(part("inputAlertRect"), "visible", false, 1900)
    }

    function test_alertHeightIsTheTextsTimesTheScale() {
        panel.destroy()
        openPanel(2)
        panel.baseLoginMessage = "No reply."
        var text = part("inputAlertRectText")
        compare(part("inputAlertRect").height, text.contentHeight * 2)
        compare(part("loginButtonRect").height, 84)
        compare(part("inputEmailTextField").y, 84)
    }

    function test_tabRings() {
        typeInto("inputEmailTextField", "x")
        keyClick(Qt.Key_Tab)
        verify(findChild(part("inputPasswordTextField"), "inputField").activeFocus)
        keyClick(Qt.Key_Backtab, Qt.ShiftModifier)
        verify(findChild(part("inputEmailTextField"), "inputField").activeFocus)

        panel.showPage("SIGNUP")
        var ring = ["inputSignupEmailTextField", "inputSignupPasswordTextField", "inputSignupConfirmPasswordTextField"]
        typeInto(ring[0], "y")
        for (var i = 1; i <= 3; ++i) {
            keyClick(Qt.Key_Tab)
            verify(findChild(part(ring[i % 3]), "inputField").activeFocus, ring[i % 3])
        }
        keyClick(Qt.Key_Backtab, Qt.ShiftModifier)
        verify(findChild(part(ring[2]), "inputField").activeFocus)
        keyClick(Qt.Key_Return)
        compare(editionCalls.take(), [])
        verify(shown("page2"))
    }

    // Set by the program, the hint follows the field's state, also after
    // setFocus(): back when the emptied field loses the focus.
    function test_placeholderAfterSetFocusAndFocusLoss() {
        var field = part("inputSignupEmailTextField")
        var hint = findChild(field, "inputPlaceholder")
        panel.showPage("SIGNUP")
        verify(hint.visible)
        field.setFocus()
        verify(!hint.visible)
        keyClick("a")
        keyClick(Qt.Key_Backspace)
        verify(!hint.visible)
        part("inputSignupPasswordTextField").setFocus()
        verify(hint.visible)
        field.text = "ann"
        verify(!hint.visible)
    }

    function test_termsRowTicksAndItsLinkOpens() {
        panel.showPage("SIGNUP")
        var terms = part("termsText")
        var selection = part("inputSignupConfirmTermsSelection")
        mouseClick(part("termsRow"), 4, 4)
        verify(selection.termsAccepted)
        compare(selection.source.toString(), "qrc:icons3/UI2/checkOnFat.png")
        var link = null
        for (var x = 1; x < terms.width && !link; x += 3) {
            for (var y = 1; y < terms.height && !link; y += 3) {
                if (terms.linkAt(x, y) !== "")
                    link = {"x": x, "y": y}
            }
        }
        verify(link, "no link in the terms text")
        mouseClick(terms, link.x, link.y)
        verify(selection.termsAccepted)
        compare(openedUrls.take(), ["https://terms.example/tos"])
        compare(editionCalls.take(), ["hide()"])
        compare(terms.linkAt(2, 5), "")
        mouseClick(terms, 2, 5)
        verify(!selection.termsAccepted)
    }

    // A given address stays in the field when the account's e-mail changes.
    function test_resetLoginWithEmail() {
        panel.loadaccount("ann@example.org", "SIGNED-IN")
        panel.resetLoginWithEmail("bob@example.org")
        compare(panel.baseToken, "")
        compare(part("inputEmailTextField").text, "bob@example.org")
        compare(part("inputPasswordTextField").text, "")
        verify(findChild(part("inputPasswordTextField"), "inputField").activeFocus)
        panel.baseEmail = "carl@example.org"
        compare(part("inputEmailTextField").text, "bob@example.org")
    }

    function test_tracesHoldNoPasswordOrToken() {
        editionTraces.start()
        panel.loadaccount("ann@example.org", "")
        typeInto("inputEmailTextField", "ann@example.org")
        typeInto("inputPasswordTextField", password)
        click("loginButtonRect")
        panel.baseToken = "SIGNED-IN"
        panel.resetLoginWithEmail("ann@example.org")
        panel.showPage("SIGNUP")
        typeInto("inputSignupEmailTextField", "ann@example.org")
        typeInto("inputSignupPasswordTextField", password)
        typeInto("inputSignupConfirmPasswordTextField", password + "x")
        click("registerSignupButtonRect")
        var lines = editionTraces.take()
        verify(lines.length > 3, lines)
        verify(lines.join("\n").indexOf("QML::AICloudLogin::loginPressed: 15 - 12") >= 0, lines)
        for (var i = 0; i < lines.length; ++i) {
            verify(lines[i].indexOf(password) < 0, lines[i])
            verify(lines[i].indexOf("SIGNED-IN") < 0, lines[i])
        }
    }
}
