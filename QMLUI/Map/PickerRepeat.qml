import QtQuick 2.7
import "../imports/XAComponents" as XAComponents

// The task inspector's in-place repeat rule picker: the shared picker in the
// inspector's fonts and colours, beside the inspector's left edge, with
// "Clear" and "Set" below. The host presets the task's rule; clicks only
// build the pending rule, which "Set" hands to the controller ("Clear" hands
// the empty rule).
XAComponents.RepeatRulePicker {
    id: inplaceRepeatPicker

    property font tabLabelFont: fontSource_.lightFont(11 * pixelScaleFactor)
    property color tabLabelColor: "black"
    property color textInputColor: "black"
    property font selectionLabelFont: fontSource_.lightFont(12 * pixelScaleFactor)
    property color selectionLabelColor: "black"
    property int labelFontSize: 11
    property color styleColor: "#444444"
    property color activeMarkerColor: "#4d9ade"
    // The task view controller gives the fonts; before it exists, the global scene object.
    readonly property QtObject fontSource_: QtHandler ? QtHandler : XAGlobalsHandler

    // Presets a rule; also one equal to the last is read again, so that no
    // earlier choice stays for it.
    function presetRule(rule) {
        if (dtsRepeatString === rule)
            readRule(rule)
        else
            dtsRepeatString = rule
    }

    function kindNames() {
        return [qsTr("None"), qsTr("Daily"), qsTr("Weekly"), qsTr("Monthly"), qsTr("Yearly")]
    }

    function ruleArrives(rule) {
        console.debug("onDtsRepeatStringChanged")
        console.debug(rule)
    }

    width: 320 * pixelScaleFactor
    height: 220 * pixelScaleFactor
    color: "white"
    look {
        contentLeftMargin: 38 * pixelScaleFactor
        contentBottomMargin: 48 * pixelScaleFactor
        showsRules: true
        ruleColor: styleColor
        kindStripTop: 1
        kindBandColor: styleColor
        kindStripInset: 0
        kindCellWidth: 0
        cycleBandColor: "transparent"
        cycleStripInset: 0
        cycleCellWidth: 0
        stripFont: tabLabelFont
        stripTextColor: tabLabelColor
        stripUnderlined: true
        markerColor: activeMarkerColor
        intervalFont: tabLabelFont
        intervalTextColor: tabLabelColor
        intervalBandColor: "transparent"
        fieldFont: tabLabelFont
        fieldTextColor: textInputColor
        fieldColor: "white"
        fieldBorderColor: styleColor
        fieldWidth: 34 * pixelScaleFactor
        fieldCentred: true
        lessArrowTop: -1
        moreArrowTop: -1
        weekdayListGap: 0
        cycleListGap: 0
        listInset: 0
        listRadius: 0
        listsPixelAligned: true
        rowFont: selectionLabelFont
        rowTextColor: selectionLabelColor
        rowCheckBox: "Dark"
        rowsDivided: false
        rowTakesClick: true
    }

    Item {
        id: contentButtonBar

        objectName: "contentButtonBar"
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.leftMargin: 38 * pixelScaleFactor
        anchors.right: parent.right
        height: 48 * pixelScaleFactor

        // "Clear" hands over the empty rule, "Set" the rule the picker shows.
        Repeater {
            model: [
                { "name": "repeatClearButton", "text": qsTr("Clear"), "color": activatedTextColor, "handsRule": false },
                { "name": "repeatSetButton", "text": qsTr("Set"), "color": markerTextColor, "handsRule": true }
            ]

            Item {
                objectName: modelData.name
                x: modelData.handsRule ? contentButtonBar.width - width : 0
                width: 80 * pixelScaleFactor
                height: contentButtonBar.height

                Text {
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: modelData.text
                    font: labelFont
                    color: modelData.color
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: QtHandler.repeatStringChanged(!modelData.handsRule ? ""
                                                             : inplaceRepeatPicker.builtSincePreset
                                                               ? inplaceRepeatPicker.dtsRepeatChanged
                                                               : inplaceRepeatPicker.dtsRepeatString)
                }
            }
        }
    }
}
