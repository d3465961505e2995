import QtQuick 2.7

// One row of a backstage column, made from a row of its table: a title
// ("title"), a section that shows a page or panel ("section", with its
// number), a command ("action", "link", "exit") or an empty gap ("gap").
Item {
    id: backstageEntry

    property var entry: ({})
    property int selectedButton: 0
    property real pixelScaleFactor: 1
    property color basicBlueColor: "#0068d8"

    readonly property bool gap_: entry.kind === "gap"

    signal triggered()

    width: parent ? parent.width : 0
    height: gap_ ? 32 * pixelScaleFactor : entryButton.height
    visible: entry.shown === undefined || entry.shown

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

        onTriggered: backstageEntry.triggered()
    }
}
