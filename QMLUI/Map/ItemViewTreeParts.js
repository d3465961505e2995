.pragma library

// Fixed tables of the task list row, made once for all rows: a long list has
// thousands of rows, and literals in a row's bindings would be made again in
// every one of them.

// The frame of a row by node style.
var nodeLooks = {
    0: { radius: 3, color: "white", line: false },
    1: { radius: 0, color: "transparent", line: true },
    2: { radius: 0, color: "white", line: false }
}

// The sizes of a row before a list sizes it, in unscaled pixels: those a
// panel's row keeps.
var unlistedSizes = { height: 40, titleHeight: 14, containerWidth: 300 }

// The colours of a task row: every text it draws and what lies under each.
// A row's texts lie on its body (the frame's colour over the list's
// background) or on a part of their own over the body; a completed or
// deleted row's frame is drawn at doneOpacity, so the list's background shows
// through it. Every text keeps a contrast of 4.5 to what it lies on, over
// every background of the background styles (the contrast test computes it).
var rowColors = {
    title: "black",
    // The duration, the repeat caption and the AID letter and ring.
    detailText: "#1d2026",
    aidTag: "white",
    completedText: "#003214",
    notePreview: "#1d2026",
    // Laid over a deleted task's body, its note preview included.
    deletedTint: "#26ff0000",
    doneOpacity: 0.82,
    // The pills under the title: the project's and the dates' (locked), the
    // contexts' (unlocked); hovered, a pill shows its action in white.
    lockedPill: "#d0e3e3e6",
    lockedPillHover: "#35383d",
    unlockedPill: "#e0e5effe",
    unlockedPillHover: "#1f3b70",
    pillText: "black",
    pillRole: "#183d80",
    pillActionLabel: "white",
    overdueReviewPill: "#30b52d30",
    overdueReviewPillHover: "#8a1f22",
    overdueStartPill: "#306fc666",
    overdueStartPillHover: "#17491b",
    // The picker strips of a selected row and the swipe buttons.
    pickerCell: "#2d6aad",
    pickerLabel: "white",
    doneButton: "#2d6aad",
    deleteButton: "#c8102e",
    undeleteButton: "#1e7a34",
    swipeLabel: "white",
    // Header rows, and the box of the recently completed section's title.
    headerBody: "#393a39",
    headerLabel: "white",
    sectionBox: "#a0000000",
    sectionBoxHover: "#c8000000",
    // Over a row while it is dragged or held.
    dragMarker: "#404394fd",
    dragMarkerText: "#102c52"
}

// The body of a task row in marker style 0 (tints) or 1 (bars): the colour
// marker's tint, or the node style's colour.
function taskBody(baseColor, markerStyle, marker) {
    return markerStyle === 0 && marker >= 1 && marker <= 7 ? markerTints[marker] : baseColor
}

// A deleted task's body: the red of the trash laid over its own.
function deletedBody(body) {
    return Qt.tint(body, rowColors.deletedTint)
}

// The colour markers' tints and bars, by marker 1 to 7.
var markerTints = ["", "#f9f9de", "#f4bbbc", "#dccbb8", "#e0f6bd", "#c3dcf3", "#f4d9f2", "#e9d3f6"]
var markerBars = ["", "#ffff9c", "#ff2b36", "#ce9048", "#b2ff33", "#56b1ff", "#ffa2f8", "#d37fff"]

// The cells of the context and role picker strip.
var contextCells = [
    { name: "contextPicker", label: "@", type: "" },
    { name: "contextRPicker", label: "R", type: "R" },
    { name: "contextAPicker", label: "A", type: "A" },
    { name: "contextCPicker", label: "C", type: "C" },
    { name: "contextIPicker", label: "I", type: "I" }
]

// The cells of the review date and repeat picker strip.
var timeCells = [
    { name: "timePicker", icon: "pics/PickerTabClock14px" },
    { name: "repeatPicker", icon: "pics/PickerTabRepeat14px" }
]

// Role letters by picker cell, for the picker's place.
var contextCellTypes = ["", "R", "A", "C", "I"]

var repeatIcons = ["", "PreviewRepeatInstanceButtonBlue16px", "PreviewRepeatTButtonBlue16px",
                   "PreviewRepeatButtonBlue16px"]

var runstatusIcons = ["", "RunStatusPause10px", "RunStatusStop10px", "RunStatusCompleted10px"]

// The repeat mark of a row: none for 0 and unknown numbers.
function repeatIconSource(icon, hidpi) {
    if (icon < 1 || icon >= repeatIcons.length)
        return ""
    return "qrc:/ICD/icons2/AIDelegate/" + repeatIcons[icon] + hidpi + ".png"
}

// The run status mark of a header row: none for 0 and unknown numbers.
function runstatusIconSource(status, hidpi) {
    if (status < 1 || status >= runstatusIcons.length)
        return ""
    return "qrc:/IC2/icons2/" + runstatusIcons[status] + hidpi + ".png"
}
