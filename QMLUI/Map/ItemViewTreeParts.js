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
