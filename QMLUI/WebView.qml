import QtQuick 2.7

// A web view for a sign-in page, on a desktop without a browser engine in
// the program: an address set as `url` opens in the user's web browser, and
// the one address the page comes back to, the loopback redirect that
// `redirect` reports (an object with a signal redirected(address)), becomes
// `url` without anything being opened. The view itself draws nothing.
Item {
    id: webView

    property real preferredWidth: 0
    property real preferredHeight: 0
    property real contentsScale: 1
    property url url: ""
    property QtObject redirect: null
    property bool reporting_: false

    signal loadStarted()
    signal loadFinished()

    width: preferredWidth
    height: preferredHeight

    onUrlChanged: {
        if (reporting_ || String(url) === "")
            return
        loadStarted()
        Qt.openUrlExternally(url)
        loadFinished()
    }

    Connections {
        target: webView.redirect

        function onRedirected(address) {
            webView.reporting_ = true
            webView.url = address
            webView.reporting_ = false
        }
    }
}
