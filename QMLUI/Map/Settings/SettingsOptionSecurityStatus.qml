import QtQuick 2.7

// The result line of the Security page: whatever the page puts into label.
SettingsOptionInformationRow {
}
