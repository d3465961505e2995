import QtQuick 2.7
import ".."
import "../../StandaloneHost.js" as StandaloneHost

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
    property int hoverRating: 0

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
        onEntered: rateMePanel_.hoverRating = 0
        onExited: rateMePanel_.hoverRating = 0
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

        MouseArea {
            anchors.fill: rateMeStars_
            hoverEnabled: true
        }

        Row {
            id: rateMeStars_

            objectName: "rateMeStars_"
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            width: 5 * rateMePanel_.lineHeight
            height: rateMePanel_.lineHeight

            Repeater {
                model: 5

                MouseArea {
                    width: rateMePanel_.lineHeight
                    height: rateMePanel_.lineHeight
                    hoverEnabled: true
                    onEntered: rateMePanel_.hoverRating = index + 1
                    // The hover area beneath hears nothing while a star is
                    // hovered: leaving the panel from a star clears here.
                    onExited: rateMePanel_.hoverRating = 0
                    onClicked: {
                        log_.trace("MenuGridView rateMeStars_ onClicked", index + 1)
                        QtHandler.rateCurrentVersion(index + 1)
                    }

                    MenuGridStar {
                        anchors.centerIn: parent
                        width: rateMePanel_.starSize
                        height: rateMePanel_.starSize
                        color: rateMePanel_.hoverRating > index ? libraryDeck.starActiveColor
                                                                : libraryDeck.starColor
                    }
                }
            }
        }
    }

    LibraryLog {
        id: log_
    }
}
