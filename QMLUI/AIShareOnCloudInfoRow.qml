import QtQuick 2.7
import "Map/Widgets" as Widgets

// The link row at the foot of the older share pop-over's pages, which the
// pop-over keeps hidden: Options asks its window for the private-cloud
// settings; the support link closes the window and opens the support page.
Widgets.CloudPopOverInfoRow {
    id: shareOnCloudInfoRow

    visible: false
    optionsText: qsTr("Options")
    font: Qt.font({family: "Open Sans", pixelSize: 12, underline: true})

    onOptionsClicked: QtHandler.moreOptionsButtonPressed()
    onSupportClicked: {
        QtHandler.hide()
        Qt.openUrlExternally(qtSupportPageAddress)
    }
}
