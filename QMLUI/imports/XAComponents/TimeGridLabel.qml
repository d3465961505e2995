import QtQuick 2.7

// The caption at the right end of a date picker's time grid ("AM", "Min").
Text {
    anchors.right: parent ? parent.right : undefined
    anchors.rightMargin: 5
    width: 25
    color: "white"
    font.family: "Open Sans"
    font.pixelSize: 11
    horizontalAlignment: Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
}
