import QtQuick 2.7
import "Map/DeckViews"

// The five stars of the rating dialogs, centred in their line: the pointer
// colours the stars up to the one under it (where `pointerColours`), a click
// chooses that many, reported as `rated(stars)`.
Item {
    id: ratingStarStrip_

    property real pixelScaleFactor: 1
    property int lineHeight: 36 * pixelScaleFactor
    property int buttonWidth: lineHeight
    property int starSize: 18 * pixelScaleFactor
    property int starSpacing: 0
    // The stars chosen, 0 to 5.
    property int currentRating: 0
    // The star under the pointer, 1 to 5; 0 for none.
    property int hoverRating: 0
    property bool pointerColours: true
    // Each stands out from the dialog's light ground, the unchosen star too:
    // it shows where to click.
    property color starColor: "#8e8e93"
    property color starHoverColor: "#636366"
    property color starActiveColor: "#2f80d1"

    signal rated(int stars)

    function starColorAt(index) {
        if (pointerColours && hoverRating > index)
            return starHoverColor
        if ((!pointerColours || hoverRating === 0) && currentRating > index)
            return starActiveColor
        return starColor
    }

    height: lineHeight

    MouseArea {
        objectName: "ratingHoverArea"
        anchors.fill: parent
        hoverEnabled: true
        onEntered: ratingStarStrip_.hoverRating = 0
        onExited: ratingStarStrip_.hoverRating = 0
    }

    // The gaps between the stars are not the strip beside them.
    MouseArea {
        anchors.fill: rateMeStars_
        hoverEnabled: true
    }

    Row {
        id: rateMeStars_

        objectName: "rateMeStars_"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: 5 * lineHeight + 4 * starSpacing
        height: lineHeight
        spacing: starSpacing

        Repeater {
            model: 5

            MouseArea {
                objectName: "starCell" + index
                width: lineHeight
                height: lineHeight
                hoverEnabled: true
                onEntered: ratingStarStrip_.hoverRating = index + 1
                onExited: ratingStarStrip_.hoverRating = 0
                onClicked: {
                    ratingStarStrip_.hoverRating = 0
                    ratingStarStrip_.rated(index + 1)
                }

                MenuGridStar {
                    objectName: "star" + index
                    anchors.centerIn: parent
                    width: starSize
                    height: starSize
                    pixelScaleFactor: ratingStarStrip_.pixelScaleFactor
                    color: starColorAt(index)
                }
            }
        }
    }
}
