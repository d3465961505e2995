import QtQuick 2.7

// The clock drawn on the quick-add window's review date button.
Rectangle {
    id: quickAddClockMark

    radius: width / 2
    color: "transparent"
    border.color: "white"
    border.width: Math.max(1, width / 10)

    Rectangle {
        x: (parent.width - width) / 2
        y: parent.height * 0.2
        width: parent.border.width
        height: parent.height * 0.32
        color: "white"
    }

    Rectangle {
        x: parent.width / 2
        y: (parent.height - height) / 2
        width: parent.width * 0.28
        height: parent.border.width
        color: "white"
    }
}
