import QtQuick 2.7
import QtTest 1.2
import "qrc:/QMLUI/imports/XAComponents"

// The four collection pickers from the program's resources: how they read
// the host's codes, what their previews show, when they report a choice,
// their flag switches, showing again after a hidden write, and the security
// levels the defaults picker refuses.
Item {
    id: scene

    width: 300
    height: 400

    Component {
        id: typeAndStatusMaker

        XAQMLFolderTypeAndStatusPicker {}
    }

    Component {
        id: statusMaker

        XAQMLFolderStatusPicker {}
    }

    Component {
        id: settingsMaker

        XAQMLFolderSettingsPicker {}
    }

    Component {
        id: typeMaker

        XAQMLFolderTypePicker {}
    }

    // Records each signal of a picker with the values a handler reads then.
    Component {
        id: recorderMaker

        QtObject {
            property var picker
            property var heard: []
            // What a handler reads: the property name for each signal, and
            // the preview image whose source is read with it.
            property var reads: ({})
            property string previewName: ""

            function listen(signalName) {
                picker[signalName].connect(function () {
                    var entry = { "signal": signalName }
                    if (reads[signalName] !== undefined)
                        entry.value = picker[reads[signalName]]
                    if (previewName !== "")
                        entry.preview = String(findPreview(previewName).source)
                    heard = heard.concat([entry])
                })
            }
            function findPreview(name) {
                return testCase.findChild(picker, name)
            }
        }
    }

    TestCase {
        id: testCase

        // For each picker: how it is made, its result signals with the
        // property each one announces, and its grids.
        property var pickers: ({
            "typeAndStatus": {
                "maker": typeAndStatusMaker,
                "signals": {
                    "folderTypeStringResultUpdated": "folderTypeString",
                    "folderTrafficLightStringResultUpdated": "folderTrafficLightString",
                    "folderActivityStringResultUpdated": "folderActivityString",
                    "folderFlaggingUpdated": "folderFlaggedResult"
                },
                "grids": ["segmentGrid", "segmentTrafficLightGrid", "segmentActivityGrid"]
            },
            "status": {
                "maker": statusMaker,
                "signals": {
                    "folderTrafficLightStringResultUpdated": "folderTrafficLightString",
                    "folderActivityStringResultUpdated": "folderActivityString"
                },
                "grids": ["segmentTrafficLightGrid", "segmentActivityGrid"]
            },
            "settings": {
                "maker": settingsMaker,
                "signals": {
                    "folderDefaultItemPriorityStringResultUpdated": "folderDefaultItemPriorityString",
                    "folderDefaultItemTypeStringResultUpdated": "folderDefaultItemTypeString",
                    "folderDefaultItemSecurityLevelResultUpdated": "folderDefaultItemSecurityLevel"
                },
                "grids": ["segmentDefaultItemPriorityGrid", "segmentDefaultItemTypeGrid",
                          "segmentDefaultItemSecurityGrid"]
            },
            "type": {
                "maker": typeMaker,
                "signals": {
                    "folderTypeStringResultUpdated": "folderTypeString",
                    "folderFlaggingUpdated": "folderFlaggedResult"
                },
                "grids": ["segmentGrid"]
            }
        })
        readonly property string library: "qrc:/QMLUI/imports/XAComponents/"

        function make(kind, properties) {
            var picker = createTemporaryObject(pickers[kind].maker, scene, properties || {})
            verify(picker, kind)
            // The grids place their cells when the scene is next drawn.
            pickers[kind].grids.forEach(function (name) {
                tryVerify(function () { return find(picker, name).count > 0 && find(picker, name).width > 0 }, 5000, name)
            })
            waitForRendering(picker)
            return picker
        }
        function find(picker, name) {
            var found = findChild(picker, name)
            verify(found, name)
            return found
        }
        function record(kind, picker, previewName) {
            var recorder = createTemporaryObject(recorderMaker, testCase, { "picker": picker })
            recorder.reads = pickers[kind].signals
            recorder.previewName = previewName || ""
            for (var signalName in pickers[kind].signals)
                recorder.listen(signalName)
            return recorder
        }
        function heardSignals(recorder) {
            return recorder.heard.map(function (entry) { return entry.signal })
        }
        function clickSegment(picker, gridName, index) {
            var grid = find(picker, gridName)
            mouseClick(grid, (index + 0.5) * grid.cellWidth, grid.cellHeight / 2)
        }
        // The grid's current segment is `index`, under its framed highlight.
        function highlighted(grid, index) {
            compare(grid.currentIndex, index, grid.objectName)
            tryVerify(function () { return grid.highlightItem !== null && grid.currentItem !== null }, 5000,
                      grid.objectName)
            tryCompare(grid.highlightItem, "x", index * grid.cellWidth)
            compare([grid.highlightItem.width, grid.highlightItem.height], [grid.cellWidth, grid.cellHeight])
        }
        function source(picker, imageName) {
            return String(find(picker, imageName).source).replace("qrc:///", "qrc:/")
        }
        // A name under the component library's folder, as an image resolves it.
        function inLibrary(path) {
            return path.indexOf("qrc:") === 0 ? path : library + path
        }

        name: "CollectionPickers"
        when: windowShown

        function cleanup() {
            sceneLanguage.use("")
            compare(testHost.takeWarnings(), [])
        }

        function test_fixed_panels_data() {
            return [
                { "tag": "type and status", "kind": "typeAndStatus", "grid": "segmentActivityGrid",
                  "cellWidth": 250 / 4 - 2 },
                { "tag": "status", "kind": "status", "grid": "segmentTrafficLightGrid", "cellWidth": 250 / 3 - 2 },
                { "tag": "settings", "kind": "settings", "grid": "segmentDefaultItemSecurityGrid",
                  "cellWidth": 250 / 6 - 2 },
                { "tag": "type", "kind": "type", "grid": "segmentGrid", "cellWidth": 250 / 3 - 2 }
            ]
        }

        function test_fixed_panels(data) {
            var picker = make(data.kind)
            compare([picker.width, picker.height], [250, 364])
            var grid = find(picker, data.grid)
            fuzzyCompare(grid.cellWidth, data.cellWidth, 0.01)
            compare(grid.cellHeight, 21)
        }

        // Only the first character of a code counts; anything the row does
        // not map selects its first segment. No write of the host is announced.
        function test_codes_by_first_character_data() {
            return [
                { "tag": "kind 10 is Folder", "kind": "typeAndStatus", "property": "folderTypeString", "code": "10",
                  "selection": "repeaterTypeSegmentSelected", "grid": "segmentGrid", "index": 1 },
                { "tag": "kind 2 is Meeting", "kind": "typeAndStatus", "property": "folderTypeString", "code": "2",
                  "selection": "repeaterTypeSegmentSelected", "grid": "segmentGrid", "index": 2 },
                { "tag": "kind 3 is Project", "kind": "typeAndStatus", "property": "folderTypeString", "code": "3",
                  "selection": "repeaterTypeSegmentSelected", "grid": "segmentGrid", "index": 0 },
                { "tag": "kind x is Project", "kind": "typeAndStatus", "property": "folderTypeString", "code": "x1",
                  "selection": "repeaterTypeSegmentSelected", "grid": "segmentGrid", "index": 0 },
                { "tag": "traffic light 3 is Green", "kind": "typeAndStatus", "property": "folderTrafficLightString",
                  "code": "3", "selection": "repeaterTrafficLightSegmentSelected", "grid": "segmentTrafficLightGrid",
                  "index": 0 },
                { "tag": "traffic light 2 is Red", "kind": "typeAndStatus", "property": "folderTrafficLightString",
                  "code": "2", "selection": "repeaterTrafficLightSegmentSelected", "grid": "segmentTrafficLightGrid",
                  "index": 2 },
                { "tag": "activity 3 is Completed", "kind": "typeAndStatus", "property": "folderActivityString",
                  "code": "3", "selection": "repeaterActivitySegmentSelected", "grid": "segmentActivityGrid",
                  "index": 3 },
                { "tag": "activity 4 is Active", "kind": "typeAndStatus", "property": "folderActivityString",
                  "code": "4", "selection": "repeaterActivitySegmentSelected", "grid": "segmentActivityGrid",
                  "index": 0 },
                { "tag": "status: traffic light 1x is Yellow", "kind": "status", "property": "folderTrafficLightString",
                  "code": "1x", "selection": "repeaterTrafficLightSegmentSelected", "grid": "segmentTrafficLightGrid",
                  "index": 1 },
                { "tag": "status: traffic light 3 is Green", "kind": "status", "property": "folderTrafficLightString",
                  "code": "3", "selection": "repeaterTrafficLightSegmentSelected", "grid": "segmentTrafficLightGrid",
                  "index": 0 },
                { "tag": "status: activity 2 is Cancelled", "kind": "status", "property": "folderActivityString",
                  "code": "2", "selection": "repeaterActivitySegmentSelected", "grid": "segmentActivityGrid",
                  "index": 2 },
                { "tag": "priority 3x is High", "kind": "settings", "property": "folderDefaultItemPriorityString",
                  "code": "3x", "selection": "repeaterDefaultItemPrioritySegmentSelected",
                  "grid": "segmentDefaultItemPriorityGrid", "index": 3 },
                { "tag": "priority 12 is Normal", "kind": "settings", "property": "folderDefaultItemPriorityString",
                  "code": "12", "selection": "repeaterDefaultItemPrioritySegmentSelected",
                  "grid": "segmentDefaultItemPriorityGrid", "index": 1 },
                { "tag": "item type 2 is Decision", "kind": "settings", "property": "folderDefaultItemTypeString",
                  "code": "2", "selection": "repeaterDefaultItemTypeSegmentSelected",
                  "grid": "segmentDefaultItemTypeGrid", "index": 2 },
                { "tag": "item type 3 is Action", "kind": "settings", "property": "folderDefaultItemTypeString",
                  "code": "3", "selection": "repeaterDefaultItemTypeSegmentSelected",
                  "grid": "segmentDefaultItemTypeGrid", "index": 0 },
                { "tag": "type picker: 10 is Folder", "kind": "type", "property": "folderTypeString", "code": "10",
                  "selection": "repeaterTypeSegmentSelected", "grid": "segmentGrid", "index": 1 },
                { "tag": "type picker: 2 is Meeting", "kind": "type", "property": "folderTypeString", "code": "2",
                  "selection": "repeaterTypeSegmentSelected", "grid": "segmentGrid", "index": 2 }
            ]
        }

        function test_codes_by_first_character(data) {
            var picker = make(data.kind)
            var recorder = record(data.kind, picker)
            // From a segment the code does not select, so every case moves.
            var start = data.index === 1 ? "2" : "1"
            picker[data.property] = start
            compare(find(picker, data.grid).currentIndex, Number(start))
            picker[data.property] = data.code
            compare(picker[data.selection], data.index)
            compare(find(picker, data.grid).currentIndex, data.index)
            // An empty code selects the first segment too.
            picker[data.property] = ""
            compare(picker[data.selection], 0)
            compare(find(picker, data.grid).currentIndex, 0)
            compare(heardSignals(recorder), [])
        }

        // A host may hand its values in as the picker is made, before the
        // segments exist.
        function test_host_values_at_creation_data() {
            return [
                { "tag": "type and status", "kind": "typeAndStatus",
                  "values": { "folderTypeString": "2", "folderActivityString": "3" },
                  "grids": { "segmentGrid": 2, "segmentActivityGrid": 3 } },
                { "tag": "status", "kind": "status", "values": { "folderTrafficLightString": "1" },
                  "grids": { "segmentTrafficLightGrid": 1 } },
                { "tag": "settings", "kind": "settings",
                  "values": { "folderDefaultItemPriorityString": "3", "folderDefaultItemSecurityLevel": 4 },
                  "grids": { "segmentDefaultItemPriorityGrid": 3, "segmentDefaultItemSecurityGrid": 4 } },
                { "tag": "type picker", "kind": "type", "values": { "folderTypeString": "1" },
                  "grids": { "segmentGrid": 1 } }
            ]
        }

        function test_host_values_at_creation(data) {
            var picker = make(data.kind, data.values)
            for (var grid in data.grids)
                highlighted(find(picker, grid), data.grids[grid])
        }

        // The previews show the defaults from the start; every picture is in
        // the resources.
        function test_previews_from_creation_data() {
            return [
                { "tag": "type and status: kind icon", "kind": "typeAndStatus", "image": "iconPreviewImage",
                  "source": "qrc:/IC2/icons2/FolderIconMonoProjectBFlagged22.png" },
                { "tag": "type and status: traffic light", "kind": "typeAndStatus", "image": "iconPreviewTagImage",
                  "source": "qrc:/IC2/icons2/FolderTrafficLightGreen40.png" },
                { "tag": "type and status: no mark while active", "kind": "typeAndStatus",
                  "image": "iconPreviewRunStatusOverlayImage", "source": "" },
                { "tag": "status: traffic light", "kind": "status", "image": "iconTrafficLightPreviewImage",
                  "source": "pics/FolderTrafficLightGreen80.png" },
                { "tag": "status: activity", "kind": "status", "image": "iconActivityPreviewImage",
                  "source": "pics/FolderRunstatusActive80.png" },
                { "tag": "settings: priority", "kind": "settings", "image": "iconDefaultItemPriorityPreviewImage",
                  "source": "pics/PriorityDotsLow@2x.png" },
                { "tag": "settings: item type", "kind": "settings", "image": "iconDefaultItemTypePreviewImage",
                  "source": "pics/aid-box-action60px.png" },
                { "tag": "settings: security level", "kind": "settings", "image": "iconDefaultItemSecurityPreviewImage",
                  "source": "qrc:/IC2/icons2/actionBarIconLockL0_21px.png" },
                { "tag": "type picker: kind", "kind": "type", "image": "iconPreviewImage",
                  "source": "pics/FolderIconMonoProject80.png" },
                { "tag": "type picker: flag", "kind": "type", "image": "iconPreviewFlaggingImage",
                  "source": "pics/FolderIconMonoFolderFlagged80.png" }
            ]
        }

        function test_previews_from_creation(data) {
            var picker = make(data.kind)
            if (data.source === "") {
                compare(source(picker, data.image), "")
                return
            }
            compare(source(picker, data.image), inLibrary(data.source))
            tryCompare(find(picker, data.image), "status", Image.Ready)
            verify(find(picker, data.image).implicitWidth > 0)
        }

        // Each code the host writes shows its picture, and every picture of
        // every segment is in the resources.
        function test_previews_follow_the_codes_data() {
            return [
                { "tag": "meeting, flagged", "kind": "typeAndStatus", "writes": { "folderTypeString": "2" },
                  "image": "iconPreviewImage", "source": "qrc:/IC2/icons2/FolderIconMonoMeetingFlagged22.png" },
                { "tag": "folder, not flagged", "kind": "typeAndStatus",
                  "writes": { "folderFlagged": false, "folderTypeString": "1" }, "image": "iconPreviewImage",
                  "source": "qrc:/IC2/icons2/FolderIconMonoFolder22.png" },
                { "tag": "project, not flagged", "kind": "typeAndStatus", "writes": { "folderFlagged": false },
                  "image": "iconPreviewImage", "source": "qrc:/IC2/icons2/FolderIconMonoProjectB22.png" },
                { "tag": "yellow light", "kind": "typeAndStatus", "writes": { "folderTrafficLightString": "1" },
                  "image": "iconPreviewTagImage", "source": "qrc:/IC2/icons2/FolderTrafficLightYellow40.png" },
                { "tag": "red light", "kind": "typeAndStatus", "writes": { "folderTrafficLightString": "2" },
                  "image": "iconPreviewTagImage", "source": "qrc:/IC2/icons2/FolderTrafficLightRed40.png" },
                { "tag": "on hold mark", "kind": "typeAndStatus", "writes": { "folderActivityString": "1" },
                  "image": "iconPreviewRunStatusOverlayImage", "source": "qrc:/IC2/icons2/RunStatusPause10px.png" },
                { "tag": "completed mark", "kind": "typeAndStatus", "writes": { "folderActivityString": "3" },
                  "image": "iconPreviewRunStatusOverlayImage",
                  "source": "qrc:/IC2/icons2/RunStatusCompleted10px.png" },
                { "tag": "status: red", "kind": "status", "writes": { "folderTrafficLightString": "2" },
                  "image": "iconTrafficLightPreviewImage", "source": "pics/FolderTrafficLightRed80.png" },
                { "tag": "status: yellow", "kind": "status", "writes": { "folderTrafficLightString": "1" },
                  "image": "iconTrafficLightPreviewImage", "source": "pics/FolderTrafficLightYellow80.png" },
                { "tag": "status: on hold", "kind": "status", "writes": { "folderActivityString": "1" },
                  "image": "iconActivityPreviewImage", "source": "pics/FolderRunstatusPause80.png" },
                { "tag": "status: cancelled", "kind": "status", "writes": { "folderActivityString": "2" },
                  "image": "iconActivityPreviewImage", "source": "pics/FolderRunstatusStopped80.png" },
                { "tag": "status: completed", "kind": "status", "writes": { "folderActivityString": "3" },
                  "image": "iconActivityPreviewImage", "source": "pics/FolderRunstatusCompleted80.png" },
                { "tag": "settings: normal", "kind": "settings", "writes": { "folderDefaultItemPriorityString": "1" },
                  "image": "iconDefaultItemPriorityPreviewImage", "source": "pics/PriorityDotsNormal@2x.png" },
                { "tag": "settings: medium", "kind": "settings", "writes": { "folderDefaultItemPriorityString": "2" },
                  "image": "iconDefaultItemPriorityPreviewImage", "source": "pics/PriorityDotsMedium@2x.png" },
                { "tag": "settings: high", "kind": "settings", "writes": { "folderDefaultItemPriorityString": "3" },
                  "image": "iconDefaultItemPriorityPreviewImage", "source": "pics/PriorityDotsHigh@2x.png" },
                { "tag": "settings: information", "kind": "settings", "writes": { "folderDefaultItemTypeString": "1" },
                  "image": "iconDefaultItemTypePreviewImage", "source": "pics/aid-box-information60px.png" },
                { "tag": "settings: decision", "kind": "settings", "writes": { "folderDefaultItemTypeString": "2" },
                  "image": "iconDefaultItemTypePreviewImage", "source": "pics/aid-box-decision60px.png" },
                { "tag": "type picker: folder", "kind": "type", "writes": { "folderTypeString": "1" },
                  "image": "iconPreviewImage", "source": "pics/FolderIconMonoFolder80.png" },
                { "tag": "type picker: meeting", "kind": "type", "writes": { "folderTypeString": "2" },
                  "image": "iconPreviewImage", "source": "pics/FolderIconMonoMeeting80.png" },
                { "tag": "type picker: not flagged", "kind": "type", "writes": { "folderFlagged": false },
                  "image": "iconPreviewFlaggingImage", "source": "pics/FolderIconMonoFolder80.png" }
            ]
        }

        function test_previews_follow_the_codes(data) {
            var picker = make(data.kind)
            for (var property in data.writes)
                picker[property] = data.writes[property]
            compare(source(picker, data.image), inLibrary(data.source))
            tryCompare(find(picker, data.image), "status", Image.Ready)
        }

        function test_security_level_previews_data() {
            var names = ["Unclassified", "Controlled Unclassified", "Restricted", "Confidential", "Secret",
                         "Top Secret"]
            return names.map(function (name, level) { return { "tag": "L" + level, "level": level, "name": name } })
        }

        function test_security_level_previews(data) {
            var picker = make("settings", { "folderDefaultItemSecurityLevel": data.level === 0 ? 1 : 0 })
            picker.folderDefaultItemSecurityLevel = data.level
            compare(find(picker, "segmentDefaultItemSecurityGrid").currentIndex, data.level)
            compare(source(picker, "iconDefaultItemSecurityPreviewImage"),
                    "qrc:/IC2/icons2/actionBarIconLockL" + data.level + "_21px.png")
            tryCompare(find(picker, "iconDefaultItemSecurityPreviewImage"), "status", Image.Ready)
            compare(find(picker, "iconDefaultItemSecurityPreviewText").text, data.name)
        }

        // A click writes the row's code and then announces it once; the
        // previews are up to date when the host hears of it, and a click on
        // the current segment announces the same code again.
        function test_clicks_announce_data() {
            return [
                { "tag": "kind Meeting", "kind": "typeAndStatus", "grid": "segmentGrid", "index": 2,
                  "signal": "folderTypeStringResultUpdated", "code": "2", "preview": "iconPreviewImage",
                  "source": "qrc:/IC2/icons2/FolderIconMonoMeetingFlagged22.png" },
                { "tag": "traffic light Yellow", "kind": "typeAndStatus", "grid": "segmentTrafficLightGrid",
                  "index": 1, "signal": "folderTrafficLightStringResultUpdated", "code": "1",
                  "preview": "iconPreviewTagImage", "source": "qrc:/IC2/icons2/FolderTrafficLightYellow40.png" },
                { "tag": "activity Cancelled", "kind": "typeAndStatus", "grid": "segmentActivityGrid", "index": 2,
                  "signal": "folderActivityStringResultUpdated", "code": "2",
                  "preview": "iconPreviewRunStatusOverlayImage", "source": "qrc:/IC2/icons2/RunStatusStop10px.png" },
                { "tag": "status: Red", "kind": "status", "grid": "segmentTrafficLightGrid", "index": 2,
                  "signal": "folderTrafficLightStringResultUpdated", "code": "2",
                  "preview": "iconTrafficLightPreviewImage", "source": "pics/FolderTrafficLightRed80.png" },
                { "tag": "status: On Hold", "kind": "status", "grid": "segmentActivityGrid", "index": 1,
                  "signal": "folderActivityStringResultUpdated", "code": "1", "preview": "iconActivityPreviewImage",
                  "source": "pics/FolderRunstatusPause80.png" },
                { "tag": "settings: High", "kind": "settings", "grid": "segmentDefaultItemPriorityGrid", "index": 3,
                  "signal": "folderDefaultItemPriorityStringResultUpdated", "code": "3",
                  "preview": "iconDefaultItemPriorityPreviewImage", "source": "pics/PriorityDotsHigh@2x.png" },
                { "tag": "settings: Information", "kind": "settings", "grid": "segmentDefaultItemTypeGrid",
                  "index": 1, "signal": "folderDefaultItemTypeStringResultUpdated", "code": "1",
                  "preview": "iconDefaultItemTypePreviewImage", "source": "pics/aid-box-information60px.png" },
                { "tag": "settings: L5", "kind": "settings", "grid": "segmentDefaultItemSecurityGrid", "index": 5,
                  "signal": "folderDefaultItemSecurityLevelResultUpdated", "code": 5,
                  "preview": "iconDefaultItemSecurityPreviewImage",
                  "source": "qrc:/IC2/icons2/actionBarIconLockL5_21px.png" },
                { "tag": "type picker: Folder", "kind": "type", "grid": "segmentGrid", "index": 1,
                  "signal": "folderTypeStringResultUpdated", "code": "1", "preview": "iconPreviewImage",
                  "source": "pics/FolderIconMonoFolder80.png" }
            ]
        }

        function test_clicks_announce(data) {
            var picker = make(data.kind)
            var recorder = record(data.kind, picker, data.preview)
            clickSegment(picker, data.grid, data.index)
            var expected = { "signal": data.signal, "value": data.code, "preview": inLibrary(data.source) }
            compare(recorder.heard.map(function (entry) {
                return { "signal": entry.signal, "value": entry.value, "preview": entry.preview.replace("qrc:///", "qrc:/") }
            }), [expected])
            compare(find(picker, data.grid).currentIndex, data.index)
            // Again on the same segment: the same code, announced again.
            clickSegment(picker, data.grid, data.index)
            compare(heardSignals(recorder), [data.signal, data.signal])
            compare(recorder.heard[1].value, data.code)
        }

        // The host's write is silent; a click on the segment it selected
        // still announces it, once per click.
        function test_host_writes_are_silent_data() {
            return [
                { "tag": "kind", "kind": "typeAndStatus", "property": "folderTypeString", "code": "2",
                  "grid": "segmentGrid", "index": 2 },
                { "tag": "status: activity", "kind": "status", "property": "folderActivityString", "code": "3",
                  "grid": "segmentActivityGrid", "index": 3 },
                { "tag": "settings: security level", "kind": "settings", "property": "folderDefaultItemSecurityLevel",
                  "code": 4, "grid": "segmentDefaultItemSecurityGrid", "index": 4 },
                { "tag": "type picker", "kind": "type", "property": "folderTypeString", "code": "1",
                  "grid": "segmentGrid", "index": 1 }
            ]
        }

        function test_host_writes_are_silent(data) {
            var picker = make(data.kind)
            var recorder = record(data.kind, picker)
            picker[data.property] = data.code
            picker[data.property] = data.code
            compare(heardSignals(recorder), [])
            clickSegment(picker, data.grid, data.index)
            compare(recorder.heard.length, 1)
            compare(recorder.heard[0].value, data.code)
            clickSegment(picker, data.grid, data.index)
            compare(recorder.heard.length, 2)
        }

        // The status picker shows the clicked segment's picture before it
        // writes the code.
        function test_status_preview_before_the_code() {
            var picker = make("status")
            var seen = []
            picker.onFolderActivityStringChanged.connect(function () {
                seen.push(source(picker, "iconActivityPreviewImage"))
            })
            clickSegment(picker, "segmentActivityGrid", 1)
            compare(seen, [library + "pics/FolderRunstatusPause80.png"])
        }

        function switchOffPoint(kind) {
            // The image switch flips wherever it is clicked; the box of the
            // type picker's switch chooses off on its left half.
            return kind === "typeAndStatus" ? { "x": 130 + 30, "y": 14 } : { "x": 130 + 10, "y": 5 + 10 }
        }

        function test_flag_switch_data() {
            return [
                { "tag": "type and status", "kind": "typeAndStatus", "preview": "iconPreviewImage",
                  "flagged": "qrc:/IC2/icons2/FolderIconMonoProjectBFlagged22.png",
                  "plain": "qrc:/IC2/icons2/FolderIconMonoProjectB22.png" },
                { "tag": "type picker", "kind": "type", "preview": "iconPreviewFlaggingImage",
                  "flagged": library + "pics/FolderIconMonoFolderFlagged80.png",
                  "plain": library + "pics/FolderIconMonoFolder80.png" }
            ]
        }

        // Switching the flag off gives "0" and one signal; the flag and its
        // preview wait for the host, whose later writes set the switch again.
        function test_flag_switch(data) {
            var picker = make(data.kind)
            var recorder = record(data.kind, picker)
            var flagSwitch = find(picker, "flaggingOnOff")
            compare(flagSwitch.switchOn, true)
            var point = switchOffPoint(data.kind)
            mouseClick(flagSwitch, point.x, point.y)
            compare(recorder.heard, [{ "signal": "folderFlaggingUpdated", "value": "0" }])
            compare(flagSwitch.switchOn, false)
            compare(picker.folderFlagged, true)
            compare(source(picker, data.preview), data.flagged)
            picker.folderFlagged = false
            compare(source(picker, data.preview), data.plain)
            picker.folderFlagged = true
            compare(flagSwitch.switchOn, true)
            compare(source(picker, data.preview), data.flagged)
            compare(recorder.heard.length, 1)
        }

        function test_hide_write_show_data() {
            return [
                { "tag": "kind", "kind": "typeAndStatus", "property": "folderTypeString", "code": "2",
                  "selection": "repeaterTypeSegmentSelected", "grid": "segmentGrid", "index": 2 },
                { "tag": "activity", "kind": "typeAndStatus", "property": "folderActivityString", "code": "3",
                  "selection": "repeaterActivitySegmentSelected", "grid": "segmentActivityGrid", "index": 3 },
                { "tag": "status: traffic light", "kind": "status", "property": "folderTrafficLightString",
                  "code": "1", "selection": "repeaterTrafficLightSegmentSelected", "grid": "segmentTrafficLightGrid",
                  "index": 1 },
                { "tag": "settings: item type", "kind": "settings", "property": "folderDefaultItemTypeString",
                  "code": "2", "selection": "repeaterDefaultItemTypeSegmentSelected",
                  "grid": "segmentDefaultItemTypeGrid", "index": 2 },
                { "tag": "settings: security level", "kind": "settings", "property": "folderDefaultItemSecurityLevel",
                  "code": 3, "selection": "repeaterDefaultItemSecuritySegmentSelected",
                  "grid": "segmentDefaultItemSecurityGrid", "index": 3 },
                { "tag": "type picker", "kind": "type", "property": "folderTypeString", "code": "1",
                  "selection": "repeaterTypeSegmentSelected", "grid": "segmentGrid", "index": 1 }
            ]
        }

        // Hidden, the picker takes the host's code at once; shown again, the
        // highlight stands on the row's selection, also one the host set
        // directly while the picker was hidden.
        function test_hide_write_show(data) {
            var picker = make(data.kind)
            var grid = find(picker, data.grid)
            picker.visible = false
            picker[data.property] = data.code
            picker.visible = true
            highlighted(grid, data.index)
            picker.visible = false
            picker[data.selection] = 0
            picker.visible = true
            compare(grid.currentIndex, 0)
        }

        function test_security_level_outside_the_levels_data() {
            return [ { "tag": "7", "level": 7 }, { "tag": "-1", "level": -1 }, { "tag": "6", "level": 6 } ]
        }

        // A level outside 0 to 5 is ignored: the selection, the highlight and
        // the preview stay, and a click reports one of the six levels.
        function test_security_level_outside_the_levels(data) {
            var picker = make("settings", { "folderDefaultItemSecurityLevel": 3 })
            var recorder = record("settings", picker)
            var grid = find(picker, "segmentDefaultItemSecurityGrid")
            compare(grid.currentIndex, 3)
            picker.folderDefaultItemSecurityLevel = data.level
            compare(picker.repeaterDefaultItemSecuritySegmentSelected, 3)
            compare(grid.currentIndex, 3)
            compare(source(picker, "iconDefaultItemSecurityPreviewImage"), "qrc:/IC2/icons2/actionBarIconLockL3_21px.png")
            compare(find(picker, "iconDefaultItemSecurityPreviewText").text, "Confidential")
            compare(heardSignals(recorder), [])
            clickSegment(picker, "segmentDefaultItemSecurityGrid", 3)
            compare(recorder.heard, [{ "signal": "folderDefaultItemSecurityLevelResultUpdated", "value": 3 }])
        }

        // The segment names are translated once, at the first call, and kept
        // on the model's function.
        function test_segment_names_data() {
            return [
                { "tag": "kind", "kind": "typeAndStatus", "grid": "segmentGrid",
                  "names": ["Project", "Folder", "Meeting"] },
                { "tag": "traffic light", "kind": "status", "grid": "segmentTrafficLightGrid",
                  "names": ["Green", "Yellow", "Red"] },
                { "tag": "activity", "kind": "typeAndStatus", "grid": "segmentActivityGrid",
                  "names": ["Active", "On Hold", "Cancelled", "Completed"] },
                { "tag": "item priority", "kind": "settings", "grid": "segmentDefaultItemPriorityGrid",
                  "names": ["Low", "Normal", "Medium", "High"] },
                { "tag": "item type", "kind": "settings", "grid": "segmentDefaultItemTypeGrid",
                  "names": ["Action", "Information", "Decision"] },
                { "tag": "security level", "kind": "settings", "grid": "segmentDefaultItemSecurityGrid",
                  "names": ["L0", "L1", "L2", "L3", "L4", "L5"] },
                { "tag": "type picker", "kind": "type", "grid": "segmentGrid", "names": ["Project", "Folder", "Meeting"] }
            ]
        }

        function test_segment_names(data) {
            var picker = make(data.kind)
            var model = find(picker, data.grid).model
            var names = []
            for (var i = 0; i < model.count; ++i) {
                names.push(model.get(i).name)
                compare(model.i18n(i), data.names[i])
            }
            compare(names, data.names)
            var kept = model.i18n.text
            compare(kept, data.names)
            model.i18n(0)
            verify(model.i18n.text === kept)
        }
    
        function test_names_in_german_data() {
            return [
                { "tag": "kind", "kind": "typeAndStatus", "grid": "segmentGrid",
                  "names": ["Projekt", "Ordner", "Besprechung"],
                  "shown": { "object": "flaggingOnOff", "property": "labelText", "text": "Markiert:" } },
                { "tag": "activity", "kind": "status", "grid": "segmentActivityGrid",
                  "names": ["Aktiv", "Angehalten", "Abgebrochen", "Abgeschlossen"] },
                { "tag": "item priority", "kind": "settings", "grid": "segmentDefaultItemPriorityGrid",
                  "names": ["Niedrig", "Normal", "Mittel", "Hoch"],
                  "shown": { "object": "iconDefaultItemSecurityPreviewText", "property": "text",
                             "text": "Nicht eingestuft" } },
                { "tag": "type picker", "kind": "type", "grid": "segmentGrid",
                  "names": ["Projekt", "Ordner", "Besprechung"] }
            ]
        }

        // A picker made in German names its segments in German, and keeps
        // those names when the language changes later.
        function test_names_in_german(data) {
            verify(sceneLanguage.use("de"))
            var picker = make(data.kind)
            var model = find(picker, data.grid).model
            var names = []
            for (var i = 0; i < model.count; ++i)
                names.push(model.i18n(i))
            compare(names, data.names)
            if (data.shown)
                compare(find(picker, data.shown.object)[data.shown.property], data.shown.text)
            verify(sceneLanguage.use(""))
            compare(model.i18n(0), data.names[0])
            var english = find(make(data.kind), data.grid).model
            verify(english.i18n(0) !== data.names[0])
        }
    }
}
