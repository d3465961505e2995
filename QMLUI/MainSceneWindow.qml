import QtQuick 2.7
import QtQuick.Window 2.2
import "FileBrowser"
import "MainSceneLogic.js" as Scene

// The root of every main window scene (main, mainWindows, mainWindowsRT,
// mainOSX): the window and the scene functions through which the main
// controller, the task view controller and the dialog host drive it, the
// task view container's loader, the shading layer, the note window and the
// file and template pickers made on demand. A scene adds its dialogs (one
// of the groups MainSceneDialogWindows and MainSceneInWindowDialogs, handed
// over as `dialogs`) and sets what it does in its own way.
Window {
    id: mainSceneWindow

    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property var applicationHandler
    property var messageDialogHandler
    property var messageInputHandler
    property var messageRatingInputHandler
    property string platformName: XAGlobalsHandler.platformName
    property bool runsOnTinyScreen: Scene.runsOnTinyScreen(platformName, width, height, pixelScaleFactor)
    property bool inputMethodVisible: Qt.inputMethod.visible
    property int fontRenderType: Text.NativeRendering
    // The scene's document name, at the head of its traces.
    property string traceName: ""
    // The message, text input and rating dialogs the scene functions fill,
    // open and read.
    property Item dialogs: null
    // The shading layer shades while the message dialog shows, too.
    property bool shadesBehindTheMessageDialog: false
    // The platform whose keyboard height the scene traces.
    property string keyboardPlatform: "ios"
    // The pickers' text render type.
    property int filePickerFontRenderType: Text.NativeRendering
    property int templatePickerFontRenderType: Text.NativeRendering
    // A template picker on a small screen stands on the window's foot.
    property bool templatePickerAtFoot: Scene.templatePickerAtFoot(platformName, runsOnTinyScreen)
    // A template file chosen is imported before the picker hides.
    property bool importsTemplateBeforeHiding: false
    readonly property alias containerLoader: applicationWindowLoader_
    readonly property alias shade: inactiveUIOverlay_
    readonly property alias noteWindowLoader: applicationCommentInspector_
    readonly property alias templatePickerLoader: applicationTemplatePickerLoader_
    // The note window is open; the pickers say for themselves.
    property bool noteWindowShading_: false

    function trace_(text) {
        log_.write(traceName + " " + text)
    }

    // Once the task view container has loaded and the start-up is finished:
    // on macOS the window turns transparent or white behind the task view.
    function taskViewLoaded() {
        if (platformName === "osx")
            color = __showAsVibrancy ? "transparent" : "white"
    }

    function loadMapExtContainer() {
        trace_("loadMapExtContainer")
        applicationWindowLoader_.source = "Map/MapExtContainer.qml"
    }

    function moved() {
        trace_("moved() to " + x + "," + y)
        if (QtHandler)
            QtHandler.closeAllPickers()
    }

    function resized() {
        trace_("resized() to " + width + "x" + height)
        if (QtHandler)
            QtHandler.closeAllPickers()
    }

    function loadCommentInspector() {
        trace_("loadCommentInspector()")
        noteWindowShading_ = true
        applicationCommentInspector_.setSource("AICommentInspector.qml", Scene.noteWindowProperties(pixelScaleFactor))
        applicationCommentInspector_.visible = true
    }

    function unloadCommentInspector() {
        trace_("unloadCommentInspector()")
        noteWindowShading_ = false
        applicationCommentInspector_.visible = false
        applicationCommentInspector_.source = ""
    }

    function loadFilePicker() {
        applicationFilePickerLoader_.load()
    }

    function unloadFilePicker() {
        applicationFilePickerLoader_.unload()
    }

    function loadTemplatePicker() {
        trace_("loadTemplatePicker()")
        applicationTemplatePickerLoader_.load()
    }

    function unloadTemplatePicker() {
        applicationTemplatePickerLoader_.unload()
    }

    function prepMessageDialog(windowTitle, text, informativeText, detailedText) {
        Scene.prepMessageDialog(dialogs.messageDialog, windowTitle, text, informativeText, detailedText)
    }

    function showMessageDialogWithButtons(helpButton, cancelButton, okButton) {
        trace_("showMessageDialogWithButtons")
        Scene.setButtonLabels(dialogs.messageDialog, helpButton, cancelButton, okButton)
        dialogs.messageDialog.open()
    }

    // A notice that is no longer so goes without an answer.
    function closeMessageDialog() {
        dialogs.messageDialog.close()
    }

    function prepInputDialog(windowTitle, text, informativeText, detailedText, value) {
        Scene.prepInputDialog(dialogs.textInputDialog, windowTitle, text, informativeText, detailedText, value)
    }

    function showInputDialogWithButtons(helpButton, cancelButton, okButton) {
        trace_("showInputDialogWithButtons")
        Scene.setButtonLabels(dialogs.textInputDialog, helpButton, cancelButton, okButton)
        dialogs.textInputDialog.open()
    }

    function inputGetLastValue() {
        return dialogs.textInputDialog.inputValue
    }

    function prepRatingInputDialog(windowTitle, text, informativeTextForLocalReview, informativeTextForAppStoreReview,
                                   replyText, detailedText, reviewText, initialRating) {
        Scene.prepRatingInputDialog(dialogs.ratingInputDialog, windowTitle, text, informativeTextForLocalReview,
                                    informativeTextForAppStoreReview, replyText, detailedText, reviewText,
                                    initialRating)
    }

    function showRatingInputDialogWithButtons(helpButton, cancelButton, okButton) {
        trace_("showRatingInputDialogWithButtons")
        Scene.setButtonLabels(dialogs.ratingInputDialog, helpButton, cancelButton, okButton)
        dialogs.ratingInputDialog.open()
    }

    function showRatingInputDialogWithDefaultButtons() {
        trace_("showRatingInputDialogWithDefaultButtons")
        dialogs.ratingInputDialog.open()
    }

    function ratingInputGetLastRatingValue() {
        return dialogs.ratingInputDialog.currentRating
    }

    function ratingInputGetLastReviewValue() {
        return dialogs.ratingInputDialog.reviewValue
    }

    function ratingInputGetLastReplyValue() {
        return dialogs.ratingInputDialog.replyValue
    }

    function ratingInputGetLastRateOnAppStoreValue() {
        return dialogs.ratingInputDialog.rateOnAppStore
    }

    objectName: "applicationWindow"
    visible: __showOnStartup
    flags: Qt.Window
    title: applicationHandler ? applicationHandler.windowTitle() : qsTr("Loading...")
    onXChanged: moved()
    onYChanged: moved()
    onWidthChanged: resized()
    onHeightChanged: resized()
    onClosing: {
        if (QtHandler)
            QtHandler.closingWindow()
    }
    onInputMethodVisibleChanged: {
        trace_("KEYBOARD ACTION " + inputMethodVisible)
        if (platformName === keyboardPlatform)
            trace_("HEIGHT: " + Qt.inputMethod.keyboardRectangle.height)
    }
    Screen.onOrientationChanged: trace_("ORIENTATION CHANGED")
    Component.onCompleted: trace_("Component.onCompleted WINDOW FLAGS " + flags)

    XASceneTrace {

        id: log_

    }

    MainSceneContainerLoader {
        id: applicationWindowLoader_

        objectName: "applicationWindowLoader_"
        anchors.fill: parent
        onFailed: {
            if (applicationHandler)
                applicationHandler.frontendLoadFailed(text)
        }
        onLoaded: {
            trace_("applicationWindowLoader_ onLoaded")
            if (!applicationHandler)
                return
            applicationHandler.finalizeStartup()
            mainSceneWindow.taskViewLoaded()
        }
    }

    // Shades while any of them is in front: the note window, a picker that
    // asks for it, and in some scenes the message dialog.
    MainSceneShade {
        id: inactiveUIOverlay_

        objectName: "inactiveUIOverlay_"
        anchors.fill: parent
        color: "#d0000000"
        visible: noteWindowShading_ || applicationFilePickerLoader_.shading || applicationTemplatePickerLoader_.shading
                 || (shadesBehindTheMessageDialog && dialogs !== null && dialogs.messageDialog.visible)
        traceText: traceName + " inactiveUIOverlay_ responder chain blocker"
    }

    Loader {
        id: applicationCommentInspector_

        objectName: "applicationCommentInspector_"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: 0.94 * parent.width
        height: parent.height
        visible: false
        onLoaded: trace_("applicationCommentInspector_ loaded")
    }

    MainScenePickerLoader {
        id: applicationFilePickerLoader_

        objectName: "applicationFilePickerLoader_"
        anchors.centerIn: parent
        width: 320 * pixelScaleFactor
        height: Scene.pickerHeight(mainSceneWindow.height, pixelScaleFactor)
        picker: applicationFilePickerComponent_
    }

    Component {
        id: applicationFilePickerComponent_

        FileBrowser {
            id: applicationFilePicker_

            objectName: "applicationFilePicker_"
            pixelScaleFactor: mainSceneWindow.pixelScaleFactor
            _globalFontRenderType: mainSceneWindow.filePickerFontRenderType
            onFileSelected: {
                if (operationMode === "ADDFILEPICKER")
                    QtMainWindowHandler._addAttachmentWithPathToItem(file, itemUID)
            }
            onSaveToFolderSelected: {
                if (operationMode === "SAVETOFOLDERPICKER")
                    QtMainWindowHandler._saveAttachmentsForSelectionWithPath(folder)
            }
            Component.onCompleted: trace_("FileBrowser CREATED.")
        }
    }

    MainScenePickerLoader {
        id: applicationTemplatePickerLoader_

        objectName: "applicationTemplatePickerLoader_"
        anchors.centerIn: templatePickerAtFoot ? undefined : parent
        anchors.bottom: templatePickerAtFoot ? parent.bottom : undefined
        anchors.horizontalCenter: templatePickerAtFoot ? parent.horizontalCenter : undefined
        width: Scene.templatePickerWidth(platformName, runsOnTinyScreen, mainSceneWindow.width, pixelScaleFactor)
        height: Scene.templatePickerHeight(platformName, mainSceneWindow.height, pixelScaleFactor)
        picker: applicationTemplatePickerComponent_
    }

    Component {
        id: applicationTemplatePickerComponent_

        TemplateBrowser {
            id: applicationTemplatePicker_

            objectName: "applicationTemplatePicker_"
            pixelScaleFactor: mainSceneWindow.pixelScaleFactor
            _globalFontRenderType: mainSceneWindow.templatePickerFontRenderType
            onCancel: hide()
            onCreateFromUDFTemplate: {
                trace_("onCreateFromUDFTemplate: " + file)
                if (importsTemplateBeforeHiding)
                    QtHandler.importProjectFromTemplateFileRequested(file)
                hide()
                if (!importsTemplateBeforeHiding)
                    QtHandler.importProjectFromTemplateFileRequested(file)
            }
            onCreateFromIncludedTemplate: {
                trace_("onCreateFromIncludedTemplate: " + templateName)
                hide()
                QtHandler.importProjectFromIncludedTemplateRequested(templateName)
            }
            Component.onCompleted: trace_("TemplateBrowser CREATED.")
        }
    }
}
