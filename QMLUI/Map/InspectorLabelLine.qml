import QtQuick 2.7

// The label line of a task inspector section: row mouse area, icon, label
// and room for the section's buttons, in the inspector's style.
Item {
    id: labelLine

    property Item inspector: null
    property string iconName: ""
    property string labelName: ""
    property real rightMargin: 8 * scale_
    // A tap on the row does what the section's first button does.
    property bool forwardsTap: false
    property alias label: labelText
    readonly property real scale_: inspector ? inspector.pixelScaleFactor : 1

    signal tapped()

    anchors.top: parent ? parent.top : undefined
    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    height: inspector ? inspector.labelLineHeight : 32

    MapExtInspectorInlineMouseArea {
        anchors.fill: parent
        pixelScaleFactor: labelLine.scale_
        onTriggered: {
            if (labelLine.forwardsTap)
                labelLine.tapped()
        }
        onSwipedRight: {
            if (labelLine.inspector)
                labelLine.inspector._requestSlideOut()
        }
    }

    Image {
        anchors.left: parent.left
        anchors.leftMargin: 8 * labelLine.scale_
        anchors.verticalCenter: parent.verticalCenter
        width: 24 * labelLine.scale_
        height: 24 * labelLine.scale_
        source: labelLine.inspector && labelLine.iconName.length > 0
                ? "qrc:/QMLUI/Map/pics/" + labelLine.iconName + (labelLine.inspector.inspectorDarkUIStyle ? "White" : "")
                  + labelLine.inspector.hidpi + ".png"
                : ""
    }

    // User text (project names, dates) is shown as it is, never as markup.
    Text {
        id: labelText

        objectName: labelLine.labelName
        anchors.left: parent.left
        anchors.leftMargin: 44 * labelLine.scale_
        anchors.right: parent.right
        anchors.rightMargin: labelLine.rightMargin
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font: labelLine.inspector ? labelLine.inspector.labelFont : Qt.font({"pixelSize": 13})
        renderType: labelLine.inspector ? labelLine.inspector._globalFontRenderType : Text.NativeRendering
    }
}
