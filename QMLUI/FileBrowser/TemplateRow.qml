import QtQuick 2.7

// One row of the template chooser's lists: an icon in a square as high as
// the row and the row's name beside it. A click makes the row its list's
// current one and reports clicked().
Rectangle {
    id: templateRow

    property alias text: rowLabel.text
    property alias icon: rowIcon.source
    property real margin: 4
    property alias font: rowLabel.font
    property alias renderType: rowLabel.renderType

    signal clicked()

    color: "transparent"

    Item {
        width: templateRow.height
        height: templateRow.height

        Image {
            id: rowIcon

            anchors.fill: parent
            anchors.margins: templateRow.margin
            fillMode: Image.PreserveAspectFit
        }
    }

    Text {
        id: rowLabel

        anchors.fill: parent
        anchors.leftMargin: templateRow.height + templateRow.margin
        verticalAlignment: Text.AlignVCenter
        color: "black"
        elide: Text.ElideRight
    }

    MouseArea {
        anchors.fill: parent
        onClicked: {
            templateRow.ListView.view.currentIndex = index
            templateRow.clicked()
        }
    }
}
