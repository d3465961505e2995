.pragma library

// The library grid's look tables: colours by library style (0 Light, 1 Dark,
// 2 Classic, 3 Modern; any other style takes the last column) and sizes by
// library size (0 Small, 1 Medium, 2 Large; any other size the last column).

function styleColumn(style) {
    return style >= 0 && style <= 3 ? style : 4
}

// One value of a row of the style table: [light, dark, classic, modern, other].
function byStyle(style, row) {
    return row[styleColumn(style)]
}

function sizeColumn(size) {
    return size >= 0 && size <= 2 ? size : 3
}

// One value of a row of the size table: [small, medium, large, other].
function bySize(size, row) {
    return row[sizeColumn(size)]
}

function itemFontSize(size, desktop) {
    return desktop ? bySize(size, [12, 14, 17, 15]) : bySize(size, [15, 17, 19, 17])
}

function itemHeight(size, desktop) {
    return desktop ? bySize(size, [28, 38, 44, 38]) : bySize(size, [38, 48, 58, 48])
}

function sectionHeaderHeight(style, size) {
    return (style === 2 || style === 3 ? 22 : 26) + bySize(size, [-2, 0, 2, 0])
}

function sectionHeaderFontSize(size, desktop) {
    return (desktop ? 11 : 16) + bySize(size, [-1, 0, 1, 0])
}

// Built-in lists are never dragged nor retitled.
function isBuiltIn(uid) {
    return uid.substring(0, 6) === "GLOBAL" || uid.substring(0, 8) === "INTERNAL"
}

// A plain font of the pixel size, for rows shown before the task view
// controller is there to give its fonts.
function plainFont(pixelSize) {
    return Qt.font({ pixelSize: Math.max(pixelSize, 6) })
}
