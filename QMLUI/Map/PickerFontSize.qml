import QtQuick 2.7

// The note editor's font size list: reports the text of the clicked entry
// ("8" to "52", or the translated "Default"); turning it into a size is the
// host's job.
PickerFontList {
    id: pickerFontSize

    signal fontSizeSelectionChanged(string fontSize)

    onEntryChosen: fontSizeSelectionChanged(entry)
}
