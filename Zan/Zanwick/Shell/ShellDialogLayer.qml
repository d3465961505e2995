import QtQuick 2.7

// The shell's dialog layer: a dim veil over the window with a sheet rising
// from the bottom for the choosers and a large panel for the note editor.
// Closing always commits what was edited; there is no cancel. The content
// object of the open dialog is kept here, so that one still being destroyed
// is never taken for the next.
Rectangle {
    id: dialogOverlay_

    // The window: its width sets the margins; its functions show the
    // overlay layers and take the focus back to the task map.
    property var window: null
    property real pixelScaleFactor: 1
    property string currentOverlay: ""
    property var currentContent: null
    // The value the open dialog was shown with: an unchanged one is not sent back.
    property string loadedOption_: ""
    // Wider than 480 units: the panels keep a margin of 32 units to the window's edges.
    readonly property bool wide_: 480 * pixelScaleFactor < (window ? window.width : 0)
    readonly property real sideMargin_: (wide_ ? 32 : 4) * pixelScaleFactor
    readonly property var sheetKinds_: ({
        "MOVE": {"title": qsTr("Move to Project"), "content": "Container/Inspectors/ProjectSelectionView"},
        "NEXTREVIEW": {"title": qsTr("Reminder"), "content": "Container/Inspectors/NextReviewSelectionView"},
        "BACKGROUND": {"title": qsTr("Choose Project Color"), "content": "Container/Inspectors/ColorSelectionView"}
    })
    readonly property var layerKinds_: ({
        "SKARNEL2LOGIN": "showSkarnel2Login",
        "HOWITWORKS": "showHowThisAppWorks",
        "ABOUT": "showAboutThisApp"
    })

    function showDialog(action, option) {
        dialogOverlayContentFrame_.visible = false
        fullscreenOverlayContentFrame_.visible = false
        visible = true
        var component = null
        if (sheetKinds_.hasOwnProperty(action)) {
            dialogOverlayContentFrame_.title = sheetKinds_[action].title
            component = Qt.createComponent(Qt.resolvedUrl("../" + sheetKinds_[action].content + ".qml"))
        } else if (action === "COMMENT") {
            fullscreenOverlayContentFrame_.title = qsTr("Task Note")
            component = Qt.createComponent(Qt.resolvedUrl("../Container/Inspectors/XAHTMLEditorView.qml"))
        } else if (layerKinds_.hasOwnProperty(action)) {
            visible = false
            window[layerKinds_[action]]()
            return
        } else {
            return
        }
        if (component.status === Component.Error) {
            log_.trace("Error: ", component.errorString())
            return
        }
        if (component.status !== Component.Ready)
            return
        var content = null
        if (action === "COMMENT") {
            content = component.createObject(fullscreenOverlayContentFrame_.contentArea)
            if (!content) {
                log_.trace("Error creating fullscreen dialogobject")
                visible = false
                return
            }
            fullscreenOverlayContentFrame_.visible = true
            // A note may belong to a protected task: its length, never its text.
            log_.trace("LOADING COMMENT QML: ", String(option).length, " characters")
            content._isLoading = true
            content.text = option
            content._isLoading = false
        } else {
            content = component.createObject(dialogOverlayContentFrame_.contentArea)
            if (!content) {
                log_.trace("Error creating dialogobject")
                visible = false
                return
            }
            dialogOverlayContentFrame_.visible = true
            if (action === "NEXTREVIEW") {
                log_.trace("LOADING NEXTREVIEW QML: ", option)
                content.loadsqldts(option)
            } else {
                content.setPixelScaleFactor(pixelScaleFactor)
            }
        }
        currentContent = content
        // What the editor holds after loading: the note as the editor shows it.
        loadedOption_ = action === "COMMENT" ? content.text : String(option)
        currentOverlay = action
    }

    // Sends the note or the reminder back only when the user changed it: a
    // look at a note, or a dialog closed by accident, stores nothing.
    function hideDialog() {
        log_.trace("HIDE DIALOG")
        visible = false
        var content = currentContent
        if (content) {
            if (currentOverlay === "COMMENT") {
                log_.trace("note of ", String(content.text).length, " characters")
                // The controller stores the note with its HTML mark.
                if (content.text !== loadedOption_)
                    QtHandler.dataChanged("", "", "comment", content.text)
            } else if (currentOverlay === "NEXTREVIEW") {
                log_.trace("CHANGED DATE:", content.modsqldts)
                if (content.modsqldts !== loadedOption_)
                    QtHandler.dateChanged("review_dt", content.modsqldts)
            }
            content.destroy()
        }
        currentContent = null
        currentOverlay = ""
        window.focusTaskMap_()
    }

    color: "#60000000"
    visible: false

    MouseArea {
        id: veil_

        anchors.fill: dialogOverlay_
        onClicked: dialogOverlay_.hideDialog()
        onWheel: {
            log_.trace("WHEEL")
            wheel.accepted = true
        }
    }

    ShellDialogFrame {
        id: dialogOverlayContentFrame_

        namePrefix: "dialogOverlay"
        anchors.bottom: dialogOverlay_.bottom
        anchors.left: dialogOverlay_.left
        anchors.right: dialogOverlay_.right
        anchors.leftMargin: dialogOverlay_.sideMargin_
        anchors.rightMargin: dialogOverlay_.sideMargin_
        height: 400 * dialogOverlay_.pixelScaleFactor
        pixelScaleFactor: dialogOverlay_.pixelScaleFactor
        onCloseClicked: dialogOverlay_.hideDialog()
    }

    ShellDialogFrame {
        id: fullscreenOverlayContentFrame_

        namePrefix: "fullscreenOverlay"
        anchors.fill: dialogOverlay_
        anchors.topMargin: 32 * dialogOverlay_.pixelScaleFactor
        anchors.leftMargin: dialogOverlay_.sideMargin_
        anchors.rightMargin: dialogOverlay_.sideMargin_
        anchors.bottomMargin: dialogOverlay_.wide_ ? 32 * dialogOverlay_.pixelScaleFactor : 0
        pixelScaleFactor: dialogOverlay_.pixelScaleFactor
        onCloseClicked: dialogOverlay_.hideDialog()
    }

    EditionLog {
        id: log_
    }
}
