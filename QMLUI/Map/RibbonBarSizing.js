.pragma library

// Adaptive sizing of a ribbon panel's Row: when the buttons with their
// labels do not fit, labels drop one child at a time from the right-hand end
// until the Row fits or every child is switched. Hidden children count too.

function barWidth(row) {
    var sum = 0
    for (var i = 0; i < row.children.length; ++i)
        sum += row.children[i].width
    return sum
}

function fullbarWidth(row) {
    var sum = 0
    for (var i = 0; i < row.children.length; ++i)
        sum += row.children[i].fullWidth
    return sum
}

function resetAdjustedRibbon(row) {
    for (var i = 0; i < row.children.length; ++i)
        row.children[i].showIconOnly = false
}

function adjustRibbonSize(row) {
    var available = row.width
    var full = fullbarWidth(row)
    resetAdjustedRibbon(row)
    if (full < available)
        return
    for (var i = row.children.length - 1; barWidth(row) > available && i >= 0; --i)
        row.children[i].showIconOnly = true
}
