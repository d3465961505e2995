import QtQuick 2.7

// The note editor's font family list: every family of the system, each shown
// by its name in the row's own font; reports the name of the clicked one.
PickerFontList {
    id: pickerFontFamily

    signal fontFamilySelectionChanged(string fontFamily)

    pixelScaleFactor: qtPixelScaleFactor

    onEntryChosen: fontFamilySelectionChanged(entry)
}
