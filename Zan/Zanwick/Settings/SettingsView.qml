import QtQuick 2.7

// The settings menu of the shell's settings layer. For now its interface
// alone; the list of its four entries comes with the settings list.
Rectangle {
    id: settingsView

    property real pixelScaleFactor: 1

    color: "transparent"
}
