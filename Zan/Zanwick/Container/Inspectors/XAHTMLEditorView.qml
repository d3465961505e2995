import QtQuick 2.7
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import QtQuick.Dialogs 1.2
import com.zanderwick.XATextEditorHandler 1.0

// The note editor of the edition: a rich-text area for one task's note under
// a two-row formatting toolbar. Every format goes through the document
// handler, which reads the formats at the text area's cursor and writes them
// into its selection; the view stores nothing itself.
Rectangle {
    id: xaHTMLEditorRectangle

    property alias text: document.text
    property alias placeholder: placeholder.text
    property bool toolbarVisible: true
    property bool isEditable: true
    property bool showBorderFrame: false
    // Set while the shell loads a note into it: the load is no edit.
    property bool _isLoading: false
    // The paragraph alignments of the toolbar, in its order.
    readonly property var _alignments: [
        { "name": "alignLeft", "text": qsTr("&Left"), "icon": "FontAlignLeft",
          "iconName": "format-justify-left", "alignment": Qt.AlignLeft },
        { "name": "alignCenter", "text": qsTr("C&enter"), "icon": "FontAlignCenter",
          "iconName": "format-justify-center", "alignment": Qt.AlignHCenter },
        { "name": "alignRight", "text": qsTr("&Right"), "icon": "FontAlignRight",
          "iconName": "format-justify-right", "alignment": Qt.AlignRight },
        { "name": "alignJustify", "text": qsTr("&Justify"), "icon": "FontAlignJustified",
          "iconName": "format-justify-fill", "alignment": Qt.AlignJustify }
    ]

    signal editorTextChanged()
    signal editorDeactivated()

    // The handler works on the text area's cursor and selection: the
    // selection first, then the cursor, whose move reads the formats again.
    function feedCursor_() {
        document.selectionStart = textArea.selectionStart
        document.selectionEnd = textArea.selectionEnd
        document.cursorPosition = textArea.cursorPosition
    }

    function showPlaceholder_() {
        placeholder.visible = !document.hasText()
    }

    anchors.fill: parent
    color: "#fdfdcf"

    Action {
        id: cutAction

        objectName: "cutAction"
        text: qsTr("Cut")
        iconSource: "qrc:/IC/icons/Formatting2/FontEditCut.png"
        iconName: "edit-cut"
        enabled: xaHTMLEditorRectangle.toolbarVisible
        onTriggered: textArea.cut()
    }

    Action {
        id: copyAction

        objectName: "copyAction"
        text: qsTr("Copy")
        iconSource: "qrc:/IC/icons/Formatting2/FontEditCopy.png"
        iconName: "edit-copy"
        enabled: xaHTMLEditorRectangle.toolbarVisible
        onTriggered: textArea.copy()
    }

    Action {
        id: pasteAction

        objectName: "pasteAction"
        text: qsTr("Paste")
        iconSource: "qrc:/IC/icons/Formatting2/FontEditPaste.png"
        iconName: "edit-paste"
        enabled: xaHTMLEditorRectangle.toolbarVisible
        onTriggered: textArea.paste()
    }

    Action {
        id: boldAction

        objectName: "boldAction"
        text: qsTr("&Bold")
        iconSource: "qrc:/IC/icons/Formatting2/FontBold.png"
        iconName: "format-text-bold"
        checkable: true
        checked: document.bold
        onTriggered: document.bold = !document.bold
    }

    Action {
        id: italicAction

        objectName: "italicAction"
        text: qsTr("&Italic")
        iconSource: "qrc:/IC/icons/Formatting2/FontItalic.png"
        iconName: "format-text-italic"
        checkable: true
        checked: document.italic
        onTriggered: document.italic = !document.italic
    }

    Action {
        id: underlineAction

        objectName: "underlineAction"
        text: qsTr("&Underline")
        iconSource: "qrc:/IC/icons/Formatting2/FontUnderlined.png"
        iconName: "format-text-underline"
        checkable: true
        // Like bold and italic: the format of the text at the cursor.
        checked: document.underline
        onTriggered: document.underline = !document.underline
    }

    Action {
        id: bulletlistAction

        objectName: "bulletlistAction"
        text: qsTr("&Bullet")
        iconSource: "qrc:/IC/icons/Formatting2/FontLI.png"
        iconName: "format-text-bullet"
        checkable: true
        checked: document.bulletListStyle
        enabled: xaHTMLEditorRectangle.toolbarVisible
        onTriggered: document.bulletListStyle = !document.bulletListStyle
    }

    Action {
        id: numberedlistAction

        objectName: "numberedlistAction"
        text: qsTr("&Numbered")
        iconSource: "qrc:/IC/icons/Formatting2/FontNumbered.png"
        iconName: "format-text-numbered"
        checkable: true
        checked: document.numberedListStyle
        enabled: xaHTMLEditorRectangle.toolbarVisible
        onTriggered: document.numberedListStyle = !document.numberedListStyle
    }

    Action {
        id: indentAction

        objectName: "indentAction"
        text: qsTr("&Indent")
        iconSource: "qrc:/IC/icons/Formatting2/FontIndent.png"
        iconName: "format-text-indent"
        enabled: xaHTMLEditorRectangle.toolbarVisible
        onTriggered: document.indent = document.indent + 1
    }

    Action {
        id: outdentAction

        objectName: "outdentAction"
        text: qsTr("&Outdent")
        iconSource: "qrc:/IC/icons/Formatting2/FontOutdent.png"
        iconName: "format-text-outdent"
        enabled: xaHTMLEditorRectangle.toolbarVisible
        // The handler keeps an unindented paragraph at 0.
        onTriggered: document.indent = document.indent - 1
    }

    Action {
        id: dateAction

        objectName: "dateAction"
        text: qsTr("Insert Date")
        iconSource: "qrc:/IC/icons/Formatting2/FontDate.png"
        iconName: "insert-date"
        enabled: xaHTMLEditorRectangle.toolbarVisible
        onTriggered: document.insertDate()
    }

    Action {
        id: linkAction

        objectName: "linkAction"
        text: qsTr("Insert Link")
        iconSource: "qrc:/IC/icons/Formatting2/FontLink.png"
        iconName: "insert-link"
        enabled: xaHTMLEditorRectangle.toolbarVisible
        // The selected text becomes the link; without a selection nothing happens.
        onTriggered: {
            if (textArea.selectedText !== "")
                document.insertLink(textArea.selectedText)
        }
    }

    ColorDialog {
        id: colorDialog

        color: "black"
        onAccepted: document.textColor = colorDialog.color
    }

    ListModel {
        id: fontSizeModel

        ListElement { text: qsTr("Default"); fontSize: -1 }
        ListElement { text: "8"; fontSize: 8 }
        ListElement { text: "9"; fontSize: 9 }
        ListElement { text: "10"; fontSize: 10 }
        ListElement { text: "11"; fontSize: 11 }
        ListElement { text: "12"; fontSize: 12 }
        ListElement { text: "13"; fontSize: 13 }
        ListElement { text: "14"; fontSize: 14 }
        ListElement { text: "15"; fontSize: 15 }
        ListElement { text: "16"; fontSize: 16 }
        ListElement { text: "17"; fontSize: 17 }
        ListElement { text: "18"; fontSize: 18 }
        ListElement { text: "19"; fontSize: 19 }
        ListElement { text: "20"; fontSize: 20 }
        ListElement { text: "21"; fontSize: 21 }
        ListElement { text: "22"; fontSize: 22 }
        ListElement { text: "23"; fontSize: 23 }
        ListElement { text: "24"; fontSize: 24 }
        ListElement { text: "25"; fontSize: 25 }
        ListElement { text: "26"; fontSize: 26 }
        ListElement { text: "28"; fontSize: 28 }
        ListElement { text: "30"; fontSize: 30 }
        ListElement { text: "32"; fontSize: 32 }
        ListElement { text: "38"; fontSize: 38 }
        ListElement { text: "42"; fontSize: 42 }
        ListElement { text: "48"; fontSize: 48 }
        ListElement { text: "52"; fontSize: 52 }
    }

    // A box of the second row, centred in a cell of the row's height.
    component BoxCell: Item {
        implicitHeight: 32
    }

    // The two rows of the toolbar; a row whose buttons do not fit the
    // editor's width goes on in a row below, so that every button shows.
    Rectangle {
        id: ribbonBar

        objectName: "ribbonBar"
        anchors.top: xaHTMLEditorRectangle.top
        anchors.left: xaHTMLEditorRectangle.left
        anchors.right: xaHTMLEditorRectangle.right
        anchors.leftMargin: -4
        anchors.rightMargin: -4
        height: mainToolBar.height + secondaryToolBar.height + 1
        color: "#aaffffff"
        border.color: "#e6e6e6"
        border.width: 1
        visible: xaHTMLEditorRectangle.toolbarVisible

        Rectangle {
            anchors.bottom: ribbonBar.bottom
            width: ribbonBar.width
            height: 1
            color: "#e6e6e6"
        }

        Flow {
            id: mainToolBar

            objectName: "mainToolBar"
            anchors.top: ribbonBar.top
            anchors.topMargin: 1
            width: ribbonBar.width
            leftPadding: 8
            rightPadding: 8
            visible: xaHTMLEditorRectangle.toolbarVisible

            XAToolbarButton { objectName: "copyButton"; action: copyAction }
            XAToolbarButton { objectName: "cutButton"; action: cutAction }
            XAToolbarButton { objectName: "pasteButton"; action: pasteAction }
            XAToolbarSeparator {}
            XAToolbarButton { objectName: "boldButton"; action: boldAction }
            XAToolbarButton { objectName: "italicButton"; action: italicAction }
            XAToolbarButton { objectName: "underlineButton"; action: underlineAction }
            XAToolbarSeparator {}
            // A button for each paragraph alignment, checked while the
            // paragraph at the cursor has it.
            Repeater {
                model: xaHTMLEditorRectangle._alignments

                XAToolbarButton {
                    objectName: modelData.name + "Button"
                    action: alignmentAction

                    Action {
                        id: alignmentAction

                        objectName: modelData.name + "Action"
                        text: modelData.text
                        iconSource: "qrc:/IC/icons/Formatting2/" + modelData.icon + ".png"
                        iconName: modelData.iconName
                        checkable: true
                        // HTML's left and right come as absolute alignments.
                        checked: (document.alignment & ~Qt.AlignAbsolute) == modelData.alignment
                        enabled: xaHTMLEditorRectangle.toolbarVisible
                        onTriggered: document.alignment = modelData.alignment
                    }
                }
            }
            XAToolbarSeparator {}
            XAToolbarButton { objectName: "bulletlistButton"; action: bulletlistAction }
            XAToolbarButton { objectName: "numberedlistButton"; action: numberedlistAction }
            XAToolbarButton { objectName: "indentButton"; action: indentAction }
            XAToolbarButton { objectName: "outdentButton"; action: outdentAction }
        }

        Flow {
            id: secondaryToolBar

            objectName: "secondaryToolBar"
            anchors.top: mainToolBar.bottom
            width: ribbonBar.width
            leftPadding: 8
            rightPadding: 8
            visible: xaHTMLEditorRectangle.toolbarVisible

            BoxCell {
                implicitWidth: fontFamilyComboBox.implicitWidth

                ComboBox {
                    id: fontFamilyComboBox

                    objectName: "fontFamilyComboBox"
                    anchors.verticalCenter: parent.verticalCenter
                    implicitWidth: 180
                    implicitHeight: 24
                    model: document.fontFamilies()
                    // A choice of the user's alone: filling the box sets nothing.
                    // "Default" is the notes font.
                    onActivated: document.fontFamily = index === 0 ? document.settingsDefaultFontFamily()
                                                                   : fontFamilyComboBox.textAt(index)
                }
            }

            BoxCell {
                implicitWidth: fontSizeComboBox.implicitWidth

                ComboBox {
                    id: fontSizeComboBox

                    objectName: "fontSizeComboBox"
                    anchors.verticalCenter: parent.verticalCenter
                    implicitWidth: 84
                    implicitHeight: 24
                    model: fontSizeModel
                    textRole: "text"
                    onActivated: {
                        var size = fontSizeModel.get(index).fontSize
                        document.fontSize = size === -1 ? document.settingsDefaultFontSize() : size
                    }
                }
            }

            XAToolbarSeparator {}

            BoxCell {
                implicitWidth: colorButton.implicitWidth

                ToolButton {
                    id: colorButton

                    objectName: "colorButton"
                    anchors.verticalCenter: parent.verticalCenter
                    implicitHeight: 24
                    onClicked: {
                        colorDialog.color = document.textColor
                        colorDialog.open()
                    }

                    Rectangle {
                        id: colorRect

                        anchors.fill: colorButton
                        anchors.margins: 2
                        color: Qt.darker(document.textColor, colorButton.pressed ? 1.4 : 1)
                        border.width: 1
                        border.color: Qt.darker(colorRect.color, 2)
                    }
                }
            }

            XAToolbarSeparator {}

            XAToolbarButton { objectName: "dateButton"; action: dateAction }
            XAToolbarButton { objectName: "linkButton"; action: linkAction }
        }
    }

    Rectangle {
        id: borderFrame

        objectName: "borderFrame"
        width: xaHTMLEditorRectangle.width
        anchors.top: xaHTMLEditorRectangle.top
        anchors.topMargin: xaHTMLEditorRectangle.toolbarVisible ? ribbonBar.height : 0
        anchors.bottom: xaHTMLEditorRectangle.bottom
        color: "transparent"
        border.width: xaHTMLEditorRectangle.showBorderFrame ? 1 : 0
        border.color: textArea.activeFocus ? "lightsteelblue" : "transparent"

        TextArea {
            id: textArea

            objectName: "textArea"
            anchors.fill: borderFrame
            Accessible.name: "document"
            frameVisible: false
            backgroundVisible: false
            textFormat: Qt.RichText
            text: document.text
            enabled: xaHTMLEditorRectangle.isEditable
            focus: textArea.visible
            onCursorPositionChanged: xaHTMLEditorRectangle.feedCursor_()
            onSelectionStartChanged: xaHTMLEditorRectangle.feedCursor_()
            onSelectionEndChanged: xaHTMLEditorRectangle.feedCursor_()
            onLinkActivated: document.linkClicked(link)
            Component.onCompleted: {
                xaHTMLEditorRectangle.feedCursor_()
                textArea.forceActiveFocus()
            }
        }

        Text {
            id: placeholder

            objectName: "placeholder"
            anchors.fill: textArea
            anchors.leftMargin: 3
            anchors.topMargin: 4
            font.family: "Open Sans"
            font.pixelSize: 14
            font.bold: false
            // Grey enough to tell it from a typed note, dark enough to read on the yellow page.
            color: "#6e6e6e"
        }
    }

    XATextEditorHandler {
        id: document

        target: textArea
        onEditorTextChanged: xaHTMLEditorRectangle.showPlaceholder_()
        onTextChanged: xaHTMLEditorRectangle.showPlaceholder_()
    }
}
