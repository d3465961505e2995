.pragma library

// The look of the in-window dialogs: a button bar style picked from the
// platform name, the values that follow it, the frame's place in the window
// and the fonts.

// The button bar style of a platform name: "ios" 1, "android" 2,
// "windows" 3, "osx" 4, "winrt" 5, any other name 3.
function barStyle(platformName) {
    switch (platformName) {
    case "ios": return 1
    case "android": return 2
    case "osx": return 4
    case "winrt": return 5
    default: return 3
    }
}

// The entry of a row of six values for styles 1 to 5 and for any other number.
function byStyle(style, values) {
    return values[style >= 1 && style <= 5 ? style - 1 : 5]
}

function titleFontSize(style) {
    return byStyle(style, [17, 13, 11, 13, 15, 11])
}

function infoFontSize(style) {
    return byStyle(style, [15, 13, 11, 13, 13, 11])
}

function buttonFontSize(style) {
    return byStyle(style, [17, 13, 11, 13, 13, 11])
}

function buttonHeight(style) {
    return byStyle(style, [43, 48, 26, 26, 30, 26])
}

// The message dialog's bar is as high as its buttons in styles 1, 2 and 5.
function messageBarHeight(style) {
    return byStyle(style, [43, 48, 36, 36, 30, 36])
}

// The bar of the text input and rating dialogs.
function inputBarHeight(style) {
    return byStyle(style, [43, 42, 36, 36, 32, 36])
}

// The frame is opaque on every system: over the shaded task view a
// transparent one would leave its dark text unreadable.
function frameColor(platformName) {
    return platformName === "ios" ? "#f8f8f8" : "white"
}

// Base value of the frame's corner radius: only iOS rounds it.
function frameRadius(platformName) {
    return platformName === "ios" ? 13 : 0
}

// Whether the separators between Info and Cancel and between Cancel and OK
// show. The message dialog draws the first one whenever Info stands beside
// another button and no separator at all on Android; the text input and
// rating dialogs draw them in style 1 only. Windows Runtime draws both.
function separators(messageRule, platformName, style, info, cancel, confirm) {
    if (platformName === "winrt")
        return [true, true]
    if (messageRule && platformName === "android")
        return [false, false]
    var second = style === 1 && cancel && confirm
    var first = (messageRule || style === 1) && info && (cancel || confirm)
    return [first, second]
}

// The top margin of a frame of height h placed above a band of 320 at the
// foot of a window of height H: centred in the rest, at least 42 from the top.
function topMargin(windowHeight, frameHeight, scale) {
    var m = windowHeight / 2 > frameHeight ? (windowHeight - 320 * scale - frameHeight) / 2 : 0
    return m < 42 * scale ? 42 * scale : m
}

// The dialog's fonts from the task view controller, light or regular by
// platform; a scene without the controller yet shows default fonts of the
// same sizes.
function loadFonts(dialog, handler) {
    var lightTitles = dialog.platformName === "winrt"
    if (!handler) {
        dialog.infoFont = plainFont(dialog.infoFontSize)
        dialog.titleFont = plainFont(dialog.titleFontSize)
        dialog.buttonFont = plainFont(dialog.buttonFontSize)
        return
    }
    dialog.infoFont = handler.lightFont(dialog.infoFontSize)
    dialog.titleFont = lightTitles ? handler.lightFont(dialog.titleFontSize) : handler.regularFont(dialog.titleFontSize)
    dialog.buttonFont = lightTitles ? handler.lightFont(dialog.buttonFontSize)
                                    : handler.regularFont(dialog.buttonFontSize)
}

function plainFont(pixelSize) {
    return Qt.font({ "pixelSize": Math.max(pixelSize, 6) })
}
