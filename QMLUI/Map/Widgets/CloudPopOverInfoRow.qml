import QtQuick 2.7

// The info row along the foot of a cloud pop-over's page: an options link at
// its left end, where the page offers one, and a support link at its right.
Item {
    id: cloudPopOverInfoRow

    property real pixelScaleFactor: 1
    property font font
    property int renderType: Text.NativeRendering
    // No options link while it is empty.
    property alias optionsText: optionsLink_.text
    property alias supportText: supportLink_.text
    property alias optionsLink: optionsLink_
    property alias supportLink: supportLink_

    signal optionsClicked()
    signal supportClicked()

    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    anchors.bottom: parent ? parent.bottom : undefined
    anchors.bottomMargin: 8 * pixelScaleFactor
    height: 14 * pixelScaleFactor

    CloudPopOverLink {
        id: optionsLink_

        anchors.top: parent ? parent.top : undefined
        anchors.bottom: parent ? parent.bottom : undefined
        anchors.left: parent ? parent.left : undefined
        visible: text.length > 0
        font: cloudPopOverInfoRow.font
        renderType: cloudPopOverInfoRow.renderType
        horizontalAlignment: Text.AlignLeft

        onClicked: cloudPopOverInfoRow.optionsClicked()
    }

    CloudPopOverLink {
        id: supportLink_

        anchors.top: parent ? parent.top : undefined
        anchors.bottom: parent ? parent.bottom : undefined
        anchors.right: parent ? parent.right : undefined
        font: cloudPopOverInfoRow.font
        renderType: cloudPopOverInfoRow.renderType
        horizontalAlignment: Text.AlignRight

        onClicked: cloudPopOverInfoRow.supportClicked()
    }
}
