.pragma library

// What a library row takes from a drop, and which controller call each kind
// of drop becomes: the Inbox row of the focus list and a project or context
// row shown without the grid's drop area over it.

var TaskFormat = "vellomarin/aiitems_id"
var TaskSourceProjectFormat = "vellomarin/drag/source/aiprojects_uid"
var CalendarEntryFormat = "vellomarin/aicalendar_entry_notes"
var UidCountFormat = "xa-uidcount"
var UidFormatPrefix = "xa-uid-"
var UrlNameListFormat = "application/x-zanderwick-url-name-list"
var UriListFormat = "text/uri-list"
var PublicUrlNameFormat = "application/x-zanderwick-public-url-name"
var PromisedUrlsFormat = "application/x-zanderwick-promised-file-urls"
var PromisedContentTypeFormat = "application/x-zanderwick-promised-file-content-type"
var PromisedUrlListFormat = "application/x-zanderwick-promised-file-url-list"
var PromisedUrlCountFormat = "application/x-zanderwick-promised-file-url-count"

// A mail dragged out of Outlook carries all of these.
var OutlookFormats = [
    'application/x-qt-windows-mime;value="RenPrivateSourceFolder"',
    'application/x-qt-windows-mime;value="RenPrivateMessages"',
    'application/x-qt-windows-mime;value="RenPrivateItem"',
    'application/x-qt-windows-mime;value="FileGroupDescriptor"',
    'application/x-qt-windows-mime;value="FileGroupDescriptorW"',
    'application/x-qt-windows-mime;value="FileContents"',
    'application/x-qt-windows-mime;value="Object Descriptor"'
]

// The keys of a dragged row of the library grid, by the tab it comes from.
var ProjectRowKey = "aiprojects_uid"
var ContextRowKey = "aicontexts_uid"

// Built-in lists of the project tree that take no row in a hand-made order.
var ArchivesUID = "INTERNAL ARCHIVES"
var OutsideScopeUIDs = [ArchivesUID, "GLOBAL DELETED", "GLOBAL COMPLETED"]

// A row that files tasks and links under its entry: a project, a context or
// the Inbox. The trash and the completed list hold no task by its project.
function filesUnderRow(uid) {
    return uid.substring(0, 8) !== "INTERNAL" && OutsideScopeUIDs.indexOf(uid) < 0
}

var acceptedKeys = [TaskFormat, CalendarEntryFormat, OutlookFormats[0], UidCountFormat, UrlNameListFormat,
                    UriListFormat, PromisedUrlsFormat, PromisedContentTypeFormat, PromisedUrlListFormat]

// The library's tab numbers, handed to the controller with a drop: on the
// task tabs (focus and projects) a drop files into the row's project, on the
// contexts tab into the Inbox with the row's context.
var FocusTab = 0
var ContextsTab = 2

// Keys of a task or a link dragged inside the program or from outside.
function isTaskOrLink(keys) {
    return keys.indexOf(TaskFormat) >= 0 || keys.indexOf(UriListFormat) >= 0
}

function has(drop, format) {
    return drop.formats.indexOf(format) >= 0
}

function text(drop, format) {
    return has(drop, format) ? drop.getDataAsString(format) : ""
}

// The task a drop carries and the project it came from: from the drag's
// data, or, for a drag inside the scene (the phones' task drag), from the
// dragged row itself.
function draggedTask(drop) {
    var task = { uid: text(drop, TaskFormat), projectUID: text(drop, TaskSourceProjectFormat) }
    if (task.uid === "" && drop.source && drop.source.myUID !== undefined) {
        task.uid = drop.source.myUID
        task.projectUID = drop.source.myProjectUID
    }
    return task
}

function isOutlookMail(drop) {
    for (var i = 0; i < OutlookFormats.length; ++i) {
        if (!has(drop, OutlookFormats[i]))
            return false
    }
    return true
}

// The uids of a multi-selection, in index order. Only the formats the drop
// carries are looked at, so a huge count from a foreign drag costs nothing.
function selectionUIDs(drop) {
    var count = parseInt(text(drop, UidCountFormat))
    var indices = []
    for (var i = 0; i < drop.formats.length; ++i) {
        var format = drop.formats[i]
        if (format.indexOf(UidFormatPrefix) !== 0)
            continue
        var digits = format.substring(UidFormatPrefix.length)
        if (!/^(0|[1-9][0-9]*)$/.test(digits))
            continue
        var index = parseInt(digits)
        if (index < count)
            indices.push(index)
    }
    indices.sort(function (a, b) { return a - b })
    var uids = []
    for (var j = 0; j < indices.length; ++j)
        uids.push(drop.getDataAsString(UidFormatPrefix + indices[j]))
    return uids
}

// Hands a drop on a row to the controller, tested by format in a fixed order;
// false, with the drop refused, when it holds nothing a row takes.
function dispatch(handler, drop, targetUID, modelType, log) {
    var x = drop.x
    var y = drop.y
    if (has(drop, TaskFormat)) {
        handler.dropItemOnMap(-1, -1, null, text(drop, TaskFormat), targetUID, modelType)
    } else if (has(drop, CalendarEntryFormat)) {
        handler.dropXACALOnMap(x, y, text(drop, CalendarEntryFormat), text(drop, UrlNameListFormat), targetUID,
                               modelType)
    } else if (isOutlookMail(drop)) {
        log.trace("OUTLOOK MAIL DROP")
        handler.dropOutlookMailOnMap(x, y, targetUID, modelType)
    } else if (has(drop, UidCountFormat)) {
        log.trace(UidCountFormat, text(drop, UidCountFormat))
        handler.dropMultiSelectionUIDsOnMap(x, y, text(drop, UidCountFormat), selectionUIDs(drop), targetUID, modelType)
    } else if (has(drop, UrlNameListFormat)) {
        handler.dropURLOnMap(x, y, text(drop, UriListFormat), text(drop, UrlNameListFormat), targetUID, modelType,
                             text(drop, "text/plain"))
    } else if (has(drop, UriListFormat)) {
        handler.dropURLOnMap(x, y, text(drop, UriListFormat), text(drop, UrlNameListFormat), targetUID, modelType,
                             text(drop, PublicUrlNameFormat))
    } else if (has(drop, PromisedUrlsFormat)) {
        handler.dropPromisedFileOnMap(x, y, text(drop, PromisedUrlCountFormat), text(drop, PromisedContentTypeFormat),
                                      text(drop, PromisedUrlsFormat), targetUID, modelType)
    } else {
        log.trace("DROP IS NOT RECOGNIZED", text(drop, PromisedUrlListFormat), text(drop, PromisedContentTypeFormat))
        drop.accepted = false
        return false
    }
    drop.accept()
    return true
}
