.pragma library

// What the My Day scenes set by the platform name (XAGlobalsHandler.platformName).

// Added to every base font size: the desktop of Windows draws one pixel
// smaller, touch platforms larger. The store edition differs per panel.
function fontAdjust(os, winrtAdjust) {
    switch (os) {
    case "windows": return -1
    case "ios": return 1
    case "android": return 2
    case "winrt": return winrtAdjust
    default: return 0
    }
}

// Touch platforms have no hover: borders show always.
function hasHover(os) {
    return os !== "ios" && os !== "android"
}

function isMac(os) {
    return os === "osx"
}
