.pragma library

// How the wheels of the wheel pickers step, and where a value puts them.

// A value given as a number or as a text of digits ("09"); anything else is 0.
function wholeNumber(value) {
    var number = parseInt(value, 10)
    return isNaN(number) ? 0 : number
}

function clamp(value, lowest, highest) {
    return Math.max(lowest, Math.min(highest, value))
}

// One entry on; the last entry wraps to the first.
function forward(position, count) {
    return position < count - 1 ? position + 1 : 0
}

// One entry back; the first entry wraps to the last.
function back(position, count) {
    var previous = position === 0 ? count - 1 : position - 1
    return previous < 0 ? count - 1 : previous
}

// The position of value on a wheel whose first entry shows firstValue; a
// value before the first entry stands on the first.
function positionFor(value, firstValue) {
    return value <= firstValue ? 0 : value - firstValue
}

// "07", "10", "364".
function twoDigits(value) {
    return value < 10 ? "0" + value : "" + value
}
