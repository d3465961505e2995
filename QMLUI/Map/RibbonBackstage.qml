import QtQuick 2.7

// The backstage (file) view over the task view. This holds the interface the
// container uses; the sections come with the backstage.
Rectangle {
    id: ribbonBackstage

    property int _statusBarTopInset: 0
    property real pixelScaleFactor: 1

    signal hideBackstage()

    function preselectSection(section) {
    }

    function preselectSettingsSection(section) {
    }

    function reloadSettingsForCalendar() {
    }

    color: "white"
}
