.pragma library

// The colour marker palette of projects and contexts: marker 1 to 7.
var palette = ["#ffff9c", "#ff2b36", "#af7129", "#b2ff33", "#56b1ff", "#ffa2f8", "#d37fff"]

// The colour of a marker number; transparent for none and unknown numbers.
function color(marker) {
    return marker >= 1 && marker <= palette.length ? palette[marker - 1] : "transparent"
}

// The relative luminance of a colour (its r, g and b from 0 to 1).
function luminance_(colour) {
    function channel(value) {
        return value <= 0.03928 ? value / 12.92 : Math.pow((value + 0.055) / 1.055, 2.4)
    }
    return 0.2126 * channel(colour.r) + 0.7152 * channel(colour.g) + 0.0722 * channel(colour.b)
}

function contrast_(first, second) {
    var a = luminance_(first)
    var b = luminance_(second)
    return (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05)
}

// A text colour that reads on this body colour: the preferred one where its
// contrast is 4.5 or more, else black or white, whichever stands out more.
function readableTextColor(body, preferred) {
    preferred = Qt.lighter(preferred, 1.0)
    if (body.a === 0 || contrast_(body, preferred) >= 4.5)
        return preferred
    return contrast_(body, Qt.rgba(0, 0, 0, 1)) >= contrast_(body, Qt.rgba(1, 1, 1, 1)) ? "black" : "white"
}
