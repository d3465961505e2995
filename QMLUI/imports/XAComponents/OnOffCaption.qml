import QtQuick 2.7

// The caption of the component library's on/off rows: bold white text,
// right-aligned in a column 120 by 18, over a black copy of itself one
// pixel lower while shadowed.
Text {
    id: caption

    property bool shadowed: false

    width: 120
    height: 18
    horizontalAlignment: Text.AlignRight
    verticalAlignment: Text.AlignVCenter
    color: "#ffffff"
    font.bold: true
    smooth: true

    Text {
        id: captionShadow

        objectName: "onOffBoxLabelShadow"
        z: -1
        y: 1
        width: caption.width
        height: caption.height
        horizontalAlignment: caption.horizontalAlignment
        verticalAlignment: caption.verticalAlignment
        color: "#000000"
        font: caption.font
        smooth: true
        text: caption.text
        visible: caption.shadowed
    }
}
