import QtQuick 2.7

// A translucent grey box around one line of text that fades in and out. A
// tip without text never shows.
Rectangle {
    id: tooltip

    property alias text: textContainer.text
    property int verticalPadding: 1
    property int horizontalPadding: 5

    function show() {
        if (text.length === 0)
            return
        visible = true
        fadein.start()
    }

    function hide() {
        fadeout.start()
    }

    width: textContainer.width + 2 * horizontalPadding
    height: textContainer.height + 2 * verticalPadding
    color: "#aa999999"
    visible: false

    onVisibleChanged: {
        if (visible)
            fadein.start()
    }

    Text {
        id: textContainer

        anchors.centerIn: parent
        text: ""
    }

    NumberAnimation {
        id: fadein

        target: tooltip
        property: "opacity"
        from: 0
        to: 1
        duration: 300
        easing.type: Easing.InOutQuad
    }

    NumberAnimation {
        id: fadeout

        target: tooltip
        property: "opacity"
        from: 1
        to: 0
        easing.type: Easing.InOutQuad
        onStopped: tooltip.visible = false
    }
}
