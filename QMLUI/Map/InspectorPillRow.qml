import QtQuick 2.7

// The row the controller fills with a task's context or people pills.
Flow {
    property real pixelScaleFactor: 1

    anchors.left: parent ? parent.left : undefined
    anchors.leftMargin: 44 * pixelScaleFactor
    anchors.right: parent ? parent.right : undefined
    anchors.rightMargin: 8 * pixelScaleFactor
    spacing: 4 * pixelScaleFactor
}
