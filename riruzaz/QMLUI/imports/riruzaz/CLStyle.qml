import QtQuick 2.7

// The riruzaz kit's style object with the kit's defaults, as far as the wheel
// pickers read it: their background, entry texts and font.
QtObject {
    id: clStyle

    property color bgColor: "#E0E0E0"
    property color textColor: "#D4D0C8"
    property string fontFamily: "Open Sans"
    property int fontWeight: Font.DemiBold
    property bool gradientBgOn: true
    property Gradient gradientBg: Gradient {
        GradientStop { position: 0; color: "#C2C2C2" }
        GradientStop { position: 1; color: "#E0E0E0" }
    }
}
