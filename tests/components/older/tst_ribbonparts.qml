import QtQuick 2.7
import QtTest 1.2

// The older ribbon's buttons and section: their sizes at each scale, the
// label font asked of the controller (and the default font without one),
// which clicks they report, and the pull-down's hover marker.
Item {
    id: host

    width: 1200
    height: 800

    TestCase {
        id: testCase

        readonly property string icon: "qrc:/AX/ToolbarAddProjectButtonBlack20px.png"
        readonly property var scales: [1, 1.5, 2, 3]
        readonly property var parts: ["RibbonUIMediumButton", "RibbonUISmallButton", "RibbonUILargeButton",
            "RibbonUIPullDownButton", "RibbonUISection"]

        function make(part, properties) {
            var item = createTemporaryObject(Qt.createComponent("qrc:/QMLUI/RibbonUI/" + part + ".qml"), host,
                                             properties || {})
            verify(item, part)
            return item
        }

        function spyOn(item) {
            return createTemporaryObject(spyMaker, testCase, { "target": item, "signalName": "clicked" })
        }

        function child(item, name) {
            var found = findChild(item, name)
            verify(found, name)
            return found
        }

        function at(item, inner) {
            return inner.mapToItem(item, 0, 0)
        }

        function perScale(rows) {
            var all = []
            scales.forEach(function (s) {
                rows.forEach(function (row) {
                    var copy = { "tag": row.tag + " at " + s, "s": s }
                    for (var key in row)
                        if (key !== "tag")
                            copy[key] = row[key]
                    all.push(copy)
                })
            })
            return all
        }

        function cleanup() {
            sceneController.publish(true)
        }

        function test_scale_and_suffix_data() {
            return perScale(parts.map(function (part) { return { "tag": part, "part": part } }))
        }

        function test_scale_and_suffix(data) {
            var item = make(data.part, { "pixelScaleFactor": data.s, "label": "Add" })
            compare(item.hidpi, data.s < 2 ? "" : "@2x")
            var asked = Math.floor((data.part === "RibbonUISection" ? 11 : 12) * data.s)
            compare(item.labelFontSize, asked)
            compare(item.labelFont.pixelSize, asked)
            compare(item.labelFont, XAGlobalsHandler.lightFont(asked))
        }

        function test_medium_button_data() {
            return perScale([
                { "tag": "icon and label", "icon": true, "label": "Projects" },
                { "tag": "icon only", "icon": true, "label": "" },
                { "tag": "label only", "icon": false, "label": "Projects" },
                { "tag": "neither", "icon": false, "label": "" }
            ])
        }

        function test_medium_button(data) {
            var s = data.s
            var button = make("RibbonUIMediumButton", { "pixelScaleFactor": s, "label": data.label,
                                                        "iconSource": data.icon ? icon : "" })
            var label = child(button, "buttonLabel")
            var iconPart = data.icon ? 30 * s : 4 * s
            compare(button.height, 38 * s)
            compare(button.width, (data.label === "" ? 0 : label.implicitWidth + 8 * s) + iconPart)
            compare(at(button, label).x, iconPart)
            compare(label.width, label.implicitWidth)
            compare(label.height, button.height)
            var buttonIcon = child(button, "buttonIcon")
            compare(buttonIcon.visible, data.icon)
            if (data.icon) {
                compare(at(button, buttonIcon).x, 4 * s)
                compare(buttonIcon.width, 22 * s)
                compare(at(button, buttonIcon).y, (38 - 22) * s / 2)
            }
        }

        function test_small_button_data() {
            return perScale([
                { "tag": "icon and label", "icon": true, "label": "Projects" },
                { "tag": "icon only", "icon": true, "label": "" },
                { "tag": "neither", "icon": false, "label": "" }
            ])
        }

        function test_small_button(data) {
            var s = data.s
            var button = make("RibbonUISmallButton", { "pixelScaleFactor": s, "label": data.label,
                                                       "iconSource": data.icon ? icon : "" })
            var label = child(button, "buttonLabel")
            compare(button.height, 26 * s)
            compare(button.width, label.implicitWidth + 8 * s + (data.icon ? 26 * s : 4 * s))
            if (data.label === "")
                compare(button.width, data.icon ? 34 * s : 12 * s)
            compare(child(button, "buttonIcon").width, 18 * s)
        }

        function test_large_button_data() {
            return perScale([ { "tag": "icon", "icon": true }, { "tag": "no icon", "icon": false } ])
        }

        function test_large_button(data) {
            var s = data.s
            var button = make("RibbonUILargeButton", { "pixelScaleFactor": s, "label": "Add from Template",
                                                       "iconSource": data.icon ? icon : "" })
            compare(button.width, 46 * s)
            compare(button.height, 78 * s)
            var buttonIcon = child(button, "buttonIcon")
            compare(buttonIcon.visible, data.icon)
            compare(at(button, buttonIcon).y, 4 * s)
            // Centred on whole pixels.
            fuzzyCompare(at(button, buttonIcon).x, (46 - 32) * s / 2, 0.5)
            var label = child(button, "buttonLabel")
            compare(at(button, label).y, 56 * s)
            compare(label.width, button.width)
        }

        function test_large_label_wraps_below_the_button() {
            var button = make("RibbonUILargeButton", { "label": "Extraordinarily Long Caption Of Words" })
            var label = child(button, "buttonLabel")
            verify(label.lineCount > 2)
            verify(at(button, label).y + label.height > button.height)
            verify(!label.clip && !button.clip)
        }

        function test_division_bar_data() {
            return perScale([
                { "tag": "medium", "part": "RibbonUIMediumButton", "bottomInset": 0 },
                { "tag": "small", "part": "RibbonUISmallButton", "bottomInset": 0 },
                { "tag": "large", "part": "RibbonUILargeButton", "bottomInset": 0 },
                { "tag": "section", "part": "RibbonUISection", "bottomInset": 2 }
            ])
        }

        function test_division_bar(data) {
            var s = data.s
            var item = make(data.part, { "pixelScaleFactor": s, "label": "Add", "width": 120 * s })
            var bar = child(item, "divisionBar")
            // Shown by default only in a section.
            compare(bar.visible, data.part === "RibbonUISection")
            item.showDivisionBar = true
            verify(bar.visible)
            compare(bar.color, "#e6e6e6")
            compare(bar.width, s)
            compare(bar.x, item.width - s)
            compare(bar.y, 2 * s)
            compare(bar.height, item.height - (2 + data.bottomInset) * s)
            item.showDivisionBar = false
            verify(!bar.visible)
        }

        function test_selected_medium_button() {
            var button = make("RibbonUIMediumButton", { "label": "Projects" })
            compare(button.color, "#00000000")
            button.selected = true
            compare(button.color, "#4d9adf")
            compare(child(button, "buttonLabel").color, "#000000")
        }

        function test_clicks_data() {
            return [
                { "tag": "medium", "part": "RibbonUIMediumButton", "enabled": true, "emitted": 1 },
                { "tag": "large", "part": "RibbonUILargeButton", "enabled": true, "emitted": 1 },
                { "tag": "small", "part": "RibbonUISmallButton", "enabled": true, "emitted": 1 },
                { "tag": "small, disabled", "part": "RibbonUISmallButton", "enabled": false, "emitted": 0 },
                { "tag": "section", "part": "RibbonUISection", "enabled": true, "emitted": 0 }
            ]
        }

        function test_clicks(data) {
            var item = make(data.part, { "label": "Add", "iconSource": icon, "enabled": data.enabled, "width": 100 })
            var spy = spyOn(item)
            mouseClick(item, item.width / 2, item.height / 2)
            mouseClick(item, 3, 3)
            compare(spy.count, 2 * data.emitted)
            if (data.part === "RibbonUISmallButton")
                compare(item.opacity, data.enabled ? 1 : 0.7)
        }

        function test_pull_down_geometry_data() {
            return perScale([ { "tag": "icon", "icon": true }, { "tag": "no icon", "icon": false } ])
        }

        function test_pull_down_geometry(data) {
            var s = data.s
            var button = make("RibbonUIPullDownButton", {
                "pixelScaleFactor": s, "iconSource": data.icon ? icon : "",
                "label": "A label far too long for the box it is shown in" })
            compare(button.width, 160 * s)
            compare(button.height, 38 * s)
            var frame = child(button, "itemFrame")
            compare(frame.y, 4 * s)
            compare(frame.height, 30 * s)
            compare(frame.border.color, "#0064dc")
            compare(frame.border.width, s)
            var marker = child(button, "pullDownMarker")
            compare(marker.width, 16 * s)
            compare(at(button, marker).x, 144 * s)
            compare(marker.color, "#00000000")

            // Cut off 4 before the marker, without an ellipsis.
            var label = child(button, "buttonLabel")
            compare(at(button, label).x, (data.icon ? 26 : 4) * s)
            compare(label.width, (data.icon ? 114 : 136) * s)
            verify(label.clip)
            verify(label.implicitWidth > label.width)
            compare(label.elide, Text.ElideNone)

            var arrow = child(button, "buttonPullDownIcon")
            compare(arrow.source.toString(), "qrc:/QMLUI/Map/pics/xaMenuFlapDown" + (s < 2 ? "" : "@2x") + ".png")
            tryCompare(arrow, "status", Image.Ready)
            compare(arrow.sourceSize.width, s < 2 ? 8 : 16)
            compare(arrow.width, 8 * s)
            compare(at(button, arrow).x, 148 * s)
        }

        function test_pull_down_hover_and_clicks() {
            var button = make("RibbonUIPullDownButton", { "label": "Sort", "x": 20, "y": 20 })
            var spy = spyOn(button)
            var marker = child(button, "pullDownMarker")

            mouseMove(button, 80, 2)
            verify(!button.showHoverMarker)
            mouseMove(button, 80, 19)
            tryCompare(button, "showHoverMarker", true)
            compare(marker.color, "#0064dc")
            mouseMove(button, 80, 36)
            tryCompare(button, "showHoverMarker", false)
            compare(marker.color, "#00000000")

            // The bands above and below the box are inert.
            mouseClick(button, 80, 1)
            mouseClick(button, 80, 37)
            compare(spy.count, 0)
            mouseClick(button, 150, 19)
            compare(spy.count, 1)
            mouseClick(button, 40, 19)
            compare(spy.count, 2)
        }

        function test_section_caption() {
            var section = make("RibbonUISection", { "width": 80, "label": "Projects and Contexts of the Library" })
            var caption = child(section, "sectionCaption")
            compare(section.height, 96)
            compare(caption.color, "#444444")
            compare(caption.elide, Text.ElideMiddle)
            verify(caption.truncated)
            compare(caption.width, section.width)
            compare(at(section, caption).y + caption.height, 94)
            section.showDivisionBar = false
            compare(caption.width, section.width)
        }

        function test_fonts_never_below_six_data() {
            return [
                { "tag": "3 asked", "asked": 3, "given": 6 },
                { "tag": "6 asked", "asked": 6, "given": 6 },
                { "tag": "7 asked", "asked": 7, "given": 7 }
            ]
        }

        function test_fonts_never_below_six(data) {
            parts.forEach(function (part) {
                var item = make(part, { "labelFontSize": data.asked })
                compare(item.labelFont.pixelSize, data.given, part)
            })
        }

        function test_default_font_without_a_controller() {
            sceneController.publish(false)
            parts.forEach(function (part) {
                var item = make(part, { "label": "Add", "pixelScaleFactor": 2 })
                compare(item.labelFont, Qt.application.font, part)
            })
            compare(testHost.takeWarnings(), [])
        }

        when: windowShown
    }

    Component {
        id: spyMaker

        SignalSpy {
        }
    }
}
