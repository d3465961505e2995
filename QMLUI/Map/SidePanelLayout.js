.pragma library

// How wide the side panels of the task view are, so that the task list keeps
// a usable width. While the panels want more than the room that leaves the
// list its comfortable width, the calendar narrows to its floor, then the
// inspector and then the library narrow to theirs. Where even that leaves the
// list less than its least width, the calendar gives way, then the library,
// and the others take back what they can. The inspector never gives way: the
// user opens and closes it. A window too small even then leaves the list less
// than its least width, never a panel over it.

// The panels that narrow, in turn, and those that give way, in turn.
var narrowingOrder = ["calendar", "inspector", "library"]
var givingWayOrder = ["calendar", "library"]

// The widths of the panels not given way, narrowed as far as they must be to
// fit the room, and their sum.
function narrowed_(room, panels, givenWay) {
    var widths = {}
    var total = 0
    for (var i = 0; i < narrowingOrder.length; ++i) {
        var name = narrowingOrder[i]
        var panel = panels[name]
        widths[name] = panel.shown && !givenWay[name] ? panel.wanted : 0
        total += widths[name]
    }
    for (var j = 0; j < narrowingOrder.length && total > room; ++j) {
        var narrowing = narrowingOrder[j]
        var cut = Math.min(total - room, Math.max(0, widths[narrowing] - panels[narrowing].floor))
        widths[narrowing] -= cut
        total -= cut
    }
    return { widths: widths, total: total }
}

// room: what the panels may share while the list keeps its comfortable
// width; leastRoom: what they may share while it keeps its least width (both
// the window less that width and what else stands beside the list). panels:
// the library, the inspector and the calendar, each { shown, wanted, floor }
// (a panel not shown takes nothing). The result holds each panel's width, 0
// where it is not shown or gave way.
function widths(room, leastRoom, panels) {
    var givenWay = {}
    var layout = narrowed_(room, panels, givenWay)
    for (var i = 0; i < givingWayOrder.length && layout.total > leastRoom; ++i) {
        givenWay[givingWayOrder[i]] = true
        layout = narrowed_(room, panels, givenWay)
    }
    return layout.widths
}
