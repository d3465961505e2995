import QtQuick 2.7

// A start-up picture of the application window with a wide margin of the
// base colour around it, and the splash's texts. The frame takes its size
// from the picture. Nothing in the program shows it; a host sets its
// properties as start-up sets the splash's.
StartupFrame {
    id: splashFrame

    // Accepted from a host; the view does not read it.
    property string imagePath: ""

    baseColor: "#ececf8"
    color: baseColor
    width: startupAppWindowImage.implicitWidth + 96 * pixelScaleFactor
    height: startupAppWindowImage.implicitHeight + 96 * pixelScaleFactor

    Image {
        id: startupAppWindowImage

        objectName: "startupAppWindowImage"
        anchors.fill: parent
        anchors.margins: 48 * splashFrame.pixelScaleFactor
        source: "qrc:/QMLUI/Intro/mac/images/screen.png"
    }
}
