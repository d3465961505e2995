.pragma library

// The colours of a mind map or WBS node's texts and of what they lie on.
// Every text keeps a contrast of 4.5 to its body, whatever the colour code:
// a text takes its colour here where that reads on the body, else black or
// white (ColorMarkers.readableTextColor); the contrast test computes it.
var nodeColors = {
    // The title, the note, the footer's figures and dates of a task.
    text: "#222222",
    // The duration beside the title.
    detailText: "#1d2026",
    // Every text of a header node, on its dark body.
    headerText: "white",
    // Over a node while it is dragged.
    dragMarker: "#404394fd",
    dragText: "#102c52",
    // A completed task's body washes out towards a light grey: the node
    // stays opaque, so its texts read over any map background.
    completedWash: "#73d9d9d9"
}

// The body of a task node: its colour code's, washed out once completed;
// a node without a body of its own shows the map through it all the same.
function taskBody(body, completed) {
    return completed && Qt.lighter(body, 1.0).a > 0 ? Qt.tint(body, nodeColors.completedWash) : body
}
