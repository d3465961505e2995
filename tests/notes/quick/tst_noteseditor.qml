import QtQuick 2.7
import QtTest 1.2
import "typedformats.js" as TypedFormats

// The notes ribbon's heights, label fitting and signals; the rich-text editor
// over the real command handler: formatting, quick styles, loading, links,
// font sizes; the form wrapper's reports.
Item {
    id: host

    width: 1400
    height: 500

    Component {
        id: ribbonComponent

        Loader {
            source: "qrc:/QMLUI/Map/RibbonBarForNotes.qml"
        }
    }

    Component {
        id: editorComponent

        Item {
            property alias editor: loader.item

            width: 900
            height: 400

            Loader {
                id: loader

                anchors.fill: parent
                source: "qrc:/QMLUI/Map/HTMLEditorItem.qml"
            }
        }
    }

    Component {
        id: wrapperComponent

        Loader {
            width: 900
            height: 400
            source: "qrc:/QMLUI/Inspector/AIActionDetailsCommentEditor.qml"
        }
    }

    SignalSpy {
        id: spy
    }

    TestCase {
        id: testCase

        name: "NotesEditor"
        when: windowShown

        function findNamed(item, name) {
            if (item.objectName === name)
                return item
            for (var i = 0; i < item.children.length; ++i) {
                var found = findNamed(item.children[i], name)
                if (found)
                    return found
            }
            return null
        }

        function named(root, name) {
            var item = findNamed(root, name)
            verify(item, name)
            return item
        }

        function createRibbon(width, platform, touch) {
            XAGlobalsHandler.platformName = platform
            var loader = createTemporaryObject(ribbonComponent, host, {width: width})
            verify(loader.item)
            loader.item.width = Qt.binding(function() { return loader.width })
            loader.item.optimizeForTouch = touch
            waitForRendering(loader)
            return loader.item
        }

        function createEditor() {
            var frame = createTemporaryObject(editorComponent, host)
            verify(frame.editor)
            waitForRendering(frame)
            return frame.editor
        }

        function textAreaOf(editor) {
            return named(editor, "textArea")
        }

        function ribbonOf(editor) {
            return named(editor, "ribbonBarForNotes")
        }

        function cleanup() {
            XAGlobalsHandler.platformName = "windows"
            spy.clear()
        }

        function test_heights_data() {
            return [
                {tag: "windows", platform: "windows", touch: false, scale: 1, height: 54, done: false},
                {tag: "windows at 2", platform: "windows", touch: false, scale: 2, height: 108, done: false},
                {tag: "osx", platform: "osx", touch: false, scale: 1, height: 54, done: false},
                {tag: "winrt", platform: "winrt", touch: false, scale: 1, height: 74, done: false},
                {tag: "android", platform: "android", touch: false, scale: 1, height: 80, done: true},
                {tag: "ios", platform: "ios", touch: false, scale: 1, height: 76, done: true},
                {tag: "touch anywhere", platform: "windows", touch: true, scale: 1, height: 98, done: false},
                {tag: "other platform", platform: "linux", touch: false, scale: 1, height: 64, done: false},
            ]
        }

        function test_heights(data) {
            var ribbon = createRibbon(1200, data.platform, data.touch)
            ribbon.pixelScaleFactor = data.scale
            compare(ribbon.implicitHeight, data.height)
            compare(named(ribbon, "ribbonButtonDoneTab").visible, data.done)
            compare(named(ribbon, "ribbonButtonBold").iconSource,
                    "qrc:/IC/icons/Formatting2/FontBold" + (data.scale >= 2 ? "@2x" : "") + ".png")
        }

        // A narrow ribbon sheds labels from the right; widening brings them back.
        function test_labelsShedWhenNarrow() {
            var ribbon = createRibbon(1200, "windows", false)
            ribbon.selectedTab = 4
            waitForRendering(ribbon)
            var row = named(ribbon, "ribbonPanelText").children[0]
            compare(row.fullbarWidth() < row.width, true)
            for (var i = 0; i < row.children.length; ++i)
                compare(row.children[i].showIconOnly, false, "label " + i)

            var full = row.fullbarWidth()
            ribbon.parent.width = full - 40
            waitForRendering(ribbon)
            verify(row.barWidth() <= row.width)
            compare(named(ribbon, "ribbonButtonIndent").showIconOnly, true)
            compare(named(ribbon, "ribbonButtonFontFamily").showIconOnly, false)

            ribbon.parent.width = 1200
            waitForRendering(ribbon)
            compare(named(ribbon, "ribbonButtonIndent").showIconOnly, false)
        }

        function test_everyButtonActs_data() {
            return [
                {tag: "Title", tab: 1, button: "ribbonButtonQuickTitle", signal: "quickFormatTitle"},
                {tag: "Heading", tab: 1, button: "ribbonButtonQuickHeading", signal: "quickFormatHeading"},
                {tag: "Body", tab: 1, button: "ribbonButtonQuickBody", signal: "quickFormatBody"},
                {tag: "Bulleted", tab: 1, button: "ribbonButtonBulletedList", signal: "quickFormatBulletedList"},
                {tag: "Numbered", tab: 1, button: "ribbonButtonNumberedList", signal: "quickFormatNumberedList"},
                {tag: "Date", tab: 2, button: "ribbonButtonInsertDate", signal: "insertDateAndTime"},
                {tag: "URL", tab: 2, button: "ribbonButtonInsertURL", signal: "insertURL"},
                {tag: "Paste", tab: 3, button: "ribbonButtonPaste", signal: "paste"},
                {tag: "Cut", tab: 3, button: "ribbonButtonCut", signal: "cut", needsSelection: true},
                {tag: "Copy", tab: 3, button: "ribbonButtonCopy", signal: "copy", needsSelection: true},
                {tag: "Select All", tab: 3, button: "ribbonButtonSelectAll", signal: "selectAll"},
                {tag: "Deselect", tab: 3, button: "ribbonButtonDeselect", signal: "deselectAll", needsSelection: true},
                {tag: "Family", tab: 4, button: "ribbonButtonFontFamily", signal: "showFontFamilyPicker"},
                {tag: "Size", tab: 4, button: "ribbonButtonFontSize", signal: "showFontSizePicker"},
                {tag: "Bold", tab: 4, button: "ribbonButtonBold", signal: "bold"},
                {tag: "Italic", tab: 4, button: "ribbonButtonItalic", signal: "italic"},
                {tag: "Underlined", tab: 4, button: "ribbonButtonUnderlined", signal: "underlined"},
                {tag: "Left", tab: 4, button: "ribbonButtonAlignLeft", signal: "alignLeft"},
                {tag: "Center", tab: 4, button: "ribbonButtonAlignCenter", signal: "alignCenter"},
                {tag: "Right", tab: 4, button: "ribbonButtonAlignRight", signal: "alignRight"},
                {tag: "Outdent", tab: 4, button: "ribbonButtonOutdent", signal: "outdent"},
                {tag: "Indent", tab: 4, button: "ribbonButtonIndent", signal: "indent"},
            ]
        }

        function test_everyButtonActs(data) {
            var ribbon = createRibbon(1200, "windows", false)
            ribbon.selectedTab = data.tab
            waitForRendering(ribbon)
            var button = named(ribbon, data.button)
            spy.target = ribbon
            spy.signalName = data.signal
            if (data.needsSelection) {
                compare(button.enabled, false)
                mouseClick(button)
                compare(spy.count, 0)
                ribbon.textIsSelected = true
            }
            mouseClick(button)
            compare(spy.count, 1)
        }

        function test_doneTabClosesTheNote() {
            var ribbon = createRibbon(1200, "android", false)
            spy.target = ribbon
            spy.signalName = "saveAndClose"
            mouseClick(named(ribbon, "ribbonButtonDoneTab"))
            compare(spy.count, 1)
        }

        // With a word selected, Bold makes it bold, the change is reported
        // and the ribbon lights Bold; a second press undoes it.
        function test_boldToggle() {
            var editor = createEditor()
            var area = textAreaOf(editor)
            editor.text = "Buy milk"
            spy.target = editor
            spy.signalName = "editorTextChanged"
            area.select(4, 8)
            ribbonOf(editor).bold()
            verify(spy.count > 0)
            editor.updateRibbonUIForSelection()
            compare(ribbonOf(editor).selectionIsBold, true)
            verify(/font-weight:[6-9]00;">milk/.test(editor.text), editor.text)
            ribbonOf(editor).bold()
            editor.updateRibbonUIForSelection()
            compare(ribbonOf(editor).selectionIsBold, false)
        }

        // Moved without a selection, by a key or by the program, the cursor
        // takes the ribbon along: it shows the formats where the cursor stands.
        function test_ribbonFollowsTheCursor() {
            var editor = createEditor()
            var area = textAreaOf(editor)
            var ribbon = ribbonOf(editor)
            editor.text = "Buy <b>milk</b> today"
            area.forceActiveFocus()
            area.cursorPosition = 6
            compare(ribbon.selectionIsBold, true)
            area.cursorPosition = 2
            compare(ribbon.selectionIsBold, false)
            area.cursorPosition = 5
            keyClick(Qt.Key_Right)
            compare(area.cursorPosition, 6)
            compare(ribbon.selectionIsBold, true)
            keyClick(Qt.Key_End)
            compare(ribbon.selectionIsBold, false)
        }

        function test_formatForTypedText_data() {
            return [
                {tag: "Bold", signal: "bold", flag: "selectionIsBold", look: 'font-weight:[6-9]00;">'},
                {tag: "Italic", signal: "italic", flag: "selectionIsItalic", look: 'font-style:italic;">'},
                {tag: "Underline", signal: "underlined", flag: "selectionIsUnderlined",
                 look: 'text-decoration: underline;">'},
            ]
        }

        // Nothing selected: the format changes no text, the ribbon lights it,
        // and the text typed next takes it; the text around keeps its own.
        // Typing on, the format goes on.
        function test_formatForTypedText(data) {
            var editor = createEditor()
            var area = textAreaOf(editor)
            editor.text = "Buy milk"
            area.forceActiveFocus()
            area.cursorPosition = 4
            var before = editor.text
            var ribbon = ribbonOf(editor)
            ribbon[data.signal]()
            compare(editor.text, before)
            editor.updateRibbonUIForSelection()
            compare(ribbon[data.flag], true)
            keyClick(Qt.Key_X)
            verify(new RegExp(data.look + "x<").test(editor.text), editor.text)
            compare(area.getText(0, area.length), "Buy xmilk")
            keyClick(Qt.Key_Y)
            verify(new RegExp(data.look + "xy<").test(editor.text), editor.text)
            area.cursorPosition = 1
            editor.updateRibbonUIForSelection()
            compare(ribbon[data.flag], false)
            area.cursorPosition = 6
            editor.updateRibbonUIForSelection()
            compare(ribbon[data.flag], true)
            // A second press before typing takes the format back.
            area.cursorPosition = 1
            ribbon[data.signal]()
            editor.updateRibbonUIForSelection()
            compare(ribbon[data.flag], true)
            ribbon[data.signal]()
            editor.updateRibbonUIForSelection()
            compare(ribbon[data.flag], false)
            keyClick(Qt.Key_Z)
            compare(area.getText(0, area.length), "Bzuy xymilk")
            verify(!new RegExp(data.look + "z").test(editor.text), editor.text)
        }

        // The insertion point moved before typing: the format is given up.
        function test_formatForTypedTextEndsWhenTheCursorMoves() {
            var editor = createEditor()
            var area = textAreaOf(editor)
            editor.text = "Buy milk"
            area.forceActiveFocus()
            area.cursorPosition = 4
            ribbonOf(editor).bold()
            area.cursorPosition = 8
            editor.updateRibbonUIForSelection()
            compare(ribbonOf(editor).selectionIsBold, false)
            area.cursorPosition = 4
            keyClick(Qt.Key_X)
            verify(!/font-weight:[6-9]00/.test(editor.text), editor.text)
        }

        // A note loaded after Bold was pressed is shown as stored.
        function test_formatForTypedTextLeavesALoadedNote() {
            var editor = createEditor()
            var area = textAreaOf(editor)
            area.forceActiveFocus()
            area.cursorPosition = 0
            ribbonOf(editor).bold()
            editor._isLoading = true
            editor.text = "<p>stored note</p>"
            editor._isLoading = false
            verify(!/font-weight:[6-9]00/.test(editor.text), editor.text)
        }

        // Presses of Bold, Italic and Underline in a new note, clicked where
        // the buttons were when the note opened, and the words typed between:
        // each press toggles its format for the text typed next.
        function test_pressesBeforeTyping_data() {
            return TypedFormats.pressSequences
        }

        function test_pressesBeforeTyping(data) {
            var editor = createEditor()
            var area = textAreaOf(editor)
            var ribbon = ribbonOf(editor)
            // As the note window wires them: the ribbon follows every command.
            QtCommentHandler.formatChanged.connect(editor.updateRibbonUIForSelection)
            editor.setupInputForEmptyComment()
            area.forceActiveFocus()
            mouseClick(named(ribbon, "ribbonButtonTextTab"))
            waitForRendering(ribbon)
            var buttons = {"B": "ribbonButtonBold", "I": "ribbonButtonItalic", "U": "ribbonButtonUnderlined"}
            var places = {}
            for (var press in buttons) {
                var button = named(ribbon, buttons[press])
                places[press] = button.mapToItem(editor, button.width / 2, button.height / 2)
            }
            for (var i = 0; i < data.steps.length; ++i) {
                var step = data.steps[i]
                if (places[step] !== undefined) {
                    mouseClick(editor, places[step].x, places[step].y)
                } else {
                    for (var c = 0; c < step.length; ++c)
                        keyClick(step.charAt(c))
                }
                waitForRendering(ribbon)
            }
            QtCommentHandler.formatChanged.disconnect(editor.updateRibbonUIForSelection)
            compare(area.getText(0, area.length), data.steps.filter(function(s) { return !places[s] }).join(""))
            for (var run in data.runs)
                compare(TypedFormats.runFormats(editor.text, run), data.runs[run], run + " in " + editor.text)
        }

        // The TEXT tab's buttons stay where they are whatever the font at the
        // cursor: its family and size show in boxes of their own width.
        function test_textTabButtonsKeepTheirPlaces() {
            var editor = createEditor()
            var area = textAreaOf(editor)
            var ribbon = ribbonOf(editor)
            ribbon.selectedTab = 4
            editor.text = "<p>plain <span style=\"font-family:'DejaVu Serif'; font-size:28pt;\">large serif</span></p>"
            area.forceActiveFocus()
            area.cursorPosition = 2
            editor.updateRibbonUIForSelection()
            waitForRendering(ribbon)
            var names = ["ribbonButtonFontSize", "ribbonButtonBold", "ribbonButtonItalic", "ribbonButtonUnderlined",
                         "ribbonButtonAlignLeft", "ribbonButtonIndent"]
            var before = names.map(function(name) { return named(ribbon, name).mapToItem(ribbon, 0, 0).x })
            var family = ribbon.selectionFontFamily
            area.cursorPosition = 12
            editor.updateRibbonUIForSelection()
            waitForRendering(ribbon)
            verify(ribbon.selectionFontFamily !== family, family)
            compare(ribbon.selectionFontSize, "28")
            for (var i = 0; i < names.length; ++i)
                compare(named(ribbon, names[i]).mapToItem(ribbon, 0, 0).x, before[i], names[i])
        }

        function test_quickStyles_data() {
            return [
                {tag: "Title", signal: "quickFormatTitle", size: 16, bold: true, flag: "selectionIsQuickTitle"},
                {tag: "Heading", signal: "quickFormatHeading", size: 14, bold: true, flag: "selectionIsQuickHeading"},
                {tag: "Body", signal: "quickFormatBody", size: 13, bold: false, flag: "selectionIsQuickBody"},
            ]
        }

        // A quick style with nothing selected formats the insertion point's
        // paragraph; the ribbon then lights that style alone.
        function test_quickStyles(data) {
            var editor = createEditor()
            var area = textAreaOf(editor)
            editor.text = "<p>first line</p><p>second</p>"
            area.cursorPosition = 3
            var ribbon = ribbonOf(editor)
            ribbon[data.signal]()
            editor.updateRibbonUIForSelection()
            compare(ribbon.selectionFontFamily, "Open Sans")
            compare(Number(ribbon.selectionFontSize), data.size)
            compare(ribbon.selectionIsBold, data.bold)
            compare(ribbon[data.flag], true)
            var flags = ["selectionIsQuickTitle", "selectionIsQuickHeading", "selectionIsQuickBody"]
            for (var i = 0; i < flags.length; ++i) {
                if (flags[i] !== data.flag)
                    compare(ribbon[flags[i]], false, flags[i])
            }
            // The second paragraph keeps its format.
            area.cursorPosition = area.length - 1
            editor.updateRibbonUIForSelection()
            compare(ribbon[data.flag], false)
        }

        function test_loadingReportsNoEdit() {
            var editor = createEditor()
            spy.target = editor
            spy.signalName = "editorTextChanged"
            editor._isLoading = true
            editor.text = "<p>stored</p>"
            editor._isLoading = false
            compare(spy.count, 0)
            textAreaOf(editor).forceActiveFocus()
            textAreaOf(editor).cursorPosition = 2
            keyClick(Qt.Key_X)
            verify(spy.count > 0)
        }

        function test_placeholderOnlyWhileEmpty() {
            var editor = createEditor()
            editor.placeholder = "Write a note"
            compare(named(editor, "placeholder").visible, true)
            editor.text = "x"
            compare(named(editor, "placeholder").visible, false)
        }

        // "Default" removes the size of its own; a number sets it.
        function test_fontSizes() {
            var editor = createEditor()
            var area = textAreaOf(editor)
            editor.text = "Buy milk"
            area.select(0, 3)
            editor.setFontSize("20")
            verify(/font-size:20pt;">Buy/.test(editor.text), editor.text)
            editor.setFontSize("Default")
            verify(!/font-size:0pt/.test(editor.text), editor.text)
            verify(!/font-size:20pt/.test(editor.text), editor.text)
        }

        // Enter in the link field replaces the selection with the link; Cancel
        // empties the field for the next opening.
        function test_linkFrame() {
            var editor = createEditor()
            var area = textAreaOf(editor)
            var frame = named(editor, "linkActionInputFrame")
            var field = named(editor, "linkActionInputField")
            editor.text = "see site"
            area.select(4, 8)
            ribbonOf(editor).insertURL()
            compare(frame.visible, true)
            compare(field.text, "http://")
            field.text = "https://example.com/a"
            keyClick(Qt.Key_Return)
            compare(frame.visible, false)
            verify(/<a href="https:\/\/example.com\/a">/.test(editor.text), editor.text)
            compare(area.getText(0, area.length), "see https://example.com/a")

            ribbonOf(editor).insertURL()
            mouseClick(named(editor, "cancelButton"))
            compare(frame.visible, false)
            ribbonOf(editor).insertURL()
            compare(field.text, "")
        }

        function test_pickersShowAndHide() {
            var editor = createEditor()
            var ribbon = ribbonOf(editor)
            ribbon.showFontSizePicker()
            compare(named(editor, "fontSizePicker").visible, true)
            compare(named(editor, "pickerBackgroundOverlay").visible, true)
            mousePress(named(editor, "pickerBackgroundOverlay"), 5, 300)
            compare(named(editor, "fontSizePicker").visible, false)
            compare(named(editor, "pickerBackgroundOverlay").visible, false)
        }

        function test_hiddenRibbonLeavesTheTextAtTheTop() {
            var editor = createEditor()
            editor.ribbonBarVisible = false
            compare(ribbonOf(editor).visible, false)
            compare(textAreaOf(editor).parent.y, 0)
        }

        // A pushed note replaces the text and is reported back once edits
        // rest; the same note again changes nothing.
        function test_wrapperReportsEdits() {
            var loader = createTemporaryObject(wrapperComponent, host)
            var wrapper = loader.item
            verify(wrapper)
            spy.target = wrapper
            spy.signalName = "updated"
            wrapper.itemComment = "<p>pushed</p>"
            compare(wrapper.isModified, true)
            compare(wrapper.hasPendingEdit, true)
            spy.wait(2000)
            compare(wrapper.hasPendingEdit, false)
            verify(/pushed/.test(spy.signalArguments[spy.count - 1][0]))
            var count = spy.count
            wrapper.itemComment = "<p>pushed</p>"
            wait(600)
            compare(spy.count, count)
            wrapper.showToolbar = false
            compare(named(wrapper, "ribbonBarForNotes").visible, false)
        }

        // A long note is not serialised when typing rests, only when the host
        // asks for it.
        function test_wrapperHoldsALongNoteUntilAsked() {
            var loader = createTemporaryObject(wrapperComponent, host)
            var wrapper = loader.item
            spy.target = wrapper
            spy.signalName = "updated"
            spy.clear()
            wrapper.itemComment = "<p>" + "x".repeat(wrapper.longNoteCharacters + 1) + "</p>"
            wait(600)
            compare(spy.count, 0)
            verify(wrapper.hasPendingEdit)
            wrapper.reportPendingEdit()
            compare(spy.count, 1)
            verify(!wrapper.hasPendingEdit)
        }

        // Keys typed in a row are one report, taken at once when the host
        // asks; nothing waits afterwards, and a pushed note drops a waiting
        // edit instead of reporting it.
        function test_wrapperHoldsEditsUntilAsked() {
            var loader = createTemporaryObject(wrapperComponent, host)
            var wrapper = loader.item
            spy.target = wrapper
            spy.signalName = "updated"
            var area = textAreaOf(wrapper)
            area.forceActiveFocus()
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_B)
            keyClick(Qt.Key_C)
            compare(spy.count, 0)
            verify(wrapper.hasPendingEdit)
            wrapper.reportPendingEdit()
            compare(spy.count, 1)
            verify(/abc/.test(spy.signalArguments[0][0]))
            wrapper.reportPendingEdit()
            wait(600)
            compare(spy.count, 1)
            keyClick(Qt.Key_D)
            verify(wrapper.hasPendingEdit)
            wrapper.discardPendingEdit()
            wait(600)
            compare(spy.count, 1)
        }
    }
}
