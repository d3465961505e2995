.pragma library

// What the edition's task node and its action strip work out alike.

// The two bits of a task's flag value.
var Flagged = 1
var Burning = 2

// The flag value with one of its bits toggled; a value outside 0 to 3
// counts as none.
function toggledFlag(value, bit) {
    var current = value >= 0 && value <= 3 ? value : 0
    return current ^ bit
}

function isFlagged(value) {
    return value === 1 || value === 3
}

function isBurning(value) {
    return value === 2 || value === 3
}

// Which date the date label of an open task shows: the setting read as a
// number, 1 the start date, 2 the end date, anything else the review date.
function shownDate(setting, startDTS, endDTS, reviewDTS) {
    var which = Number(setting)
    return which === 1 ? startDTS : which === 2 ? endDTS : reviewDTS
}

// Whether the date label shows: always for a completed task; else while the
// date it shows is set, the review date only on nodes above version 1.
function dateShown(completed, setting, startDTS, endDTS, reviewDTS, version) {
    if (completed)
        return true
    var which = Number(setting)
    if (which === 1)
        return startDTS !== ""
    if (which === 2)
        return endDTS !== ""
    return reviewDTS !== "" && version > 1
}

// The colours of a task node's texts and of the parts they lie on: each
// text keeps a contrast of 4.5 to what lies under it on the node's dark
// body, also on a completed node, which is drawn dimmed (the contrast test
// computes it).
var nodeColors = {
    title: "white",
    date: "white",
    // Light enough on the row's dark grey to read (at least 4.5 : 1).
    overdueDate: "#ffc2c4",
    completedDate: "#ececec",
    // Behind the title while it is edited.
    editingField: "#20ffffff",
    // The assignment pills; hovered, a pill shows its remove mark alone.
    pill: "#a4bdec",
    pillHover: "#8fabe0",
    pillText: "black",
    pillRole: "#0b1f45",
    pillRemove: "#102c52"
}

// A completed task's label is dimmed; an overdue review date is red,
// whichever date the label shows.
function dateColor(completed, reviewIsOverdue) {
    return completed ? nodeColors.completedDate : reviewIsOverdue ? nodeColors.overdueDate : nodeColors.date
}
