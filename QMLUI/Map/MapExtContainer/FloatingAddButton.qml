import QtQml 2.12
import QtQuick 2.7
import QtQuick.Controls 1.4
import QtGraphicalEffects 1.0
import ".."
import "../DeckViews"
import "../Platform.js" as Platform
import "../StandaloneHost.js" as StandaloneHost

// The round add button at the left end of the action bar; dark while it
// is held.
Rectangle {
    id: floatingActionButton

    // The container it belongs to; standing alone, one of its own.
    property Item mapLayoutItem: StandaloneHost.make(Qt.resolvedUrl("../MapExtContainer.qml"), this)
    // The container's other parts it reads.
    readonly property Item mapExtActionBar: mapLayoutItem.section_("mapExtActionBar")

    property int baseSize: (Platform.isDesktop(mapLayoutItem.platformName_) ? 42 : 56) * mapLayoutItem.pixelScaleFactor

    width: baseSize
    height: baseSize
    radius: baseSize
    // Dark only while held: a press taken away (another window
    // grabbing the pointer) ends it as a release does.
    color: floatingActionButtonArea_.pressed ? mapLayoutItem.floatingActionButtonPressedColor
                                             : mapLayoutItem.floatingActionButtonColor
    border.width: 1
    border.color: mapExtActionBar.borderLineColor

    Rectangle {
        anchors.centerIn: parent
        width: Math.floor(parent.width * 0.64)
        height: 2 * mapLayoutItem.pixelScaleFactor
        color: "white"
    }

    Rectangle {
        anchors.centerIn: parent
        width: 2 * mapLayoutItem.pixelScaleFactor
        height: Math.floor(parent.width * 0.64)
        color: "white"
    }

    MouseArea {
        id: floatingActionButtonArea_

        anchors.fill: parent
        onClicked: {
            QtHandler.endEdit(true)
            QtHandler.qmlAddTopLevelButtonPressed()
        }
    }
}
