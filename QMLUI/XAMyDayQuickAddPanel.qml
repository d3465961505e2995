import QtQml 2.12
import QtQuick 2.7
import "XAMyDayPlatform.js" as MyDayPlatform

// The one-line field of the My Day window that adds a task to the list of the
// tab on show: a placeholder at rest, an input with "X" and "ADD" while editing.
Item {
    property real pixelScaleFactor: 1
    property string platformName: XAGlobalsHandler.platformName
    property font baseFont
    property color baseColor: "transparent"
    property color textColor: "white"
    property color placeholderColor: QtMyDayHandler.addAlphaToColor(textColor, 136)
    property color borderColor: QtMyDayHandler.addAlphaToColor(textColor, 64)
    property color boxFillColor: QtMyDayHandler.addAlphaToColor(textColor, 20)
    property bool showPlaceholder: true
    property int platformFontAdjust: MyDayPlatform.fontAdjust(platformName, 1)
    property int _globalFontRenderType: Text.NativeRendering

    function addTask() {
        console.debug(log_, "XAMyDayQuickAddPanel addTask()")
        Qt.inputMethod.commit()
        var text = addInput_.text
        if (text.length > 0) {
            console.debug(log_, "Create Task: " + text)
            QtMyDayHandler.addTaskFromMyDay(text)
        }
        addInput_.text = ""
        showPlaceholder = true
    }

    function clearTask() {
        Qt.inputMethod.commit()
        addInput_.text = ""
        showPlaceholder = true
    }

    Component.onCompleted: baseFont = QtMyDayHandler.lightFont((13 + platformFontAdjust) * pixelScaleFactor)

    Rectangle {
        anchors.fill: parent
        color: parent.baseColor
    }

    Rectangle {
        id: inputBox_

        objectName: "inputBox_"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 4 * pixelScaleFactor
        height: 32 * pixelScaleFactor
        border.width: 1
        border.color: borderColor
        radius: (platformName === "osx" || platformName === "ios") ? 2 * pixelScaleFactor : 0
        color: boxFillColor

        MouseArea {
            anchors.fill: parent
            onClicked: {
                if (!showPlaceholder)
                    return
                showPlaceholder = false
                addInput_.forceActiveFocus()
            }
        }

        Text {
            objectName: "placeholder_"
            anchors.left: parent.left
            anchors.leftMargin: 8 * pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            text: MyDayPlatform.hasHover(platformName) ? qsTr("Click to add task") : qsTr("Tap to add task")
            color: placeholderColor
            font: baseFont
            renderType: _globalFontRenderType
            visible: showPlaceholder
        }

        TextInput {
            id: addInput_

            objectName: "addInput_"
            anchors.left: parent.left
            anchors.leftMargin: 8 * pixelScaleFactor
            anchors.right: clearAction_.left
            anchors.rightMargin: 8 * pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            visible: !showPlaceholder
            enabled: !showPlaceholder
            clip: true
            color: textColor
            font: baseFont
            selectByMouse: true
            selectionColor: "#006cdd"
            Keys.onReturnPressed: addTask()
            Keys.onEnterPressed: addTask()
            Keys.onEscapePressed: clearTask()
            onEditingFinished: addTask()
        }

        XAMyDayQuickAddAction {
            id: clearAction_

            objectName: "clearAction_"
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            visible: !showPlaceholder
            color: textColor
            lineColor: borderColor
            font: baseFont
            renderType: _globalFontRenderType
            anchors.right: addAction_.left
            width: 24 * pixelScaleFactor
            text: qsTr("X")
            onTriggered: clearTask()
        }

        XAMyDayQuickAddAction {
            id: addAction_

            objectName: "addAction_"
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            visible: !showPlaceholder
            color: textColor
            lineColor: borderColor
            font: baseFont
            renderType: _globalFontRenderType
            anchors.right: parent.right
            width: implicitWidth + 16 * pixelScaleFactor
            text: qsTr("ADD")
            onTriggered: addTask()
        }
    }

    LoggingCategory {
        id: log_

        name: "quorvane.scenes"
        defaultLogLevel: LoggingCategory.Warning
    }
}
