import QtQuick 2.7
import ".."
import "../Platform.js" as Platform

// The frame of the task inspector: the values the controller writes before
// each initUIFromValues(), the inspector's state and look, and the helpers
// its sections share. The inspector (MapExtInspector) stacks its sections on
// it and hands itself to each as taskInspector.
InspectorPanel {
    id: taskInspectorFrame

    // Interface written by the controller before each initUIFromValues().
    property string itemUID: ""
    property var itemModelIndex
    property string itemTitle: ""
    property bool itemCompleted: false
    property bool itemDeleted: false
    property string itemSuperUID: ""
    property string itemProjectUID: ""
    property string itemProjectName: ""
    property string itemType: ""
    property int itemIsFlagged: 0
    property int itemPriority: 0
    property int itemAIDType: 0
    property int itemAttachmentCount: 0
    property bool itemHasNote: false
    property string itemNote: ""
    readonly property bool itemNoteInplaceEditEnabled: false
    property int itemBackgroundColor: 0
    property int itemProgress: 0
    property string itemDuration: ""
    property int itemDurationInMinutes: 0
    property string itemReviewSQLDTS: ""
    property string itemReviewDTS: ""
    property int itemReviewDayIndex: 0
    property int itemReviewHourIndex: 0
    property int itemReviewMinuteIndex: 0
    property int itemReviewYear: 0
    property int itemReviewMonth: 0
    property int itemReviewDay: 0
    property int itemReviewHour: 0
    property int itemReviewMinutes: 0
    property string itemStartSQLDTS: ""
    property string itemStartDTS: ""
    property int itemStartYear: 0
    property int itemStartMonth: 0
    property int itemStartDay: 0
    property string itemEndSQLDTS: ""
    property string itemEndDTS: ""
    property int itemEndYear: 0
    property int itemEndMonth: 0
    property int itemEndDay: 0
    property bool itemReviewDTSIsOverdue: false
    property string itemRepeatPattern: ""
    property string itemRepeatReviewDTS: ""
    property int itemRepeatReviewIcon: 0
    property string itemCompletedDTS: ""
    property string itemCreatedDTS: ""
    property int contextPillCount: 0
    property int raci_R_PillCount: 0
    property int raci_A_PillCount: 0
    property int raci_C_PillCount: 0
    property int raci_I_PillCount: 0
    property int protectionLevel: 0
    property string protectionLevelHR: ""

    // State.
    property bool itemIsLoading: false
    property bool isEditing: false
    property bool itemIsReadOnly: false
    readonly property string platformName_: XAGlobalsHandler.platformName
    readonly property bool runsOnDesktop: !Platform.isTouchOrWinRT(platformName_)
    property bool useInPlacePickers: Platform.isTouchOrWinRT(platformName_)
    property bool inspectorDarkUIStyle: false
    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int _globalFontRenderType: Text.NativeRendering

    // Style values.
    property int layoutFontBaseSize: 13 * pixelScaleFactor
    property int labelLineHeight: (runsOnDesktop ? 32 : Platform.isWinRT(platformName_) ? 38 : 48) * pixelScaleFactor
    property int titleFontSize: layoutFontBaseSize + 2 * pixelScaleFactor
    property font titleFont: font_(titleFontSize)
    property int pickerButtonSize: (runsOnDesktop ? 20 : Platform.isWinRT(platformName_) ? 28 : 32) * pixelScaleFactor
    property int pickerButtonRadius: QtHandler ? QtHandler.pickerButtonRadius() : 0
    property int pickerButtonFontSize: layoutFontBaseSize + (Platform.isIos(platformName_) ? 5 : 2) * pixelScaleFactor
    property font pickerButtonFont: font_(pickerButtonFontSize)
    property int labelFontSize: runsOnDesktop ? layoutFontBaseSize
                                              : layoutFontBaseSize + (Platform.isWinRT(platformName_) ? 2 : 5) * pixelScaleFactor
    property font labelFont: font_(labelFontSize)
    property int labelDetailsFontSize: layoutFontBaseSize - 1 * pixelScaleFactor
    property font labelDetailsFont: font_(labelDetailsFontSize)
    property int labelAIDPickerFontSize: layoutFontBaseSize - 2 * pixelScaleFactor
    property font labelAIDPickerFont: font_(labelAIDPickerFontSize)
    property int labelInfoFontSize: runsOnDesktop ? layoutFontBaseSize - 3 * pixelScaleFactor
                                                  : layoutFontBaseSize + 2 * pixelScaleFactor
    property font labelInfoFont: font_(labelInfoFontSize)
    property color popoverShadeOverlayColor: Platform.isTouch(platformName_) ? "#78000000" : "#10000000"

    // Colours.
    property color activatedTextColor: inspectorDarkUIStyle ? "white" : "black"
    property color deactivatedTextColor: inspectorDarkUIStyle ? "#d0ffffff" : "#6b6b6b"
    property color deactivatedTextSubtitleColor: inspectorDarkUIStyle ? "#92ffffff" : "#444444"
    property color markerActiveColor: "#4d9ade"
    // The blue of the pickers' Today, Now and Set: the marker's blue is too
    // faint for text on the light panels and on some dark ones.
    property color markerTextColor: inspectorDarkUIStyle ? "#6fb3ea" : "#2b6cb0"
    property color divisionLineColor: inspectorDarkUIStyle ? "black" : "#c8c7cc"
    property color titleInputBackgroundColor: inspectorDarkUIStyle ? "#92111111" : "#92ffffff"
    property color titleInputLabelColor: inspectorDarkUIStyle ? "white" : "black"
    property color footerBackgroundColor: inspectorDarkUIStyle ? "transparent" : titleInputBackgroundColor
    property color footerAIDLabelColor: inspectorDarkUIStyle ? "white" : "black"
    property color footerAIDSelectedBackgroundColor: inspectorDarkUIStyle ? "#80000000" : "#32000000"
    property color footerAIDDeselectedBackgroundColor: "transparent"

    // The scrolled column that holds the sections.
    property Item sectionColumn: null

    signal requestSlideOut()

    // The controller's light font; a plain one until the controller is there.
    function font_(size) {
        return QtHandler ? QtHandler.lightFont(size) : Qt.font({"pixelSize": size})
    }

    function setLabel_(label, text, active) {
        label.text = text
        label.color = active ? activatedTextColor : deactivatedTextColor
    }

    // Shows the lines whose value is present, one under the other; returns how many.
    function stackPreviewLines_(lines, entries, step) {
        var shown = 0
        for (var i = 0; i < lines.length; ++i) {
            var present = entries[i][0].length > 0
            lines[i].visible = present
            if (present) {
                lines[i].text = entries[i][1]
                lines[i].anchors.topMargin = shown * step
                ++shown
            }
        }
        return shown
    }

    // A section's button of in-place picker index: a second click closes the
    // open picker, another button switches to its own and scrolls it up.
    function toggleInPlacePicker_(section, index) {
        if (section.inPlacePickerActive === index) {
            section.inPlacePickerVisible = !section.inPlacePickerVisible
            return
        }
        section.inPlacePickerActive = index
        section.inPlacePickerVisible = true
        scrollView.autoScrollToTop(section)
    }

    // A section loaded the next task: its open in-place picker stays open and
    // shows the task's value; a read-only task closes it.
    function keepPickerOpen_(section) {
        if (itemIsReadOnly)
            section.inPlacePickerVisible = false
        if (section.inPlacePickerVisible)
            section.showOpenPicker()
    }

    // A section's picker button of in-place picker index `active`, once the
    // title edit ends, for a task that may be changed: the section's in-place
    // picker opens showing the task's value (or closes), or without in-place
    // pickers `openPopOver(x, y)` opens the pop-over at the button.
    function requestPicker_(section, active, button, openPopOver) {
        QtHandler.endEdit(true)
        if (itemIsReadOnly)
            return
        if (useInPlacePickers) {
            toggleInPlacePicker_(section, active)
            if (section.inPlacePickerVisible)
                section.showOpenPicker()
            return
        }
        openPopOver(section.x + button.x, mapY2Scroll_(section.y + button.y))
    }

    // A tap on a section's row while a pop-over picker is open only closes it.
    function rowTapped_(openPicker) {
        if (itemIsReadOnly)
            return
        if (!useInPlacePickers && QtHandler.isAnyPickerVisible())
            QtHandler.closeAllPickers()
        else
            openPicker()
    }

    function _requestSlideOut() {
        if (Platform.isTouch(platformName_))
            requestSlideOut()
    }

    // The top of an in-place picker in the inspector, where its own lists
    // open: followed through every item's place up to the scrolled column,
    // so scrolling and a header grown by a long title move it along.
    function pickerParentYAdjust_(picker) {
        var y = 0
        for (var item = picker; item && item !== sectionColumn; item = item.parent)
            y += item.y
        return mapY2Scroll_(y)
    }

    // A y in the scrolled column as a y of the inspector; a section standing
    // alone keeps its own.
    function mapY2Scroll_(y) {
        return scrollView ? scrollView.mapY2Scroll(y) : y
    }
}
