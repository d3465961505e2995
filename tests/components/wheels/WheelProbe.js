.pragma library

// What a test reads of a wheel picker's scene: the entries a wheel has made
// and where they stand.

// The entries of a wheel (a PathView): only its delegates, by object name.
function entries(wheel) {
    var found = []
    for (var i = 0; i < wheel.children.length; ++i) {
        if (wheel.children[i].objectName === "wheelEntry")
            found.push(wheel.children[i])
    }
    return found
}

// The distance between two neighbouring entries along the wheel's path.
function spacing(wheel) {
    var start = Math.round(wheel.height + 1.5 * wheel.entrySize)
    var end = Math.round(-1.5 * wheel.entrySize)
    return (start - end) / 5
}

// The entry whose centre stands `steps` entries above the wheel's centre
// (below for a negative count), or null when none stands there.
function entryAt(wheel, steps) {
    var centre = wheel.height / 2 - steps * spacing(wheel)
    var all = entries(wheel)
    for (var i = 0; i < all.length; ++i) {
        if (Math.abs(all[i].y + all[i].height / 2 - centre) < 0.5)
            return all[i]
    }
    return null
}

// The text of that entry, or "" when none stands there.
function textAt(wheel, steps) {
    var entry = entryAt(wheel, steps)
    if (!entry)
        return ""
    for (var i = 0; i < entry.children.length; ++i) {
        if (entry.children[i].objectName === "entryText")
            return entry.children[i].text
    }
    return ""
}
