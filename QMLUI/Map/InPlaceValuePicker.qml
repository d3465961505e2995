import QtQuick 2.7

// The root of the in-place date and duration pickers (`PickerReviewDate`,
// `PickerDuration`): their look, taken from the task `inspector` they stand
// in where one is given, and how far their value list's parent stands above
// them (`pickerParentYAdjust`).
Rectangle {
    id: valuePicker

    property Item inspector: null
    property real pixelScaleFactor: inspector ? inspector.pixelScaleFactor : 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int labelFontSize: inspector ? inspector.labelFontSize : 32 * pixelScaleFactor
    property int infoFontSize: 11 * pixelScaleFactor
    property color styleColor: inspector ? inspector.divisionLineColor : "#444444"
    property color dateSelectorColor: styleColor
    property color dateSelectorTextColor: "white"
    property font dateSelectorFont: font_(labelFontSize)
    property font dateSelectorInfoFont: font_(infoFontSize)
    // The font and colours of "Now", Clear and Set.
    property font labelFont: font_(labelFontSize)
    property color activatedTextColor: inspector ? inspector.activatedTextColor : "black"
    property color markerActiveColor: inspector ? inspector.markerActiveColor : "#4d9ade"
    property color markerTextColor: inspector ? inspector.markerTextColor : "#2b6cb0"
    property int pickerParentYAdjust: 0

    // The controller's light font; a plain one where no controller is there.
    function font_(size) {
        return QtHandler ? QtHandler.lightFont(size) : Qt.font({"pixelSize": size})
    }
}
