import QtQuick 2.7
import ".."
import "../../StandaloneHost.js" as StandaloneHost
import "../../.." as Scenes

// The rating prompt at the foot of the Focus tab: the version to rate with
// a close cross, and five stars that light up to the pointer.
Rectangle {
    id: rateMePanel_

    // The library deck it belongs to; standing alone, a frame of its own.
    property Item libraryDeck: StandaloneHost.make(Qt.resolvedUrl("MenuGridFrame.qml"), this)
    property int lineHeight: (libraryDeck.platform_ === "android" || libraryDeck.platform_ === "winrt" ? 42 : 36)
                             * libraryDeck.pixelScaleFactor
    property int buttonWidth: lineHeight
    property int starSize: 18 * libraryDeck.pixelScaleFactor

    height: 2 * lineHeight
    color: libraryDeck.tabButtonBarSelectedBackgroundColor
    visible: libraryDeck.enableRateMePanel && libraryDeck.selectedTab === 0

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 1
        color: libraryDeck.divisionLineColor
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onEntered: rateMeStrip_.hoverRating = 0
        onExited: rateMeStrip_.hoverRating = 0
    }

    Item {
        id: rateMePanelLine1_

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: rateMePanel_.lineHeight

        Text {
            objectName: "rateMePanelTitle_"
            // Centred in the line, moved left where the cross would cover
            // its end, and cut short only where even that is not enough.
            x: Math.max(0, Math.min((parent.width - width) / 2, rateMePanelHide_.x - width))
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, rateMePanelHide_.x)
            elide: Text.ElideRight
            // Asked for only while the prompt shows.
            text: rateMePanel_.visible ? qsTranslate("MenuGridView", "Rate ") + QtHandler.getShortVersionString() : ""
            textFormat: Text.PlainText
            color: libraryDeck.fontColor
            font: libraryDeck.itemFont
            renderType: fontRenderType
        }

        Rectangle {
            id: rateMePanelHide_

            property color backgroundColor: "transparent"
            property color hoverBackgroundColor: "#20000000"

            objectName: "rateMePanelHide_"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: 1
            anchors.bottom: parent.bottom
            width: rateMePanel_.buttonWidth
            color: "transparent"

            MenuGridCloseX {
                anchors.centerIn: parent
                width: (libraryDeck.touch_ || libraryDeck.platform_ === "winrt" ? 15 : 13)
                       * libraryDeck.pixelScaleFactor
                height: width
                color: libraryDeck.fontColor
            }

            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                onEntered: rateMePanelHide_.color = rateMePanelHide_.hoverBackgroundColor
                onExited: rateMePanelHide_.color = rateMePanelHide_.backgroundColor
                onClicked: {
                    log_.trace("MenuGridView rateMePanelHide_ onClicked")
                    QtHandler.disableRateMeForCurrentVersion()
                }
            }
        }
    }

    Item {
        id: rateMePanelLine2_

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: rateMePanelLine1_.bottom
        anchors.topMargin: -8 * libraryDeck.pixelScaleFactor
        height: rateMePanel_.lineHeight

        Scenes.RatingStarStrip {
            id: rateMeStrip_

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            pixelScaleFactor: libraryDeck.pixelScaleFactor
            lineHeight: rateMePanel_.lineHeight
            starSize: rateMePanel_.starSize
            starColor: libraryDeck.starColor
            starHoverColor: libraryDeck.starActiveColor
            onRated: {
                log_.trace("MenuGridView rateMeStars_ onClicked", stars)
                QtHandler.rateCurrentVersion(stars)
            }
        }
    }

    LibraryLog {
        id: log_
    }
}
