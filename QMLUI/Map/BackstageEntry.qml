import QtQuick 2.7
import "KeyboardStops.js" as KeyboardStops

// One row of a backstage column, made from a row of its table: a title
// ("title"), a section that shows a page or panel ("section", with its
// number), a command ("action", "link", "exit") or an empty gap ("gap").
// Sections and commands are keyboard stops of their column: Tab and
// Shift+Tab go round the column's shown rows, Return and Space press one.
Item {
    id: backstageEntry

    property var entry: ({})
    property int selectedButton: 0
    property real pixelScaleFactor: 1
    property color basicBlueColor: "#0068d8"

    readonly property bool gap_: entry.kind === "gap"
    readonly property bool keyboardStop_: !gap_ && entry.kind !== "title"

    signal triggered()

    width: parent ? parent.width : 0
    height: gap_ ? 32 * pixelScaleFactor : entryButton.height
    visible: entry.shown === undefined || entry.shown

    Keys.enabled: keyboardStop_
    Keys.onPressed: {
        if (event.key === Qt.Key_Tab || event.key === Qt.Key_Backtab) {
            if (parent)
                KeyboardStops.move(parent, backstageEntry,
                                   event.key === Qt.Key_Tab && !(event.modifiers & Qt.ShiftModifier))
        } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            backstageEntry.triggered()
        } else {
            return
        }
        event.accepted = true
    }

    RibbonBarBackstageButton {
        id: entryButton

        anchors.left: parent.left
        anchors.right: parent.right
        visible: !gap_
        titleButton: entry.kind === "title"
        text: entry.text || ""
        subtitle: entry.subtitle || ""
        isSelected: entry.kind === "section" && entry.number === selectedButton
        basicBlueColor: backstageEntry.basicBlueColor
        pixelScaleFactor: backstageEntry.pixelScaleFactor
        focusMarked: backstageEntry.activeFocus

        onTriggered: backstageEntry.triggered()
    }
}
