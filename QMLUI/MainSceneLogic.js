.pragma library

// What the main window's variant scenes share: sizes by window and platform,
// the scene functions that fill the dialogs, and the note window's values.

// False on the desktop systems; elsewhere true below 480 either way.
function runsOnTinyScreen(platformName, width, height, scale) {
    if (platformName === "windows" || platformName === "osx")
        return false
    return width < 480 * scale || height < 480 * scale
}

// Pickers are 640 high, or 32 less than a lower window.
function pickerHeight(windowHeight, scale) {
    var preferred = 640 * scale
    return windowHeight >= preferred ? preferred : windowHeight - 32 * scale
}

// The template picker of the plain and the application window: 480 wide at
// most; on a small screen as wide as the window (20 less on iOS).
function templatePickerWidth(platformName, tiny, windowWidth, scale) {
    if (!tiny)
        return Math.min(480 * scale, windowWidth)
    return platformName === "ios" ? windowWidth - 20 * scale : windowWidth
}

function templatePickerHeight(platformName, windowHeight, scale) {
    if (windowHeight >= 640 * scale)
        return 576 * scale
    return windowHeight - (platformName === "ios" ? 64 : 32) * scale
}

// A small screen's template picker sits on the window's foot, except on iOS.
function templatePickerAtFoot(platformName, tiny) {
    return tiny && platformName !== "ios"
}

// What the note window is given when it is made inside the main window.
function noteWindowProperties(scale) {
    return { "pixelScaleFactor": scale, "displayInplace": true, "windowTitle": qsTr("Notes") }
}

function prepMessageDialog(dialog, windowTitle, text, informativeText, detailedText) {
    dialog.title = windowTitle
    dialog.text = text
    dialog.informativeText = informativeText
    dialog.detailedText = detailedText
}

function setButtonLabels(dialog, helpButton, cancelButton, okButton) {
    dialog.infoButtonLabel = helpButton
    dialog.cancelButtonLabel = cancelButton
    dialog.confirmButtonLabel = okButton
}

function prepInputDialog(dialog, windowTitle, text, informativeText, detailedText, value) {
    prepMessageDialog(dialog, windowTitle, text, informativeText, detailedText)
    dialog.inputValue = value
}

// The reply is emptied at each preparation; the review stays. Every
// opening starts from the host's rating, not from a click of an earlier one.
function prepRatingInputDialog(dialog, windowTitle, text, informativeTextForLocalReview,
                               informativeTextForAppStoreReview, replyText, detailedText, reviewText, initialRating) {
    dialog.title = windowTitle
    dialog.text = text
    dialog.informativeTextForLocalReview = informativeTextForLocalReview
    dialog.informativeTextForAppStoreReview = informativeTextForAppStoreReview
    dialog.replyText = replyText
    dialog.replyValue = ""
    dialog.detailedText = detailedText
    dialog.reviewText = reviewText
    dialog.initialRating = initialRating
    dialog.resetRating()
}
