import QtQml 2.12
import QtQuick 2.7
import QtQuick.Window 2.2
import "FileBrowser"
import "imports/QtWinExtras" as Win

// The program's one top-level window: the task view container, the dimming
// overlay, the in-place note editor, the file and template pickers and the
// message, text input and rating dialogs through which native code asks the
// user.
Window {
    id: applicationWindow

    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property var applicationHandler
    property var messageDialogHandler
    property var messageInputHandler
    property var messageRatingInputHandler
    property bool runsOnTinyScreen: checkTinyScreen()
    property bool inputMethodVisible: Qt.inputMethod.visible
    property int fontRenderType: Text.NativeRendering
    // Traces wait for the scene's completion, when their category exists.
    property bool traceReady_: false

    function trace_(text) {
        if (traceReady_)
            console.debug(log_, text)
    }

    function checkTinyScreen() {
        trace_("CHECK FOR runsOnTinyScreen " + width + "x" + height + " with scaleFactor " + pixelScaleFactor)
        var platformName = XAGlobalsHandler.platformName
        if (platformName === "windows" || platformName === "osx")
            return false
        return width < 480 * pixelScaleFactor || height < 480 * pixelScaleFactor
    }

    function wideDisplaySize() {
        trace_("main.qml XADialog messageDialog_ pixelScaleFactor " + pixelScaleFactor + " width " + width)
        return width > 480 * pixelScaleFactor
    }

    // Pickers are 640 high, or 32 less than a lower window.
    function pickerHeight() {
        var preferred = 640 * pixelScaleFactor
        return preferred <= height ? preferred : height - 32 * pixelScaleFactor
    }

    function loadMapExtContainer() {
        applicationWindowLoader_.source = "Map/MapExtContainer.qml"
    }

    function loadCommentInspector() {
        inactiveUIOverlay_.visible = true
        // Shown in place from the start: the page then never offers the
        // window-only bottom bar here.
        applicationCommentInspector_.setSource("AICommentInspector.qml", { "displayInplace": true })
        applicationCommentInspector_.visible = true
    }

    function unloadCommentInspector() {
        inactiveUIOverlay_.visible = false
        applicationCommentInspector_.visible = false
        applicationCommentInspector_.source = ""
    }

    function moved() {
        trace_("QML ApplicationWindow moved()")
        if (QtHandler)
            QtHandler.closeAllPickers()
    }

    function resized() {
        trace_("QML ApplicationWindow resized() to " + width + "x" + height)
        if (QtHandler)
            QtHandler.closeAllPickers()
    }

    function loadFilePicker() {
        if (applicationFilePickerLoader_.status === Loader.Ready)
            return
        applicationFilePickerLoader_.sourceComponent = applicationFilePickerComponent_
        applicationFilePickerLoader_.visible = true
    }

    function unloadFilePicker() {
        applicationFilePickerLoader_.visible = false
        applicationFilePickerLoader_.sourceComponent = undefined
    }

    function loadTemplatePicker() {
        if (applicationTemplatePickerLoader_.status === Loader.Ready)
            return
        applicationTemplatePickerLoader_.sourceComponent = applicationTemplatePickerComponent_
        applicationTemplatePickerLoader_.visible = true
    }

    function unloadTemplatePicker() {
        applicationTemplatePickerLoader_.visible = false
        applicationTemplatePickerLoader_.sourceComponent = undefined
    }

    function prepMessageDialog(windowTitle, text, informativeText, detailedText) {
        messageDialog_.title = windowTitle
        messageDialog_.text = text
        messageDialog_.informativeText = informativeText
        messageDialog_.detailedText = detailedText
    }

    function showMessageDialogWithButtons(helpButton, cancelButton, okButton) {
        trace_("QML MAIN showMessageDialogWithButtons")
        messageDialog_.infoButtonLabel = helpButton
        messageDialog_.cancelButtonLabel = cancelButton
        messageDialog_.confirmButtonLabel = okButton
        messageDialog_.open()
    }

    function prepInputDialog(windowTitle, text, informativeText, detailedText, value) {
        textInputDialog_.title = windowTitle
        textInputDialog_.text = text
        textInputDialog_.informativeText = informativeText
        textInputDialog_.detailedText = detailedText
        textInputDialog_.inputValue = value
    }

    function showInputDialogWithButtons(helpButton, cancelButton, okButton) {
        trace_("QML MAIN showInputDialogWithButtons")
        textInputDialog_.infoButtonLabel = helpButton
        textInputDialog_.cancelButtonLabel = cancelButton
        textInputDialog_.confirmButtonLabel = okButton
        textInputDialog_.open()
    }

    function inputGetLastValue() {
        return textInputDialog_.inputValue
    }

    function prepRatingInputDialog(windowTitle, text, informativeTextForLocalReview, informativeTextForAppStoreReview,
                                   replyText, detailedText, reviewText, initialRating) {
        ratingInputDialog_.title = windowTitle
        ratingInputDialog_.text = text
        ratingInputDialog_.informativeTextForLocalReview = informativeTextForLocalReview
        ratingInputDialog_.informativeTextForAppStoreReview = informativeTextForAppStoreReview
        ratingInputDialog_.replyText = replyText
        ratingInputDialog_.replyValue = ""
        ratingInputDialog_.detailedText = detailedText
        ratingInputDialog_.reviewText = reviewText
        ratingInputDialog_.initialRating = initialRating
        ratingInputDialog_.resetRating()
    }

    function showRatingInputDialogWithButtons(helpButton, cancelButton, okButton) {
        trace_("QML MAIN showRatingInputDialogWithButtons")
        ratingInputDialog_.infoButtonLabel = helpButton
        ratingInputDialog_.cancelButtonLabel = cancelButton
        ratingInputDialog_.confirmButtonLabel = okButton
        ratingInputDialog_.open()
    }

    function showRatingInputDialogWithDefaultButtons() {
        trace_("QML MAIN showRatingInputDialogWithDefaultButtons")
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
    x: __x
    y: __y
    width: __width
    height: __height
    flags: Qt.Window
    color: dwm.compositionEnabled ? "transparent" : "#252525"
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
        trace_("MAINWINDOWS.QML KEYBOARD ACTION " + inputMethodVisible)
        if (XAGlobalsHandler.platformName === "ios")
            trace_("HEIGHT: " + Qt.inputMethod.keyboardRectangle.height)
    }
    Screen.onOrientationChanged: trace_("MAIN.QML ORIENTATION CHANGED")
    Component.onCompleted: {
        traceReady_ = true
        trace_("WINDOW FLAGS " + flags)
    }

    LoggingCategory {
        id: log_

        name: "quorvane.scenes"
        defaultLogLevel: LoggingCategory.Warning
    }

    Win.DwmFeatures {
        id: dwm

        topGlassMargin: -1
        leftGlassMargin: -1
        rightGlassMargin: -1
        bottomGlassMargin: -1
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
            if (XAGlobalsHandler.platformName === "osx")
                applicationWindow.color = __showAsVibrancy ? "transparent" : "white"
        }
    }

    Rectangle {
        id: inactiveUIOverlay_

        objectName: "inactiveUIOverlay_"
        anchors.fill: parent
        color: "#d0000000"
        visible: false

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            preventStealing: true
            propagateComposedEvents: false
            onPressed: {
                trace_("mainOSX.qml inactiveUIOverlay_ responder chain blocker")
                mouse.accepted = true
            }
            onClicked: {
                trace_("mainOSX.qml inactiveUIOverlay_ responder chain blocker")
                mouse.accepted = true
            }
            onWheel: wheel.accepted = true
        }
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
        onLoaded: {
            item.pixelScaleFactor = applicationWindow.pixelScaleFactor
            item.displayInplace = true
            item.windowTitle = qsTr("Notes")
        }
    }

    Loader {
        id: applicationFilePickerLoader_

        objectName: "applicationFilePickerLoader_"
        anchors.fill: parent
        visible: false
    }

    Component {
        id: applicationFilePickerComponent_

        Item {
            FileBrowser {
                id: applicationFilePicker_

                objectName: "applicationFilePicker_"
                anchors.centerIn: parent
                width: 320 * applicationWindow.pixelScaleFactor
                height: applicationWindow.pickerHeight()
                pixelScaleFactor: applicationWindow.pixelScaleFactor
                _globalFontRenderType: applicationWindow.fontRenderType
                onRequstBackgroundShadingChanged: inactiveUIOverlay_.visible = requstBackgroundShading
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
    }

    Loader {
        id: applicationTemplatePickerLoader_

        objectName: "applicationTemplatePickerLoader_"
        anchors.fill: parent
        visible: false
    }

    Component {
        id: applicationTemplatePickerComponent_

        Item {
            TemplateBrowser {
                id: applicationTemplatePicker_

                objectName: "applicationTemplatePicker_"
                anchors.centerIn: parent
                width: 320 * applicationWindow.pixelScaleFactor
                height: applicationWindow.pickerHeight()
                pixelScaleFactor: applicationWindow.pixelScaleFactor
                onRequstBackgroundShadingChanged: inactiveUIOverlay_.visible = requstBackgroundShading
                onCancel: hide()
                onCreateFromUDFTemplate: {
                    trace_("onCreateFromUDFTemplate: " + file)
                    hide()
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

    XADialog {
        id: messageDialog_

        objectName: "messageDialog_"
        pixelScaleFactor: applicationWindow.pixelScaleFactor
        wideDisplaySize: applicationWindow.wideDisplaySize()
    }

    XATextInputDialog {
        id: textInputDialog_

        objectName: "textInputDialog_"
        pixelScaleFactor: applicationWindow.pixelScaleFactor
        wideDisplaySize: applicationWindow.wideDisplaySize()
        // The dialog's accept handler emits confirmButtonClicked, so that one
        // signal carries every confirmation, reported once.
        onConfirmButtonClicked: {
            if (messageInputHandler)
                messageInputHandler.inputConfirmButtonClicked()
        }
        onRejected: {
            if (messageInputHandler)
                messageInputHandler.inputCancelButtonClicked()
        }
        // Closed before the answer: the answer may open the next question.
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
