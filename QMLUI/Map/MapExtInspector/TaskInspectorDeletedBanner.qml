import QtQuick 2.7
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import "../../Inspector"
import "../../imports/XAComponents"
import ".."
import "../Platform.js" as Platform
import "../StandaloneHost.js" as StandaloneHost

// The banner on a task in the trash, with the way to put it back.
Item {
    id: extInspectorItemDeleted

    // The task inspector it belongs to; standing alone, one of its own.
    property Item taskInspector: StandaloneHost.make(Qt.resolvedUrl("TaskInspectorFrame.qml"), this)

    height: taskInspector.labelLineHeight
    visible: taskInspector.itemDeleted

    MapExtInspectorInlineMouseArea {
        anchors.fill: parent
        pixelScaleFactor: taskInspector.pixelScaleFactor
        onSwipedRight: taskInspector._requestSlideOut()
    }

    Rectangle {
        anchors.fill: parent
        color: "#b73135"

        Text {
            id: extInspectorItemDeletedLabel

            objectName: "extInspectorItemDeletedLabel"
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: "white"
            font: taskInspector.labelFont
            renderType: taskInspector._globalFontRenderType
            text: qsTranslate("MapExtInspector", "Item deleted. ")
                  + (Platform.isWindowedDesktop(taskInspector.platformName_)
                     ? qsTranslate("MapExtInspector", "Click to restore.")
                     : qsTranslate("MapExtInspector", "Tap to restore."))
        }

        MouseArea {
            objectName: "extInspectorItemDeletedMouseArea"
            anchors.fill: parent
            onClicked: QtHandler.undeleteItem(taskInspector.itemUID)
        }
    }

    InspectorDivisionLine {
        inspector: taskInspector
        inset: 0
    }
}
