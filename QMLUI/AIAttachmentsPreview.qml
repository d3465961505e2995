import QtQuick 2.7
import "Map"
import "imports/XAComponents"
import "qrc:/riruzaz/QMLUI/imports/riruzaz/"
import "Map/Platform.js" as Platform

// The attachment preview window's scene: a task's attachments as a grid of
// tiles under a white title bar, their count and "Save All" above them, a
// strip along the bottom that moves the window and a grip in its corner that
// makes it taller or shorter. The window's controller (QtHandler) sets the
// values it shows, moves and resizes the window on the scene's reports and
// calls resetBrowserOnHide() before it hides the window; the space bar hides
// it from anywhere.
Item {
    id: attachmentBrowser

    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property string urlString: qtInputURL
    property string windowTitle: qtInputTitle
    property string windowGotFocus: qtWindowGotFocus
    property string platformID: qtPlatformID
    property bool itemIsReadOnly: qtItemReadOnly
    readonly property bool isWindowsLook: platformID === "WIN"

    function resetBrowserOnHide() {
        attachmentGrid.currentIndex = -1
        urlString = ""
    }

    function closeWindow() {
        QtHandler.hide()
    }

    focus: true
    Keys.enabled: true
    Keys.onSpacePressed: closeWindow()
    // Another task shown: the space bar works for it again.
    onWindowTitleChanged: {
        focus = true
        Keys.enabled = true
    }

    SceneLog {
        id: log_

        name: "quorvane.widgets"
    }

    Rectangle {
        id: windowRect

        objectName: "windowRect"
        anchors.fill: parent
        color: "#eeffffff"
        radius: 6
        opacity: 1
        smooth: true
        clip: true

        XAWindowTitleBarWhite {
            id: xaWindowTitleBar

            objectName: "xaWindowTitleBar"
            windowTitle: attachmentBrowser.windowTitle
            windowGotFocus: attachmentBrowser.windowGotFocus
            platformID: attachmentBrowser.platformID
            pixelScaleFactor: attachmentBrowser.pixelScaleFactor
            windowDrawBorder: attachmentBrowser.isWindowsLook
        }

        Rectangle {
            id: attachmentBrowserRect

            objectName: "attachmentBrowserRect"
            anchors.fill: parent
            anchors.topMargin: 19 * attachmentBrowser.pixelScaleFactor
            anchors.bottomMargin: 19 * attachmentBrowser.pixelScaleFactor
            // The window's border stays visible on Windows.
            anchors.leftMargin: attachmentBrowser.isWindowsLook ? 1 : 0
            anchors.rightMargin: attachmentBrowser.isWindowsLook ? 1 : 0
            color: "#ffffff"
            opacity: 1
            clip: true

            MouseArea {
                objectName: "attachmentBrowserBackground"
                anchors.fill: parent
                onClicked: {
                    log_.trace("BACKGROUND CLICK")
                    attachmentGrid.currentIndex = -1
                }
            }

            Item {
                id: topBarContainer

                objectName: "topBarContainer"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                height: 25 * attachmentBrowser.pixelScaleFactor

                Text {
                    id: topBarAttachmentCount

                    objectName: "topBarAttachmentCount"
                    anchors.left: parent.left
                    anchors.leftMargin: 6 * attachmentBrowser.pixelScaleFactor
                    anchors.right: topBarAttachmentSaveAll.left
                    anchors.verticalCenter: parent.verticalCenter
                    clip: true
                    color: "#444444"
                    font.family: "Open Sans"
                    font.bold: false
                    font.pixelSize: 13 * attachmentBrowser.pixelScaleFactor
                    text: parseInt(attachmentGrid.count, 10) + qsTr(" attachments")
                }

                Text {
                    id: topBarAttachmentSaveAll

                    objectName: "topBarAttachmentSaveAll"
                    anchors.right: parent.right
                    anchors.rightMargin: 6 * attachmentBrowser.pixelScaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignRight
                    color: "#3875d7"
                    font.family: "Open Sans"
                    font.bold: false
                    font.pixelSize: 13 * attachmentBrowser.pixelScaleFactor
                    text: qsTr("Save All")
                    visible: !Platform.isIos(XAGlobalsHandler.platformName)

                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: QtHandler.saveAllAttachments()
                    }
                }

                Rectangle {
                    id: topBarContainerBottomLine

                    anchors.left: parent.left
                    anchors.right: parent.right
                    y: 24 * attachmentBrowser.pixelScaleFactor
                    height: 1 * attachmentBrowser.pixelScaleFactor
                    color: "#3875d7"
                }
            }

            GridView {
                id: attachmentGrid

                objectName: "attachmentGrid"
                anchors.fill: parent
                anchors.topMargin: 26 * attachmentBrowser.pixelScaleFactor
                anchors.leftMargin: 2 * attachmentBrowser.pixelScaleFactor
                anchors.rightMargin: 2 * attachmentBrowser.pixelScaleFactor
                focus: true
                cellWidth: (attachmentBrowser.isWindowsLook ? 312 : 316) * attachmentBrowser.pixelScaleFactor
                cellHeight: 64 * attachmentBrowser.pixelScaleFactor
                model: attachmentModel
                delegate: attachmentBrowserDelegate
                highlight: Item {
                    width: attachmentGrid.cellWidth
                    height: attachmentGrid.cellHeight

                    Rectangle {
                        anchors.top: parent.top
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 15 * attachmentBrowser.pixelScaleFactor
                        color: "#cbcbcb"
                        smooth: true
                    }

                    Rectangle {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        height: 14 * attachmentBrowser.pixelScaleFactor
                        color: "#3875d7"
                        smooth: true
                    }
                }
                // Between and below the tiles, down to the grid's bottom edge:
                // a click there makes none current.
                flickableChildren: MouseArea {
                    objectName: "attachmentGridBackground"
                    width: attachmentGrid.width
                    height: Math.max(attachmentGrid.height, attachmentGrid.contentHeight)
                    onClicked: {
                        log_.trace("<< Background Click detected")
                        attachmentGrid.currentIndex = -1
                    }
                }

                // A list just shown starts with no tile selected.
                onModelChanged: {
                    log_.trace("QML++++++ New Model set for AttachmentGrid")
                    log_.trace(attachmentBrowser.itemIsReadOnly ? "COMMENT IS READ ONLY" : "COMMENT IS READ WRITE")
                    if (count === 0)
                        return
                    currentIndex = -1
                }

                Component {
                    id: attachmentBrowserDelegate

                    AIAttachmentsBrowserDelegate {
                        width: attachmentGrid.cellWidth
                        height: attachmentGrid.cellHeight
                        readonly: attachmentBrowser.itemIsReadOnly
                        pixelScaleFactor: attachmentBrowser.pixelScaleFactor
                        baseFontSize: (attachmentBrowser.isWindowsLook ? 11 : 12) * attachmentBrowser.pixelScaleFactor
                    }
                }
            }
        }
    }

    Rectangle {
        id: bottombarRect

        objectName: "bottombarRect"
        anchors.left: windowRect.left
        anchors.right: windowRect.right
        anchors.top: windowRect.bottom
        anchors.topMargin: -19 * attachmentBrowser.pixelScaleFactor
        height: 19 * attachmentBrowser.pixelScaleFactor
        color: "transparent"

        Rectangle {
            id: bottomBarDivisionLine

            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: 1
            color: "gray"
            opacity: 0.2
        }

        MouseArea {
            id: bottombarDragArea

            objectName: "bottombarDragArea"
            anchors.fill: parent
            anchors.rightMargin: 15 * attachmentBrowser.pixelScaleFactor
            visible: true
            clip: false
            acceptedButtons: Qt.LeftButton

            onPressed: QtHandler.startMoveTrigger(mouse.x, mouse.y)
            onPositionChanged: QtHandler.moveTrigger(mouse.x, mouse.y)
        }

        Image {
            id: bottombarResizeImage

            objectName: "bottombarResizeImage"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            width: 15 * attachmentBrowser.pixelScaleFactor
            height: 15 * attachmentBrowser.pixelScaleFactor
            source: "qrc:/QMLUI/Map/pics/PreviewCornerResizeHandle15px" + attachmentBrowser.hidpi + ".png"

            MouseArea {
                id: bottombarResizeArea

                objectName: "bottombarResizeArea"
                anchors.fill: parent
                visible: true
                clip: false
                acceptedButtons: Qt.LeftButton

                onPressed: QtHandler.startResizeTrigger(mouse.x, mouse.y)
                onPositionChanged: QtHandler.resizeTrigger(mouse.x, mouse.y)
            }
        }
    }
}
