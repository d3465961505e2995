import QtQuick 2.7
import QtQuick.Controls 2.2
import "Platform.js" as Platform
import "UIStyleSwatches.js" as UIStyleSwatches

// The pop-over of wallpaper and colour styles: a grid of thumbnails with
// their names, the current one marked and named in the footer. A choice
// applies at once; the pop-over stays open on the desktop.
PopOver4Picker {
    id: pickerForUIStyle

    property int dtsUIStyle: 0

    signal autohidePicker()

    function doOp(level) {
        dtsUIStyle = level
        autohidePicker()
        QtHandler.uiStyleSelectionChanged(level)
    }

    function updateToolTip(displayLevel) {
        if (displayLevel === -1)
            return
        footerLabel.text = themeModel.title(displayLevel)
    }

    function centerOnSelection() {
        console.debug("PickerUIStyle.qml centerOnSelection()")
        var cell = themeGrid.currentItem
        if (!cell)
            return
        var y = Math.max(cell.y + cell.height / 2 - themeGrid.height / 2, 0)
        themeGrid.contentY = Math.min(y, Math.max(themeGrid.contentHeight - themeGrid.height, 0))
    }

    onDtsUIStyleChanged: {
        updateToolTip(dtsUIStyle)
        themeGrid.currentIndex = dtsUIStyle
    }
    Component.onCompleted: {
        updateToolTip(dtsUIStyle)
        themeGrid.currentIndex = dtsUIStyle
    }

    ListModel {
        id: themeModel

        property var titles_: []

        // The translated name of entry index; undefined outside the list.
        function title(index) {
            if (titles_.length === 0)
                titles_ = [qsTr("Classic"), qsTr("Paper"), qsTr("Notepad"), qsTr("Vintage Steelblue"), qsTr("Basic"),
                           qsTr("Dark Wood"), qsTr("Dark Chocolate"), qsTr("Boat"), qsTr("Forest"), qsTr("London"),
                           qsTr("Paisley"), qsTr("Rock 1"), qsTr("Rock 2"), qsTr("Sphere"), qsTr("Blur 1"),
                           qsTr("Blur 2"), qsTr("Blur 3"), qsTr("Blur 4"), qsTr("Blur 5"), qsTr("Cherry Trees"),
                           qsTr("Desert"), qsTr("Desk 1"), qsTr("Desk 2"), qsTr("Gold 1"), qsTr("Gold 2"),
                           qsTr("Hong Kong"), qsTr("Lavender"), qsTr("Manhattan"), qsTr("Mountain"), qsTr("Office"),
                           qsTr("Paris"), qsTr("Raindrops 1"), qsTr("Raindrops 2"), qsTr("Sea 1"), qsTr("Sea 2"),
                           qsTr("Seoul"), qsTr("Snow")]
            return index >= 0 && index < titles_.length ? titles_[index] : undefined
        }

        Component.onCompleted: {
            for (var style = 0; style < 37; ++style)
                append({ "thumbpath": UIStyleSwatches.picture(style) })
        }
    }

    Rectangle {
        id: contentRect

        anchors.fill: parent
        anchors.margins: 2 * pickerForUIStyle.pixelScaleFactor
        color: "transparent"

        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 2 * pickerForUIStyle.pixelScaleFactor
            anchors.leftMargin: 1 * pickerForUIStyle.pixelScaleFactor
            anchors.rightMargin: 2 * pickerForUIStyle.pixelScaleFactor
            anchors.bottomMargin: 35 * pickerForUIStyle.pixelScaleFactor
            color: "transparent"

            ScrollView {
                id: themeGridScrollView

                objectName: "themeGridScrollView"
                anchors.fill: parent

                GridView {
                    id: themeGrid

                    objectName: "themeGrid"
                    anchors.fill: parent
                    anchors.leftMargin: (themeGridScrollView.ScrollBar.vertical.visible ? 3 : 10)
                                        * pickerForUIStyle.pixelScaleFactor
                    model: themeModel
                    cellWidth: 100 * pickerForUIStyle.pixelScaleFactor
                    cellHeight: 160 * pickerForUIStyle.pixelScaleFactor
                    delegate: numberDelegate
                    clip: true
                    pixelAligned: true
                    header: Rectangle {
                        width: themeGrid.width
                        height: 10 * pickerForUIStyle.pixelScaleFactor
                        color: "transparent"
                    }
                    footer: Rectangle {
                        width: themeGrid.width
                        height: 10 * pickerForUIStyle.pixelScaleFactor
                        color: "transparent"
                    }
                }
            }
        }

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: 10 * pickerForUIStyle.pixelScaleFactor
            anchors.rightMargin: 10 * pickerForUIStyle.pixelScaleFactor
            anchors.bottomMargin: 30 * pickerForUIStyle.pixelScaleFactor
            height: 1
            color: "#444444"
        }

        Rectangle {
            id: footerRect

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: 25 * pickerForUIStyle.pixelScaleFactor
            anchors.rightMargin: 25 * pickerForUIStyle.pixelScaleFactor
            height: 22 * pickerForUIStyle.pixelScaleFactor
            color: "transparent"

            Text {
                id: footerLabel

                objectName: "footerLabel"
                anchors.fill: parent
                color: "#474747"
                font: (QtHandler ? QtHandler : XAGlobalsHandler).lightFont(12 * pickerForUIStyle.pixelScaleFactor)
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignTop
                renderType: pickerForUIStyle.fontRenderType
                textFormat: Text.PlainText
            }
        }
    }

    Component {
        id: numberDelegate

        Rectangle {
            width: 100 * pickerForUIStyle.pixelScaleFactor
            height: 156 * pickerForUIStyle.pixelScaleFactor
            color: "transparent"

            Rectangle {
                x: 5 * pickerForUIStyle.pixelScaleFactor
                width: 90 * pickerForUIStyle.pixelScaleFactor
                height: 134 * pickerForUIStyle.pixelScaleFactor
                border.width: 1
                border.color: "#aaaaaaaa"
                // Styles without a picture show their colour.
                color: thumbpath === "" ? UIStyleSwatches.plainColour(index, XAGlobalsHandler.platformName)
                                        : "transparent"
                clip: true

                Image {
                    anchors.fill: parent
                    fillMode: Image.Stretch
                    source: thumbpath
                    visible: thumbpath !== ""
                }
            }

            Rectangle {
                x: 5 * pickerForUIStyle.pixelScaleFactor
                y: 138 * pickerForUIStyle.pixelScaleFactor
                width: 90 * pickerForUIStyle.pixelScaleFactor
                height: 16 * pickerForUIStyle.pixelScaleFactor
                clip: true
                color: themeGrid.currentIndex === index ? "#3366dd" : "#a2f0f0f0"
                radius: Platform.isMac(XAGlobalsHandler.platformName) || Platform.isIos(XAGlobalsHandler.platformName)
                        ? 3 * pickerForUIStyle.pixelScaleFactor : 0

                Text {
                    anchors.centerIn: parent
                    text: themeModel.title(index)
                    font.pixelSize: 10 * pickerForUIStyle.pixelScaleFactor
                    color: themeGrid.currentIndex === index ? "white" : "black"
                    renderType: pickerForUIStyle.fontRenderType
                    textFormat: Text.PlainText
                }
            }

            MouseArea {
                objectName: "uiStyleCell" + index
                anchors.fill: parent
                onClicked: pickerForUIStyle.doOp(index)
            }
        }
    }
}
