import QtQuick 2.7

// A tab of the My Day task list: its title, underlined while it is the
// panel's selected tab; a click selects it on the panel. A title longer than
// its third of the bar (French "BOÎTE DE RÉCEPTION") shrinks to fit instead of
// running into its neighbour.
Text {
    id: myDayTab_

    property Item panel: null
    property int index: 0
    readonly property bool selected: panel !== null && panel.selectedTab === index

    anchors.top: parent ? parent.top : undefined
    anchors.bottom: parent ? parent.bottom : undefined
    leftPadding: 2 * (panel ? panel.pixelScaleFactor : 1)
    rightPadding: leftPadding
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: 6
    minimumPointSize: 5
    font: panel ? panel.tabFont : Qt.application.font
    color: panel ? panel.textColor : "black"
    renderType: panel ? panel._globalFontRenderType : Text.NativeRendering

    Rectangle {
        objectName: "underline_"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: myDayTab_.color
        visible: myDayTab_.selected
    }

    MouseArea {
        anchors.fill: parent
        onClicked: myDayTab_.panel.changeTabBarSelection(myDayTab_.index)
    }
}
