import QtQuick 2.7
import QtQuick.Controls 1.4
import "../imports/XAComponents"
import "Platform.js" as Platform

// The rich-text note editor: the notes ribbon over a rich-text area, a grey
// placeholder for an empty note, a small frame for inserting a link and the
// two font pickers. Every formatting command goes to QtCommentHandler with
// the area's document and selection; the ribbon then shows the formats at
// the selection again.
Rectangle {
    id: xaHTMLEditorRectangle

    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property alias text: textArea.text
    readonly property alias length: textArea.length
    property alias placeholder: placeholder.text
    property bool toolbarVisible: true
    property bool ribbonBarVisible: true
    property bool isEditable: true
    // A note of a read-only item can be read and selected, never changed.
    property bool readOnly: false
    property bool showBorderFrame: false
    property color linecolor: "#e6e6e6"
    property bool optimizeForTouch: Platform.isTouch(platformName_)
    property int fontRenderType: XAGlobalsHandler.uiFeatureRenderStyle()
    property font placeHolderFont: XAGlobalsHandler.lightFont(13 * pixelScaleFactor)
    property string quickTitleFontFamily: "Open Sans"
    property int quickTitleFontSizePoints: 16
    property bool quickTitleFontBold: true
    property string quickHeadingFontFamily: "Open Sans"
    property int quickHeadingFontSizePoints: 14
    property bool quickHeadingFontBold: true
    property string quickBodyFontFamily: "Open Sans"
    property int quickBodyFontSizePoints: 13
    property bool quickBodyFontBold: false
    property int buttonBarStyle: Platform.isIos(platformName_) ? 1
                                 : Platform.isAndroid(platformName_) ? 2
                                 : Platform.isMac(platformName_) ? 4
                                 : Platform.isWinRT(platformName_) ? 5 : 3
    property int titleFontSize: [17, 13, 11, 13, 15][buttonBarStyle - 1] * pixelScaleFactor
    property int buttonFontSize: [17, 13, 11, 13, 13][buttonBarStyle - 1] * pixelScaleFactor
    property font dialogTitleFont: fontSource_.lightFont(titleFontSize)
    property font dialogButtonFont: fontSource_.lightFont(buttonFontSize)
    property bool _isLoading: false

    property string platformName_: XAGlobalsHandler.platformName
    readonly property QtObject fontSource_: QtHandler ? QtHandler : XAGlobalsHandler
    property bool hasCommentHandler_: typeof QtCommentHandler !== "undefined" && QtCommentHandler !== null

    signal editorTextChanged()
    // Declared for the note input, which listens to it; never emitted here.
    signal editorDeactivated()

    function activateFocus() {
        log_.trace("xaHTMLEditorRectangle activateFocus")
        textArea.focus = true
        textArea.forceActiveFocus()
    }

    function setupInputForEmptyComment() {
        log_.trace("xaHTMLEditorRectangle setupInputForEmptyComment")
        QtCommentHandler.formatSetDefaultFont(textArea.textDocument, quickBodyFontFamily, quickBodyFontSizePoints,
                                              quickBodyFontBold)
    }

    // The size comes as a picker entry's text; "Default" is no number and
    // goes to the handler as 0.
    function setFontSize(size) {
        log_.trace("setFontSize " + size)
        var points = parseInt(size, 10)
        QtCommentHandler.formatSetFontSize(textArea.textDocument, isNaN(points) ? 0 : points,
                                           textArea.selectionStart, textArea.selectionEnd)
    }

    function setFontFamily(family) {
        log_.trace("setFontFamily " + family)
        QtCommentHandler.formatSetFontFamily(textArea.textDocument, family, textArea.selectionStart,
                                             textArea.selectionEnd)
    }

    function applyQuickStyle_(family, points, bold) {
        var document = textArea.textDocument
        QtCommentHandler.formatClearFormat(document, textArea.selectionStart, textArea.selectionEnd, true)
        QtCommentHandler.formatSetFontFamily(document, family, textArea.selectionStart, textArea.selectionEnd, true)
        QtCommentHandler.formatSetFontSize(document, points, textArea.selectionStart, textArea.selectionEnd, true)
        QtCommentHandler.formatSetBold(document, textArea.selectionStart, textArea.selectionEnd, bold, true)
    }

    function setQuickTitle() {
        log_.trace("xaHTMLEditorRectangle setQuickTitle")
        applyQuickStyle_(quickTitleFontFamily, quickTitleFontSizePoints, quickTitleFontBold)
    }

    function setQuickHeading() {
        log_.trace("xaHTMLEditorRectangle setQuickHeading")
        applyQuickStyle_(quickHeadingFontFamily, quickHeadingFontSizePoints, quickHeadingFontBold)
    }

    function setQuickBody() {
        log_.trace("xaHTMLEditorRectangle setQuickBody")
        applyQuickStyle_(quickBodyFontFamily, quickBodyFontSizePoints, quickBodyFontBold)
    }

    // Compared by value, so that the size text "16" equals the number 16.
    function isQuickStyle_(family, points, bold) {
        return ribbonBarForNotes.selectionFontFamily == family && ribbonBarForNotes.selectionFontSize == points
               && ribbonBarForNotes.selectionIsBold == bold
    }

    function updateRibbonUIForSelection() {
        log_.trace("updateRibbonUIForSelection")
        if (!ribbonBarVisible)
            return
        var document = textArea.textDocument
        var start = textArea.selectionStart
        var end = textArea.selectionEnd
        var ribbon = ribbonBarForNotes
        ribbon.selectionFontFamily = QtCommentHandler.formatFontFamily(document, start, end)
        ribbon.selectionFontSize = QtCommentHandler.formatFontSize(document, start, end)
        ribbon.textIsSelected = start !== end
        ribbon.selectionIsBold = QtCommentHandler.formatIsBold(document, start, end)
        ribbon.selectionIsItalic = QtCommentHandler.formatIsItalic(document, start, end)
        ribbon.selectionIsUnderlined = QtCommentHandler.formatIsUnderlined(document, start, end)
        ribbon.selectionIsBulletedList = QtCommentHandler.formatIsBulletList(document, start, end)
        ribbon.selectionIsNumberedList = QtCommentHandler.formatIsNumberedList(document, start, end)
        var alignment = QtCommentHandler.formatAlignment(document, start, end)
        ribbon.selectionIsAlignedLeft = (alignment & Text.AlignLeft) !== 0
        ribbon.selectionIsAlignedCenter = (alignment & Text.AlignHCenter) !== 0
        ribbon.selectionIsAlignedRight = (alignment & Text.AlignRight) !== 0
        log_.trace("QUICK FORMAT", ribbon.selectionFontFamily, ribbon.selectionFontSize, ribbon.selectionIsBold)
        ribbon.selectionIsQuickTitle = isQuickStyle_(quickTitleFontFamily, quickTitleFontSizePoints,
                                                     quickTitleFontBold)
        ribbon.selectionIsQuickHeading = isQuickStyle_(quickHeadingFontFamily, quickHeadingFontSizePoints,
                                                       quickHeadingFontBold)
        ribbon.selectionIsQuickBody = isQuickStyle_(quickBodyFontFamily, quickBodyFontSizePoints, quickBodyFontBold)
        if (ribbon.selectionIsQuickTitle)
            log_.trace("QUICK FORMAT ribbonBarForNotes.selectionIsQuickTitle")
        if (ribbon.selectionIsQuickHeading)
            log_.trace("QUICK FORMAT ribbonBarForNotes.selectionIsQuickHeading")
        if (ribbon.selectionIsQuickBody)
            log_.trace("QUICK FORMAT ribbonBarForNotes.selectionIsQuickBody")
    }

    // Every paste goes through the handler, which bounds what comes in.
    function paste() {
        QtCommentHandler.paste(textArea.textDocument, textArea.selectionStart, textArea.selectionEnd)
    }

    function linkActionShowInput() {
        linkActionInputFrame.visible = true
        linkActionInputField.forceActiveFocus()
    }

    function createLinkFromDialog() {
        linkActionInputFrame.visible = false
        QtCommentHandler.formatInsertLink(textArea.textDocument, textArea.selectionStart, textArea.selectionEnd,
                                          linkActionInputField.text)
    }

    anchors.fill: parent
    color: "transparent"

    MapExtContainerLog {
        id: log_
    }

    RibbonBarForNotes {
        id: ribbonBarForNotes

        objectName: "ribbonBarForNotes"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: -3
        anchors.rightMargin: -3
        height: implicitHeight
        pixelScaleFactor: xaHTMLEditorRectangle.pixelScaleFactor
        optimizeForTouch: xaHTMLEditorRectangle.optimizeForTouch
        visible: xaHTMLEditorRectangle.ribbonBarVisible

        onBold: QtCommentHandler.formatSetBold(textArea.textDocument, textArea.selectionStart, textArea.selectionEnd,
                                               !selectionIsBold)
        onItalic: QtCommentHandler.formatSetItalic(textArea.textDocument, textArea.selectionStart,
                                                   textArea.selectionEnd, !selectionIsItalic)
        onUnderlined: QtCommentHandler.formatSetUnderlined(textArea.textDocument, textArea.selectionStart,
                                                           textArea.selectionEnd, !selectionIsUnderlined)
        onQuickFormatTitle: xaHTMLEditorRectangle.setQuickTitle()
        onQuickFormatHeading: xaHTMLEditorRectangle.setQuickHeading()
        onQuickFormatBody: xaHTMLEditorRectangle.setQuickBody()
        onQuickFormatBulletedList: QtCommentHandler.formatSetBulletList(textArea.textDocument, textArea.selectionStart,
                                                                        textArea.selectionEnd, !selectionIsBulletedList)
        onQuickFormatNumberedList: QtCommentHandler.formatSetNumberedList(textArea.textDocument,
                                                                          textArea.selectionStart,
                                                                          textArea.selectionEnd,
                                                                          !selectionIsNumberedList)
        onAlignLeft: QtCommentHandler.formatSetAlignment(textArea.textDocument, textArea.selectionStart,
                                                         textArea.selectionEnd, Text.AlignLeft)
        onAlignCenter: QtCommentHandler.formatSetAlignment(textArea.textDocument, textArea.selectionStart,
                                                           textArea.selectionEnd, Text.AlignHCenter)
        onAlignRight: QtCommentHandler.formatSetAlignment(textArea.textDocument, textArea.selectionStart,
                                                          textArea.selectionEnd, Text.AlignRight)
        onOutdent: QtCommentHandler.formatOutdent(textArea.textDocument, textArea.selectionStart,
                                                  textArea.selectionEnd)
        onIndent: QtCommentHandler.formatIndent(textArea.textDocument, textArea.selectionStart, textArea.selectionEnd)
        onInsertDateAndTime: QtCommentHandler.formatInsertDate(textArea.textDocument, textArea.selectionStart,
                                                               textArea.selectionEnd)
        onInsertURL: xaHTMLEditorRectangle.linkActionShowInput()
        onPaste: xaHTMLEditorRectangle.paste()
        onCut: textArea.cut()
        onCopy: textArea.copy()
        onDeselectAll: textArea.deselect()
        onSelectAll: textArea.selectAll()
        onShowFontFamilyPicker: fontFamilyPicker.visible = true
        onShowFontSizePicker: fontSizePicker.visible = true
        onSaveAndClose: QtWindowHandler.hideCommentInspector()
    }

    Rectangle {
        id: borderFrame

        anchors.top: xaHTMLEditorRectangle.ribbonBarVisible ? ribbonBarForNotes.bottom : parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        color: "transparent"
        border.width: xaHTMLEditorRectangle.showBorderFrame ? 1 * xaHTMLEditorRectangle.pixelScaleFactor : 0
        border.color: textArea.activeFocus ? "lightsteelblue" : "transparent"

        TextArea {
            id: textArea

            objectName: "textArea"
            anchors.fill: parent
            frameVisible: false
            backgroundVisible: false
            textFormat: TextEdit.RichText
            enabled: xaHTMLEditorRectangle.isEditable
            readOnly: xaHTMLEditorRectangle.readOnly
            focus: visible
            menu: editMenu_

            Component.onCompleted: {
                forceActiveFocus()
                if (xaHTMLEditorRectangle.hasCommentHandler_) {
                    QtCommentHandler.guardPastes(textDocument)
                    QtCommentHandler.drawOnlyWhatShows(textDocument, viewport)
                }
            }
            onTextChanged: {
                log_.trace("HTMLEditorItem onTextChanged")
                if (!xaHTMLEditorRectangle._isLoading)
                    xaHTMLEditorRectangle.editorTextChanged()
            }
            onSelectedTextChanged: xaHTMLEditorRectangle.updateRibbonUIForSelection()
            // Without a selection both its ends stand at the cursor: the
            // ribbon reads the formats once a move, not once an end.
            onCursorPositionChanged: {
                if (selectedText === "")
                    xaHTMLEditorRectangle.updateRibbonUIForSelection()
            }
            onLinkActivated: QtCommentHandler.linkClicked(link)
        }

        TextEditMenuArea {
            field: textArea
        }

        Text {
            id: placeholder

            objectName: "placeholder"
            anchors.fill: textArea
            anchors.leftMargin: 3
            anchors.topMargin: 4
            visible: textArea.length === 0
            font: xaHTMLEditorRectangle.placeHolderFont
            color: "#aaaaaa"
            renderType: xaHTMLEditorRectangle.fontRenderType
        }

        // The note is not drawn while a long paste comes in; typing goes on.
        Text {
            id: pastingNotice

            objectName: "pastingNotice"
            anchors.fill: textArea
            anchors.leftMargin: 3
            anchors.topMargin: 4
            visible: xaHTMLEditorRectangle.hasCommentHandler_ && QtCommentHandler.pasting
            text: qsTr("Pasting…")
            font: xaHTMLEditorRectangle.placeHolderFont
            color: "#aaaaaa"
            renderType: xaHTMLEditorRectangle.fontRenderType
        }
    }

    // The text area's own menu, with the paste of the ribbon.
    Component {
        id: editMenu_

        Menu {
            MenuItem {
                text: qsTr("&Undo")
                enabled: textArea.canUndo
                onTriggered: textArea.undo()
            }

            MenuItem {
                text: qsTr("&Redo")
                enabled: textArea.canRedo
                onTriggered: textArea.redo()
            }

            MenuSeparator {
            }

            MenuItem {
                text: qsTr("Cu&t")
                enabled: !textArea.readOnly && textArea.selectionStart !== textArea.selectionEnd
                onTriggered: textArea.cut()
            }

            MenuItem {
                text: qsTr("&Copy")
                enabled: textArea.selectionStart !== textArea.selectionEnd
                onTriggered: textArea.copy()
            }

            MenuItem {
                text: qsTr("&Paste")
                enabled: !textArea.readOnly && textArea.canPaste
                onTriggered: xaHTMLEditorRectangle.paste()
            }

            MenuItem {
                text: qsTr("Delete")
                enabled: !textArea.readOnly && textArea.selectionStart !== textArea.selectionEnd
                onTriggered: textArea.remove(textArea.selectionStart, textArea.selectionEnd)
            }

            MenuItem {
                text: qsTr("Clear")
                enabled: !textArea.readOnly && textArea.length > 0
                onTriggered: textArea.remove(0, textArea.length)
            }

            MenuSeparator {
            }

            MenuItem {
                text: qsTr("Select All")
                enabled: !(textArea.selectionStart === 0 && textArea.selectionEnd === textArea.length)
                onTriggered: textArea.selectAll()
            }
        }
    }

    Rectangle {
        id: linkActionInputFrame

        objectName: "linkActionInputFrame"
        x: ribbonBarForNotes.x + ribbonBarForNotes.ribbonInsertURLInset
        y: ribbonBarForNotes.y + ribbonBarForNotes.height
        width: 220 * xaHTMLEditorRectangle.pixelScaleFactor
        height: 106 * xaHTMLEditorRectangle.pixelScaleFactor
        color: xaHTMLEditorRectangle.linecolor
        visible: false

        Rectangle {
            anchors.fill: parent
            anchors.leftMargin: 12 * xaHTMLEditorRectangle.pixelScaleFactor
            anchors.rightMargin: 12 * xaHTMLEditorRectangle.pixelScaleFactor
            anchors.topMargin: 8 * xaHTMLEditorRectangle.pixelScaleFactor
            anchors.bottomMargin: 8 * xaHTMLEditorRectangle.pixelScaleFactor
            color: "transparent"

            Text {
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                height: 22 * xaHTMLEditorRectangle.pixelScaleFactor
                text: qsTr("Link")
                font: xaHTMLEditorRectangle.dialogTitleFont
                renderType: xaHTMLEditorRectangle.fontRenderType
            }

            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                y: 20 * xaHTMLEditorRectangle.pixelScaleFactor
                height: 32 * xaHTMLEditorRectangle.pixelScaleFactor
                color: "white"
                border.width: 1
                border.color: "#4d9adf"

                TextInput {
                    id: linkActionInputField

                    objectName: "linkActionInputField"
                    anchors.fill: parent
                    anchors.margins: 2 * xaHTMLEditorRectangle.pixelScaleFactor
                    selectionColor: "#4d9adf"
                    selectByMouse: true
                    mouseSelectionMode: TextInput.SelectCharacters
                    verticalAlignment: TextInput.AlignVCenter
                    clip: true
                    text: "http://"
                    renderType: xaHTMLEditorRectangle.fontRenderType
                    onAccepted: xaHTMLEditorRectangle.createLinkFromDialog()
                }
            }

            XADialogButton {
                id: confirmButton

                objectName: "confirmButton"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                width: 74 * xaHTMLEditorRectangle.pixelScaleFactor
                height: 28 * xaHTMLEditorRectangle.pixelScaleFactor
                useImplicitWidth: false
                text: qsTr("Create Link")
                isDefault: true
                wideDisplaySize: false
                pixelScaleFactor: xaHTMLEditorRectangle.pixelScaleFactor
                buttonFont: xaHTMLEditorRectangle.dialogButtonFont
                onClicked: xaHTMLEditorRectangle.createLinkFromDialog()
            }

            XADialogButton {
                id: cancelButton

                objectName: "cancelButton"
                anchors.right: confirmButton.left
                anchors.rightMargin: 12 * xaHTMLEditorRectangle.pixelScaleFactor
                anchors.bottom: parent.bottom
                width: 74 * xaHTMLEditorRectangle.pixelScaleFactor
                height: 28 * xaHTMLEditorRectangle.pixelScaleFactor
                useImplicitWidth: false
                text: qsTr("Cancel")
                wideDisplaySize: false
                pixelScaleFactor: xaHTMLEditorRectangle.pixelScaleFactor
                buttonFont: xaHTMLEditorRectangle.dialogButtonFont
                onClicked: {
                    linkActionInputFrame.visible = false
                    linkActionInputField.text = ""
                }
            }
        }
    }

    Rectangle {
        id: pickerBackgroundOverlay

        objectName: "pickerBackgroundOverlay"
        anchors.fill: parent
        anchors.leftMargin: -3
        anchors.rightMargin: -3
        color: "#0a000000"
        visible: fontFamilyPicker.visible || fontSizePicker.visible

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            preventStealing: true
            propagateComposedEvents: false
            onPressed: {
                fontFamilyPicker.visible = false
                fontSizePicker.visible = false
            }
        }
    }

    PickerFontFamily {
        id: fontFamilyPicker

        objectName: "fontFamilyPicker"
        x: ribbonBarForNotes.ribbonFontFamilyInset
        y: ribbonBarForNotes.y + ribbonBarForNotes.height
        width: Math.max(160 * xaHTMLEditorRectangle.pixelScaleFactor, ribbonBarForNotes.ribbonFontFamilyWidth)
        height: 160 * xaHTMLEditorRectangle.pixelScaleFactor
        pointToX: ribbonBarForNotes.ribbonFontFamilyInset + Math.round(ribbonBarForNotes.ribbonFontFamilyWidth / 2)
        pointToY: y
        pixelScaleFactor: xaHTMLEditorRectangle.pixelScaleFactor
        model: xaHTMLEditorRectangle.hasCommentHandler_ ? QtCommentHandler.getFontFamilyList() : 0
        visible: false

        onFontFamilySelectionChanged: {
            visible = false
            xaHTMLEditorRectangle.setFontFamily(fontFamily)
            resetSelection()
        }
    }

    PickerFontSize {
        id: fontSizePicker

        objectName: "fontSizePicker"
        x: ribbonBarForNotes.ribbonFontSizeInset
        y: ribbonBarForNotes.y + ribbonBarForNotes.height
        width: ribbonBarForNotes.ribbonFontSizeWidth
        height: 160 * xaHTMLEditorRectangle.pixelScaleFactor
        pointToX: ribbonBarForNotes.ribbonFontSizeInset + Math.round(ribbonBarForNotes.ribbonFontSizeWidth / 2)
        pointToY: y
        pixelScaleFactor: xaHTMLEditorRectangle.pixelScaleFactor
        model: xaHTMLEditorRectangle.hasCommentHandler_ ? QtCommentHandler.getFontSizeList() : 0
        visible: false

        onFontSizeSelectionChanged: {
            visible = false
            xaHTMLEditorRectangle.setFontSize(fontSize)
            resetSelection()
        }
    }
}
