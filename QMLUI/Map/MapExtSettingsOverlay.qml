import QtQuick 2.7
import "Platform.js" as Platform

// One settings overlay of the container (project, context or dashboard
// settings): a navigation bar on small screens over the settings inspector,
// which is loaded on demand and keeps its state while the overlay hides.
Item {
    id: settingsOverlay

    property string title: ""
    // The settings inspector, created in the loader when first needed.
    property Component inspector: null
    property string platformName: ""
    property real pixelScaleFactor: 1
    property string hidpi: ""
    property bool showNavigationBar: false
    property font titleFont
    property color titleColor: "black"
    property int fontRenderType: Text.QtRendering
    property color divisionLineColor: "#c8c7cc"

    // Made in the background, a part between frames, while nothing else is
    // asked for: a start that preloads it keeps its window answering.
    function preloadInspector() {
        if (loader_.status !== Loader.Null)
            return
        loader_.asynchronous = true
        loader_.sourceComponent = inspector
    }

    // Shown, it is there at once: a build still under way completes now.
    function loadInspector() {
        if (loader_.status === Loader.Ready)
            return
        loader_.asynchronous = false
        if (loader_.status !== Loader.Ready)
            loader_.sourceComponent = inspector
        loader_.visible = true
    }

    function unloadInspector() {
        loader_.visible = false
        loader_.sourceComponent = undefined
    }

    visible: false
    // Escape closes the overlay, wherever its inspector has the keys; the
    // keys then go back to the task list.
    Keys.onEscapePressed: visible = false
    onVisibleChanged: {
        if (visible)
            forceActiveFocus()
        else if (QtHandler)
            QtHandler.setFocus()
    }

    Rectangle {
        id: navigationBar_

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.right: parent.right
        height: (Platform.isTouch(settingsOverlay.platformName) ? 42 : 32) * settingsOverlay.pixelScaleFactor
        color: Platform.isTouch(settingsOverlay.platformName) ? "#f6f6fa" : "#f4f2f2f2"
        visible: settingsOverlay.showNavigationBar

        Text {
            anchors.centerIn: parent
            text: settingsOverlay.title
            color: settingsOverlay.titleColor
            font: settingsOverlay.titleFont
            renderType: settingsOverlay.fontRenderType
            smooth: false
        }

        Image {
            anchors.left: parent.left
            anchors.leftMargin: 8 * settingsOverlay.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            width: 32 * settingsOverlay.pixelScaleFactor
            height: 22 * settingsOverlay.pixelScaleFactor
            opacity: 0.4
            source: "pics/LeftArrowGray" + settingsOverlay.hidpi + ".png"
        }

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: "#c8c7cc"
        }

        MouseArea {
            anchors.fill: parent
            onPressed: log_.trace("QML::MapExtContainer::" + settingsOverlay.objectName + "NavigationBar onPressed")
            onClicked: {
                settingsOverlay.visible = false
                settingsOverlay.unloadInspector()
            }
        }
    }

    Loader {
        id: loader_

        objectName: "settingsInspectorLoader_"
        anchors.fill: parent
        anchors.topMargin: navigationBar_.visible ? navigationBar_.height : 0
    }

    Rectangle {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 1
        color: settingsOverlay.divisionLineColor
    }

    MapExtContainerLog {
        id: log_
    }
}
