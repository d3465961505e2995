import QtQuick 2.7

// The backstage's About page: the About panel, the rating and the maker's
// web pages. Its commands leave the backstage first; the backstage closes
// itself on this section's hideBackstage.
BackstageSectionFrame {
    id: ribbonBackstageInfoMenuItem

    readonly property int rating_: 4

    // The maker's page in the browser: the host is a setting, the address a
    // translatable text so that a catalogue can name a page of its language.
    function openPage_(address) {
        var host = QtPreferencesHandler.getStringFromSettings("makerWebSiteHost", "www.zanderwick.example")
        Qt.openUrlExternally(address.arg(host))
    }

    objectName: "ribbonBackstageInfoMenuItem"
    entries: [
        {kind: "title", text: qsTr("About")},
        {kind: "section", text: qsTr("About this App"), number: 1, panel: "Information/InfoPanelAbout.qml"},
        {kind: "action", text: qsTr("Rate this App")},
        {kind: "gap"},
        {kind: "title", text: qsTr("External Links")},
        {kind: "link", text: qsTr("Documentation"), address: qsTr("http://%1/")},
        {kind: "link", text: qsTr("Support"), address: qsTr("http://%1/support.php")},
        {kind: "link", text: qsTr("Privacy"), address: qsTr("https://%1/privacy.php")}
    ]

    onCommandTriggered: {
        if (entry.kind === "action") {
            QtHandler.rateCurrentVersion(rating_)
            hideBackstage()
        } else {
            hideBackstage()
            openPage_(entry.address)
        }
    }
}
