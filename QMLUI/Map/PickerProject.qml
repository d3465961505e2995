import QtQuick 2.7
import QtQuick.Controls 1.4
import "FilterInputKeys.js" as FilterInputKeys
import "Platform.js" as Platform

// The project list of a task: a field that filters the projects or names a
// new one, and the project tree below it. A click on a row moves the task
// there; Return creates a top-level project named by the field. The host
// gives the list model and answers "triggered".
Rectangle {
    id: pickerProject

    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: pixelScaleFactor >= 2 ? "@2x" : ""
    property string projectUID: ""
    property string itemUID: ""
    property alias projectModel: treeView.model
    property alias text: filterTextInput.text
    property int labelFontSize: 13 * pixelScaleFactor
    property font labelFont: fonts_().lightFont(labelFontSize)
    readonly property string platformName: XAGlobalsHandler ? XAGlobalsHandler.platformName : Qt.platform.os
    property bool desktopStyle: Platform.isWindowedDesktop(platformName)
    property color markerActiveColor: "#4d9ade"
    property color styleColor: "#c8c7cc"
    property font syleFont: fonts_().lightFont(labelFontSize - 2 * pixelScaleFactor)
    property font infoLabelFont: fonts_().lightFont(infoLabelFontBaseSize)
    property int infoLabelFontBaseSize: 28 * pixelScaleFactor
    readonly property real cornerRadius: Platform.isMac(platformName) || Platform.isIos(platformName)
                                         ? 2 * pixelScaleFactor : 0
    // Levels deeper than this are indented like it.
    readonly property int deepestIndentedLevel: 6

    signal triggered(string selectedProjectUID)

    // The controller's fonts; the global ones until a controller is there.
    function fonts_() {
        return QtHandler ? QtHandler : XAGlobalsHandler
    }

    function onPresetValuesCompleted() {
    }

    function activateFocus() {
        filterTextInput.focus = true
        filterTextInput.forceActiveFocus()
        filterTextInput.selectAll()
    }

    // A typed character goes in at the cursor; a selection stays.
    function keyPressed(text) {
        FilterInputKeys.insertAtCursor(filterTextInput, text)
    }

    function keyBackspacePressed() {
        FilterInputKeys.backspace(filterTextInput)
    }

    function keyDeletePressed() {
        FilterInputKeys.deleteForward(filterTextInput)
    }

    function keyLeftPressed() {
        FilterInputKeys.left(filterTextInput)
    }

    function keyRightPressed() {
        FilterInputKeys.right(filterTextInput)
    }

    function keyEscapePressed() {
        if (filterTextInput.length > 0)
            filterTextInput.text = ""
    }

    // Creates a top-level project named by the filter; the task stays where it
    // is. A failed creation keeps the text, so the user can try again.
    function keyReturnPressed() {
        if (Qt.inputMethod.visible)
            Qt.inputMethod.commit()
        if (filterTextInput.length === 0 || !projectModel)
            return
        var uid = projectModel.appendProject(filterTextInput.text)
        if (uid.length === 0) {
            log_.trace("PROJECT NOT CREATED")
            return
        }
        QtHandler.setProjectModelInvalidated()
        filterTextInput.text = ""
        log_.trace("CREATED PROJECT: " + uid)
    }

    function chooseRow_(uid) {
        log_.trace("MOVE TO PROJECT " + uid)
        if (uid === projectUID)
            return
        QtHandler.moveAIItemToAIProject(itemUID, uid, projectUID)
        triggered(uid)
    }

    function indentOf_(level) {
        return (Math.min(level, deepestIndentedLevel) * 10 + 5) * pixelScaleFactor
    }

    color: "transparent"
    focus: true
    Keys.enabled: true
    Keys.forwardTo: [filterTextInput]

    MapExtContainerLog {
        id: log_
    }

    Rectangle {
        id: contentRectangle

        anchors.fill: parent
        color: "transparent"

        // Wheeling beside the list scrolls nothing behind the picker.
        MouseArea {
            anchors.fill: parent
            propagateComposedEvents: false
            preventStealing: true
            hoverEnabled: true
            onWheel: wheel.accepted = true
        }

        Rectangle {
            id: filterBarFrame

            objectName: "filterBarFrame"
            anchors.top: parent.top
            anchors.topMargin: 2 * pickerProject.pixelScaleFactor
            anchors.left: parent.left
            anchors.leftMargin: 3 * pickerProject.pixelScaleFactor
            anchors.right: parent.right
            anchors.rightMargin: 3 * pickerProject.pixelScaleFactor
            height: (pickerProject.desktopStyle ? 22 : 32) * pickerProject.pixelScaleFactor
            radius: pickerProject.cornerRadius
            color: "white"

            Image {
                id: searchIcon

                anchors.left: parent.left
                anchors.leftMargin: 3 * pickerProject.pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                width: 12 * pickerProject.pixelScaleFactor
                height: 12 * pickerProject.pixelScaleFactor
                source: "qrc:/ISRB/icons/Icon Set Real Black Small/isbFind" + pickerProject.hidpi + ".png"

                MouseArea {
                    anchors.fill: parent
                    onClicked: filterTextInput.focus = true
                }
            }

            Text {
                anchors.left: parent.left
                anchors.leftMargin: 20 * pickerProject.pixelScaleFactor
                anchors.right: parent.right
                anchors.rightMargin: 20 * pickerProject.pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                font: pickerProject.syleFont
                color: "#b8b8b8"
                text: qsTr("Search or create...")
                visible: filterTextInput.length === 0
            }

            TextInput {
                id: filterTextInput

                objectName: "filterTextInput"
                anchors.left: parent.left
                anchors.leftMargin: 20 * pickerProject.pixelScaleFactor
                anchors.right: parent.right
                anchors.rightMargin: 20 * pickerProject.pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                focus: true
                font: pickerProject.syleFont
                cursorVisible: activeFocus
                selectByMouse: true
                selectionColor: "#b9d4fe"

                // Every change asks for the list of the new text, whatever made it.
                onTextChanged: QtHandler.resetProjectModelForSelector(pickerProject.objectName, text)
                Keys.onEscapePressed: pickerProject.keyEscapePressed()
                Keys.onReturnPressed: pickerProject.keyReturnPressed()
                Keys.onEnterPressed: pickerProject.keyReturnPressed()
                onEditingFinished: {
                    log_.trace("PROJECT FILTER EDITING FINISHED")
                    if (Platform.isIos(pickerProject.platformName))
                        pickerProject.keyReturnPressed()
                }
            }

            Image {
                id: clearIcon

                objectName: "clearIcon"
                anchors.right: parent.right
                anchors.rightMargin: 3 * pickerProject.pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                width: 15 * pickerProject.pixelScaleFactor
                height: 15 * pickerProject.pixelScaleFactor
                source: "qrc:/IC2/icons2/SearchFieldClearButton15px" + pickerProject.hidpi + ".png"
                visible: filterTextInput.length > 0

                MouseArea {
                    anchors.fill: parent
                    onClicked: filterTextInput.text = ""
                }
            }
        }

        ScrollView {
            id: listScrollView

            anchors.top: filterBarFrame.bottom
            anchors.topMargin: 2 * pickerProject.pixelScaleFactor
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            visible: treeView.count > 0

            ListView {
                id: treeView

                objectName: "treeView"
                pixelAligned: true
                delegate: treeDelegate
            }
        }

        Rectangle {
            anchors.fill: listScrollView
            color: "transparent"
            visible: treeView.count === 0

            Text {
                id: noSelectionLabel

                objectName: "noSelectionLabel"
                anchors.fill: parent
                anchors.margins: 12 * pickerProject.pixelScaleFactor
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: qsTr("No project available")
                maximumLineCount: 3
                wrapMode: Text.WordWrap
                color: "#e0e0e0"
                font: pickerProject.labelFont
                smooth: true
            }
        }

        Component {
            id: treeDelegate

            Rectangle {
                id: wrapper

                readonly property bool isCurrentProject: model.uid === pickerProject.projectUID

                width: treeView.width
                height: (pickerProject.desktopStyle ? 22 : 42) * pickerProject.pixelScaleFactor
                color: "transparent"

                Rectangle {
                    id: selectionBackground

                    anchors.fill: parent
                    anchors.leftMargin: 3 * pickerProject.pixelScaleFactor
                    anchors.rightMargin: 3 * pickerProject.pixelScaleFactor
                    radius: pickerProject.cornerRadius
                    color: wrapper.isCurrentProject ? pickerProject.markerActiveColor : "transparent"
                }

                Rectangle {
                    id: levelMarginElement

                    objectName: "levelMarginElement"
                    anchors.left: parent.left
                    width: pickerProject.indentOf_(model.level)
                    height: parent.height
                    color: "transparent"
                }

                Item {
                    id: nodeOpenElement

                    anchors.left: levelMarginElement.right
                    anchors.verticalCenter: wrapper.verticalCenter
                    width: 20 * pickerProject.pixelScaleFactor
                    height: (pickerProject.desktopStyle ? 20 : 40) * pickerProject.pixelScaleFactor
                }

                Text {
                    id: nameTextElement

                    objectName: "nameTextElement"
                    anchors.left: nodeOpenElement.right
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: model.subject
                    clip: true
                    font: pickerProject.labelFont
                    color: wrapper.isCurrentProject ? "white" : pickerProject.styleColor
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: pickerProject.chooseRow_(model.uid)
                }
            }
        }
    }
}
