.pragma library

// The editing keys of a picker's filter field, for windows that deliver key
// presses by name instead of letting the field take them. No key wraps
// around; each changes the field's text only where the cursor allows.

function hasSelection(input) {
    return input.selectedText.length > 0
}

function insertAtCursor(input, text) {
    input.insert(input.cursorPosition, text)
}

function backspace(input) {
    if (hasSelection(input))
        input.remove(input.selectionStart, input.selectionEnd)
    else if (input.cursorPosition > 0)
        input.remove(input.cursorPosition - 1, input.cursorPosition)
}

function deleteForward(input) {
    if (hasSelection(input))
        input.remove(input.selectionStart, input.selectionEnd)
    else if (input.cursorPosition < input.length)
        input.remove(input.cursorPosition, input.cursorPosition + 1)
}

// A selection collapses to its start; otherwise one place left.
function left(input) {
    if (hasSelection(input)) {
        var start = input.selectionStart
        input.deselect()
        input.cursorPosition = start
    } else if (input.cursorPosition > 0) {
        input.cursorPosition -= 1
    }
}

// A selection collapses to its end; otherwise one place right.
function right(input) {
    if (hasSelection(input)) {
        var end = input.selectionEnd
        input.deselect()
        input.cursorPosition = end
    } else if (input.cursorPosition < input.length) {
        input.cursorPosition += 1
    }
}
