import QtQuick 2.7
import QtTest 1.2
import "typedformats.js" as TypedFormats

// The edition's note editor over its real document handler: the size and
// outdent choices, the alignments, the toolbar's states, the placeholder, links, the
// hidden toolbar, and a note naming an image on a web server.
Item {
    id: host

    width: 900
    height: 500

    TestCase {
        id: testCase

        property var view: null
        property var handler: null
        property var textArea: null

        function part(name) {
            var found = findChild(view, name)
            verify(found, name)
            return found
        }

        // The alignment actions belong to their buttons.
        function alignmentAction(name) {
            var action = part(name + "Button").action
            verify(action, name)
            compare(action.objectName, name + "Action")
            return action
        }

        function load(html) {
            view._isLoading = true
            view.text = html
            view._isLoading = false
        }

        // Selects as the user does: the text area's own selection, which the
        // view hands the handler.
        function select(start, end) {
            textArea.select(start, end)
            compare(handler.selectionStart, start)
            compare(handler.selectionEnd, end)
        }

        function sizeIndex(text) {
            var box = part("fontSizeComboBox")
            for (var i = 0; i < box.model.count; ++i)
                if (box.model.get(i).text === text)
                    return i
            fail("no size " + text)
        }

        function init() {
            var component = Qt.createComponent("qrc:/Zan/Zanwick/Container/Inspectors/XAHTMLEditorView.qml")
            compare(component.status, Component.Ready, component.errorString())
            view = component.createObject(host)
            handler = findChild(view, "XATextEditorHandler")
            textArea = findChild(view, "textArea")
            verify(handler && textArea)
            waitForRendering(view)
        }

        function cleanup() {
            view.destroy()
            view = null
            wait(0)
        }

        name: "HTMLEditorView"
        when: windowShown

        // "Default" is the notes size of the settings, never the -1 that
        // stands for it in the box.
        function test_defaultSizeAppliesTheNotesSize() {
            load("<p>hello world</p>")
            select(0, 5)
            var box = part("fontSizeComboBox")
            box.activated(sizeIndex("30"))
            compare(handler.fontSize, 30)
            box.activated(sizeIndex("Default"))
            verify(handler.settingsDefaultFontSize() !== 30)
            compare(handler.fontSize, handler.settingsDefaultFontSize())
        }

        // "Default" in the family box is the notes font; filling the box
        // when the view opens sets no family at all.
        function test_defaultFamilyIsTheNotesFont() {
            load("<p>hello world</p>")
            var before = view.text
            select(0, 5)
            compare(view.text, before)
            var box = part("fontFamilyComboBox")
            compare(box.textAt(0), "Default")
            box.activated(0)
            compare(handler.fontFamily, handler.settingsDefaultFontFamily())
            verify(view.text.indexOf("font-family:'Default'") < 0)
        }

        function test_outdentStopsAtZero_data() {
            return [{tag: "unindented", indents: 0, outdents: 1}, {tag: "indented once", indents: 1, outdents: 3}]
        }

        function test_outdentStopsAtZero(data) {
            load("<p>one paragraph</p>")
            textArea.cursorPosition = 3
            console.log("ALIGN", handler.alignment, Qt.AlignLeft, Qt.AlignRight)
            for (var i = 0; i < data.indents; ++i)
                mouseClick(part("indentButton"))
            compare(handler.indent, data.indents)
            for (var j = 0; j < data.outdents; ++j)
                mouseClick(part("outdentButton"))
            compare(handler.indent, 0)
            verify(view.text.indexOf("-qt-block-indent:-") < 0)
        }

        // The button shows the text under the cursor, however often it was pressed.
        function test_underlineShowsTheHandlersState() {
            load("<p><u>under</u> plain</p>")
            var action = part("underlineAction")
            textArea.cursorPosition = 2
            verify(handler.underline)
            verify(action.checked)
            textArea.cursorPosition = 9
            verify(!handler.underline)
            verify(!action.checked)
            select(6, 11)
            mouseClick(part("underlineButton"))
            verify(handler.underline)
            verify(action.checked)
            mouseClick(part("underlineButton"))
            verify(!action.checked)
            mouseClick(part("underlineButton"))
            verify(action.checked)
            textArea.cursorPosition = 0
            select(0, 0)
            verify(action.checked)
        }

        // Presses of Bold, Italic and Underline in a new note, clicked where
        // the buttons were when the note opened, and the words typed between:
        // each press toggles its format for the text typed next, and the
        // button shows what the next typed text gets.
        function test_pressesBeforeTyping_data() {
            return TypedFormats.pressSequences
        }

        function test_pressesBeforeTyping(data) {
            textArea.forceActiveFocus()
            var buttons = {"B": "boldButton", "I": "italicButton", "U": "underlineButton"}
            var places = {}
            for (var press in buttons) {
                var button = part(buttons[press])
                places[press] = button.mapToItem(view, button.width / 2, button.height / 2)
            }
            var on = {"B": false, "I": false, "U": false}
            for (var i = 0; i < data.steps.length; ++i) {
                var step = data.steps[i]
                if (places[step] !== undefined) {
                    mouseClick(view, places[step].x, places[step].y)
                    on[step] = !on[step]
                    compare(part(buttons[step]).checked, on[step], step)
                } else {
                    for (var c = 0; c < step.length; ++c)
                        keyClick(step.charAt(c))
                }
            }
            compare(textArea.getText(0, textArea.length), data.steps.filter(function(s) { return !places[s] }).join(""))
            for (var run in data.runs)
                compare(TypedFormats.runFormats(view.text, run), data.runs[run], run + " in " + view.text)
        }

        // However narrow the editor, every button of the toolbar shows whole
        // inside it (a row that does not fit goes on below), and the text
        // begins below the toolbar.
        function test_toolbarShowsEveryButton_data() {
            return [{tag: "wide", width: 900}, {tag: "the edition's window", width: 380}, {tag: "narrow", width: 260}]
        }

        function test_toolbarShowsEveryButton(data) {
            var holder = Qt.createQmlObject("import QtQuick 2.7; Item { height: 500 }", host)
            holder.width = data.width
            view.parent = holder
            waitForRendering(view)
            var names = ["copyButton", "cutButton", "pasteButton", "boldButton", "italicButton", "underlineButton",
                         "alignLeftButton", "alignCenterButton", "alignRightButton", "alignJustifyButton",
                         "bulletlistButton", "numberedlistButton", "indentButton", "outdentButton",
                         "fontFamilyComboBox", "fontSizeComboBox", "colorButton", "dateButton", "linkButton"]
            var bar = part("ribbonBar")
            for (var i = 0; i < names.length; ++i) {
                var item = part(names[i])
                verify(item.visible, names[i])
                var place = item.mapToItem(view, 0, 0)
                verify(item.width > 0 && place.x >= 0 && place.x + item.width <= data.width,
                       names[i] + " at " + place.x + ", " + item.width + " wide")
                verify(place.y >= 0 && place.y + item.height <= bar.height, names[i] + " below the toolbar")
            }
            compare(part("borderFrame").y, bar.height)
            if (data.width === 900)
                compare(bar.height, 65)
            view.parent = host
            holder.destroy()
        }

        // Moved before typing, the cursor leaves the chosen format behind.
        function test_pressedFormatStaysWhereItWasChosen() {
            load("<p>call Bob today</p>")
            textArea.forceActiveFocus()
            textArea.cursorPosition = 5
            mouseClick(part("boldButton"))
            verify(part("boldAction").checked)
            textArea.cursorPosition = 14
            verify(!part("boldAction").checked)
            keyClick("x")
            verify(!/font-weight:[6-9]00/.test(view.text), view.text)
        }

        function test_boldButtonBoldsTheSelection() {
            load("<p>call Bob today</p>")
            select(5, 8)
            mouseClick(part("boldButton"))
            verify(handler.bold)
            verify(part("boldAction").checked)
            verify(/font-weight:600;">Bob</.test(view.text), view.text)
            textArea.cursorPosition = 12
            verify(!part("boldAction").checked)
        }

        // Each alignment button gives the paragraph at the cursor its
        // alignment, and the buttons show the alignment of the paragraph the
        // cursor is in.
        function test_alignmentButtons_data() {
            return [
                {tag: "left", name: "alignLeft", first: "alignRight", alignment: Qt.AlignLeft},
                {tag: "center", name: "alignCenter", first: "alignJustify", alignment: Qt.AlignHCenter},
                {tag: "right", name: "alignRight", first: "alignJustify", alignment: Qt.AlignRight},
                {tag: "justify", name: "alignJustify", first: "alignCenter", alignment: Qt.AlignJustify}
            ]
        }

        function test_alignmentButtons(data) {
            var names = ["alignLeft", "alignCenter", "alignRight", "alignJustify"]
            load("<p>first paragraph</p><p>second paragraph</p>")
            textArea.cursorPosition = 3
            var steps = [data.first, data.name]
            for (var step = 0; step < steps.length; ++step) {
                mouseClick(part(steps[step] + "Button"))
                for (var i = 0; i < names.length; ++i)
                    compare(alignmentAction(names[i]).checked, names[i] === steps[step], names[i])
            }
            compare(handler.alignment, data.alignment)
            // The second paragraph keeps its own alignment.
            textArea.cursorPosition = 22
            compare(handler.alignment, Qt.AlignLeft)
            for (var j = 0; j < names.length; ++j)
                compare(alignmentAction(names[j]).checked, names[j] === "alignLeft", names[j])
            textArea.cursorPosition = 3
            verify(alignmentAction(data.name).checked)
        }

        // A note read from HTML marks its aligned paragraphs as absolutely
        // aligned; the buttons show their alignment all the same.
        function test_alignmentButtonsOfALoadedNote_data() {
            return [
                {tag: "left", html: "<p align=\"left\">a</p>", name: "alignLeft"},
                {tag: "center", html: "<p align=\"center\">a</p>", name: "alignCenter"},
                {tag: "right", html: "<p align=\"right\">a</p>", name: "alignRight"},
                {tag: "justify", html: "<p align=\"justify\">a</p>", name: "alignJustify"}
            ]
        }

        function test_alignmentButtonsOfALoadedNote(data) {
            var names = ["alignLeft", "alignCenter", "alignRight", "alignJustify"]
            load(data.html)
            textArea.cursorPosition = 1
            for (var i = 0; i < names.length; ++i)
                compare(alignmentAction(names[i]).checked, names[i] === data.name, names[i])
        }

        function test_placeholder_data() {
            return [
                {tag: "empty", html: "", shown: true},
                {tag: "white space", html: "<p>  \t </p>", shown: true},
                {tag: "empty paragraphs", html: "<p></p><p> </p>", shown: true},
                {tag: "text", html: "<p>x</p>", shown: false},
                {tag: "text after space", html: "<p>   x</p>", shown: false}
            ]
        }

        function test_placeholder(data) {
            view.placeholder = "Write a note"
            load(data.html)
            compare(part("placeholder").visible, data.shown)
            // Taking the focus changes nothing.
            textArea.forceActiveFocus()
            verify(textArea.activeFocus)
            compare(part("placeholder").visible, data.shown)
        }

        function test_typingHidesThePlaceholderAndDeletingShowsItAgain() {
            load("")
            textArea.forceActiveFocus()
            verify(part("placeholder").visible)
            keyClick(Qt.Key_A)
            verify(!part("placeholder").visible)
            keyClick(Qt.Key_Backspace)
            verify(part("placeholder").visible)
        }

        // The selected text becomes the link; without a selection nothing changes.
        function test_insertLinkTakesTheSelection() {
            load("<p>see https://example.org/a?b=1 now</p>")
            var before = view.text
            textArea.cursorPosition = 2
            part("linkAction").trigger()
            compare(view.text, before)
            select(4, 29)
            part("linkAction").trigger()
            verify(view.text.indexOf('<a href="https://example.org/a?b=1">') >= 0, view.text)
        }

        // Without the toolbar only the character formats stay enabled.
        function test_hiddenToolbar() {
            view.toolbarVisible = false
            verify(!part("ribbonBar").visible)
            compare(part("borderFrame").y, 0)
            var always = ["boldAction", "italicAction", "underlineAction"]
            var others = ["cutAction", "copyAction", "pasteAction", "bulletlistAction", "numberedlistAction",
                          "indentAction", "outdentAction", "dateAction", "linkAction"]
            var alignments = ["alignLeft", "alignCenter", "alignRight", "alignJustify"]
            for (var i = 0; i < always.length; ++i)
                verify(part(always[i]).enabled, always[i])
            for (var j = 0; j < others.length; ++j)
                verify(!part(others[j]).enabled, others[j])
            for (var k = 0; k < alignments.length; ++k)
                verify(!alignmentAction(alignments[k]).enabled, alignments[k])
        }

        // The icons of every button are among the program's images.
        function test_buttonIcons() {
            var buttons = ["copyButton", "cutButton", "pasteButton", "boldButton", "italicButton",
                           "underlineButton", "alignLeftButton", "alignCenterButton", "alignRightButton",
                           "alignJustifyButton", "bulletlistButton", "numberedlistButton", "indentButton",
                           "outdentButton", "dateButton", "linkButton"]
            for (var i = 0; i < buttons.length; ++i) {
                var icon = findChild(part(buttons[i]), "icon")
                verify(icon, buttons[i])
                tryCompare(icon, "status", Image.Ready)
                verify(icon.sourceSize.width > 0, buttons[i])
            }
        }

        // A note from someone else names an image on a web server: opening
        // it makes no request there.
        function test_remoteImageIsNotFetched() {
            var address = loopbackServer.address() + "/tracker.png"
            load('<p>look <img src="' + address + '" width="20" height="20"></p>')
            verify(view.text.indexOf(address) >= 0)
            waitForRendering(view)
            wait(300)
            compare(loopbackServer.requestCount(), 0)
        }
    }
}
