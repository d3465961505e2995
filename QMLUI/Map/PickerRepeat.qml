import QtQuick 2.7
import "../imports/XAComponents" as XAComponents
import "../imports/XAComponents/RepeatRule.js" as RepeatRule

// The task inspector's in-place repeat rule picker. The host presets the
// task's rule; clicks only build the pending rule, which "Set" hands to the
// controller ("Clear" hands the empty rule). The rule text and the state's
// arithmetic live in RepeatRule.js, shared with the repeat pop-over's picker.
Rectangle {
    id: inplaceRepeatPicker

    // The repeat state (see RepeatRule.js).
    property string dtsRepeatString: ""
    property string dtsRepeatChanged: ""
    property int repeaterTypeSegmentSelected: RepeatRule.defaults.repeaterTypeSegmentSelected
    property int repeatInterval: RepeatRule.defaults.repeatInterval
    property string weekdayCheckPattern: RepeatRule.defaults.weekdayCheckPattern
    property int monthlySegmentSelected: RepeatRule.defaults.monthlySegmentSelected
    property int dayOfMonthCheck: RepeatRule.defaults.dayOfMonthCheck
    property int yearlySegmentSelected: RepeatRule.defaults.yearlySegmentSelected
    property int monthInYearCheck: RepeatRule.defaults.monthInYearCheck
    property int dayInYearCheck: RepeatRule.defaults.dayInYearCheck
    // A click has built the pending rule since the last preset: "Set" hands
    // over that rule, else the preset itself.
    property bool builtSincePreset: false

    property real pixelScaleFactor: 1
    property string hidpi: RepeatRule.hidpiSuffix(pixelScaleFactor)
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

    signal repeatStringResultUpdated()

    function pad(number, length) {
        return RepeatRule.pad(number, length)
    }

    function updateDtsRepeatString() {
        RepeatRule.rebuild(inplaceRepeatPicker)
    }

    // Presets a rule; also one equal to the last is read again, so that no
    // earlier choice stays for it.
    function presetRule(rule) {
        if (dtsRepeatString === rule)
            readRule(rule)
        else
            dtsRepeatString = rule
    }

    function readRule(rule) {
        console.debug("onDtsRepeatStringChanged")
        console.debug(rule)
        RepeatRule.read(inplaceRepeatPicker, rule, segmentGrid, repeatDaySpecifierInputNumber, segmentGridMonthlyCycle,
                        segmentGridYearlyCycle)
    }

    function periodWord(kind) {
        return [qsTr("Days"), qsTr("Weeks"), qsTr("Months"), qsTr("Years")][kind - RepeatRule.Kind.Daily]
    }

    width: 320 * pixelScaleFactor
    height: 220 * pixelScaleFactor
    color: "white"

    onDtsRepeatStringChanged: readRule(dtsRepeatString)

    ListModel {
        id: segmentModel

        function i18n(index) {
            if (!i18n.text)
                i18n.text = [qsTr("None"), qsTr("Daily"), qsTr("Weekly"), qsTr("Monthly"), qsTr("Yearly")]
            return RepeatRule.entryName(i18n.text, index)
        }

        ListElement { name: "None" }
        ListElement { name: "Daily" }
        ListElement { name: "Weekly" }
        ListElement { name: "Monthly" }
        ListElement { name: "Yearly" }
    }

    XAComponents.RepeatChoices {
        id: choices
    }

    Item {
        id: contentPickerRect

        anchors.fill: parent
        anchors.leftMargin: 38 * pixelScaleFactor
        anchors.bottomMargin: 48 * pixelScaleFactor

        Rectangle {
            anchors.top: parent.top
            width: parent.width
            height: 1
            color: inplaceRepeatPicker.styleColor
        }

        Rectangle {
            id: repeatSegmentControlRect

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: 1
            height: 25 * pixelScaleFactor
            color: inplaceRepeatPicker.styleColor
            clip: true

            PickerRepeatStrip {
                id: segmentGrid

                objectName: "segmentGrid"
                anchors.fill: parent
                anchors.topMargin: 1 * pixelScaleFactor
                pixelScaleFactor: inplaceRepeatPicker.pixelScaleFactor
                cellWidth: Math.round(width / 5) - 1 * pixelScaleFactor
                cellHeight: repeatSegmentControlRect.height - 4 * pixelScaleFactor
                model: segmentModel
                labelFont: inplaceRepeatPicker.tabLabelFont
                labelColor: inplaceRepeatPicker.tabLabelColor
                markerColor: inplaceRepeatPicker.activeMarkerColor

                onCellClicked: RepeatRule.chooseKind(inplaceRepeatPicker, segmentGrid, index)
                onCurrentIndexChanged: {
                    if (currentIndex !== RepeatRule.Kind.None)
                        periodeQualifierText.text = inplaceRepeatPicker.periodWord(currentIndex)
                }
                onVisibleChanged: {
                    if (visible)
                        currentIndex = inplaceRepeatPicker.repeaterTypeSegmentSelected
                }
            }
        }

        Rectangle {
            id: repeatDaySpecifierControl

            objectName: "repeatDaySpecifierControl"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: repeatSegmentControlRect.bottom
            height: 27 * pixelScaleFactor
            color: "transparent"
            clip: true
            visible: segmentGrid.currentIndex !== RepeatRule.Kind.None

            Text {
                anchors.left: parent.left
                anchors.leftMargin: 10 * pixelScaleFactor
                anchors.top: parent.top
                anchors.topMargin: 8 * pixelScaleFactor
                width: 65 * pixelScaleFactor
                horizontalAlignment: Text.AlignRight
                text: qsTr("Every")
                font: inplaceRepeatPicker.tabLabelFont
                color: inplaceRepeatPicker.tabLabelColor
            }

            Item {
                id: repeatDaySpecifierButtonLeftControl

                objectName: "repeatDaySpecifierButtonLeftControl"
                anchors.left: parent.left
                anchors.leftMargin: 80 * pixelScaleFactor
                anchors.top: parent.top
                anchors.topMargin: 3 * pixelScaleFactor
                width: 21 * pixelScaleFactor
                height: 21 * pixelScaleFactor

                MouseArea {
                    anchors.fill: parent
                    onClicked: RepeatRule.stepInterval(inplaceRepeatPicker, repeatDaySpecifierInputNumber, -1)
                }

                Rectangle {
                    id: repeatDaySpecifierButtonLeftControlRect

                    anchors.fill: parent
                    color: "#40ffffff"
                    radius: 1
                    border.width: 1
                    border.color: "white"
                    smooth: true
                    clip: true

                    Text {
                        anchors.centerIn: parent
                        text: "<"
                        font: inplaceRepeatPicker.tabLabelFont
                        color: inplaceRepeatPicker.tabLabelColor
                    }
                }
            }

            Rectangle {
                id: repeatDaySpecifierInputNumberRect

                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                anchors.topMargin: 3 * pixelScaleFactor
                width: 34 * pixelScaleFactor
                height: 21 * pixelScaleFactor
                color: "white"
                border.color: inplaceRepeatPicker.styleColor
                border.width: 1

                TextInput {
                    id: repeatDaySpecifierInputNumber

                    objectName: "repeatDaySpecifierInputNumber"
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.left: parent.left
                    anchors.leftMargin: 2 * pixelScaleFactor
                    anchors.right: parent.right
                    anchors.rightMargin: 2 * pixelScaleFactor
                    horizontalAlignment: TextInput.AlignHCenter
                    font: inplaceRepeatPicker.tabLabelFont
                    color: inplaceRepeatPicker.textInputColor
                    text: inplaceRepeatPicker.repeatInterval
                    enabled: false
                    cursorVisible: false
                    selectByMouse: true
                    selectionColor: "lightblue"
                }
            }

            Item {
                id: repeatDaySpecifierButtonRightControl

                objectName: "repeatDaySpecifierButtonRightControl"
                anchors.right: parent.right
                anchors.rightMargin: 80 * pixelScaleFactor
                anchors.top: parent.top
                anchors.topMargin: 3 * pixelScaleFactor
                width: 21 * pixelScaleFactor
                height: 21 * pixelScaleFactor

                MouseArea {
                    anchors.fill: parent
                    onClicked: RepeatRule.stepInterval(inplaceRepeatPicker, repeatDaySpecifierInputNumber, 1)
                }

                Rectangle {
                    id: repeatDaySpecifierButtonRightControlRect

                    anchors.fill: parent
                    color: "#40ffffff"
                    radius: 1
                    border.width: 1
                    border.color: "white"
                    smooth: true
                    clip: true

                    Text {
                        anchors.centerIn: parent
                        text: ">"
                        font: inplaceRepeatPicker.tabLabelFont
                        color: inplaceRepeatPicker.tabLabelColor
                    }
                }
            }

            Text {
                id: periodeQualifierText

                objectName: "periodeQualifierText"
                anchors.right: parent.right
                anchors.rightMargin: 10 * pixelScaleFactor
                anchors.top: parent.top
                anchors.topMargin: 8 * pixelScaleFactor
                width: 65 * pixelScaleFactor
                horizontalAlignment: Text.AlignLeft
                text: qsTr("Day")
                font: inplaceRepeatPicker.tabLabelFont
                color: inplaceRepeatPicker.tabLabelColor
            }
        }

        Item {
            id: repeatWeeklyDetailControl

            objectName: "repeatWeeklyDetailControl"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: repeatDaySpecifierControl.bottom
            anchors.bottom: parent.bottom
            clip: true
            visible: segmentGrid.currentIndex === RepeatRule.Kind.Weekly

            ListView {
                id: treeView

                objectName: "treeView"
                anchors.fill: parent
                model: choices.weekdays
                pixelAligned: true
                delegate: PickerRepeatCheckRow {
                    width: treeView.width
                    pixelScaleFactor: inplaceRepeatPicker.pixelScaleFactor
                    checked: inplaceRepeatPicker.weekdayCheckPattern.charAt(index) === "1"
                    text: treeView.model.i18n(index)
                    font: inplaceRepeatPicker.selectionLabelFont
                    textColor: inplaceRepeatPicker.selectionLabelColor
                    onClicked: RepeatRule.toggleWeekday(inplaceRepeatPicker, index)
                }
            }
        }

        Item {
            id: repeatMonthlyCycleSegmentControl

            objectName: "repeatMonthlyCycleSegmentControl"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: repeatDaySpecifierControl.bottom
            height: 25 * pixelScaleFactor
            clip: true
            visible: segmentGrid.currentIndex === RepeatRule.Kind.Monthly

            PickerRepeatStrip {
                id: segmentGridMonthlyCycle

                objectName: "segmentGridMonthlyCycle"
                anchors.fill: parent
                anchors.topMargin: 1 * pixelScaleFactor
                pixelScaleFactor: inplaceRepeatPicker.pixelScaleFactor
                cellWidth: Math.round(width / 6)
                cellHeight: repeatMonthlyCycleSegmentControl.height - 4 * pixelScaleFactor
                model: choices.cycles
                labelFont: inplaceRepeatPicker.tabLabelFont
                labelColor: inplaceRepeatPicker.tabLabelColor
                markerColor: inplaceRepeatPicker.activeMarkerColor

                onCellClicked: RepeatRule.chooseCycle(inplaceRepeatPicker, segmentGridMonthlyCycle, index,
                                                      "monthlySegmentSelected", "dayOfMonthCheck")
                onCurrentIndexChanged: treeViewMonthly.model = currentIndex === RepeatRule.DayCycle ? choices.daysOfMonth
                                                                                                    : choices.weekdays
                onVisibleChanged: {
                    if (visible)
                        currentIndex = inplaceRepeatPicker.monthlySegmentSelected
                }
            }
        }

        Item {
            id: repeatMonthlyDetailControl

            objectName: "repeatMonthlyDetailControl"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: repeatMonthlyCycleSegmentControl.bottom
            anchors.bottom: parent.bottom
            clip: true
            visible: segmentGrid.currentIndex === RepeatRule.Kind.Monthly

            ListView {
                id: treeViewMonthly

                objectName: "treeViewMonthly"
                anchors.fill: parent
                model: choices.daysOfMonth
                pixelAligned: true
                delegate: PickerRepeatCheckRow {
                    width: treeViewMonthly.width
                    pixelScaleFactor: inplaceRepeatPicker.pixelScaleFactor
                    checked: inplaceRepeatPicker.dayOfMonthCheck === index + 1
                    text: treeViewMonthly.model.i18n(index)
                    font: inplaceRepeatPicker.selectionLabelFont
                    textColor: inplaceRepeatPicker.selectionLabelColor
                    onClicked: RepeatRule.chooseEntry(inplaceRepeatPicker, "dayOfMonthCheck", index)
                }
            }
        }

        Item {
            id: repeatYearlyCycleSegmentControl

            objectName: "repeatYearlyCycleSegmentControl"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: repeatDaySpecifierControl.bottom
            height: 25 * pixelScaleFactor
            clip: true
            visible: segmentGrid.currentIndex === RepeatRule.Kind.Yearly

            PickerRepeatStrip {
                id: segmentGridYearlyCycle

                objectName: "segmentGridYearlyCycle"
                anchors.fill: parent
                anchors.topMargin: 1 * pixelScaleFactor
                pixelScaleFactor: inplaceRepeatPicker.pixelScaleFactor
                cellWidth: Math.round(width / 6)
                cellHeight: repeatYearlyCycleSegmentControl.height - 4 * pixelScaleFactor
                model: choices.cycles
                labelFont: inplaceRepeatPicker.tabLabelFont
                labelColor: inplaceRepeatPicker.tabLabelColor
                markerColor: inplaceRepeatPicker.activeMarkerColor

                onCellClicked: RepeatRule.chooseCycle(inplaceRepeatPicker, segmentGridYearlyCycle, index,
                                                      "yearlySegmentSelected", "dayInYearCheck")
                onCurrentIndexChanged: treeViewYearly.model = currentIndex === RepeatRule.DayCycle ? choices.daysOfMonth
                                                                                                   : choices.weekdays
                onVisibleChanged: {
                    if (visible)
                        currentIndex = inplaceRepeatPicker.yearlySegmentSelected
                }
            }
        }

        Item {
            id: repeatMonthInYearlyDetailControl

            objectName: "repeatMonthInYearlyDetailControl"
            anchors.left: parent.left
            anchors.top: repeatYearlyCycleSegmentControl.bottom
            anchors.bottom: parent.bottom
            width: Math.round(contentPickerRect.width / 2)
            clip: true
            visible: segmentGrid.currentIndex === RepeatRule.Kind.Yearly

            ListView {
                id: treeViewMonthInYearly

                objectName: "treeViewMonthInYearly"
                anchors.fill: parent
                model: choices.months
                pixelAligned: true
                delegate: PickerRepeatCheckRow {
                    width: treeViewMonthInYearly.width
                    pixelScaleFactor: inplaceRepeatPicker.pixelScaleFactor
                    checked: inplaceRepeatPicker.monthInYearCheck === index + 1
                    text: treeViewMonthInYearly.model.i18n(index)
                    font: inplaceRepeatPicker.selectionLabelFont
                    textColor: inplaceRepeatPicker.selectionLabelColor
                    onClicked: RepeatRule.chooseEntry(inplaceRepeatPicker, "monthInYearCheck", index)
                }
            }
        }

        Item {
            id: repeatYearlyDetailControl

            objectName: "repeatYearlyDetailControl"
            anchors.right: parent.right
            anchors.top: repeatYearlyCycleSegmentControl.bottom
            anchors.bottom: parent.bottom
            width: Math.round(contentPickerRect.width / 2)
            clip: true
            visible: segmentGrid.currentIndex === RepeatRule.Kind.Yearly

            ListView {
                id: treeViewYearly

                objectName: "treeViewYearly"
                anchors.fill: parent
                model: choices.daysOfMonth
                pixelAligned: true
                delegate: PickerRepeatCheckRow {
                    width: treeViewYearly.width
                    pixelScaleFactor: inplaceRepeatPicker.pixelScaleFactor
                    checked: inplaceRepeatPicker.dayInYearCheck === index + 1
                    text: treeViewYearly.model.i18n(index)
                    font: inplaceRepeatPicker.selectionLabelFont
                    textColor: inplaceRepeatPicker.selectionLabelColor
                    onClicked: RepeatRule.chooseEntry(inplaceRepeatPicker, "dayInYearCheck", index)
                }
            }
        }

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: inplaceRepeatPicker.styleColor
        }
    }

    Item {
        id: contentButtonBar

        objectName: "contentButtonBar"
        anchors.top: contentPickerRect.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.leftMargin: 38 * pixelScaleFactor
        anchors.right: parent.right

        Item {
            objectName: "repeatClearButton"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: 80 * pixelScaleFactor

            Text {
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: qsTr("Clear")
                font: labelFont
                color: activatedTextColor
            }

            MouseArea {
                anchors.fill: parent
                onClicked: QtHandler.repeatStringChanged("")
            }
        }

        Item {
            objectName: "repeatSetButton"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: 80 * pixelScaleFactor

            Text {
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: qsTr("Set")
                font: labelFont
                color: markerActiveColor
            }

            MouseArea {
                anchors.fill: parent
                onClicked: QtHandler.repeatStringChanged(inplaceRepeatPicker.builtSincePreset
                                                         ? inplaceRepeatPicker.dtsRepeatChanged
                                                         : inplaceRepeatPicker.dtsRepeatString)
            }
        }
    }
}
