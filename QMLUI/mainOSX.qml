import QtQml 2.12
import QtQuick 2.7
import QtQuick.Window 2.2
import "FileBrowser"
import "MainSceneLogic.js" as Scene

// The main window as on macOS: the generic scene's task view, shading
// layer, note window and pickers at the saved window rectangle, with a
// background colour by interface style, and the message, text input and
// rating dialogs in windows of their own.
Window {
    id: applicationWindow

    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property var applicationHandler
    property var messageDialogHandler
    property var messageInputHandler
    property var messageRatingInputHandler
    property string platformName: XAGlobalsHandler.platformName
    property bool runsOnTinyScreen: Scene.runsOnTinyScreen(platformName, width, height, pixelScaleFactor)
    property bool inputMethodVisible: Qt.inputMethod.visible
    property bool _q_mac_wantsVibrancy: false
    property int uiStyle: 0
    property int fontRenderType: Text.NativeRendering
    property bool noteWindowShading_: false

    function updateBackgroundColor() {
        if (_q_mac_wantsVibrancy)
            color = "transparent"
        else if (uiStyle === 0)
            color = "#f8f7f3f2"
        else if (uiStyle === 1)
            color = "#f84b4442"
        else
            color = "white"
    }

    function wideDisplaySize() {
        log_.write("mainOSX.qml dialog pixelScaleFactor " + pixelScaleFactor + " width " + width)
        return width > 480 * pixelScaleFactor
    }

    function loadMapExtContainer() {
        applicationWindowLoader_.source = "Map/MapExtContainer.qml"
    }

    function moved() {
        log_.write("QML ApplicationWindow moved()")
        if (QtHandler)
            QtHandler.closeAllPickers()
    }

    function resized() {
        log_.write("QML ApplicationWindow resized() to " + width + "x" + height)
        if (QtHandler)
            QtHandler.closeAllPickers()
    }

    function loadCommentInspector() {
        noteWindowShading_ = true
        applicationCommentInspector_.setSource("AICommentInspector.qml", Scene.noteWindowProperties(pixelScaleFactor))
        applicationCommentInspector_.visible = true
    }

    function unloadCommentInspector() {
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
        applicationTemplatePickerLoader_.load()
    }

    function unloadTemplatePicker() {
        applicationTemplatePickerLoader_.unload()
    }

    function prepMessageDialog(windowTitle, text, informativeText, detailedText) {
        Scene.prepMessageDialog(messageDialog_, windowTitle, text, informativeText, detailedText)
    }

    function showMessageDialogWithButtons(helpButton, cancelButton, okButton) {
        log_.write("QML MAIN showMessageDialogWithButtons")
        Scene.setButtonLabels(messageDialog_, helpButton, cancelButton, okButton)
        messageDialog_.open()
    }

    function prepInputDialog(windowTitle, text, informativeText, detailedText, value) {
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

    objectName: "applicationWindow"
    visible: __showOnStartup
    x: savedWindow_.x
    y: savedWindow_.y
    width: savedWindow_.width
    height: savedWindow_.height
    flags: Qt.Window
    color: "white"
    title: applicationHandler ? applicationHandler.windowTitle() : qsTr("Loading...")
    onUiStyleChanged: {
        log_.write("MAIN.QML uiStyle CHANGED")
        updateBackgroundColor()
    }
    onXChanged: moved()
    onYChanged: moved()
    onWidthChanged: resized()
    onHeightChanged: resized()
    onClosing: {
        if (QtHandler)
            QtHandler.closingWindow()
    }
    // On iOS the keyboard going away ends the task view's edit.
    onInputMethodVisibleChanged: {
        log_.write("MAINOSX.QML KEYBOARD ACTION " + inputMethodVisible)
        if (platformName !== "ios")
            return
        log_.write("HEIGHT: " + Qt.inputMethod.keyboardRectangle.height)
        if (!inputMethodVisible && applicationHandler) {
            log_.write("END EDIT")
            applicationHandler.endEdit(true)
        }
    }
    Screen.onOrientationChanged: log_.write("MAIN.QML ORIENTATION CHANGED")
    Component.onCompleted: log_.write("WINDOW FLAGS " + flags)

    XASceneTrace {

        id: log_

    }

    MainSceneSavedWindow {

        id: savedWindow_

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
            if (!applicationHandler)
                return
            applicationHandler.finalizeStartup()
            updateBackgroundColor()
        }
    }

    MainSceneShade {
        id: inactiveUIOverlay_

        objectName: "inactiveUIOverlay_"
        anchors.fill: parent
        color: "#d0000000"
        visible: noteWindowShading_ || applicationFilePickerLoader_.shading || applicationTemplatePickerLoader_.shading
        traceText: "mainOSX.qml inactiveUIOverlay_ responder chain blocker"
    }

    Loader {
        id: applicationCommentInspector_

        objectName: "applicationCommentInspector_"
        anchors.top: parent.top
        anchors.topMargin: 32 * pixelScaleFactor
        anchors.horizontalCenter: parent.horizontalCenter
        width: 0.9 * parent.width
        height: parent.height - 64 * pixelScaleFactor
        visible: false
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
            _globalFontRenderType: applicationWindow.fontRenderType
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

    // Never wider than the window, also on a small screen.
    MainScenePickerLoader {
        id: applicationTemplatePickerLoader_

        objectName: "applicationTemplatePickerLoader_"
        anchors.centerIn: parent
        width: Math.min((runsOnTinyScreen ? 320 : 480) * pixelScaleFactor, applicationWindow.width)
        height: Scene.pickerHeight(applicationWindow.height, pixelScaleFactor)
        picker: applicationTemplatePickerComponent_
    }

    Component {
        id: applicationTemplatePickerComponent_

        TemplateBrowser {
            id: applicationTemplatePicker_

            objectName: "applicationTemplatePicker_"
            pixelScaleFactor: applicationWindow.pixelScaleFactor
            _globalFontRenderType: applicationWindow.fontRenderType
            onCancel: hide()
            onCreateFromUDFTemplate: {
                log_.write("onCreateFromUDFTemplate: " + file)
                hide()
                QtHandler.importProjectFromTemplateFileRequested(file)
            }
            onCreateFromIncludedTemplate: {
                log_.write("onCreateFromIncludedTemplate: " + templateName)
                hide()
                QtHandler.importProjectFromIncludedTemplateRequested(templateName)
            }
            Component.onCompleted: log_.write("TemplateBrowser CREATED.")
        }
    }

    // The dialog window reports its buttons to messageDialogHandler itself.
    XADialog {
        id: messageDialog_

        objectName: "messageDialog_"
        pixelScaleFactor: applicationWindow.pixelScaleFactor
        wideDisplaySize: applicationWindow.wideDisplaySize()
        _globalFontRenderType: applicationWindow.fontRenderType
    }

    // Each confirmation ends in confirmButtonClicked, reported once.
    XATextInputDialog {
        id: textInputDialog_

        objectName: "textInputDialog_"
        pixelScaleFactor: applicationWindow.pixelScaleFactor
        wideDisplaySize: applicationWindow.wideDisplaySize()
        _globalFontRenderType: applicationWindow.fontRenderType
        onConfirmButtonClicked: {
            if (messageInputHandler)
                messageInputHandler.inputConfirmButtonClicked()
        }
        onRejected: {
            if (messageInputHandler)
                messageInputHandler.inputCancelButtonClicked()
        }
        onHelp: {
            textInputDialog_.close()
            if (messageInputHandler)
                messageInputHandler.inputInfoButtonClicked()
        }
    }

    XARatingInputDialog {
        id: ratingInputDialog_

        objectName: "ratingInputDialog_"
        pixelScaleFactor: applicationWindow.pixelScaleFactor
        wideDisplaySize: applicationWindow.wideDisplaySize()
        _globalFontRenderType: applicationWindow.fontRenderType
        onConfirmButtonClicked: {
            if (messageRatingInputHandler)
                messageRatingInputHandler.ratingInputConfirmButtonClicked()
        }
        onRejected: {
            if (messageRatingInputHandler)
                messageRatingInputHandler.ratingInputCancelButtonClicked()
        }
        onHelp: {
            ratingInputDialog_.close()
            if (messageRatingInputHandler)
                messageRatingInputHandler.ratingInputInfoButtonClicked()
        }
    }
}
