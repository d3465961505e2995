import QtQuick 2.7
import QtQuick.Controls 2.2
import "Platform.js" as Platform
import "FilterInputKeys.js" as FilterInputKeys
import "DeckViews/ColorMarkers.js" as ColorMarkers

// The in-place picker that links contexts to the selected task, or to the
// project whose settings show, plainly or in one people role: a search field
// above the context tree, each row ticked when linked in the picker's role.
// The controller hands it a new list for every change of the search text.
Rectangle {
    id: pickerContext

    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int _globalFontRenderType: Text.NativeRendering
    // Handed in by a pop-over host; kept, never read here.
    property string context: ""
    // The role letter of the links: "" plain, R/A/C/I people, O/B/P/T participants.
    property string contextType: ""
    // Empty for the current task's links; any other value for the shown project's.
    property string projectUID: ""
    property alias contextModel: treeView.model
    property alias text: filterTextInput.text
    property font labelFont: fontSource_.lightFont(labelFontSize)
    property int labelFontSize: 13 * pixelScaleFactor
    property bool desktopStyle: Platform.isWindowedDesktop(XAGlobalsHandler.platformName)
    property color styleColor: "#c8c7cc"
    property font syleFont: fontSource_.lightFont(labelFontSize - 2 * pixelScaleFactor)
    // The controller's fonts; the globals' same fonts before it is there.
    readonly property QtObject fontSource_: QtHandler ? QtHandler : XAGlobalsHandler

    function forTask_() {
        return projectUID === ""
    }

    // The task's row and pills, or the project's inspector, follow a changed link.
    function reportAssignment_(contextUID) {
        if (forTask_())
            QtHandler.contextAssignmentChanged(contextUID)
        else
            QtHandler.contextAssignmentForCurrentProjectChanged(contextType)
    }

    function toggleRow_(row, contextUID, name) {
        log_.trace("PickerContext Component onClicked", name)
        contextModel.switchSelectionOnItem(row)
        reportAssignment_(contextUID)
    }

    function resetFilterAndReload() {
        log_.trace("PickerContext resetFilterAndReload()")
        if (filterTextInput.text === "")
            reloadContextListForCurrentFilter()
        else
            filterTextInput.text = ""
    }

    function reloadContextListForCurrentFilter() {
        log_.trace("PickerContext reloadContextListForCurrentFilter()")
        QtHandler.filterDisplayContentBy(objectName, contextType, filterTextInput.text, forTask_())
    }

    // Return always makes a new context of the typed name, linked at once.
    function addContextFromInput() {
        log_.trace("PickerContext addContextFromInput()")
        var name = filterTextInput.text
        if (name === "" || !contextModel)
            return
        var newUID = contextModel.appendContext(name)
        if (newUID !== "") {
            contextModel.assignContextToSelectedTask(newUID)
            reportAssignment_(newUID)
        }
        QtHandler.setContextModelInvalidated()
        // The unfiltered list shows the new context in its place, ticked.
        filterTextInput.text = ""
        log_.trace("CREATED CONTEXT:", newUID)
    }

    function activateFocus() {
        filterTextInput.focus = true
        filterTextInput.forceActiveFocus()
        filterTextInput.selectAll()
    }

    function onPresetValuesCompleted() {
        context = qtInputContext
        contextType = qtInputContextType
    }

    function keyPressed(text) {
        log_.trace("PickerContext keyPressed:", text)
        FilterInputKeys.insertAtCursor(filterTextInput, text)
    }

    function keyReturnPressed() {
        log_.trace("PickerContext keyReturnPressed() with", filterTextInput.text)
        if (Qt.inputMethod.visible)
            Qt.inputMethod.commit()
        addContextFromInput()
    }

    function keyEscapePressed() {
        if (filterTextInput.text !== "")
            filterTextInput.text = ""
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

    color: "transparent"
    focus: true
    Keys.enabled: true
    Keys.forwardTo: [filterTextInput]

    // The traces of every key and reload, silent unless switched on.
    MapExtContainerLog {
        id: log_
    }

    Rectangle {
        id: contentRectangle

        anchors.fill: parent
        color: "transparent"

        // Nothing reaches the scene behind the picker.
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            preventStealing: true
            propagateComposedEvents: false
            onPressed: mouse.accepted = true
            onReleased: mouse.accepted = true
            onClicked: mouse.accepted = true
            onWheel: wheel.accepted = true
        }

        Rectangle {
            id: filterBarFrame

            objectName: "filterBarFrame"
            anchors.top: parent.top
            anchors.topMargin: 2 * pickerContext.pixelScaleFactor
            anchors.left: parent.left
            anchors.leftMargin: 3 * pickerContext.pixelScaleFactor
            anchors.right: parent.right
            anchors.rightMargin: 3 * pickerContext.pixelScaleFactor
            height: (pickerContext.desktopStyle ? 22 : 32) * pickerContext.pixelScaleFactor
            radius: Platform.isMac(XAGlobalsHandler.platformName) || Platform.isIos(XAGlobalsHandler.platformName) ? 2 : 0
            color: "white"

            MouseArea {
                anchors.fill: parent
                onClicked: filterTextInput.forceActiveFocus()
            }

            Image {
                anchors.left: parent.left
                anchors.leftMargin: 3 * pickerContext.pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                width: 12 * pickerContext.pixelScaleFactor
                height: 12 * pickerContext.pixelScaleFactor
                source: "qrc:/ISRB/icons/Icon Set Real Black Small/isbFind" + pickerContext.hidpi + ".png"

                MouseArea {
                    anchors.fill: parent
                    onClicked: filterTextInput.forceActiveFocus()
                }
            }

            Text {
                objectName: "filterPlaceholder"
                anchors.fill: parent
                anchors.leftMargin: 20 * pickerContext.pixelScaleFactor
                anchors.rightMargin: 20 * pickerContext.pixelScaleFactor
                verticalAlignment: Text.AlignVCenter
                color: "#b8b8b8"
                font: pickerContext.syleFont
                renderType: pickerContext._globalFontRenderType
                text: qsTr("Search or create...")
                // The main window's on-screen keyboard flag is this engine's own.
                visible: filterTextInput.text === "" && !Qt.inputMethod.visible
            }

            TextInput {
                id: filterTextInput

                objectName: "filterTextInput"
                anchors.left: parent.left
                anchors.leftMargin: 20 * pickerContext.pixelScaleFactor
                anchors.right: parent.right
                anchors.rightMargin: 20 * pickerContext.pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                focus: true
                font: pickerContext.syleFont
                renderType: pickerContext._globalFontRenderType
                cursorVisible: activeFocus
                selectByMouse: true
                selectionColor: "#b9d4fe"
                clip: true

                onTextChanged: {
                    log_.trace("PickerContext filterTextInput onTextChanged:", text)
                    pickerContext.reloadContextListForCurrentFilter()
                    // Another filter is another list: it shows from its first row.
                    treeView.positionViewAtBeginning()
                }
                onEditingFinished: log_.trace("PickerContext onEditingFinished")
                Keys.onEscapePressed: pickerContext.keyEscapePressed()
                Keys.onReturnPressed: pickerContext.keyReturnPressed()
                Keys.onEnterPressed: pickerContext.keyReturnPressed()
            }

            Image {
                objectName: "filterClearButton"
                anchors.right: parent.right
                anchors.rightMargin: 3 * pickerContext.pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                width: 15 * pickerContext.pixelScaleFactor
                height: 15 * pickerContext.pixelScaleFactor
                source: "qrc:/IC2/icons2/SearchFieldClearButton15px" + pickerContext.hidpi + ".png"
                visible: filterTextInput.text !== ""

                MouseArea {
                    anchors.fill: parent
                    onClicked: filterTextInput.text = ""
                }
            }
        }

        ScrollView {
            id: treeScrollView

            anchors.top: filterBarFrame.bottom
            anchors.topMargin: 2 * pickerContext.pixelScaleFactor
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            clip: true
            visible: treeView.count > 0

            ListView {
                id: treeView

                objectName: "treeView"
                pixelAligned: true
                boundsBehavior: Flickable.StopAtBounds
                model: null
                delegate: treeDelegate
            }
        }

        Rectangle {
            anchors.fill: treeScrollView
            color: "transparent"
            visible: treeView.count === 0

            Text {
                id: noSelectionLabel

                objectName: "noSelectionLabel"
                anchors.fill: parent
                anchors.margins: 12
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: qsTr("No context available")
                maximumLineCount: 3
                wrapMode: Text.WordWrap
                color: "#e0e0e0"
                font: pickerContext.labelFont
                renderType: pickerContext._globalFontRenderType
                smooth: true
            }
        }
    }

    Component {
        id: treeDelegate

        Rectangle {
            id: wrapper

            // Deeper levels indent like the sixth.
            readonly property int maxIndentLevel: 6

            objectName: "contextRow"
            width: treeView.width
            height: (pickerContext.desktopStyle ? 22 : 42) * pickerContext.pixelScaleFactor
            color: index % 2 === 1 ? "#b0eaeaea" : "transparent"

            Rectangle {
                id: menu_item_colormarker_

                objectName: "menu_item_colormarker_"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: 3 * pickerContext.pixelScaleFactor
                color: ColorMarkers.color(Number(viewsettings))
                visible: Number(viewsettings) > 0
            }

            Rectangle {
                id: levelMarginElement

                objectName: "levelMarginElement"
                anchors.left: parent.left
                anchors.leftMargin: 3 * pickerContext.pixelScaleFactor
                height: 0
                width: (Math.min(level, wrapper.maxIndentLevel) * 10 + 5) * pickerContext.pixelScaleFactor
            }

            Item {
                id: nodeOpenElement

                anchors.left: levelMarginElement.right
                anchors.verticalCenter: parent.verticalCenter
                width: 20 * pickerContext.pixelScaleFactor
                height: (pickerContext.desktopStyle ? 20 : 40) * pickerContext.pixelScaleFactor

                Image {
                    id: triangleOpenImage

                    objectName: "triangleOpenImage"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16 * pickerContext.pixelScaleFactor
                    height: 16 * pickerContext.pixelScaleFactor
                    source: isSelectedImagePath
                }
            }

            Text {
                id: nameTextElement

                objectName: "nameTextElement"
                anchors.left: nodeOpenElement.right
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: subject
                color: pickerContext.styleColor
                font: pickerContext.labelFont
                renderType: pickerContext._globalFontRenderType
                clip: true
            }

            MouseArea {
                anchors.fill: parent
                onClicked: pickerContext.toggleRow_(index, uid, subject)
            }
        }
    }
}
