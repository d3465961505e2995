import QtQuick 2.7

// An option row whose control strip holds one to three push buttons of equal
// width: a first one at the strip's left edge, a middle one at its centre, a
// last or only one at its right edge. An empty caption leaves the caption
// line out, and the buttons move to the row's top.
SettingsOptionRow {
    id: settingsMenuOption

    property int buttonCount: 2
    property int buttonSpacing: 12 * pixelScaleFactor
    // Two buttons share the strip to the nearest pixel, three to the pixel below.
    readonly property int buttonWidth: buttonCount === 2
                                       ? Math.round((controlStrip.width - buttonSpacing) / 2)
                                       : Math.floor((controlStrip.width - (buttonCount - 1) * buttonSpacing)
                                                    / buttonCount)

    captionOptional_: true
}
