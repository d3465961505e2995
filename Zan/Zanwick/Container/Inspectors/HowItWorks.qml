import QtQuick 2.7
import "../../../../QMLUI/Map/Platform.js" as Platform

// The gesture tutorial: seven pages of a title, a picture and a text, in a
// mouse set for the windowed desktops and a touch set for every other
// platform; the last page adds a button to the product's web site. The host
// sets currentPage back to 1 after "Close".
PagedPanel {
    id: howItWorks

    readonly property string platformName_: XAGlobalsHandler ? XAGlobalsHandler.platformName : Qt.platform.os
    readonly property bool mouseSet_: Platform.isWindowedDesktop(platformName_)
    readonly property string siteDomain_: QtHandler ? QtHandler.productSiteDomain : ""

    // Nothing for a page outside 1 to 7.
    function titleForPage(page) {
        var titles = [qsTr("Welcome"), qsTr("Create Task"), qsTr("End Edit"), qsTr("Change Task Title"),
                      qsTr("Reorder your Tasks"), qsTr("Change Task Details"),
                      qsTr("More at %1").arg(siteDomain_.charAt(0).toUpperCase() + siteDomain_.slice(1))]
        return entry_(titles, page)
    }

    function textForPage(page) {
        var finalText = qsTr("Instant sync with your Mac, PC, Android or iOS device and other cool features. Zanwick can do so much more for you. Find out at %1").arg(siteDomain_.toLowerCase())
        var texts = mouseSet_
                ? [qsTr("Zanwick works with mouse gestures. This makes it really fast. Tap 'Next' to learn them."),
                   qsTr("Double-click the background to create a new task."),
                   qsTr("Finished entering task details? Press Enter, click the background or another task to end editing."),
                   qsTr("Double-click a task to instantly start editing."),
                   qsTr("Click and hold a task till the white frame appears. Then move up/down to reorder."),
                   qsTr("Single click a task to show the action bar to edit, mark as flagged/on fire, move to another project."),
                   finalText]
                : [qsTr("Zanwick works with gestures. This makes it really fast. Tap 'Next' to learn them."),
                   qsTr("Pinch or double-tap the background to create a new task."),
                   qsTr("Finished entering task details? Squeeze to end editing."),
                   qsTr("Double tap a task to instantly start editing."),
                   qsTr("Tap and hold a task till the white frame appears. Then move up/down to reorder."),
                   qsTr("Single tap a task to show the action bar to edit, mark as flagged/on fire, move to another project."),
                   finalText]
        return entry_(texts, page)
    }

    // The pictures lie in the "intro" folder beside this document.
    function imagePathForPage(page) {
        var pictures = mouseSet_
                ? ["desktop-welcome", "desktop-doubletap", "desktop-singletap", "desktop-doubletap", "desktop-drag",
                   "desktop-singletap"]
                : ["welcome", "pinch", "squeeze", "doubletap", "drag", "singletap"]
        if (page === 7)
            return ""
        var picture = entry_(pictures, page)
        return picture === undefined ? undefined : "intro/" + picture + ".png"
    }

    function entry_(list, page) {
        return typeof page === "number" && page >= 1 && page <= list.length && page % 1 === 0
                ? list[page - 1] : undefined
    }

    totalPages: 7

    Text {
        objectName: "title"
        anchors.top: parent.top
        anchors.left: parent.left
        font.pixelSize: 24 * howItWorks.pixelScaleFactor
        wrapMode: Text.WordWrap
        text: howItWorks.titleForPage(howItWorks.currentPage) || ""
    }

    Image {
        objectName: "picture"
        anchors.top: parent.top
        anchors.right: parent.right
        width: 300 * howItWorks.pixelScaleFactor
        height: 300 * howItWorks.pixelScaleFactor
        source: howItWorks.imagePathForPage(howItWorks.currentPage) || ""
    }

    ProductSiteButton {
        id: zanwickButton

        objectName: "zanwickButton"
        pixelScaleFactor: howItWorks.pixelScaleFactor
        visible: howItWorks.currentPage === howItWorks.totalPages
    }

    Text {
        objectName: "pageText"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12 * howItWorks.pixelScaleFactor
        font.pixelSize: 17 * howItWorks.pixelScaleFactor
        wrapMode: Text.WordWrap
        text: howItWorks.textForPage(howItWorks.currentPage) || ""
    }
}
