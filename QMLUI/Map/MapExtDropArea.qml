import QtQuick 2.7

// The task document's drop area: marks the drop point while a drag is over
// the document, scrolls at its edges and hands each drop to the task view
// controller by the formats the drag carries.
DropArea {
    id: mapDropArea

    property real pixelScaleFactor: 1
    property bool acceptDrop: true
    // The scroll view the document sits in, scrolled at its edges.
    property Item scrollView: null
    // Outlook's clipboard formats of a dragged mail; all seven make a mail drop.
    readonly property var outlookMailFormats_: [
        'application/x-qt-windows-mime;value="RenPrivateSourceFolder"',
        'application/x-qt-windows-mime;value="RenPrivateMessages"',
        'application/x-qt-windows-mime;value="RenPrivateItem"',
        'application/x-qt-windows-mime;value="FileGroupDescriptor"',
        'application/x-qt-windows-mime;value="FileGroupDescriptorW"',
        'application/x-qt-windows-mime;value="FileContents"',
        'application/x-qt-windows-mime;value="Object Descriptor"'
    ]
    // Drop handling by format, tested in this order; the first
    // row whose formats the drag carries takes the drop.
    readonly property var dispatchTable_: [
        { formats: ["vellomarin/aiitems_id"], dispatch: function(drop) {
            QtHandler.dropItemOnMap(drop.x, drop.y, drop.source,
                                    data_(drop, "vellomarin/aiitems_id"),
                                    data_(drop, "vellomarin/drag/source/aiprojects_uid"))
        } },
        { formats: ["vellomarin/aicontexts_uid"], dispatch: function(drop) {
            QtHandler.dropContextOnMap(drop.x, drop.y, data_(drop, "vellomarin/aicontexts_uid"))
        } },
        { formats: ["vellomarin/aiprojects_uid"], dispatch: function(drop) {
            QtHandler.dropProjectOnMap(drop.x, drop.y, data_(drop, "vellomarin/aiprojects_uid"))
        } },
        { formats: ["vellomarin/aicalendar_entry_notes"], dispatch: function(drop) {
            QtHandler.dropXACALOnMap(drop.x, drop.y, data_(drop, "vellomarin/aicalendar_entry_notes"),
                                     data_(drop, "application/x-zanderwick-url-name-list"))
        } },
        { formats: outlookMailFormats_, dispatch: function(drop) {
            log_.trace("OUTLOOK MAIL DROP")
            QtHandler.dropOutlookMailOnMap(drop.x, drop.y)
        } },
        { formats: ["xa-uidcount"], dispatch: function(drop) {
            QtHandler.dropMultiSelectionUIDsOnMap(drop.x, drop.y, data_(drop, "xa-uidcount"),
                                                  draggedUIDs_(drop))
        } },
        { formats: ["application/x-zanderwick-url-name-list"], dispatch: function(drop) {
            QtHandler.dropURLOnMap(drop.x, drop.y, data_(drop, "text/uri-list"),
                                   data_(drop, "application/x-zanderwick-url-name-list"), "", "",
                                   data_(drop, "text/plain"))
        } },
        { formats: ["text/uri-list"], dispatch: function(drop) {
            QtHandler.dropURLOnMap(drop.x, drop.y, data_(drop, "text/uri-list"),
                                   data_(drop, "application/x-zanderwick-url-name-list"), "", "",
                                   data_(drop, "application/x-zanderwick-public-url-name"))
        } },
        { formats: ["application/x-zanderwick-promised-file-urls"], dispatch: function(drop) {
            QtHandler.dropPromisedFileOnMap(drop.x, drop.y,
                                            data_(drop, "application/x-zanderwick-promised-file-url-count"),
                                            data_(drop, "application/x-zanderwick-promised-file-content-type"),
                                            data_(drop, "application/x-zanderwick-promised-file-urls"))
        } },
        // Plain text from another program: a task named by the text.
        { formats: ["text/plain"], dispatch: function(drop) {
            QtHandler.dropURLOnMap(drop.x, drop.y, "", "", "", "", data_(drop, "text/plain"))
        } }
    ]

    function data_(drop, format) {
        return drop.formats.indexOf(format) >= 0 ? drop.getDataAsString(format) : ""
    }

    function carriesAll_(drop, formats) {
        for (var i = 0; i < formats.length; ++i) {
            if (drop.formats.indexOf(formats[i]) < 0)
                return false
        }
        return true
    }

    // The uids of a multi-task drag in drag order. The count is
    // outside input: a drag can hold no more uids than formats.
    function draggedUIDs_(drop) {
        var uidcount = parseInt(data_(drop, "xa-uidcount"))
        var uids = []
        for (var i = 0; i < uidcount && i < drop.formats.length; ++i) {
            var key = "xa-uid-" + i
            if (drop.formats.indexOf(key) < 0)
                continue
            var uid = drop.getDataAsString(key)
            uids.push(uid)
            log_.trace("DROPPED: " + uid)
        }
        return uids
    }

    // Scrolls the document when the pointer nears its upper or
    // lower edge, never past either end.
    function scrollAtEdges_(y) {
        var flick = scrollView.flickableItem
        var margin = 20 * pixelScaleFactor
        var top = flick.contentY
        var height = scrollView.viewportHeight
        if (y < top + margin) {
            var depth = Math.max(0, y - top)
            flick.contentY = Math.max(0, flick.contentY - (margin - depth))
        }
        if (y > top + height - margin) {
            var end = Math.max(0, flick.contentHeight - height)
            flick.contentY = Math.min(end, flick.contentY + y - (top + height - margin))
        }
    }

    onEntered: {
        log_.trace("mapDropArea onEntered", drag.x, drag.y, drag.formats, x, y, width, height)
        if (!acceptDrop)
            return
        drag.accept(Qt.MoveAction)
        if (!QtHandler)
            return
        QtHandler.removeDropTargetMarker()
        QtHandler.initDropTargetMarker(drag.x, drag.y, drag.source)
    }
    onPositionChanged: {
        log_.trace("mapDropArea onPositionChanged", drag.x, drag.y)
        if (!acceptDrop)
            return
        drag.accept(Qt.MoveAction)
        // The marker uses the point the drop will use.
        if (QtHandler)
            QtHandler.updateDropTargetMarker(drag.x, drag.y, drag.source)
        scrollAtEdges_(drag.y)
    }
    onExited: {
        log_.trace("mapDropArea onExited")
        if (QtHandler)
            QtHandler.removeDropTargetMarker()
    }
    onDropped: {
        log_.trace("mapDropArea onDropped", drop.formats)
        if (!QtHandler)
            return
        QtHandler.removeDropTargetMarker()
        if (!acceptDrop)
            return
        for (var i = 0; i < dispatchTable_.length; ++i) {
            if (carriesAll_(drop, dispatchTable_[i].formats)) {
                dispatchTable_[i].dispatch(drop)
                drop.accept()
                log_.trace("QML::MapExtContainer::mapDropArea V4 onDropped processed.")
                return
            }
        }
        // A task dragged from another part of this scene.
        var source = drop.source
        if (drop.keys.indexOf("vellomarin/aiitems_id") > -1 && source
                && source.myUID !== undefined) {
            log_.trace("MenufocusItemView MOVE TASK TO PROJECT: " + source.myName
                       + "(" + source.myUID + ")")
            QtHandler.dropItemOnMap(drop.x, drop.y, source, source.myUID, source.myProjectUID)
            source.visible = false
            return
        }
        log_.trace("DROP IS NOT RECOGNIZED")
        log_.trace(data_(drop, "application/x-zanderwick-promised-file-url-list"))
        log_.trace(data_(drop, "application/x-zanderwick-promised-file-content-type"))
        log_.trace("QML::MapExtContainer::mapDropArea V4 onDropped processed.")
    }

    MapExtContainerLog {
        id: log_
    }
}
