import QtQuick 2.7

// A segmented row over one integer preference. It reads the preference each
// time its selector comes into view; a choice is stored and flushed at once,
// announced (preferenceStored, where the row calls its group's notifier) and
// read back, so the highlight always shows what the store holds.
SettingsOptionPickerRow {
    id: settingsMenuOption

    property string preferenceKey
    // Read while the key is absent from the store.
    property int defaultSetting: 0
    // The stored number of segment 0.
    property int storedOffset: 0

    signal preferenceStored()

    // The default as it stands at the moment of the read; a row whose default
    // asks the device overrides it.
    function currentDefault() {
        return defaultSetting
    }

    function reload() {
        picker.segmentSelected = QtPreferencesHandler.getIntFromSettings(preferenceKey, currentDefault()) - storedOffset
    }

    onSegmentChosen: {
        QtPreferencesHandler.setIntForSettings(preferenceKey, newSegment + storedOffset)
        preferenceStored()
        reload()
    }
}
