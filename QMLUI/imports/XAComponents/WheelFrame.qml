import QtQuick 2.7

// The dark frame under the wheels of the older date and duration panels,
// 114 high; `wheelGradient` is the wheels' own background, light in the
// middle row.
Rectangle {
    id: wheelFrame

    readonly property Gradient wheelGradient: Gradient {
        GradientStop { position: 0; color: "gray" }
        GradientStop { position: 0.32; color: "white" }
        GradientStop { position: 0.68; color: "white" }
        GradientStop { position: 1; color: "gray" }
    }

    objectName: "timePickerFrame"
    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    anchors.top: parent ? parent.top : undefined
    height: 114
    gradient: Gradient {
        GradientStop { position: 0; color: "#222222" }
        GradientStop { position: 0.5; color: "#3f3b3c" }
        GradientStop { position: 1; color: "#222222" }
    }
}
