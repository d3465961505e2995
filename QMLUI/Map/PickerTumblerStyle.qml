import QtQuick 2.7
import QtQuick.Controls.Styles.Flat 1.0 as Flat

// The wheels of the in-place tumbler pickers: the row in the band is covered
// by a white block in the larger font, so a row grows as it scrolls in; the
// rows outside fade with their distance from the band.
Flat.TumblerStyle {
    id: tumblerStyle

    property int labelFontSize: 11
    property real pixelScaleFactor: 1
    property color styleColor: "#444444"
    property font tumblerBlockFont: (QtHandler ? QtHandler : XAGlobalsHandler).lightFont(labelFontSize)
    property font tumblerLabelFont: (QtHandler ? QtHandler : XAGlobalsHandler).lightFont(labelFontSize - 2 * pixelScaleFactor)

    columnForeground: Item {
        Item {
            anchors.centerIn: parent
            width: parent.width
            height: tumblerStyle.__delegateHeight

            Rectangle {
                anchors.top: parent.top
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width
                height: tumblerStyle.__frameHeight
                color: tumblerStyle.styleColor
                visible: !styleData.activeFocus
            }

            Rectangle {
                anchors.top: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width
                height: tumblerStyle.__frameHeight
                color: tumblerStyle.styleColor
                visible: !styleData.activeFocus
            }
        }
    }

    delegate: Item {
        id: delegateItem

        implicitHeight: (control.height - padding.top - padding.bottom) / tumblerStyle.visibleItemCount

        Text {
            id: label

            // Fades with the distance from the band; 230 of 255 at most.
            readonly property real enabledOpacity: 1.1 - (Math.abs(2 * styleData.displacement)
                                                           / tumblerStyle.visibleItemCount) * 230 / 255

            objectName: "label"
            anchors.centerIn: parent
            text: styleData.value
            color: styleData.activeFocus ? Flat.FlatStyle.focusedTextColor : Flat.FlatStyle.defaultTextColor
            opacity: enabledOpacity
            font: tumblerStyle.tumblerLabelFont
            renderType: Flat.FlatStyle.__renderType
        }

        Loader {
            id: block

            property real offset: Math.max(0, 1 - Math.abs(styleData.displacement))

            objectName: "block"
            active: Math.abs(styleData.displacement) <= 1
            width: delegateItem.width
            height: delegateItem.height * offset
            y: styleData.displacement < 0 ? 0 : (1 - offset) * delegateItem.height
            clip: true

            sourceComponent: Rectangle {
                color: styleData.activeFocus ? Flat.FlatStyle.highlightColor : "white"

                Text {
                    id: focusText

                    objectName: "focusText"
                    width: block.width
                    height: delegateItem.height
                    y: styleData.displacement < 0 ? 0 : block.height - height
                    text: styleData.value
                    color: styleData.activeFocus ? "white" : Flat.FlatStyle.defaultTextColor
                    opacity: 1
                    font: tumblerStyle.tumblerBlockFont
                    renderType: Flat.FlatStyle.__renderType
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }
}
