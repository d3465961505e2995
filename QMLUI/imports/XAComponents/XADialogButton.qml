import QtQml 2.12
import QtQuick 2.7

// The push button of the scene dialogs and browsers: five looks by platform,
// a default, hover and pressed look, and an implicit width with a minimum.
FocusScope {
    id: xaDialogButton_

    property string text: ""
    property string iconSource: ""
    property bool isDefault: false
    property real pixelScaleFactor: 1
    property bool wideDisplaySize: true
    property bool useImplicitWidth: true
    property int buttonStyle: {
        switch (XAGlobalsHandler.platformName) {
        case "ios": return 1
        case "android": return 2
        case "osx": return 4
        case "winrt": return 5
        default: return 3
        }
    }
    property int leftCornerRadius: 0
    property int rightCornerRadius: 0
    property font baseFont
    property font buttonFont: QtHandler ? QtHandler.lightFont(fontSize_ * pixelScaleFactor) : baseFont
    property int _globalFontRenderType: XAGlobalsHandler.uiFeatureRenderStyle()
    // Whether Tab stops at the button: it then wears a frame while it has
    // the focus, and Return or Space press it.
    property bool keyboardStop: false
    property bool pressed_: false
    property bool hovered_: false

    // Styles outside 1 to 5 look like style 3.
    readonly property int look_: buttonStyle >= 1 && buttonStyle <= 5 ? buttonStyle : 3
    readonly property int fontSize_: look_ === 1 ? 15 : (look_ === 3 ? 11 : 13)
    readonly property bool highlighted_: pressed_ || hovered_ || isDefault

    signal clicked()

    function calcImplicitWidth() {
        var content = row.implicitWidth
        var minimum = (wideDisplaySize ? 128 : 88) * pixelScaleFactor
        return content <= minimum ? minimum : content + 16 * pixelScaleFactor
    }

    readonly property color faceColor: {
        switch (look_) {
        case 1:
            return pressed_ && leftCornerRadius === 0 && rightCornerRadius === 0 ? "#50444444" : "transparent"
        case 2:
            return pressed_ ? "#50444444" : "transparent"
        case 5:
            if (isDefault)
                return pressed_ ? "#2167e5" : "#f02167e5"
            return pressed_ ? "#666666" : "#cccccc"
        default:
            if (pressed_)
                return "#2167e5"
            return hovered_ || isDefault ? "#f02167e5" : "#fefeff"
        }
    }
    // A pressed face is darker: the label darkens or turns white with it.
    readonly property color labelColor: {
        switch (look_) {
        case 1:
        case 2:
            return pressed_ ? "#0b3d91" : "#2167e5"
        case 5:
            return isDefault || pressed_ ? "white" : "black"
        default:
            return highlighted_ ? "#fefeff" : "#2167e5"
        }
    }

    focus: true
    activeFocusOnTab: keyboardStop && enabled
    width: 160 * pixelScaleFactor
    height: implicitHeight
    implicitHeight: (look_ === 1 ? 42 : look_ === 2 ? 48 : look_ === 5 ? 30 : 26) * pixelScaleFactor
    implicitWidth: useImplicitWidth ? calcImplicitWidth() : width

    Keys.enabled: keyboardStop
    Keys.onPressed: {
        if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space)
            return
        event.accepted = true
        console.debug(log_, "XADialogButton pressed by key")
        xaDialogButton_.clicked()
    }

    LoggingCategory {
        id: log_

        name: "quorvane.scenes"
        defaultLogLevel: LoggingCategory.Warning
    }

    Rectangle {
        id: background_

        anchors.fill: parent
        antialiasing: true
        color: xaDialogButton_.faceColor
        border.color: "#f02167e5"
        border.width: look_ === 1 || look_ === 2 || look_ === 5 ? 0 : 1
        radius: look_ === 4 ? 2 * pixelScaleFactor : 0
    }

    Canvas {
        id: backgroundShape_

        property color strokeColor: "transparent"
        property color fillColor: "#50444444"

        anchors.fill: parent
        visible: ["android", "windows", "winrt"].indexOf(XAGlobalsHandler.platformName) < 0
                 && (leftCornerRadius !== 0 || rightCornerRadius !== 0) && look_ === 1 && pressed_
        onPaint: {
            var w = width
            var h = height
            var rl = leftCornerRadius
            var rr = rightCornerRadius
            var ctx = getContext("2d")
            ctx.clearRect(0, 0, w, h)
            ctx.lineWidth = 0
            ctx.strokeStyle = strokeColor
            ctx.fillStyle = fillColor
            ctx.beginPath()
            ctx.moveTo(0, 0)
            ctx.lineTo(w, 0)
            if (rr === 0) {
                ctx.lineTo(w, h)
            } else {
                ctx.lineTo(w, h - rr)
                ctx.arcTo(w, h, w - rr, h, rr)
            }
            if (rl === 0) {
                ctx.lineTo(0, h)
            } else {
                ctx.lineTo(rl, h)
                ctx.arcTo(0, h, 0, h - rl, rl)
                ctx.lineTo(0, 0)
            }
            ctx.closePath()
            ctx.fill()
            if (ctx.lineWidth > 0)
                ctx.stroke()
        }
    }

    Item {
        anchors.centerIn: parent
        width: parent.width
        height: parent.height

        Row {
            id: row

            anchors.centerIn: parent
            spacing: 2 * pixelScaleFactor

            Image {
                anchors.verticalCenter: parent.verticalCenter
                source: xaDialogButton_.iconSource
                visible: xaDialogButton_.iconSource.length > 0
            }

            Text {
                id: text

                objectName: "buttonLabel"
                anchors.verticalCenter: parent.verticalCenter
                text: look_ === 2 ? xaDialogButton_.text.toUpperCase() : xaDialogButton_.text
                color: xaDialogButton_.labelColor
                font: xaDialogButton_.buttonFont
                renderType: xaDialogButton_._globalFontRenderType
            }
        }
    }

    // The focus mark, outside the face: navy on the dialog's light ground.
    Rectangle {
        objectName: "keyboardFocusMark"
        anchors.fill: parent
        anchors.margins: -3 * pixelScaleFactor
        color: "transparent"
        border.color: "#0b2e59"
        border.width: 2 * pixelScaleFactor
        visible: keyboardStop && xaDialogButton_.activeFocus
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        propagateComposedEvents: false
        onEntered: {
            console.debug(log_, "XADialogButton onEntered")
            hovered_ = true
        }
        onExited: {
            console.debug(log_, "XADialogButton onExited")
            hovered_ = false
        }
        onPressed: {
            console.debug(log_, "XADialogButton onPressed")
            mouse.accepted = true
            pressed_ = true
            if (backgroundShape_.visible)
                backgroundShape_.requestPaint()
        }
        onReleased: {
            console.debug(log_, "XADialogButton onReleased")
            pressed_ = false
        }
        onClicked: {
            console.debug(log_, "XADialogButton onClicked")
            hovered_ = false
            xaDialogButton_.clicked()
        }
        onWheel: {
            console.debug(log_, "XADialogButton onWheel")
            wheel.accepted = true
        }
    }
}
