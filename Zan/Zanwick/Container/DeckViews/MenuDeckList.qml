import QtQuick 2.15
import "../../Shell"
import "Deck.js" as Deck

// The project deck as one scrolling column of rows, a delegate only for
// each row on show; the deck list and the deck tree are this column with
// their colour and row. An add button, a double tap on empty space and a
// vertical spreading pinch add a project; a closing pinch, a tap below the
// last row and prepareCloseDeck() close the current row's open edit.
Rectangle {
    id: menuDeck

    property alias menuListView: menuDeckListView
    property real pixelScaleFactor: 1
    property int footerAdjustHeightBy: 300 * pixelScaleFactor
    // The row of one entry; it is given pixelScaleFactor.
    property Component rowDelegate

    // The current row, when the list has one.
    function currentRow_() {
        var row = menuDeckListView.currentItem
        return row === null || row === undefined ? null : row
    }

    function prepareCloseDeck() {
        var row = currentRow_()
        if (row)
            row.acceptAndCloseEdit()
    }

    // The end of a pinch: one above the other, spread adds a project and
    // closed ends the current row's edit.
    function finishPinch(scale, angle) {
        log_.trace("PinchArea onPinchFinished ", scale, " angle:", angle)
        var action = Deck.pinchAction(scale, angle)
        if (action === "add") {
            gv_.onAddProject()
        } else if (action === "commit") {
            var row = currentRow_()
            if (row)
                row.acceptAndCloseEdit()
        }
    }

    PinchArea {
        id: pinchArea_

        objectName: "menuDeckPinchArea_"
        anchors.fill: menuDeck
        anchors.bottomMargin: 48 * menuDeck.pixelScaleFactor
        onPinchFinished: menuDeck.finishPinch(pinch.scale, pinch.angle)

        MouseArea {
            id: menuDeckBackgroundMouseArea

            objectName: "menuDeckBackgroundMouseArea"
            anchors.fill: pinchArea_
            acceptedButtons: Qt.AllButtons
            onPressed: {
                var row = menuDeck.currentRow_()
                if (row && row.isEditing)
                    row.acceptAndCloseEdit()
            }
            onDoubleClicked: gv_.onAddProject()
        }

        ListView {
            id: menuDeckListView

            property var previousItem: null
            // A row is lifted to be dragged: the list holds still.
            property bool rowLifted: false

            objectName: "menuDeckListView"
            anchors.fill: pinchArea_
            clip: true
            flickableDirection: Flickable.VerticalFlick
            model: projectSelectionModel
            reuseItems: true
            interactive: !rowLifted && (currentItem === null || !currentItem.swipeStarted)
            delegate: menuDeck.rowDelegate
            onCurrentItemChanged: {
                // A row read anew since is gone: nothing to close in it.
                if (previousItem && typeof previousItem.currentIndexChanged === "function")
                    previousItem.currentIndexChanged()
                previousItem = currentItem
            }
            onFlickStarted: {
                log_.trace("QML::MenuDeckView::menuDeckListView onFlickStarted")
                if (currentItem)
                    currentItem.resetAccessoryButton()
            }

            footer: Item {
                function currentIndexChanged() {
                }

                objectName: "menuDeckFooter_"
                width: menuDeckListView.width
                height: menuDeck.footerAdjustHeightBy

                MouseArea {
                    anchors.fill: parent
                    onClicked: menuDeck.prepareCloseDeck()
                    onDoubleClicked: {
                        gv_.onAddProject()
                        mouse.accepted = true
                    }
                }
            }
        }
    }

    Rectangle {
        id: menuDeckBottomBar

        objectName: "menuDeckBottomBar"
        anchors.left: menuDeck.left
        anchors.right: menuDeck.right
        anchors.bottom: menuDeck.bottom
        height: 48 * menuDeck.pixelScaleFactor
        color: "#30000000"

        MenuDeckAddButton {
            objectName: "deckAddButton_"
            anchors.left: menuDeckBottomBar.left
            anchors.leftMargin: 8 * menuDeck.pixelScaleFactor
            anchors.verticalCenter: menuDeckBottomBar.verticalCenter
            pixelScaleFactor: menuDeck.pixelScaleFactor
            onClicked: gv_.onAddProject()
        }
    }

    EditionLog {
        id: log_
    }
}
