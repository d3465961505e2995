.pragma library

// Logic shared by the message, text input and rating dialogs and the browsers.

// The look number of a platform name: 1 "ios", 2 "android", 4 "osx",
// winrtStyle for "winrt", 3 for "windows" and every other name.
function styleNumber(platformName, winrtStyle) {
    switch (platformName) {
    case "ios": return 1
    case "android": return 2
    case "osx": return 4
    case "winrt": return winrtStyle
    default: return 3
    }
}

// Title and body font size by look number.
function titleFontSize(style) {
    return [11, 15, 13, 13, 15][style] || 11
}

function bodyFontSize(style) {
    return [11, 15, 13, 11, 13][style] || 11
}

// Fetches the dialog's fonts from the task view controller; without it the
// fonts stay as they are.
function loadFonts(dialog, handler) {
    if (!handler)
        return
    dialog.titleFont = handler.lightFont(dialog.titleFontSize)
    dialog.infoFont = handler.thinFont(dialog.infoFontSize)
    dialog.buttonFont = handler.regularFont(dialog.buttonFontSize)
}

// A rating the dialogs show and report: 0 to 5 stars.
function clampedRating(rating) {
    return Math.max(0, Math.min(5, rating))
}
