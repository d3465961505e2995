import QtQml 2.12
import QtQuick 2.7
import "XAMyDayPlatform.js" as MyDayPlatform

// The My Day window: the clock, the greeting and quote, the quick-add field
// and today's tasks, laid out by the window's size, with the "LOADING" strip
// while the main window is being built. The clock shows at every size: a
// narrow window gives it a compact line at the top.
Item {
    id: mydayOverlay_

    property real pixelScaleFactor: 1
    property string platformName: XAGlobalsHandler.platformName
    property bool wideDisplaySize: width > 640 * pixelScaleFactor
    property bool semiwideDisplaySize: !wideDisplaySize && width > 520 * pixelScaleFactor
    property bool tallDisplaySize: height > 260 * pixelScaleFactor
    property bool narrowDisplaySize_: !wideDisplaySize && !semiwideDisplaySize
    property int topInset: platformName === "ios" ? 24 * pixelScaleFactor : 0
    property color baseColor: "transparent"
    property color textColor: "white"
    property color borderColor: XAGlobalsHandler.addAlphaToColor(textColor, 64)
    property bool pinstripesEnabled: platformName === "osx" || platformName === "windows"
    property color closeButtonBackgroundColor: "black"
    property bool showHideButton: ["ios", "android", "winrt"].indexOf(platformName) >= 0
    property bool showLoadAnimation: false
    property font startupPrepFont
    property int platformFontAdjust: MyDayPlatform.fontAdjust(platformName, 0)
    property int fontRenderType: XAGlobalsHandler.uiFeatureRenderStyle()
    property int stripHeight: (platformName === "android" ? 48 : 42) * pixelScaleFactor

    function showAsOverlay(preloadTaskList) {
        console.debug(log_, "XAMyDayOverlay showAsOverlay")
        visible = true
        if (pinstripesEnabled)
            pinstripeCanvas.requestPaint()
        var tab = ["TODAY", "INBOX", "OVERDUE"].indexOf(preloadTaskList)
        if (tab >= 0)
            taskPanel_.selectedTab = tab
        QtMyDayHandler.updateModelForMyDay()
    }

    function hideMyDayOverlay() {
        console.debug(log_, "XAMyDayOverlay hideMyDayOverlay")
        visible = false
    }

    width: 320 * pixelScaleFactor
    height: 460 * pixelScaleFactor

    onShowLoadAnimationChanged: {
        console.debug(log_, "XAMyDayOverlay onShowLoadAnimationChanged: " + showLoadAnimation)
        rotationTimer.running = showLoadAnimation
    }
    Component.onCompleted: {
        console.debug(log_, "XAMyDayOverlay onCompleted")
        var size = (13 + platformFontAdjust) * pixelScaleFactor
        startupPrepFont = MyDayPlatform.isMac(platformName) ? XAGlobalsHandler.thinFont(size)
                                                            : XAGlobalsHandler.lightFont(size)
    }

    Rectangle {
        id: backgroundFiller_

        anchors.fill: parent
        color: mydayOverlay_.baseColor
    }

    Canvas {
        id: pinstripeCanvas

        objectName: "pinstripeCanvas"
        property color stripeColor: "white"
        property int stripeWidth: 1
        property int stripeSpacing: 16 * mydayOverlay_.pixelScaleFactor

        anchors.fill: parent
        opacity: 0.04
        visible: mydayOverlay_.pinstripesEnabled
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        // One path of parallel lines at 45 degrees, stroked once.
        onPaint: {
            var count = (width + height) / stripeSpacing + 12
            var context = getContext("2d")
            context.lineWidth = stripeWidth
            context.strokeStyle = stripeColor
            context.clearRect(0, 0, width, height)
            context.beginPath()
            for (var i = 0, offset = 0; i < count; ++i, offset += stripeSpacing) {
                context.moveTo(0, offset)
                context.lineTo(offset, 0)
            }
            context.stroke()
        }
    }

    Item {
        id: contentPanel_

        objectName: "contentPanel_"
        anchors.fill: parent
        anchors.topMargin: mydayOverlay_.topInset
        anchors.bottomMargin: startupPrepBackgroundInfo.visible ? startupPrepBackgroundInfo.height
                              : closeOverlayFooter.visible ? closeOverlayFooter.height
                              : 8 * mydayOverlay_.pixelScaleFactor

        XAMyDayDTSPanel {
            id: dtsPanel_

            objectName: "dtsPanel_"
            pixelScaleFactor: mydayOverlay_.pixelScaleFactor
            textColor: mydayOverlay_.textColor
            _globalFontRenderType: mydayOverlay_.fontRenderType
            // Narrow: a line of its own above the greeting.
            compact: mydayOverlay_.narrowDisplaySize_
            anchors.left: parent.left
            anchors.leftMargin: 12 * mydayOverlay_.pixelScaleFactor
            anchors.right: mydayOverlay_.narrowDisplaySize_ ? parent.right : taskPanel_.left
            anchors.rightMargin: 12 * mydayOverlay_.pixelScaleFactor
            anchors.top: mydayOverlay_.semiwideDisplaySize ? undefined : parent.top
            anchors.topMargin: !mydayOverlay_.wideDisplaySize ? 8 * mydayOverlay_.pixelScaleFactor
                               : mydayOverlay_.tallDisplaySize ? quickAddPanel_.height : 0
            anchors.bottom: mydayOverlay_.semiwideDisplaySize ? parent.bottom : undefined
            anchors.bottomMargin: 24 * mydayOverlay_.pixelScaleFactor
            height: implicitHeight
        }

        XAMyDayQOTDPanel {
            id: qotdPanel_

            objectName: "qotdPanel_"
            pixelScaleFactor: mydayOverlay_.pixelScaleFactor
            textColor: mydayOverlay_.textColor
            _globalFontRenderType: mydayOverlay_.fontRenderType
            anchors.left: parent.left
            anchors.leftMargin: 12 * mydayOverlay_.pixelScaleFactor
            anchors.right: mydayOverlay_.wideDisplaySize ? taskPanel_.left : parent.right
            anchors.rightMargin: (mydayOverlay_.wideDisplaySize ? 24 : 12) * mydayOverlay_.pixelScaleFactor
            anchors.top: mydayOverlay_.wideDisplaySize ? undefined
                         : mydayOverlay_.narrowDisplaySize_ ? dtsPanel_.bottom : parent.top
            anchors.topMargin: (mydayOverlay_.narrowDisplaySize_ ? 4 : 12) * mydayOverlay_.pixelScaleFactor
            anchors.bottom: mydayOverlay_.wideDisplaySize ? parent.bottom : undefined
            anchors.bottomMargin: 12 * mydayOverlay_.pixelScaleFactor
            height: implicitHeight
        }

        XAMyDayQuickAddPanel {
            id: quickAddPanel_

            objectName: "quickAddPanel_"
            pixelScaleFactor: mydayOverlay_.pixelScaleFactor
            textColor: mydayOverlay_.textColor
            _globalFontRenderType: mydayOverlay_.fontRenderType
            anchors.right: parent.right
            anchors.rightMargin: 12 * mydayOverlay_.pixelScaleFactor
            anchors.top: mydayOverlay_.wideDisplaySize ? parent.top : qotdPanel_.bottom
            anchors.topMargin: 12 * mydayOverlay_.pixelScaleFactor
            width: taskPanel_.width
            height: 56 * mydayOverlay_.pixelScaleFactor
        }

        XAMyDayTaskPanel {
            id: taskPanel_

            objectName: "taskPanel_"
            pixelScaleFactor: mydayOverlay_.pixelScaleFactor
            textColor: mydayOverlay_.textColor
            _globalFontRenderType: mydayOverlay_.fontRenderType
            anchors.right: parent.right
            anchors.rightMargin: 12 * mydayOverlay_.pixelScaleFactor
            anchors.top: quickAddPanel_.bottom
            anchors.bottom: parent.bottom
            width: (mydayOverlay_.wideDisplaySize ? 456 : 296) * mydayOverlay_.pixelScaleFactor
        }
    }

    Rectangle {
        id: closeOverlayFooter

        objectName: "closeOverlayFooter"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: mydayOverlay_.stripHeight
        color: mydayOverlay_.closeButtonBackgroundColor
        visible: mydayOverlay_.showHideButton && !mydayOverlay_.showLoadAnimation

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: 1
            color: mydayOverlay_.borderColor
        }

        Text {
            objectName: "closeOverlayLabel"
            anchors.centerIn: parent
            text: qsTr("GO TO PLANNING >")
            color: "white"
            font: mydayOverlay_.startupPrepFont
            renderType: mydayOverlay_.fontRenderType
        }

        MouseArea {
            anchors.fill: parent
            onClicked: mydayOverlay_.hideMyDayOverlay()
        }
    }

    Item {
        id: startupPrepBackgroundInfo

        objectName: "startupPrepBackgroundInfo"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: mydayOverlay_.stripHeight
        visible: mydayOverlay_.showLoadAnimation

        Text {
            id: startupPrepLabel

            objectName: "startupPrepLabel"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: progressIndicatorForStartup.top
            anchors.bottomMargin: 8 * mydayOverlay_.pixelScaleFactor
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: qsTr("LOADING")
            color: mydayOverlay_.textColor
            font: mydayOverlay_.startupPrepFont
            renderType: mydayOverlay_.fontRenderType
        }

        Rectangle {
            id: progressIndicatorForStartup

            objectName: "progressIndicatorForStartup"
            property int segWidth: 8 * mydayOverlay_.pixelScaleFactor
            property int segHeight: segWidth
            property int segSpacing: 4 * mydayOverlay_.pixelScaleFactor
            property int activeSegment: 1

            // The opacities of the four squares, lit square first.
            property var segmentOpacities: [1, 0.1, 0.1, 0.1]

            function activateSegment(seg) {
                var rows = [[1, 0.1, 0.1, 0.1], [0.4, 1, 0.1, 0.1], [0.1, 0.4, 1, 0.1], [0.1, 0.1, 0.4, 1]]
                if (seg >= 1 && seg <= 4)
                    segmentOpacities = rows[seg - 1]
            }

            width: 48
            height: 10
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 12
            color: "transparent"
            visible: mydayOverlay_.showLoadAnimation
            Component.onCompleted: activateSegment(activeSegment)

            Timer {
                id: rotationTimer

                interval: 400
                repeat: true
                running: false
                onTriggered: {
                    parent.activeSegment = parent.activeSegment < 4 ? parent.activeSegment + 1 : 1
                    parent.activateSegment(parent.activeSegment)
                }
            }

            Row {
                anchors.fill: parent
                spacing: parent.segSpacing

                Repeater {
                    model: 4

                    Rectangle {
                        objectName: "progressField" + (index + 1)
                        width: progressIndicatorForStartup.segWidth
                        height: progressIndicatorForStartup.segHeight
                        color: mydayOverlay_.borderColor
                        opacity: progressIndicatorForStartup.segmentOpacities[index]
                    }
                }
            }
        }
    }

    LoggingCategory {
        id: log_

        name: "quorvane.scenes"
        defaultLogLevel: LoggingCategory.Warning
    }
}
