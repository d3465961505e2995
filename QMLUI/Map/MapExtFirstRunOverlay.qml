import QtQuick 2.7
import "Platform.js" as Platform

// The first-run hint layer over the whole task view: a shade that swallows
// every input, a centred strip of hint cards with scroll arrows, and Close.
Item {
    id: firstRunOverlay_

    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property bool wideLayoutMode: false
    property font titleFont: fontSource_.thinFont(16 * pixelScaleFactor)
    property font descriptionFont: fontSource_.thinFont(13 * pixelScaleFactor)
    property font buttonFont: fontSource_.lightFont(13 * pixelScaleFactor)
    property color firstRunShadeOverlayColor: "#cc000000"
    property int _globalFontRenderType: Text.NativeRendering
    property string platformName: XAGlobalsHandler.platformName
    // The task view controller, or before it exists the global fonts.
    readonly property QtObject fontSource_: QtHandler ? QtHandler : XAGlobalsHandler

    objectName: "firstRunOverlay_"

    Rectangle {
        id: firstRunOverlayBackground_

        anchors.fill: parent
        color: firstRunOverlay_.firstRunShadeOverlayColor
    }

    // The task view beneath takes no clicks, hover or wheel turns.
    MouseArea {
        objectName: "firstRunOverlayInputBlocker"
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true

        onPressed: console.debug("MapExtContainer firstRunOverlay")
        onWheel: wheel.accepted = true
    }

    Item {
        id: firstRunScrollArea

        property color regularColor: Platform.isTouch(firstRunOverlay_.platformName) ? "#42000000" : "#20000000"
        property color hoverColor: "#30000000"
        property color clickColor: "#60000000"

        objectName: "firstRunScrollArea"
        anchors.left: parent.left
        anchors.right: parent.right
        // The overlay fills the container: its height is the container's.
        y: (firstRunOverlay_.height > 560 * firstRunOverlay_.pixelScaleFactor ? 84 : 36) * firstRunOverlay_.pixelScaleFactor
        height: (Platform.isWindows(firstRunOverlay_.platformName) ? 402
                 : Platform.isWinRT(firstRunOverlay_.platformName) ? 412 : 388) * firstRunOverlay_.pixelScaleFactor

        Flickable {
            id: firstRunScrollView

            property real spacerSize: (firstRunOverlay_.wideLayoutMode ? 48 : 12) * firstRunOverlay_.pixelScaleFactor

            // A row wider than the view starts with its first card whole and
            // the right arrow showing more; a narrower row stands centred in
            // content as wide as the view (the flickable takes a position
            // before its start back to the start).
            function recentre() {
                contentX = 0
            }

            objectName: "firstRunScrollView"
            anchors.fill: parent
            anchors.topMargin: 12 * firstRunOverlay_.pixelScaleFactor
            flickableDirection: Flickable.HorizontalFlick
            pixelAligned: true
            clip: true
            contentWidth: Math.max(cardRow.width, width)
            contentHeight: height

            onWidthChanged: recentre()
            onContentWidthChanged: recentre()

            Row {
                id: cardRow

                x: Math.max(0, (firstRunScrollView.width - width) / 2)
                spacing: 12 * firstRunOverlay_.pixelScaleFactor

                Item {
                    width: firstRunScrollView.spacerSize
                    height: width
                }

                Repeater {
                    model: [
                        {
                            title: Platform.isTouch(firstRunOverlay_.platformName) ? qsTr("Double Tap to edit")
                                                                                   : qsTr("Double Click to edit"),
                            description: Platform.isTouch(firstRunOverlay_.platformName)
                                         ? qsTr("Double Tap a task to display and edit task details")
                                         : qsTr("Double Click a task to display and edit task details"),
                            picture: "taskinspector.png",
                            shown: true
                        },
                        {
                            title: qsTr("Drag to Reorder and create Subtasks"),
                            description: Platform.isTouchOrWinRT(firstRunOverlay_.platformName)
                                         ? qsTr("Tap and hold to start drag mode. Drop on another task to make it a subtask")
                                         : qsTr("Drop any task on another task to make it a subtask"),
                            picture: "subtasks.png",
                            shown: true
                        },
                        {
                            title: qsTr("Add notes and attach files"),
                            description: qsTr("Add formatted notes to your tasks or attach files"),
                            picture: "inplace.png",
                            shown: true
                        },
                        {
                            title: qsTr("Contexts"),
                            description: qsTr("Assign GTD-style contexts to your tasks (related people, locations or events)"),
                            picture: "contexts.png",
                            shown: true
                        },
                        {
                            title: Platform.isWindows(firstRunOverlay_.platformName)
                                   || Platform.isWinRT(firstRunOverlay_.platformName)
                                   ? qsTr("Right-Click for Context Menu") : qsTr("CTRL-Click for Context Menu"),
                            description: qsTr("Quick access to task related actions and to set review dates"),
                            picture: "contextmenu.png",
                            shown: Platform.isDesktop(firstRunOverlay_.platformName)
                        },
                        {
                            title: qsTr("List, Mind Map or WBS"),
                            description: qsTr("Display any project as list, mind map or work breakdown structure"),
                            picture: "mindmap.png",
                            shown: true
                        },
                        {
                            title: qsTr("Project Templates"),
                            description: qsTr("Start with an empty project, use pre-defined templates, or re-use your own projects as templates"),
                            picture: "projects.png",
                            shown: Platform.isDesktop(firstRunOverlay_.platformName)
                        }
                    ]

                    MapExtIntroTagFrame {
                        objectName: "firstRunCard" + index
                        visible: modelData.shown
                        tagTitle: modelData.title
                        tagDescription: modelData.description
                        tagImagePath: "qrc:/QMLUI/Intro/mac/images/features/" + modelData.picture
                        titleFont: firstRunOverlay_.titleFont
                        descriptionFont: firstRunOverlay_.descriptionFont
                        pixelScaleFactor: firstRunOverlay_.pixelScaleFactor
                        _globalFontRenderType: firstRunOverlay_._globalFontRenderType
                    }
                }

                Item {
                    width: firstRunScrollView.spacerSize
                    height: width
                }
            }
        }

        MapExtFirstRunScrollArrow {
            id: scrollArrowLeft

            objectName: "scrollArrowLeft"
            anchors.left: parent.left
            height: parent.height
            pixelScaleFactor: firstRunOverlay_.pixelScaleFactor
            wideLayoutMode: firstRunOverlay_.wideLayoutMode
            regularColor: firstRunScrollArea.regularColor
            hoverColor: firstRunScrollArea.hoverColor
            clickColor: firstRunScrollArea.clickColor
            visible: firstRunScrollView.contentX > 0
            chevron: "qrc:/QMLUI/Intro/arrowLeft"

            onClicked: firstRunScrollView.contentX = Math.max(0, firstRunScrollView.contentX
                                                                 - 120 * firstRunOverlay_.pixelScaleFactor)
        }

        MapExtFirstRunScrollArrow {
            id: scrollArrowRight

            objectName: "scrollArrowRight"
            anchors.right: parent.right
            height: parent.height
            pixelScaleFactor: firstRunOverlay_.pixelScaleFactor
            wideLayoutMode: firstRunOverlay_.wideLayoutMode
            regularColor: firstRunScrollArea.regularColor
            hoverColor: firstRunScrollArea.hoverColor
            clickColor: firstRunScrollArea.clickColor
            visible: firstRunScrollView.contentX < firstRunScrollView.contentWidth - firstRunScrollView.width
            chevron: "qrc:/QMLUI/Intro/arrowRight"

            onClicked: firstRunScrollView.contentX = Math.min(firstRunScrollView.contentWidth - firstRunScrollView.width,
                                                              firstRunScrollView.contentX
                                                              + 282 * firstRunOverlay_.pixelScaleFactor)
        }
    }

    Text {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12 * firstRunOverlay_.pixelScaleFactor
        anchors.right: firstRunOverlayCloseButton_.left
        anchors.rightMargin: 12 * firstRunOverlay_.pixelScaleFactor
        height: 32 * firstRunOverlay_.pixelScaleFactor
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        color: "white"
        font: firstRunOverlay_.descriptionFont
        renderType: firstRunOverlay_._globalFontRenderType
        text: qsTr("Show again from Help > Assistant")
    }

    Rectangle {
        id: firstRunOverlayCloseButton_

        objectName: "firstRunOverlayCloseButton_"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 12 * firstRunOverlay_.pixelScaleFactor
        width: 92 * firstRunOverlay_.pixelScaleFactor
        height: 32 * firstRunOverlay_.pixelScaleFactor
        color: "#1370d9"
        radius: Platform.isMac(firstRunOverlay_.platformName) || Platform.isIos(firstRunOverlay_.platformName) ? 2 : 0

        Text {
            anchors.centerIn: parent
            color: "white"
            font: firstRunOverlay_.buttonFont
            renderType: firstRunOverlay_._globalFontRenderType
            text: qsTr("Close")
        }

        MouseArea {
            anchors.fill: parent

            onPressed: console.debug("QML::MapExtContainer::firstRunOverlayCloseButton_ onPressed")
            // Hiding destroys this scene: keep the controller at hand first.
            onClicked: {
                var handler = QtHandler
                handler.hideStartHerePicker()
                handler.disableFirstRun()
            }
        }
    }
}
