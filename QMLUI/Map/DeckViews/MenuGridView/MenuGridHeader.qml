import QtQuick 2.7
import ".."
import "../../StandaloneHost.js" as StandaloneHost

// The account header above the tab bars: who is signed in to the cloud;
// shown on touch systems only when section headers are on.
Rectangle {
    id: menu_header_

    // The library deck it belongs to; standing alone, a frame of its own.
    property Item libraryDeck: StandaloneHost.make(Qt.resolvedUrl("MenuGridFrame.qml"), this)

    height: libraryDeck.headerAdjustedHeightBy
    color: libraryDeck.headerBackgroundColor
    visible: libraryDeck.desktopStyle ? false : libraryDeck.sectionHeaderEnabled

    Image {
        x: 8 * libraryDeck.pixelScaleFactor
        y: 5 * libraryDeck.pixelScaleFactor
        width: 23 * libraryDeck.pixelScaleFactor
        height: 23 * libraryDeck.pixelScaleFactor
        source: menu_header_.visible
                ? "qrc:/ISD/QMLUI/Map/IconSetDark/xa-login-head23" + libraryDeck.hidpi + ".png" : ""
    }

    Rectangle {
        id: menu_header_button_

        anchors.left: parent.left
        anchors.leftMargin: 34 * libraryDeck.pixelScaleFactor
        anchors.right: parent.right
        anchors.rightMargin: 8 * libraryDeck.pixelScaleFactor
        anchors.top: parent.top
        anchors.topMargin: libraryDeck.headerTextTopMargin + 2 * libraryDeck.pixelScaleFactor
        height: menu_header_title_.implicitHeight + menu_header_subtitle_.implicitHeight
                + 6 * libraryDeck.pixelScaleFactor
        color: "transparent"
        clip: true
        border.color: "#44444444"
        border.width: 0
        radius: 3

        Text {
            id: menu_header_title_

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 2 * libraryDeck.pixelScaleFactor
            horizontalAlignment: Text.AlignLeft
            text: libraryDeck.baseEmail !== "" ? libraryDeck.baseEmail
                                                : qsTranslate("MenuGridView", "Zanderwick SKARNEL4")
            textFormat: Text.PlainText
            font.family: "Helvetica Neue"
            font.pixelSize: 14 * libraryDeck.pixelScaleFactor
            color: libraryDeck.fontColor
            style: libraryDeck.fontStyle
            styleColor: libraryDeck.fontStyleColor
            renderType: libraryDeck.globalFontRenderType
        }

        Text {
            id: menu_header_subtitle_

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: menu_header_title_.bottom
            anchors.leftMargin: 2 * libraryDeck.pixelScaleFactor
            anchors.rightMargin: 2 * libraryDeck.pixelScaleFactor
            anchors.topMargin: 2 * libraryDeck.pixelScaleFactor
            horizontalAlignment: Text.AlignLeft
            text: libraryDeck.signedIn ? qsTranslate("MenuGridView", "Logged in")
                                        : qsTranslate("MenuGridView", "Not logged in")
            font.family: "Helvetica Neue"
            font.pixelSize: 12 * libraryDeck.pixelScaleFactor
            color: libraryDeck.fontColor
            opacity: 0.8
            style: libraryDeck.fontStyle
            styleColor: libraryDeck.fontStyleColor
            renderType: libraryDeck.globalFontRenderType
        }

        // No account page exists to open: a click only resets the look.
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onPressed: QtHandler.hideContextMenu()
            onEntered: {
                menu_header_button_.border.width = 1
                menu_header_button_.border.color = "#30ffffff"
            }
            onExited: {
                menu_header_button_.border.width = 0
                menu_header_button_.border.color = "transparent"
            }
            onClicked: {
                menu_header_button_.border.width = 0
                menu_header_button_.border.color = "transparent"
            }
        }
    }

    Rectangle {
        id: menu_header_bottom_divider_

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: "white"
        visible: libraryDeck.headerShowBottomDivider
    }
}
