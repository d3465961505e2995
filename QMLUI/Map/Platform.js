.pragma library

// Predicates over the global platform name (XAGlobalsHandler.platformName),
// the one place that knows which names make which kind of platform.

function isMac(os) {
    return os === "osx"
}

function isWindows(os) {
    return os === "windows"
}

function isWinRT(os) {
    return os === "winrt"
}

function isIos(os) {
    return os === "ios"
}

function isAndroid(os) {
    return os === "android"
}

// The desktop systems, the Windows store edition included.
function isDesktop(os) {
    return isMac(os) || isWindows(os) || isWinRT(os)
}

// The desktop systems with windows, tool tips and a pointer.
function isWindowedDesktop(os) {
    return isMac(os) || isWindows(os)
}

// The phone and tablet systems.
function isTouch(os) {
    return isAndroid(os) || isIos(os)
}

// The systems that get finger-sized controls: touch and the store edition.
function isTouchOrWinRT(os) {
    return isTouch(os) || isWinRT(os)
}
