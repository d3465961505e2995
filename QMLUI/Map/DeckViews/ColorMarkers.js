.pragma library

// The colour marker palette of projects and contexts: marker 1 to 7.
var palette = ["#ffff9c", "#ff2b36", "#af7129", "#b2ff33", "#56b1ff", "#ffa2f8", "#d37fff"]

// The colour of a marker number; transparent for none and unknown numbers.
function color(marker) {
    return marker >= 1 && marker <= palette.length ? palette[marker - 1] : "transparent"
}
