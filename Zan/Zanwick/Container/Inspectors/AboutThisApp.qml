import QtQuick 2.7
import QtQuick.Window 2.2

// The about pages: the program's name and version with a button to the
// product's web site, then the details of the screen that shows the panel.
PagedPanel {
    id: aboutThisApp

    function titleForPage(page) {
        if (page === 1)
            return QtHandler ? QtHandler.getFullVersionString() : ""
        if (page === 2)
            return qsTr("Device Details")
        return ""
    }

    function textForPage(page) {
        if (page === 1)
            return qsTr("Work faster - use gestures to create or edit your tasks.")
        if (page === 2)
            return deviceDetails_()
        return ""
    }

    function deviceDetails_() {
        return qsTr("Screen: ") + Screen.name + "\n"
                + qsTr("Density: ") + Screen.pixelDensity + "\n"
                + qsTr("Orientation: ") + Screen.orientation + "(" + Screen.primaryOrientation + ")\n"
                + qsTr("Size: ") + Screen.width + " x " + Screen.height + "\n"
                + qsTr("Available: ") + Screen.desktopAvailableWidth + " x " + Screen.desktopAvailableHeight + "\n"
                + qsTr("Scale Factor: ") + pixelScaleFactor + "\n"
    }

    totalPages: 2

    Text {
        id: title_

        objectName: "title"
        anchors.top: parent.top
        anchors.left: parent.left
        font.pixelSize: 24 * aboutThisApp.pixelScaleFactor
        wrapMode: Text.WordWrap
        text: aboutThisApp.titleForPage(aboutThisApp.currentPage)
    }

    ProductSiteButton {
        id: zanwickButton

        objectName: "zanwickButton"
        pixelScaleFactor: aboutThisApp.pixelScaleFactor
        visible: aboutThisApp.currentPage === 1
    }

    Text {
        id: body_

        objectName: "body"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12 * aboutThisApp.pixelScaleFactor
        font.pixelSize: 17 * aboutThisApp.pixelScaleFactor
        wrapMode: Text.WordWrap
        text: aboutThisApp.textForPage(aboutThisApp.currentPage)
    }
}
