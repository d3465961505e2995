import QtQuick 2.7
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import ".."
import "../KeyboardStops.js" as KeyboardStops

// The skeleton of every option row of the backstage panels: a white strip
// with the caption on the left and the control on the right, folded into a
// caption line above the control line when the row is no wider than
// 496 units. The control goes into the control strip; the row keeps no value
// of its own. An information row has no control: its text runs centred
// across a transparent row.
Rectangle {
    id: settingsMenuOption

    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property string label
    property int labelFontSize: 17 * pixelScaleFactor
    property font labelFont: (QtHandler ? QtHandler : XAGlobalsHandler).lightFont(labelFontSize)
    property int lineHeight: 48 * pixelScaleFactor
    property int compactLineHeight: 32 * pixelScaleFactor
    property int leftSpacing: 12 * pixelScaleFactor
    property int centerSpacing: 12 * pixelScaleFactor
    property int rightSpacing: 12 * pixelScaleFactor
    property int labelColumnWidth: wideLayout ? Math.round(width / 3) : width - leftSpacing - rightSpacing
    property bool wideLayout: width > 140 * pixelScaleFactor + leftSpacing + centerSpacing + rightSpacing
                                     + 320 * pixelScaleFactor
    // The row's control, placed in the control strip.
    default property alias control: settingsPicker.data
    property alias controlStrip: settingsPicker
    // The caption's text item, which information rows fill themselves.
    property alias captionText: settingsLabelTitle

    // How a kind of row departs from the plain one: the lines its control
    // takes, whether an empty caption leaves the caption line out, and
    // whether its catcher keeps composed events from the items beneath.
    property int controlLines_: 1
    property bool captionOptional_: false
    property bool catcherKeepsComposedEvents_: false
    property bool informationRow_: false
    // Room a kind of row adds below its control line, for a message.
    property int extraHeight_: 0

    readonly property bool captionShown_: !captionOptional_ || label.length > 0

    // Tab and Shift+Tab go on from a stop of this row to the next or the
    // previous stop shown among the panel's rows, round from the last to the
    // first; a text field starts its edit.
    function moveKeyFocus_(from, forward) {
        if (parent)
            KeyboardStops.move(parent, from, forward)
    }

    objectName: "settingsMenuOption"
    width: parent ? parent.width : 0
    height: controlLines_ * lineHeight + (wideLayout || !captionShown_ ? 0 : compactLineHeight) + extraHeight_
    color: informationRow_ ? "transparent" : "white"

    // Clicks and wheel turns on the row's free parts reach nothing beneath it.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        propagateComposedEvents: !catcherKeepsComposedEvents_
        preventStealing: catcherKeepsComposedEvents_

        onWheel: wheel.accepted = true
        onPressed: mouse.accepted = true
        onReleased: mouse.accepted = true
        onClicked: mouse.accepted = true
    }

    Rectangle {
        id: settingsLabel

        objectName: "settingsLabel"
        x: leftSpacing
        width: informationRow_ ? settingsMenuOption.width - leftSpacing - rightSpacing : labelColumnWidth
        height: wideLayout && !informationRow_ ? lineHeight : compactLineHeight
        color: "transparent"
        visible: captionShown_

        Text {
            id: settingsLabelTitle

            objectName: "settingsLabelTitle"
            anchors.fill: parent
            font: labelFont
            horizontalAlignment: informationRow_ ? Text.AlignHCenter : Text.AlignLeft
            verticalAlignment: wideLayout || informationRow_ ? Text.AlignVCenter : Text.AlignBottom
            renderType: XAGlobalsHandler.uiFeatureRenderStyle()
            text: label
        }
    }

    Rectangle {
        id: settingsPicker

        objectName: "settingsPicker"
        x: wideLayout ? settingsLabel.x + labelColumnWidth + centerSpacing : leftSpacing
        y: wideLayout || !captionShown_ ? 0 : compactLineHeight
        width: settingsMenuOption.width - rightSpacing - x
        height: controlLines_ * lineHeight
        color: "transparent"
        visible: !informationRow_
    }
}
