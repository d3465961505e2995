import QtQuick 2.7

// An option row that shows one line of text, centred, and no control. The
// line is read afresh whenever it comes into view and on reload().
SettingsOptionRow {
    id: settingsMenuOption

    // Fills the line from where a kind of row takes it.
    function readLine() {
    }

    function reload() {
        readLine()
    }

    informationRow_: true

    Connections {
        target: captionText
        function onVisibleChanged() {
            if (captionText.visible)
                reload()
        }
    }
    Component.onCompleted: if (captionText.visible) reload()
}
