import QtQuick 2.7

// The paged panels' button to the product's web site: it shows the site's
// domain and opens the site in the system's browser. Both come from the
// settings through the controller.
PagedPanelButton {
    anchors.top: parent ? parent.top : undefined
    anchors.topMargin: 80 * pixelScaleFactor
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    width: 120 * pixelScaleFactor
    text: QtHandler ? QtHandler.productSiteDomain : ""

    onClicked: Qt.openUrlExternally(QtHandler.productSiteAddress)
}
