import QtQuick 2.7

// A scroll arrow at one end of the first-run card strip: a translucent strip
// with a white chevron, lighter under the pointer and darker while pressed.
Rectangle {
    id: scrollArrow

    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property bool wideLayoutMode: false
    property color regularColor: "#20000000"
    property color hoverColor: "#30000000"
    property color clickColor: "#60000000"
    property string chevron: ""

    signal clicked()

    width: (wideLayoutMode ? 48 : 32) * pixelScaleFactor
    color: regularColor

    Image {
        anchors.centerIn: parent
        width: (scrollArrow.wideLayoutMode ? 35 : 17) * scrollArrow.pixelScaleFactor
        height: (scrollArrow.wideLayoutMode ? 65 : 32) * scrollArrow.pixelScaleFactor
        smooth: true
        source: scrollArrow.chevron === "" ? "" : scrollArrow.chevron + scrollArrow.hidpi + ".png"
    }

    MouseArea {
        property bool inHover: false

        anchors.fill: parent
        hoverEnabled: true

        onEntered: {
            inHover = true
            scrollArrow.color = scrollArrow.hoverColor
        }
        onExited: {
            inHover = false
            scrollArrow.color = scrollArrow.regularColor
        }
        onPressed: {
            console.debug("QML::MapExtContainer::" + scrollArrow.objectName + " onPressed")
            scrollArrow.color = scrollArrow.clickColor
        }
        onReleased: scrollArrow.color = inHover ? scrollArrow.hoverColor : scrollArrow.regularColor
        onClicked: scrollArrow.clicked()
    }
}
