import QtQuick 2.7
import QtQuick.Window 2.2
import "FileBrowser"
import "MainSceneLogic.js" as Scene

// The main window as a plain top-level window, with the bindings of the
// touch systems: the task view container, the shading layer, the note
// window and the file and template pickers made on demand, and the message,
// text input and rating dialogs drawn inside the window, whose buttons the
// scene reports to the dialog host that waits for them. A hidden My Day
// panel lies over it all.
Window {
    id: applicationWindow

    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property var applicationHandler
    property var messageDialogHandler
    property var messageInputHandler
    property var messageRatingInputHandler
    property bool inputMethodVisible: Qt.inputMethod.visible
    property bool startupPrepIsRunning: false
    property string platformName: XAGlobalsHandler.platformName
    property int statusBarTopInset: platformName === "ios" ? 20 * pixelScaleFactor : 0
    property bool runsOnTinyScreen: Scene.runsOnTinyScreen(platformName, width, height, pixelScaleFactor)
    property color floatingActionButtonColor: startupPrepIsRunning ? "#5dc15d" : "#252525"
    property color floatingActionButtonPressedColor: startupPrepIsRunning ? "#3ea23e" : "#252525"
    property color floatingActionButtonLightColor: startupPrepIsRunning ? "#7ce07c" : "#252525"
    property int fontRenderType: Text.NativeRendering
    readonly property bool touchSystem_: platformName === "ios" || platformName === "android"
    // The note window is open; the pickers and the message dialog say for themselves.
    property bool noteWindowShading_: false

    function loadMapExtContainer() {
        log_.write("main.qml loadMapExtContainer")
        applicationWindowLoader_.source = "Map/MapExtContainer.qml"
    }

    function moved() {
        log_.write("QML ApplicationWindow moved() to " + x + "," + y)
        if (QtHandler)
            QtHandler.closeAllPickers()
    }

    function resized() {
        log_.write("QML ApplicationWindow resized() to " + width + "x" + height)
        if (QtHandler)
            QtHandler.closeAllPickers()
    }

    function loadCommentInspector() {
        log_.write("main.qml loadCommentInspector()")
        noteWindowShading_ = true
        applicationCommentInspector_.setSource("AICommentInspector.qml", Scene.noteWindowProperties(pixelScaleFactor))
        applicationCommentInspector_.visible = true
    }

    function unloadCommentInspector() {
        log_.write("main.qml unloadCommentInspector()")
        applicationCommentInspector_.visible = false
        noteWindowShading_ = false
        applicationCommentInspector_.source = ""
    }

    function loadFilePicker() {
        applicationFilePickerLoader_.load()
    }

    function unloadFilePicker() {
        applicationFilePickerLoader_.unload()
    }

    function loadTemplatePicker() {
        applicationTemplatePickerLoader_.load()
    }

    function unloadTemplatePicker() {
        applicationTemplatePickerLoader_.unload()
    }

    function prepMessageDialog(windowTitle, text, informativeText, detailedText) {
        Scene.prepMessageDialog(messageDialog_, windowTitle, text, informativeText, detailedText)
    }

    function showMessageDialogWithButtons(helpButton, cancelButton, okButton) {
        log_.write("QML MAIN showMessageDialogWithButtons XADialogInplace")
        Scene.setButtonLabels(messageDialog_, helpButton, cancelButton, okButton)
        messageDialog_.open()
    }

    function prepInputDialog(windowTitle, text, informativeText, detailedText, value) {
        log_.write("QML MAIN prepInputDialog " + windowTitle)
        Scene.prepInputDialog(textInputDialog_, windowTitle, text, informativeText, detailedText, value)
    }

    function showInputDialogWithButtons(helpButton, cancelButton, okButton) {
        log_.write("QML MAIN showInputDialogWithButtons")
        Scene.setButtonLabels(textInputDialog_, helpButton, cancelButton, okButton)
        textInputDialog_.open()
    }

    function inputGetLastValue() {
        return textInputDialog_.inputValue
    }

    function prepRatingInputDialog(windowTitle, text, informativeTextForLocalReview, informativeTextForAppStoreReview,
                                   replyText, detailedText, reviewText, initialRating) {
        Scene.prepRatingInputDialog(ratingInputDialog_, windowTitle, text, informativeTextForLocalReview,
                                    informativeTextForAppStoreReview, replyText, detailedText, reviewText,
                                    initialRating)
    }

    function showRatingInputDialogWithButtons(helpButton, cancelButton, okButton) {
        log_.write("QML MAIN showRatingInputDialogWithButtons")
        Scene.setButtonLabels(ratingInputDialog_, helpButton, cancelButton, okButton)
        ratingInputDialog_.open()
    }

    function showRatingInputDialogWithDefaultButtons() {
        log_.write("QML MAIN showRatingInputDialogWithDefaultButtons")
        ratingInputDialog_.open()
    }

    function ratingInputGetLastRatingValue() {
        return ratingInputDialog_.currentRating
    }

    function ratingInputGetLastReviewValue() {
        return ratingInputDialog_.reviewValue
    }

    function ratingInputGetLastReplyValue() {
        return ratingInputDialog_.replyValue
    }

    function ratingInputGetLastRateOnAppStoreValue() {
        return ratingInputDialog_.rateOnAppStore
    }

    function showInputMethod() {
        log_.write("MAIN.QML showInputMethod()")
        Qt.inputMethod.show()
    }

    function hideInputMethod() {
        log_.write("MAIN.QML hideInputMethod()")
        Qt.inputMethod.hide()
    }

    objectName: "applicationWindow"
    visible: __showOnStartup
    flags: touchSystem_ ? Qt.Window | Qt.MaximizeUsingFullscreenGeometryHint : Qt.Window
    color: touchSystem_ ? "black" : floatingActionButtonColor
    title: applicationHandler ? applicationHandler.windowTitle() : qsTr("Loading...")
    onXChanged: moved()
    onYChanged: moved()
    onWidthChanged: resized()
    onHeightChanged: resized()
    onClosing: {
        if (QtHandler)
            QtHandler.closingWindow()
    }
    onVisibleChanged: {
        log_.write("main.qml onVisibleChanged")
        if (visible && platformName === "ios")
            showFullScreen()
    }
    onInputMethodVisibleChanged: {
        log_.write("MAIN.QML KEYBOARD ACTION " + inputMethodVisible)
        if (platformName === "ios")
            log_.write("HEIGHT: " + Qt.inputMethod.keyboardRectangle.height)
    }
    Screen.onOrientationChanged: log_.write("MAIN.QML ORIENTATION CHANGED")
    Component.onCompleted: log_.write("main.qml Component.onCompleted WINDOW FLAGS " + flags)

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
            log_.write("main.qml applicationWindowLoader_ onLoaded")
            if (!applicationHandler)
                return
            applicationHandler.finalizeStartup()
            if (platformName === "osx")
                applicationWindow.color = __showAsVibrancy ? "transparent" : "white"
        }
    }

    // Shades while any of them is in front: the note window, a picker that
    // asks for it, the message dialog.
    MainSceneShade {
        id: inactiveUIOverlay_

        objectName: "inactiveUIOverlay_"
        anchors.fill: parent
        color: "#42000000"
        visible: noteWindowShading_ || applicationFilePickerLoader_.shading || applicationTemplatePickerLoader_.shading
                 || messageDialog_.visible
        traceText: "main.qml inactiveUIOverlay_ responder chain blocker"
    }

    Loader {
        id: applicationCommentInspector_

        objectName: "applicationCommentInspector_"
        anchors.top: parent.top
        anchors.topMargin: statusBarTopInset
        anchors.horizontalCenter: parent.horizontalCenter
        width: 0.94 * parent.width
        height: parent.height
        visible: false
        onLoaded: log_.write("applicationCommentInspector_ loaded")
    }

    MainScenePickerLoader {
        id: applicationFilePickerLoader_

        objectName: "applicationFilePickerLoader_"
        anchors.centerIn: parent
        width: 320 * pixelScaleFactor
        height: Scene.pickerHeight(applicationWindow.height, pixelScaleFactor)
        picker: applicationFilePickerComponent_
    }

    Component {
        id: applicationFilePickerComponent_

        FileBrowser {
            id: applicationFilePicker_

            objectName: "applicationFilePicker_"
            pixelScaleFactor: applicationWindow.pixelScaleFactor
            onFileSelected: {
                if (operationMode === "ADDFILEPICKER")
                    QtMainWindowHandler._addAttachmentWithPathToItem(file, itemUID)
            }
            onSaveToFolderSelected: {
                if (operationMode === "SAVETOFOLDERPICKER")
                    QtMainWindowHandler._saveAttachmentsForSelectionWithPath(folder)
            }
            Component.onCompleted: log_.write("FileBrowser CREATED.")
        }
    }

    MainScenePickerLoader {
        id: applicationTemplatePickerLoader_

        readonly property bool atFoot_: Scene.templatePickerAtFoot(platformName, runsOnTinyScreen)

        objectName: "applicationTemplatePickerLoader_"
        anchors.centerIn: atFoot_ ? undefined : parent
        anchors.bottom: atFoot_ ? parent.bottom : undefined
        anchors.horizontalCenter: atFoot_ ? parent.horizontalCenter : undefined
        width: Scene.templatePickerWidth(platformName, runsOnTinyScreen, applicationWindow.width, pixelScaleFactor)
        height: Scene.templatePickerHeight(platformName, applicationWindow.height, pixelScaleFactor)
        picker: applicationTemplatePickerComponent_
    }

    Component {
        id: applicationTemplatePickerComponent_

        TemplateBrowser {
            id: applicationTemplatePicker_

            objectName: "applicationTemplatePicker_"
            pixelScaleFactor: applicationWindow.pixelScaleFactor
            onCancel: hide()
            onCreateFromUDFTemplate: {
                log_.write("onCreateFromUDFTemplate: " + file)
                QtHandler.importProjectFromTemplateFileRequested(file)
                hide()
            }
            onCreateFromIncludedTemplate: {
                log_.write("onCreateFromIncludedTemplate: " + templateName)
                hide()
                QtHandler.importProjectFromIncludedTemplateRequested(templateName)
            }
            Component.onCompleted: log_.write("TemplateBrowser CREATED.")
        }
    }

    // Each relay closes its dialog before it reports, and reports only to a
    // host that waits: one press is one answer.
    XATextInputDialogInplace {
        id: textInputDialog_

        objectName: "textInputDialog_"
        anchors.fill: parent
        pixelScaleFactor: applicationWindow.pixelScaleFactor
        wideDisplaySize: false
        onRejected: {
            close()
            if (messageInputHandler)
                messageInputHandler.inputCancelButtonClicked()
        }
        onAccepted: {
            close()
            if (messageInputHandler)
                messageInputHandler.inputConfirmButtonClicked()
        }
        onHelp: {
            close()
            if (messageInputHandler)
                messageInputHandler.inputInfoButtonClicked()
        }
    }

    // Its accepted is followed by confirmButtonClicked; one of them reports.
    XARatingInputDialogInplace {
        id: ratingInputDialog_

        objectName: "ratingInputDialog_"
        anchors.fill: parent
        pixelScaleFactor: applicationWindow.pixelScaleFactor
        wideDisplaySize: false
        onRejected: {
            log_.write("CANCEL")
            close()
            if (messageRatingInputHandler)
                messageRatingInputHandler.ratingInputCancelButtonClicked()
            else
                log_.write("NO messageRatingInputHandler - ABORTING")
        }
        onAccepted: {
            log_.write("RATE ME onAccepted")
            close()
            if (messageRatingInputHandler)
                messageRatingInputHandler.ratingInputConfirmButtonClicked()
            else
                log_.write("NO messageRatingInputHandler - ABORTING")
        }
        onHelp: {
            close()
            if (messageRatingInputHandler)
                messageRatingInputHandler.ratingInputInfoButtonClicked()
        }
    }

    XAMyDayOverlay {
        id: mydayOverlay_

        objectName: "mydayOverlay_"
        anchors.fill: parent
        pixelScaleFactor: applicationWindow.pixelScaleFactor
        baseColor: platformName === "ios" ? "#151515" : (platformName === "android" ? "black" : "#f2111111")
        showHideButton: !startupPrepIsRunning
        showLoadAnimation: startupPrepIsRunning
        visible: false
    }

    XADialogInplace {
        id: messageDialog_

        objectName: "messageDialog_"
        anchors.fill: parent
        z: 2000
        pixelScaleFactor: applicationWindow.pixelScaleFactor
        wideDisplaySize: false
        onRejected: {
            close()
            if (messageDialogHandler)
                messageDialogHandler.dialogCancelButtonClicked()
        }
        onAccepted: {
            close()
            if (messageDialogHandler)
                messageDialogHandler.dialogConfirmButtonClicked()
        }
        onHelp: {
            close()
            if (messageDialogHandler)
                messageDialogHandler.dialogInfoButtonClicked()
        }
    }
}
