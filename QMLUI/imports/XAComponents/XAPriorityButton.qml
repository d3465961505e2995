import QtQml 2.12
import QtQuick 2.7

// Priority of a task as three stacked cells: 1 fills the bottom cell green,
// 2 the lower two orange, 3 all three red. Reports clicks only.
Item {
    id: container

    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int priority: 0
    property bool selected: true
    property bool darkBackgroundStyle: false
    property bool tinyControl: width < 16 * pixelScaleFactor
    property int cellSeparatorHeight: Math.floor(pixelScaleFactor)
    property int cellHeight: Math.floor((height - 2 * cellSeparatorHeight) / 3)
    property int cellBorderWidth: 1
    property color cellBorderNormal: darkBackgroundStyle ? "#a2ffffff" : "#c0c0c0"
    property color cellBorderHover: "#4d9adf"
    property color emptyCellBorder: cellBorderNormal
    // From the globals object: the buttons also sit in windows whose controller has no colour helpers.
    property color fillCellDeselected: XAGlobalsHandler.addAlphaToColor(cellBorderNormal, 60)
    property color fillCellRed: selected ? "#CB1C25" : fillCellDeselected
    property color fillCellOrange: selected ? "#F88021" : fillCellDeselected
    property color fillCellGreen: selected ? "#3EAA09" : fillCellDeselected
    property int borderRadius: XAGlobalsHandler.platformName === "ios" || XAGlobalsHandler.platformName === "osx"
                               ? pixelScaleFactor : 0
    property bool complete_: false

    signal clicked()

    // Hover assignments replace the border's binding; this puts it back, so a
    // new light or dark colour takes effect.
    function restoreBorderColor() {
        // The trace's category is ready once the button is complete.
        if (complete_)
            console.debug(log_, "onSelectedChanged " + selected + " for priority " + priority)
        emptyCellBorder = Qt.binding(function() { return cellBorderNormal })
    }

    width: 21 * pixelScaleFactor
    height: 24 * pixelScaleFactor

    onSelectedChanged: restoreBorderColor()
    onDarkBackgroundStyleChanged: restoreBorderColor()
    Component.onCompleted: complete_ = true

    Rectangle {
        id: cellTop

        anchors.top: parent.top
        width: parent.width
        height: container.cellHeight
        radius: container.borderRadius
        color: container.priority === 3 ? container.fillCellRed : "transparent"
        border.color: container.emptyCellBorder
        border.width: !container.tinyControl || container.priority < 3 ? container.cellBorderWidth : 0
    }

    Rectangle {
        id: cellMiddle

        anchors.top: cellTop.bottom
        anchors.topMargin: container.cellSeparatorHeight
        width: parent.width
        height: container.cellHeight
        radius: container.borderRadius
        color: container.priority === 3 ? container.fillCellRed
               : container.priority === 2 ? container.fillCellOrange : "transparent"
        border.color: container.emptyCellBorder
        border.width: !container.tinyControl || container.priority < 2 ? container.cellBorderWidth : 0
    }

    Rectangle {
        id: cellBottom

        anchors.top: cellMiddle.bottom
        anchors.topMargin: container.cellSeparatorHeight
        width: parent.width
        height: container.cellHeight
        radius: container.borderRadius
        color: container.priority === 3 ? container.fillCellRed
               : container.priority === 2 ? container.fillCellOrange
               : container.priority === 1 ? container.fillCellGreen : "transparent"
        border.color: container.emptyCellBorder
        border.width: !container.tinyControl || container.priority === 0 ? container.cellBorderWidth : 0
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true

        onEntered: container.emptyCellBorder = container.cellBorderHover
        onExited: container.emptyCellBorder = container.cellBorderNormal
        onClicked: {
            container.emptyCellBorder = container.cellBorderNormal
            container.clicked()
        }
    }

    LoggingCategory {
        id: log_

        name: "quorvane.scenes"
        defaultLogLevel: LoggingCategory.Warning
    }
}
