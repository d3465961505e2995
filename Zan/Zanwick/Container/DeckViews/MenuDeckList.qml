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
        log_.trace("pinch finished", scale, " angle:", angle)
        var action = Deck.pinchAction(scale, angle)
        if (action === "add") {
            gv_.onAddProject()
        } else if (action === "commit") {
            var row = currentRow_()
            if (row)
                row.acceptAndCloseEdit()
        }
    }

    Item {
        id: deckArea_

        objectName: "menuDeckArea_"
        anchors.fill: menuDeck
        anchors.bottomMargin: 48 * menuDeck.pixelScaleFactor

        // Two fingers on the deck: once both move, the pinch takes them from
        // the rows and the list, so a vertical pinch does not scroll it; one
        // finger still drags the list and the rows.
        PinchHandler {
            id: pinchHandler_

            // Where the fingers were as the pinch began, and the scale then.
            property var startPoints_: []
            property real startScale_: 1

            objectName: "menuDeckPinchHandler_"
            target: null
            minimumPointCount: 2
            maximumPointCount: 2
            onGrabChanged: {
                // A copy: the event's point moves on with the finger.
                if (transition === EventPoint.GrabExclusive)
                    startPoints_ = startPoints_.concat([Qt.point(point.scenePosition.x, point.scenePosition.y)])
            }
            onActiveChanged: {
                if (active) {
                    startScale_ = scale
                    return
                }
                if (startPoints_.length === 2)
                    menuDeck.finishPinch(scale / startScale_,
                                         Deck.lineAngle(startPoints_[0], startPoints_[1], rotation))
                startPoints_ = []
            }
        }

        MouseArea {
            id: menuDeckBackgroundMouseArea

            objectName: "menuDeckBackgroundMouseArea"
            anchors.fill: deckArea_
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
            anchors.fill: deckArea_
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
