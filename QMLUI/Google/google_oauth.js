// The client side of Google's OAuth 2.0 sign-in for the Google Tasks login
// form that imports this script: it reads the authorization code from the
// sign-in's loopback redirect, trades it at the token endpoint for an access
// and a refresh token, and renews the access token with the refresh token.
// The importing form provides two objects in the script's scope:
// `google_oauth`, which takes the access token (accessToken) and hears of
// failures (failed(message)), and `settingsManager`, the program's
// GoogleOAuthSession: the client values, the addresses, the state of the
// sign-in and the refresh token's keeping. No trace carries a token, a code
// or a secret.

// Each token request gets the next number; only the answer to the latest
// request is taken.
var latestRequest = 0

function urlChanged(url) {
    console.debug("urlChanged!!!")
    var code = codeFromRedirect(String(url))
    if (code !== "")
        requestPermanentToken(code)
}

// The code of an address that is the sign-in's loopback redirect carrying
// the sign-in's state; the empty text for any other address.
function codeFromRedirect(address) {
    var redirect = settingsManager.redirectAddress
    if (redirect === "" || address.indexOf(redirect + "?") !== 0)
        return ""
    var query = address.substring(redirect.length + 1)
    var fragment = query.indexOf("#")
    if (fragment >= 0)
        query = query.substring(0, fragment)
    var fields = queryFields(query)
    if (fields === null || !fields.code)
        return ""
    if (!settingsManager.acceptState(fields.state || "")) {
        console.debug("QML::google_oauth::urlChanged: not this sign-in's answer")
        return ""
    }
    return fields.code
}

// The code and the state of a query, each value decoded once; a later field
// of the same name replaces an earlier one. Null when a value is not validly
// encoded.
function queryFields(query) {
    var fields = {}
    var pieces = query.split("&")
    for (var i = 0; i < pieces.length; ++i) {
        var equals = pieces[i].indexOf("=")
        var name = equals < 0 ? pieces[i] : pieces[i].substring(0, equals)
        if (name !== "code" && name !== "state")
            continue
        try {
            fields[name] = equals < 0 ? "" : decodeURIComponent(pieces[i].substring(equals + 1))
        } catch (error) {
            return null
        }
    }
    return fields
}

function requestPermanentToken(code) {
    send([["client_id", settingsManager.clientId],
          ["redirect_uri", settingsManager.redirectAddress],
          ["client_secret", settingsManager.clientSecret],
          ["grant_type", "authorization_code"],
          ["code", code]], true)
}

function refreshAccessToken(refresh_token) {
    console.debug("called refreshAccessToken")
    send([["client_id", settingsManager.clientId],
          ["client_secret", settingsManager.clientSecret],
          ["grant_type", "refresh_token"],
          ["refresh_token", refresh_token]], false)
}

// Names and values percent-encoded, joined as an HTML form sends them.
function formEncoded(fields) {
    var parts = []
    for (var i = 0; i < fields.length; ++i)
        parts.push(encodeURIComponent(fields[i][0]) + "=" + encodeURIComponent(fields[i][1]))
    return parts.join("&")
}

// Posts a token request. The access token of its answer goes to the form,
// the refresh token of a code exchange's answer to the secret store; a
// failure, or no answer in time, goes to the form as a message, and
// nothing is stored. An answer to an earlier request is dropped.
function send(fields, exchange) {
    var number = ++latestRequest
    var request = new XMLHttpRequest()
    var watch = Qt.createQmlObject("import QtQuick 2.7; Timer {}", google_oauth, "google_oauth.js")
    var done = false

    function finish() {
        done = true
        watch.stop()
        watch.destroy()
    }

    watch.interval = settingsManager.tokenAnswerTimeout
    watch.triggered.connect(function () {
        if (done)
            return
        finish()
        request.abort()
        if (number === latestRequest)
            google_oauth.failed(qsTr("Google did not answer in time. Please try again."))
    })
    request.onreadystatechange = function () {
        console.debug("req.readyState " + request.readyState)
        if (done || request.readyState !== XMLHttpRequest.DONE)
            return
        finish()
        if (number !== latestRequest)
            return
        var answer = parsedAnswer(request.responseText)
        if (request.status !== 200) {
            google_oauth.failed(refusal(request.status, answer))
            return
        }
        if (answer === null || typeof answer.access_token !== "string" || answer.access_token === "") {
            google_oauth.failed(qsTr("Google's answer to the sign-in could not be read."))
            return
        }
        if (exchange && typeof answer.refresh_token === "string" && answer.refresh_token !== "")
            settingsManager.refreshToken = answer.refresh_token
        google_oauth.accessToken = answer.access_token
    }
    request.open("POST", settingsManager.tokenAddress, true)
    request.setRequestHeader("Content-Type", "application/x-www-form-urlencoded")
    request.send(formEncoded(fields))
    watch.start()
}

// A JSON object, or null.
function parsedAnswer(text) {
    try {
        var answer = JSON.parse(text)
        return answer !== null && typeof answer === "object" ? answer : null
    } catch (error) {
        return null
    }
}

// Why the token endpoint refused, for the user: Google's own error text
// where the answer names one.
function refusal(status, answer) {
    if (status === 0)
        return qsTr("Google's sign-in service could not be reached.")
    var reason = answer !== null && typeof answer.error === "string" ? answer.error : "HTTP " + status
    return qsTr("Google did not accept the sign-in (%1).").arg(reason)
}
