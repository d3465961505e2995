.pragma library

// What a drop on a bar of the filter sidebar does, by the formats the drag
// carries: the first row that applies takes the drop. Each row hands the
// drop to the controller with the bar's own range and says whether the drop
// is accepted.

function data_(drop, format) {
    return drop.formats.indexOf(format) >= 0 ? drop.getDataAsString(format) : ""
}

function carries_(drop, format) {
    return drop.formats.indexOf(format) >= 0
}

function dropItem_(handler, bar, uid, projectUID) {
    handler.dropItemOnSidebar(bar.start, bar.end, bar.duration, bar.durationEnd, uid, projectUID)
}

function dropURL_(handler, bar, drop) {
    handler.dropURLOnSidebar(bar.start, bar.end, bar.duration, bar.durationEnd,
                             data_(drop, "text/uri-list"),
                             data_(drop, "application/x-zanderwick-url-name-list"),
                             data_(drop, "application/x-zanderwick-public-url-name"))
}

// The tasks of a multi-selection, in key order. The count is outside input:
// the loop never runs past the formats the drop carries.
function dropSelection_(handler, bar, drop, log) {
    log(data_(drop, "xa-uidcount"))
    var count = parseInt(data_(drop, "xa-uidcount"))
    var projectUID = data_(drop, "vellomarin/drag/source/aiprojects_uid")
    for (var i = 0; i < count && i < drop.formats.length; ++i) {
        var key = "xa-uid-" + i
        if (!carries_(drop, key))
            continue
        var uid = drop.getDataAsString(key)
        log("DROPPED: " + uid)
        dropItem_(handler, bar, uid, projectUID)
    }
}

var rows_ = [
    { format: "vellomarin/aiitems_id", accept: true, run: function(drop, bar, handler, log) {
        log("barButtonBackgroundDropArea MOVE TASK by format")
        dropItem_(handler, bar, data_(drop, "vellomarin/aiitems_id"),
                  data_(drop, "vellomarin/drag/source/aiprojects_uid"))
    } },
    // A dragged calendar entry is taken and ignored.
    { format: "vellomarin/aicalendar_entry_notes", accept: true, run: function() {} },
    { format: "xa-uidcount", accept: true, run: function(drop, bar, handler, log) {
        dropSelection_(handler, bar, drop, log)
    } },
    { format: "application/x-zanderwick-url-name-list", accept: true, run: function(drop, bar, handler, log) {
        log("application/x-zanderwick-url-name-list")
        log(data_(drop, "text/uri-list"))
        log(data_(drop, "application/x-zanderwick-url-name-list"))
        dropURL_(handler, bar, drop)
    } },
    { format: "text/uri-list", accept: true, run: function(drop, bar, handler, log) {
        log(data_(drop, "text/uri-list"))
        log(data_(drop, "application/x-zanderwick-url-name-list"))
        dropURL_(handler, bar, drop)
    } },
    { format: "application/x-zanderwick-promised-file-urls", accept: true, run: function(drop, bar, handler) {
        handler.dropPromisedFileOnSidebar(bar.start, bar.end, bar.duration, bar.durationEnd,
                                          data_(drop, "application/x-zanderwick-promised-file-url-count"),
                                          data_(drop, "application/x-zanderwick-promised-file-content-type"),
                                          data_(drop, "application/x-zanderwick-promised-file-urls"))
    } }
]

// Hands the drop to the controller; returns whether the drop is accepted.
// bar: the bar's start, end, duration and durationEnd. A task node dragged
// inside the scene carries no formats, only keys: it is moved but the drop is
// left unaccepted, so that the node's own drag sees no action.
function dispatch(drop, bar, handler, log) {
    for (var i = 0; i < rows_.length; ++i) {
        if (carries_(drop, rows_[i].format)) {
            rows_[i].run(drop, bar, handler, log)
            return rows_[i].accept
        }
    }
    if (drop.keys && drop.keys.indexOf("vellomarin/aiitems_id") > -1 && drop.source) {
        log("barButtonBackgroundDropArea MOVE TASK: " + drop.source.myName + "(" + drop.source.myUID + ")")
        dropItem_(handler, bar, drop.source.myUID, drop.source.myProjectUID)
        return false
    }
    log("DROP IS NOT RECOGNIZED")
    log(data_(drop, "application/x-zanderwick-promised-file-url-list"))
    log(data_(drop, "application/x-zanderwick-promised-file-content-type"))
    return false
}
