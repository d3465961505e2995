import QtQuick 2.7

// One tab of the template browser: a centred label and a marker along the
// bottom edge, tall while the tab is selected.
Rectangle {
    id: component

    property bool selected: false
    property alias text: label.text
    property alias font: label.font
    property color textColor: "black"
    property int selectionMarkerHeight_: 4
    property color selectionMarkerColor: "#2167e5"
    property int selectionMarkerDeselectedHeight_: 1
    property int _globalFontRenderType: Text.NativeRendering

    signal clicked()

    Text {
        id: label

        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: qsTr("Select Template")
        color: textColor
        elide: Text.ElideLeft
        renderType: _globalFontRenderType
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: selected ? selectionMarkerHeight_ : selectionMarkerDeselectedHeight_
        color: selectionMarkerColor
    }

    MouseArea {
        anchors.fill: parent
        onClicked: component.clicked()
    }
}
