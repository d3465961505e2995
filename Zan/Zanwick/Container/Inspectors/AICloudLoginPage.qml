import QtQuick 2.7
import "../../../../QMLUI/Map/Widgets" as Widgets

// A page of the cloud login panel: its header along the top, its fields and
// buttons declared inside it, 10 units in from the panel's sides and bottom.
Item {
    id: cloudLoginPage

    property real pixelScaleFactor: 1
    property alias title: header_.text
    property alias headerFont: header_.font
    property alias headerObjectName: header_.objectName

    anchors.fill: parent
    anchors.leftMargin: 10 * pixelScaleFactor
    anchors.rightMargin: 10 * pixelScaleFactor
    anchors.bottomMargin: 10 * pixelScaleFactor
    visible: false

    Widgets.CloudPopOverPageHeader {
        id: header_

        pixelScaleFactor: cloudLoginPage.pixelScaleFactor
    }
}
