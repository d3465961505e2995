import QtQuick 2.7
import QtQuick.Controls 1.4
import "."

// The content of the project colour sheet: a row for each of 52 hues, 0 to
// 255 in steps of 5; a click hands the row's hue to the controller.
Rectangle {
    id: colorDeck

    property real pixelScaleFactor: 1

    function setPixelScaleFactor(factor) {
        pixelScaleFactor = factor
    }

    anchors.fill: parent
    color: "#303030"

    ListModel {
        id: colorModel

        Component.onCompleted: {
            for (var i = 0; i < 52; ++i)
                append({"hue": 5 * i, "name": "C1", "section": "Generics"})
        }
    }

    ScrollView {
        anchors.fill: colorDeck
        anchors.margins: 22

        ListView {
            id: projectSelectionListView

            objectName: "projectSelectionListView"
            model: colorModel
            delegate: ColorSelectionItemView {
                pixelScaleFactor: colorDeck.pixelScaleFactor
            }
        }
    }
}
