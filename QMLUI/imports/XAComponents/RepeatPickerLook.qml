import QtQuick 2.7

// How a repeat rule picker lays out and draws its controls, and where its
// list rows take a click. The defaults are the repeat pop-over's: white on
// dark in fixed fonts, over the whole picker; the inspector's in-place picker
// gives its own.
QtObject {
    id: repeatPickerLook

    property real pixelScaleFactor: 1
    // The area of the controls within the picker, and its rules at top and foot.
    property real contentLeftMargin: 0
    property real contentBottomMargin: 0
    property bool showsRules: false
    property color ruleColor: "#444444"
    // The strips of cells: the kinds' at the top, and the monthly and yearly
    // cycles' below the interval row. A cell width of 0 shares the strip's
    // width among its cells.
    property real kindStripTop: 10 * pixelScaleFactor
    property color kindBandColor: "black"
    property real kindStripInset: 2 * pixelScaleFactor
    property real kindCellWidth: 49 * pixelScaleFactor
    property color cycleBandColor: "#191919"
    property real cycleStripInset: 4 * pixelScaleFactor
    property real cycleCellWidth: 40 * pixelScaleFactor
    property font stripFont: Qt.font({ family: "Open Sans", bold: true, pixelSize: 11 * pixelScaleFactor })
    property color stripTextColor: "white"
    // The current cell underlined in the marker colour, else framed.
    property bool stripUnderlined: false
    property color markerColor: "#4d9ade"
    // The interval row: its labels, its band, and the number field, placed
    // from the row's left edge or centred.
    property font intervalFont: stripFont
    property color intervalTextColor: "white"
    property color intervalBandColor: "#191919"
    property font fieldFont: Qt.font({ pixelSize: 11 * pixelScaleFactor })
    property color fieldTextColor: "#ffffff"
    property color fieldColor: "black"
    property color fieldBorderColor: "white"
    property real fieldWidth: 30 * pixelScaleFactor
    property bool fieldCentred: false
    // The arrows' distance from their buttons' tops; below 0 they are centred.
    property real lessArrowTop: 4 * pixelScaleFactor
    property real moreArrowTop: 5 * pixelScaleFactor
    // The lists: their distance below the control above, their side inset,
    // and their rows.
    property real weekdayListGap: 8 * pixelScaleFactor
    property real cycleListGap: 3 * pixelScaleFactor
    property real listInset: 10 * pixelScaleFactor
    property real listRadius: 10
    property bool listsPixelAligned: false
    property font rowFont: Qt.font({ pixelSize: 12 * pixelScaleFactor })
    property color rowTextColor: "white"
    property string rowCheckBox: "White"
    property bool rowsDivided: true
    // A click anywhere on a row chooses it, else only one on its check box.
    property bool rowTakesClick: false
}
