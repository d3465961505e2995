import QtQuick 2.7

// A division line of the scope bar, upright in the middle of the bar,
// short of its edges by `margins` times the bar's top and bottom margin.
Rectangle {
    // The scope bar; none while the line loads alone.
    property Item bar: null
    property int margins: 4

    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    height: (parent ? parent.height : 0) - margins * (bar ? bar.topBottomMargin : 0)
    width: 1
    color: bar ? bar.divisionLineColor : "transparent"
}
