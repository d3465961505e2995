.pragma library

// What the deck's tiles and rows share.

// A built-in list: no user's entry, never renamed, moved or deleted.
function isReservedUID(uid) {
    return uid.indexOf("GLOBAL") === 0 || uid.indexOf("INTERNAL") === 0
}

// Whether an editor's text is a new title: only while an edit is open, and
// only a text that is not blank and differs from the title it started from.
function isNewTitle(isEditing, text, name) {
    return isEditing && text.trim() !== "" && text !== name
}

// What the end of a two-finger pinch asks for: "add" when spread apart one
// above the other, "commit" when closed, else nothing ("").
function pinchAction(scale, angle) {
    var a = Math.abs(angle)
    if (!(a > 45 && a < 135))
        return ""
    if (scale > 1.8)
        return "add"
    if (scale < 0.8)
        return "commit"
    return ""
}
