import QtQuick 2.7

// A proxy choice: a segmented row over one network preference whose shown
// choice decides which other rows the Network panel shows. Each choice
// applies the proxy settings at once.
SettingsOptionPreferenceRow {
    id: settingsMenuOption

    property int currentProxySelection: picker ? picker.segmentSelected : initialSegment

    onPickerChanged: if (picker) picker.objectName = "proxyTypeSelector"
    onPreferenceStored: QtPreferencesHandler.defaultNetworkSettingsChanged()
}
