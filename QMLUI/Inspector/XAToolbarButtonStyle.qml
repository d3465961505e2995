import QtQuick 2.7
import QtQuick.Controls.Styles 1.4

// A tool button drawn as its icon on a plain background, tinted while the
// button is checked.
ButtonStyle {
    id: toolbarButtonStyle

    background: Rectangle {
        objectName: "toolbarButtonBackground"
        color: control.checked ? "#c2d5f2" : "transparent"
    }

    label: Image {
        id: icon

        objectName: "icon"
        anchors.centerIn: parent
        source: control.iconSource
        fillMode: Image.PreserveAspectFit
    }
}
