import QtQuick 2.7

// The common design of the inspector's segment selectors: a row (or rows) of
// flat segments, the one at selectedIndex_ highlighted. The selector never
// moves the highlight itself; it reports clicks and hovering, and the host
// writes the chosen value back. The members declare their own selection,
// caption and click properties and hand them in through the "_" members.
Item {
    id: maincomponent

    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property bool isEditable: false
    property bool isEditing: false
    property bool isModified: false
    property bool isSelected: false

    property int tabCount: segmentCount_
    property int tabWidths: layoutWidth_ / tabCount - 2
    property int tabInsetLR: (layoutWidth_ - (tabWidths + 2 * pixelScaleFactor) * tabCount) / 2
    property color tabPanelMarkerColor: "#639fff"
    property Gradient tabPanelBackgroundGradient: Gradient {
        GradientStop { position: 0.0; color: "white" }
        GradientStop { position: 0.5; color: "#dddddd" }
        GradientStop { position: 1.0; color: "white" }
    }
    property bool runsOnDesktop: true
    property int layoutFontBaseSize: 9 * pixelScaleFactor
    property int pickerButtonSize: (runsOnDesktop ? 20 : 24) * pixelScaleFactor
    property int pickerButtonRadius: QtHandler ? QtHandler.pickerButtonRadius() : 0
    property int pickerButtonFontSize: layoutFontBaseSize + 2 * pixelScaleFactor
    property font pickerButtonFont: QtHandler ? QtHandler.lightFont(pickerButtonFontSize)
                                              : Qt.font({"pixelSize": pickerButtonFontSize})

    // What a member hands in.
    property int segmentCount_: 1
    property var segmentTitles_: []
    property var segmentToolTips_: []
    property int selectedIndex_: -1
    // The width the row is laid out over.
    property real layoutWidth_: width
    // The height of one row of segments.
    property real rowHeight_: height
    property int captionRenderType_: Text.QtRendering
    // Whether a segment's mouse area spans its row's full height (else only
    // the segment), and whether a pressed segment dims.
    property bool areaSpansRow_: true
    property bool pressFeedback_: true
    // Whether a segment clips its caption, and whether a click first gives
    // the clicked segment the keyboard focus.
    property bool clipsCaptions_: true
    property bool takesFocusOnClick_: false
    // A one-segment push button: its face reaches to both sides, inset as
    // the segment would be, instead of being one segment wide.
    property bool faceSpansSides_: false
    // Added to a reported pointer x, so that it reads in the host's frame.
    property real toolTipOffsetX_: x
    // Whether the selector is a keyboard stop of a settings page: it then
    // shows a frame while it has the focus, Left and Right choose the
    // neighbouring segment, Space and Return press a button or choose the
    // next segment, and Tab asks the enclosing row where the focus goes.
    property bool keyboardStop_: false
    // Navy on the white rows: well above 3 : 1.
    property color focusMarkColor_: "#0b2e59"

    signal segmentClicked_(int index)
    signal tooltipTextChanged(string tooltip)
    signal tooltipMousePositionChanged(int x, int y)
    signal tooltipMouseExited()

    // The nearest enclosing item that decides where Tab takes the focus.
    function focusMover_() {
        for (var up = parent; up; up = up.parent) {
            if (typeof up.moveKeyFocus_ === "function")
                return up
        }
        return null
    }

    function choose_(index) {
        if (index >= 0 && index < segmentCount_)
            segmentClicked_(index)
    }

    activeFocusOnTab: keyboardStop_

    Keys.enabled: keyboardStop_
    Keys.onPressed: {
        var mover = focusMover_()
        if ((event.key === Qt.Key_Tab || event.key === Qt.Key_Backtab) && mover) {
            mover.moveKeyFocus_(maincomponent, event.key === Qt.Key_Tab && !(event.modifiers & Qt.ShiftModifier))
        } else if (event.key === Qt.Key_Left && segmentCount_ > 1) {
            choose_(Math.max(0, selectedIndex_ - 1))
        } else if (event.key === Qt.Key_Right && segmentCount_ > 1) {
            choose_(Math.min(segmentCount_ - 1, selectedIndex_ + 1))
        } else if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            choose_(segmentCount_ > 1 ? (selectedIndex_ + 1) % segmentCount_ : 0)
        } else {
            return
        }
        event.accepted = true
    }

    // The focus mark: a frame around the whole selector.
    Rectangle {
        objectName: "keyboardFocusMark"
        anchors.fill: parent
        anchors.margins: -2 * maincomponent.pixelScaleFactor
        z: 1
        color: "transparent"
        border.color: maincomponent.focusMarkColor_
        border.width: 2 * maincomponent.pixelScaleFactor
        visible: maincomponent.keyboardStop_ && maincomponent.activeFocus
    }

    Repeater {
        model: maincomponent.segmentCount_

        // The column of one segment: the row's height, the segment's width.
        Item {
            id: segmentColumn

            readonly property int column: index % maincomponent.tabCount

            x: maincomponent.tabInsetLR + 1 + column * (maincomponent.tabWidths + 2 * maincomponent.pixelScaleFactor)
            y: Math.floor(index / maincomponent.tabCount) * maincomponent.rowHeight_
            width: maincomponent.faceSpansSides_ ? maincomponent.layoutWidth_ - 2 * (maincomponent.tabInsetLR + 1)
                                                 : maincomponent.tabWidths
            height: maincomponent.rowHeight_

            Rectangle {
                id: segment

                objectName: "segment" + index
                y: (segmentColumn.height - maincomponent.pickerButtonSize) / 2
                width: segmentColumn.width
                height: maincomponent.pickerButtonSize
                radius: maincomponent.pickerButtonRadius
                clip: maincomponent.clipsCaptions_
                focus: maincomponent.takesFocusOnClick_ && index === 0
                // Dark enough under white, light enough under navy, that a caption
                // stands out from its segment (at least 4.5 : 1).
                color: maincomponent.selectedIndex_ === index ? "#1f6fbf" : "#9dc3ed"

                Text {
                    anchors.fill: parent
                    font: maincomponent.pickerButtonFont
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: maincomponent.selectedIndex_ === index ? "white" : "#0b2e59"
                    elide: Text.ElideRight
                    renderType: maincomponent.captionRenderType_
                    text: maincomponent.segmentTitles_[index] !== undefined ? maincomponent.segmentTitles_[index] : ""
                }
            }

            MouseArea {
                objectName: "segmentArea" + index
                anchors.fill: maincomponent.areaSpansRow_ ? segmentColumn : segment
                hoverEnabled: true
                onPressed: {
                    if (maincomponent.pressFeedback_)
                        segment.opacity = 0.8
                }
                onReleased: segment.opacity = 1
                onCanceled: segment.opacity = 1
                onClicked: {
                    if (maincomponent.takesFocusOnClick_)
                        segment.forceActiveFocus()
                    else if (maincomponent.keyboardStop_)
                        maincomponent.forceActiveFocus(Qt.MouseFocusReason)
                    maincomponent.segmentClicked_(index)
                }
                onEntered: maincomponent.tooltipTextChanged(maincomponent.segmentToolTips_[index] !== undefined
                                                            ? maincomponent.segmentToolTips_[index] : "")
                onPositionChanged: {
                    var inColumn = mapToItem(segmentColumn, mouse.x, mouse.y)
                    var yFromArea = maincomponent.areaSpansRow_ ? inColumn.y : mouse.y
                    maincomponent.tooltipMousePositionChanged(inColumn.x + segmentColumn.x + maincomponent.toolTipOffsetX_,
                                                              yFromArea + segmentColumn.y + segment.y)
                }
                onExited: maincomponent.tooltipMouseExited()
            }
        }
    }
}
