.pragma library

// The keyboard stops of the backstage, its columns' entries and its panels'
// controls: the items marked keyboardStop_, walked with Tab in the order
// they stand.

// The stops shown beneath an item, in the order they stand, appended to into.
function shown(item, into) {
    if (!item.visible || !item.enabled)
        return into
    if (item.keyboardStop_ === true) {
        into.push(item)
        return into
    }
    for (var i = 0; i < item.children.length; ++i)
        shown(item.children[i], into)
    return into
}

// Gives a stop the keyboard; a text field starts its edit.
function focus(stop, forward) {
    if (typeof stop.activateControl === "function")
        stop.activateControl(true)
    else
        stop.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
}

// Gives the keyboard to the shown entry of a backstage column that has this
// section number, else to the column's first stop.
function focusEntry(column, number) {
    var stops = shown(column, [])
    for (var i = 0; i < stops.length; ++i) {
        if (stops[i].entry !== undefined && stops[i].entry.number === number) {
            focus(stops[i], true)
            return
        }
    }
    if (stops.length > 0)
        focus(stops[0], true)
}

// Tab and Shift+Tab from one stop to the next or the previous of those shown
// beneath scope, round from the last to the first.
function move(scope, from, forward) {
    var stops = shown(scope, [])
    var at = stops.indexOf(from)
    if (at < 0 || stops.length < 2)
        return
    focus(stops[(at + (forward ? 1 : stops.length - 1)) % stops.length], forward)
}
