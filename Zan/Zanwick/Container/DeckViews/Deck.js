.pragma library

// What the deck's tiles and rows share.

// A built-in list: no user's entry, never renamed, moved or deleted.
function isReservedUID(uid) {
    return uid.indexOf("GLOBAL") === 0 || uid.indexOf("INTERNAL") === 0
}

// A project joined from another member: its owner's, never renamed, moved, ordered or deleted here.
function isJoinedProject(row) {
    return row.informonprogress !== undefined && row.informonprogress !== ""
}

// Whether an editor's text is a new title: only while an edit is open, and
// only a text that is not blank and differs from the title it started from.
function isNewTitle(isEditing, text, name) {
    return isEditing && text.trim() !== "" && text !== name
}

// The angle in degrees, -180 to 180, of the line from one finger to the
// other once it has turned by `turned` degrees (clockwise on the screen).
function lineAngle(from, to, turned) {
    var a = Math.atan2(to.y - from.y, to.x - from.x) * 180 / Math.PI + turned
    a = a % 360
    if (a > 180)
        return a - 360
    if (a <= -180)
        return a + 360
    return a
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
