import QtQuick 2.7

// The white title over a section of the collection pickers, reaching 10
// above the section's top.
Text {
    id: sectionTitle

    anchors.left: parent ? parent.left : undefined
    anchors.leftMargin: 6
    anchors.right: parent ? parent.right : undefined
    anchors.top: parent ? parent.top : undefined
    anchors.topMargin: -10
    height: 20
    color: "white"
    font.family: "Open Sans"
    font.pixelSize: 12
    font.bold: true
    smooth: true
}
