.pragma library

// Stacks an inspector section's preview lines: each entry is [line, shown,
// text]. A line shown gets the text and the next place from the top, step
// apart; a line not shown hides and keeps its text and place. Returns how
// many lines show.
function stack(entries, step) {
    var shown = 0
    for (var i = 0; i < entries.length; ++i) {
        var line = entries[i][0]
        line.visible = entries[i][1]
        if (!entries[i][1])
            continue
        line.anchors.topMargin = shown * step
        line.text = entries[i][2]
        ++shown
    }
    return shown
}
