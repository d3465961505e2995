import QtQuick 2.7
import ".."

// A section title between the option rows of a settings panel: a 32-unit
// band with its label in 17-unit light type. Without a label it is the
// empty gap before a further section (SettingsOptionSectionSpacer).
PanelSectionHeader {
    id: settingsMenuOption

    property int lineHeight: 48 * pixelScaleFactor
    property int centerSpacing: 12 * pixelScaleFactor

    takesMouse_: false
}
