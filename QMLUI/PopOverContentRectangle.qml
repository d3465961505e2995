import QtQuick 2.7

// The dark content area of a pop-over form.
Rectangle {
    radius: 0
    smooth: true
    gradient: Gradient {
        GradientStop { position: 0.0; color: "#222222" }
        GradientStop { position: 0.5; color: "#3f3b3c" }
        GradientStop { position: 1.0; color: "#222222" }
    }
}
