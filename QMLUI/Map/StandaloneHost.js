.pragma library

// The host a part of a scene reads when the part is loaded by itself, as the
// scene tests load every scene file: one of its own, made from the frame the
// host is built on. Inside its scene a part is given its host, and a part's
// default binding that calls this is never evaluated.
function make(frameUrl, part) {
    return Qt.createComponent(frameUrl).createObject(part)
}
