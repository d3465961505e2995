import QtQuick 2.7
import QtQuick.Controls 1.4
import com.zanderwick.XAPopOverItem 1.0
import "imports/XAComponents"
import "Inspector"

// The quick-add window: a Task tab (title, note, review date, contexts) and
// a List tab (one task per line), the target project at the bottom, Add and
// Clear. The window behind QtHandler stores the picked dates and contexts and
// hands every add to the dock.
Item {
    id: maincomponent

    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property string windowTitle: qtInputTitle
    property string windowGotFocus: qtWindowGotFocus
    property string windowDisplaysItemOfType: qtItemType
    property string platformID: qtPlatformID
    property bool pickerShowHandle: false
    property int pickerDirection: 2
    property string itemTitle: qtItemTitle
    property color tabPanelMarkerColor: "#d9d9d9"
    property string noteFontFamily: "Open Sans Light"
    property int noteFontSize: 12 * pixelScaleFactor
    readonly property string platformName: XAGlobalsHandler ? XAGlobalsHandler.platformName : Qt.platform.os

    function setProjectTitle(title) {
        projectTag.text = qsTr("Add to: ") + title
    }

    function activateInputFocus() {
        updatePanelSelection()
    }

    function updatePanelSelection() {
        detailsPanel.selectTab(typeTab())
    }

    // A task form opens on the Task tab, any other on the List tab.
    function typeTab() {
        return windowDisplaysItemOfType === "T" ? 0 : 1
    }

    function doOp(op, value) {
        QtHandler.closeAllPicker()
        if (op === "clear") {
            if (tab0.isSelected) {
                titleInput.text = ""
                commentInput.text = ""
                QtHandler.removeQuickAddTemps()
                QtHandler.dateChanged("review_dt", "")
                QtHandler.dateChanged("start_dt", "")
                QtHandler.dateChanged("end_dt", "")
            } else if (tab1.isSelected) {
                textField.text = ""
            }
        } else if (op === "add") {
            if (tab0.isSelected) {
                QtHandler.quickAddTaskRequested(titleInput.text, commentInput.text)
            } else if (tab1.isSelected) {
                QtHandler.quickAddRequested(textField.text)
                textField.text = ""
            }
        }
    }

    Keys.enabled: true
    Keys.onPressed: {
        if (event.key === Qt.Key_Escape || event.key === Qt.Key_Cancel) {
            QtHandler.hide()
            event.accepted = true
        } else if (event.key === Qt.Key_Enter) {
            // The keypad's Enter adds, as Add does; Return only ends the title's edit.
            doOp("add", "")
            event.accepted = true
        }
    }

    XAPopOverItem {
        anchors.fill: parent
        direction: maincomponent.pickerDirection
        showHandle: maincomponent.pickerShowHandle
        color: "black"

        Item {
            anchors.fill: parent
            anchors.topMargin: maincomponent.pickerShowHandle && maincomponent.pickerDirection === 1
                               ? 8 * maincomponent.pixelScaleFactor : 0
            anchors.bottomMargin: maincomponent.pickerShowHandle && maincomponent.pickerDirection === 2
                                  ? 8 * maincomponent.pixelScaleFactor : 0

            Rectangle {
                id: windowRect

                anchors.fill: parent
                color: "black"
                radius: maincomponent.pickerShowHandle ? 0 : xaWindowTitleBar.radius
                smooth: true

                Component.onCompleted: {
                    detailsPanel.showTab(maincomponent.typeTab())
                    maincomponent.setProjectTitle(qsTr("Inbox"))
                }

                XAWindowTitleBar {
                    id: xaWindowTitleBar

                    windowTitle: maincomponent.windowTitle
                    windowGotFocus: maincomponent.windowGotFocus
                    platformID: maincomponent.platformID
                    pixelScaleFactor: maincomponent.pixelScaleFactor
                    windowDrawBorder: maincomponent.platformID === "WIN"
                    visible: !maincomponent.pickerShowHandle
                }

                Rectangle {
                    id: detailsPanel

                    property real tabWidths: 80 * maincomponent.pixelScaleFactor
                    property real tabHeights: 21 * maincomponent.pixelScaleFactor
                    property int tabCount: 2
                    property real tabStartPos: (width - tabCount * tabWidths) / 2

                    function selectTab(tab) {
                        QtHandler.closeAllPicker()
                        showTab(tab)
                    }

                    // Nothing is open yet when the window starts: no pickers to close.
                    function showTab(tab) {
                        tab0.isSelected = false
                        tab1.isSelected = false
                        if (tab === 0) {
                            tab0.isSelected = true
                            tabTaskInputEditor.visible = true
                            tabListInputEditor.visible = false
                            titleInput.focus = true
                            titleInput.forceActiveFocus()
                        } else if (tab === 1) {
                            tab1.isSelected = true
                            tabTaskInputEditor.visible = false
                            tabListInputEditor.visible = true
                            textField.forceActiveFocus()
                        }
                    }

                    anchors.fill: parent
                    anchors.leftMargin: 2 * maincomponent.pixelScaleFactor
                    anchors.rightMargin: 2 * maincomponent.pixelScaleFactor
                    anchors.topMargin: 20 * maincomponent.pixelScaleFactor
                    anchors.bottomMargin: 40 * maincomponent.pixelScaleFactor
                    color: "white"

                    AIInspectorTabPanelTab {
                        id: tab0

                        objectName: "tab0"
                        x: detailsPanel.tabStartPos
                        width: detailsPanel.tabWidths
                        height: detailsPanel.tabHeights
                        text: qsTr("Task")
                        backgroundColor: "transparent"
                        selectionColor: maincomponent.tabPanelMarkerColor
                        pixelScaleFactor: maincomponent.pixelScaleFactor
                        isSelected: true

                        onTriggered: {
                            detailsPanel.selectTab(0)
                            titleInput.forceActiveFocus()
                            titleInput.focus = true
                        }
                    }

                    AIInspectorTabPanelTab {
                        id: tab1

                        objectName: "tab1"
                        x: detailsPanel.tabStartPos + width
                        width: detailsPanel.tabWidths
                        height: detailsPanel.tabHeights
                        text: qsTr("List")
                        backgroundColor: "transparent"
                        selectionColor: maincomponent.tabPanelMarkerColor
                        pixelScaleFactor: maincomponent.pixelScaleFactor
                        isSelected: false

                        onTriggered: {
                            detailsPanel.selectTab(1)
                            textField.forceActiveFocus()
                            textField.focus = true
                        }
                    }

                    Rectangle {
                        id: tabPanelBaseLine

                        anchors.left: parent.left
                        anchors.right: parent.right
                        y: detailsPanel.tabHeights
                        height: 1
                        color: maincomponent.tabPanelMarkerColor
                    }

                    Rectangle {
                        id: tabPanelBottomLine

                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        height: 1
                        color: maincomponent.tabPanelMarkerColor
                    }

                    Rectangle {
                        id: tabPanelContentRect

                        objectName: "tabPanelContentRect"

                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.topMargin: detailsPanel.tabHeights + 1 * maincomponent.pixelScaleFactor
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 1 * maincomponent.pixelScaleFactor
                        color: "white"

                        Item {
                            id: tabTaskInputEditor

                            property real inputInset: 8 * maincomponent.pixelScaleFactor

                            anchors.fill: parent

                            Rectangle {
                                id: extInspectorContextLabelFrame

                                anchors.top: parent.top
                                anchors.left: parent.left
                                anchors.right: parent.right
                                height: 36 * maincomponent.pixelScaleFactor
                                color: "transparent"

                                AIActionDetailsLineInput {
                                    id: titleInput

                                    objectName: "titleInput"
                                    anchors.left: parent.left
                                    anchors.leftMargin: tabTaskInputEditor.inputInset
                                    anchors.right: extInspectorReviewDatePicker.left
                                    anchors.rightMargin: 8
                                    anchors.top: parent.top
                                    anchors.bottom: parent.bottom
                                    anchors.topMargin: 2 * maincomponent.pixelScaleFactor
                                    anchors.bottomMargin: 2 * maincomponent.pixelScaleFactor
                                    itemLabelText: qsTr("Title:")
                                    itemShowLabel: false
                                    lineInputType: 0
                                    inputInset: 0
                                    itemPlaceholder: qsTr("Task Title")
                                    itemText: maincomponent.itemTitle
                                    focus: tabTaskInputEditor.visible
                                    pixelScaleFactor: maincomponent.pixelScaleFactor

                                    onItemClicked: QtHandler.closeAllPicker()
                                }

                                Rectangle {
                                    id: extInspectorReviewDatePicker

                                    objectName: "extInspectorReviewDatePicker"
                                    anchors.verticalCenter: parent.verticalCenter
                                    anchors.right: extInspectorContextDefaultPicker.left
                                    anchors.rightMargin: 2 * maincomponent.pixelScaleFactor
                                    width: 24 * maincomponent.pixelScaleFactor
                                    height: 24 * maincomponent.pixelScaleFactor
                                    color: "#4d9adf"

                                    QuickAddClockMark {
                                        anchors.centerIn: parent
                                        width: 14 * maincomponent.pixelScaleFactor
                                        height: width
                                    }

                                    MouseArea {
                                        id: extInspectorReviewDateDefaultMouseArea

                                        anchors.fill: parent
                                        hoverEnabled: true

                                        onPressed: {
                                            var point = extInspectorReviewDatePicker.mapToItem(maincomponent, 0, 0)
                                            QtHandler.displayDatePickerAt("review_dt", point.x, point.y)
                                        }
                                        onEntered: toolTip.text = qsTr("<b>Review Date</b><br/>Set a reminder date and time to review this task.")
                                        onPositionChanged: toolTip.mouseMovedXY(mouse.x + extInspectorReviewDatePicker.x,
                                                                                mouse.y + extInspectorReviewDatePicker.y)
                                        onExited: toolTip.mouseExited()
                                    }
                                }

                                AIInspectorContextPicker {
                                    id: extInspectorContextDefaultPicker

                                    objectName: "extInspectorContextDefaultPicker"
                                    anchors.verticalCenter: parent.verticalCenter
                                    anchors.right: parent.right
                                    anchors.rightMargin: 8 * maincomponent.pixelScaleFactor
                                    contextType: ""
                                    itemModelIndex: null
                                    // The controller measures from the input area's top-left,
                                    // where the button's own row starts.
                                    displayOffsetX: extInspectorContextLabelFrame.mapToItem(tabPanelContentRect, 0, 0).x
                                    displayOffsetY: extInspectorContextLabelFrame.mapToItem(tabPanelContentRect, 0, 0).y
                                    attachedToPopover: maincomponent.pickerShowHandle
                                    toolTip: toolTip
                                    pixelScaleFactor: maincomponent.pixelScaleFactor
                                }
                            }

                            Text {
                                id: summaryLine

                                objectName: "summaryLine"
                                anchors.left: parent.left
                                anchors.right: parent.right
                                anchors.bottom: parent.bottom
                                anchors.leftMargin: tabTaskInputEditor.inputInset
                                anchors.rightMargin: tabTaskInputEditor.inputInset
                                height: 16 * maincomponent.pixelScaleFactor
                                elide: Text.ElideRight
                                color: "#666666"
                                font.family: "Open Sans"
                                font.pixelSize: 10 * maincomponent.pixelScaleFactor
                                text: [qtItemDTSHR, qtItemContextHR].filter(function (part) { return part !== "" })
                                                                     .join("  \u00b7  ")
                            }

                            AIActionDetailsCommentInput {
                                id: commentInput

                                anchors.left: parent.left
                                anchors.right: parent.right
                                anchors.top: extInspectorContextLabelFrame.bottom
                                // Down to the summary of the picked dates and contexts.
                                anchors.bottom: summaryLine.top
                                anchors.margins: 6 * maincomponent.pixelScaleFactor
                                focus: true
                                ribbonBarVisible: false
                                pixelScaleFactor: maincomponent.pixelScaleFactor
                            }
                        }

                        Item {
                            id: tabListInputEditor

                            anchors.fill: parent
                            visible: false

                            TextArea {
                                id: textField

                                objectName: "textField"
                                anchors.fill: parent
                                anchors.leftMargin: 12 * maincomponent.pixelScaleFactor
                                anchors.rightMargin: 12
                                anchors.topMargin: 4 * maincomponent.pixelScaleFactor
                                anchors.bottomMargin: 8 * maincomponent.pixelScaleFactor
                                focus: tabListInputEditor.visible
                                font.family: maincomponent.noteFontFamily
                                font.pixelSize: maincomponent.noteFontSize
                                textFormat: TextEdit.PlainText
                                frameVisible: false

                                Keys.onEscapePressed: QtHandler.hide()
                            }

                            TextEditMenuArea {
                                field: textField
                            }
                        }
                    }
                }

                Rectangle {
                    id: projectTag

                    property string text: ""

                    anchors.left: parent.left
                    anchors.leftMargin: 14 * maincomponent.pixelScaleFactor
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 12 * maincomponent.pixelScaleFactor

                    onTextChanged: buttonText.text = text

                    Text {
                        id: buttonText

                        objectName: "buttonText"
                        anchors.left: parent.left
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 1 * maincomponent.pixelScaleFactor
                        font.family: "Open Sans"
                        font.pixelSize: 12 * maincomponent.pixelScaleFactor
                        color: "white"
                        smooth: true
                    }
                }

                XAQMLButton {
                    id: addButton

                    objectName: "addButton"
                    anchors.right: parent.right
                    anchors.rightMargin: 14 * maincomponent.pixelScaleFactor
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 10 * maincomponent.pixelScaleFactor
                    width: 80 * maincomponent.pixelScaleFactor
                    height: 22 * maincomponent.pixelScaleFactor
                    operation: qsTr("Add")
                    opcode: "add"
                    framed: true
                    macStyle: maincomponent.platformID !== "WIN"
                }

                XAQMLButton {
                    id: hideButton

                    objectName: "hideButton"
                    anchors.right: addButton.left
                    anchors.rightMargin: 12 * maincomponent.pixelScaleFactor
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 10 * maincomponent.pixelScaleFactor
                    width: 80 * maincomponent.pixelScaleFactor
                    height: 22 * maincomponent.pixelScaleFactor
                    operation: qsTr("Clear")
                    opcode: "clear"
                    framed: true
                    macStyle: maincomponent.platformID !== "WIN"
                }
            }
        }

        Rectangle {
            id: toolTip

            property string text: ""
            property int mx: 0
            property int my: 0

            function mouseMovedXY(mouseX, mouseY) {
                QtHandler.hideToolTip()
                toolTipShowTimer.restart()
                my = mouseY
                mx = mouseX
            }

            function mouseExited() {
                toolTipShowTimer.stop()
                QtHandler.hideToolTip()
            }

            x: 60 * maincomponent.pixelScaleFactor
            width: 240 * maincomponent.pixelScaleFactor
            height: 60 * maincomponent.pixelScaleFactor
            color: "yellow"
            visible: false

            Timer {
                id: toolTipShowTimer

                interval: 1000
                repeat: false

                onTriggered: {
                    if (maincomponent.platformName === "windows" || maincomponent.platformName === "osx")
                        QtHandler.showToolTip(toolTip.text, toolTip.mx, toolTip.my)
                }
            }
        }
    }
}
