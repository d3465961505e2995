import QtQml 2.12
import QtQuick 2.7
import QtQuick.Window 2.2
import QtQuick.Controls 1.4
import "FileBrowser"
import "MainSceneLogic.js" as Scene

// The main window as an application window at the saved window rectangle,
// shown at once: the generic scene's parts, with a window colour that
// follows the task view's title bar colour (the My Day panel's while that
// shows) and is handed to the main controller. The shading layer blocks the
// task view without dimming it.
ApplicationWindow {
    id: applicationWindow

    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property var applicationHandler
    property var messageDialogHandler
    property var messageInputHandler
    property var messageRatingInputHandler
    property bool inputMethodVisible: Qt.inputMethod.visible
    property bool startupPrepIsRunning: false
    property string platformName: XAGlobalsHandler.platformName
    property bool runsOnTinyScreen: Scene.runsOnTinyScreen(platformName, width, height, pixelScaleFactor)
    property color floatingActionButtonColor: startupPrepIsRunning ? "#5dc15d" : "#252525"
    property color floatingActionButtonPressedColor: startupPrepIsRunning ? "#3ea23e" : "#252525"
    property color floatingActionButtonLightColor: startupPrepIsRunning ? "#7ce07c" : "#252525"
    property int fontRenderType: Text.NativeRendering
    property color mydayBaseColor_: {
        switch (platformName) {
        case "ios": return "#151515"
        case "android": return "black"
        case "winrt": return "#f2f2f2"
        default: return "#f2111111"
        }
    }
    property color mydayTextColor_: platformName === "winrt" ? "#444444" : "white"
    // Follows the My Day colour until the first update sets it.
    property color windowTitleBarColor_: mydayBaseColor_
    property bool noteWindowShading_: false

    // The My Day panel's colour while it shows, else the task view's title
    // bar colour, for the window and for the main controller.
    function updateWindowTitleBar() {
        log_.write("function updateWindowTitleBar()")
        if (!applicationHandler)
            return
        if (mydayOverlay_.visible) {
            windowTitleBarColor_ = mydayBaseColor_
        } else {
            var container = applicationWindowLoader_.item
            if (!container)
                return
            log_.write("Load Ribbon Bar color for Window Title Bar with uiStyle " + container.uiStyle)
            windowTitleBarColor_ = container.windowTitleBarColor
        }
        log_.write("windowTitleBarColor_ RGBA " + windowTitleBarColor_.r + " " + windowTitleBarColor_.g + " "
                   + windowTitleBarColor_.b + " " + windowTitleBarColor_.a)
        applicationHandler.setWindowTitleBarColor(windowTitleBarColor_)
    }

    function loadMapExtContainer() {
        log_.write("main.qml loadMapExtContainer")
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
        log_.write("mainWindowsRT loadTemplatePicker()")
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
    visible: true
    flags: Qt.Window
    color: windowTitleBarColor_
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
        log_.write("mainWindowsRT onVisibleChanged " + visible)
        updateWindowTitleBar()
    }
    onInputMethodVisibleChanged: {
        log_.write("MAINWINDOWS.QML KEYBOARD ACTION " + inputMethodVisible)
        if (platformName === "winrt")
            log_.write("HEIGHT: " + Qt.inputMethod.keyboardRectangle.height)
    }
    Screen.onOrientationChanged: log_.write("MAIN.QML ORIENTATION CHANGED")
    // Placed by assignment: an application window's own size follows its
    // content's, and an assignment ends that binding where ours would not.
    Component.onCompleted: {
        x = savedWindow_.x
        y = savedWindow_.y
        width = savedWindow_.width
        height = savedWindow_.height
        log_.write("WINDOW FLAGS " + flags)
    }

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
            log_.write("main.qml applicationWindowLoader_ onLoaded")
            if (applicationHandler)
                applicationHandler.finalizeStartup()
        }
    }

    Connections {
        target: applicationWindowLoader_.item

        function onUpdateWindowTitleBarRequested() {
            updateWindowTitleBar()
        }
    }

    // Blocks the task view, without dimming it, while the note window or a
    // picker that asks for it is in front.
    MainSceneShade {
        id: inactiveUIOverlay_

        objectName: "inactiveUIOverlay_"
        anchors.fill: parent
        color: "transparent"
        visible: noteWindowShading_ || applicationFilePickerLoader_.shading || applicationTemplatePickerLoader_.shading
        traceText: "mainWindowsRT.qml inactiveUIOverlay_ responder chain blocker"
    }

    Loader {
        id: applicationCommentInspector_

        objectName: "applicationCommentInspector_"
        anchors.top: parent.top
        anchors.topMargin: 48 * pixelScaleFactor
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: 0.94 * parent.width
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

    // Each relay closes its dialog before it reports, and reports only to a
    // host that waits: one press is one answer.
    XADialogInplace {
        id: messageDialog_

        objectName: "messageDialog_"
        anchors.fill: parent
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

    XATextInputDialogInplace {
        id: textInputDialog_

        objectName: "textInputDialog_"
        anchors.fill: parent
        pixelScaleFactor: applicationWindow.pixelScaleFactor
        wideDisplaySize: false
        onRejected: {
            log_.write("REJECTED")
            close()
            if (messageInputHandler)
                messageInputHandler.inputCancelButtonClicked()
        }
        onAccepted: {
            log_.write("ACCEPTED")
            close()
            if (messageInputHandler)
                messageInputHandler.inputConfirmButtonClicked()
        }
        onHelp: {
            log_.write("HELP")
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
        baseColor: mydayBaseColor_
        textColor: mydayTextColor_
        showHideButton: !startupPrepIsRunning
        showLoadAnimation: startupPrepIsRunning
        visible: false
        onVisibleChanged: {
            log_.write("XAMyDayOverlay onVisibleChanged " + visible)
            updateWindowTitleBar()
        }
    }
}
