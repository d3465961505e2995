import QtQuick 2.7

// One entry of the inspector's progress history: date, percentage, who
// logged it and the note, in the inspector's fonts and colours.
Item {
    id: menu_item_frame_

    property real pixelScaleFactor: 1
    property string processedby: ""
    property string results: ""
    property string progresspercent: ""
    property string entrydts: ""
    property font labelDetailsFont
    property font labelInfoFont
    property int _globalFontRenderType: Text.NativeRendering
    property color divisionLineColor: "#c8c7cc"
    property color deactivatedTextColor: "#6b6b6b"
    property color deactivatedTextSubtitleColor: "#444444"

    // The logger after "by ", then the note on the next line.
    function infoText() {
        var text = ""
        if (processedby.length > 0) {
            text = qsTr("by ") + processedby
            if (results.length > 0)
                text += "\n"
        }
        text += results
        return text
    }

    Rectangle {
        anchors.left: parent.left
        anchors.leftMargin: -8 * menu_item_frame_.pixelScaleFactor
        anchors.right: parent.right
        anchors.top: parent.top
        height: 1
        color: menu_item_frame_.divisionLineColor
    }

    Text {
        id: extInspectorLastProgressLabel

        objectName: "extInspectorLastProgressLabel"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 1 * menu_item_frame_.pixelScaleFactor
        horizontalAlignment: Text.AlignLeft
        textFormat: Text.PlainText
        font: menu_item_frame_.labelDetailsFont
        color: menu_item_frame_.deactivatedTextColor
        renderType: menu_item_frame_._globalFontRenderType
        text: menu_item_frame_.entrydts
    }

    Text {
        id: extInspectorLastProgressPercent

        objectName: "extInspectorLastProgressPercent"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 1 * menu_item_frame_.pixelScaleFactor
        horizontalAlignment: Text.AlignRight
        textFormat: Text.PlainText
        font: menu_item_frame_.labelDetailsFont
        color: menu_item_frame_.deactivatedTextColor
        renderType: menu_item_frame_._globalFontRenderType
        text: menu_item_frame_.progresspercent + "%"
    }

    Text {
        id: extInspectorLastProgressInfo

        objectName: "extInspectorLastProgressInfo"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: extInspectorLastProgressPercent.bottom
        horizontalAlignment: Text.AlignLeft
        textFormat: Text.PlainText
        wrapMode: Text.NoWrap
        maximumLineCount: 3
        elide: Text.ElideRight
        font: menu_item_frame_.labelInfoFont
        color: menu_item_frame_.deactivatedTextSubtitleColor
        renderType: menu_item_frame_._globalFontRenderType
        text: menu_item_frame_.infoText()
    }
}
