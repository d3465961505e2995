import QtQuick 2.7
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import "../../Inspector"
import "../../imports/XAComponents"
import ".."
import "../Platform.js" as Platform
import "../StandaloneHost.js" as StandaloneHost

// The header of the progress history, with the task's creation date.
Item {
    id: extInspectorHistory

    // The task inspector it belongs to; standing alone, one of its own.
    property Item taskInspector: StandaloneHost.make(Qt.resolvedUrl("TaskInspectorFrame.qml"), this)
    // How many progress entries the list below shows, and how high the
    // scrolled column and its view are.
    property int historyEntries: 0
    property real columnHeight: 0
    property real viewHeight: 0

    height: taskInspector.labelLineHeight
    focus: true

    MapExtInspectorInlineMouseArea {
        anchors.fill: parent
        pixelScaleFactor: taskInspector.pixelScaleFactor
        onSwipedRight: taskInspector._requestSlideOut()
    }

    Rectangle {
        id: extInspectorHistoryLabelFrame

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: taskInspector.labelLineHeight
        color: "transparent"

        Image {
            anchors.left: parent.left
            anchors.leftMargin: 8 * taskInspector.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            width: 24 * taskInspector.pixelScaleFactor
            height: 24 * taskInspector.pixelScaleFactor
            source: "qrc:/QMLUI/Map/pics/timeline" + (taskInspector.inspectorDarkUIStyle ? "White" : "")
                    + taskInspector.hidpi + ".png"
        }

        Text {
            id: extInspectorHistoryLabel

            objectName: "extInspectorHistoryLabel"
            anchors.left: parent.left
            anchors.leftMargin: 44 * taskInspector.pixelScaleFactor
            anchors.right: parent.right
            anchors.rightMargin: 8 * taskInspector.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            font: taskInspector.labelFont
            // The creation date stays whole in a narrow inspector.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8 * taskInspector.pixelScaleFactor
            elide: Text.ElideRight
            color: taskInspector.deactivatedTextColor
            renderType: taskInspector._globalFontRenderType
            text: taskInspector.itemCreatedDTS.length > 0
                  ? qsTranslate("MapExtInspector", "Created: ") + taskInspector.itemCreatedDTS
                  : qsTranslate("MapExtInspector", "Progress History")
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: taskInspector.divisionLineColor
        visible: extInspectorHistory.historyEntries === 0
                 && extInspectorHistory.columnHeight < extInspectorHistory.viewHeight
    }
}
