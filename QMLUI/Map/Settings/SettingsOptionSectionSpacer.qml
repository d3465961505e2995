import QtQuick 2.7

// The empty gap before a further section of a settings panel.
SettingsOptionSectionHeader {
}
