import QtQuick 2.7
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import "../../Inspector"
import "../../imports/XAComponents"
import ".."
import "../Platform.js" as Platform
import "../StandaloneHost.js" as StandaloneHost

// The foot of the task inspector: the progress entry, the colour marker
// and the AID type.
Rectangle {
    id: extInspectorFooter

    // The task inspector it belongs to; standing alone, one of its own.
    property Item taskInspector: StandaloneHost.make(Qt.resolvedUrl("TaskInspectorFrame.qml"), this)
    property bool footerFlapExpanded: false
    // The progress history's header, brought up when progress is added.
    property Item history: null

    // Shows the values the controller wrote.
    function load() {
        extInspectorMarkerColorPicker.itemColor = taskInspector.itemBackgroundColor
        extInspectorAIDPicker.itemAIDType = taskInspector.itemAIDType
        extInsptectorProgressSlider.value = taskInspector.itemProgress
    }

    function updateSliderLabelColor() {
        extInsptectorProgressSlider.updateLabelColor()
    }

    // Adds the slider's value as a progress entry, with the note while unfolded.
    function addProgress() {
        if (taskInspector.itemIsReadOnly)
            return
        taskInspector.scrollView.autoScrollToTop(history)
        QtHandler.addProgress(taskInspector.itemUID, extInsptectorProgressSlider.value,
                              footerFlapExpanded ? extInspectorProgressNotePreview.text : "")
        extInspectorProgressNotePreview.text = ""
    }

    color: taskInspector.footerBackgroundColor
    visible: true
    height: extInspectorFooterColumn.visible ? extInspectorFooterColumn.height : 0

    Column {
        id: extInspectorFooterColumn

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: extInspectorFooter.footerFlapExpanded || taskInspector.height > 460 * taskInspector.pixelScaleFactor

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            height: 1
            color: taskInspector.divisionLineColor
        }

        Rectangle {
            id: extInspectorProgressInput

            anchors.left: parent.left
            anchors.right: parent.right
            height: taskInspector.labelLineHeight
                    + (extInspectorFooter.footerFlapExpanded ? 96 * taskInspector.pixelScaleFactor : 0)
            color: "transparent"

            MouseArea {
                anchors.fill: parent
                onClicked: extInspectorFooter.addProgress()
            }

            Rectangle {
                id: extInspectorProgressLabelFrame

                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                height: taskInspector.labelLineHeight
                color: "transparent"
                focus: true

                Image {
                    anchors.left: parent.left
                    anchors.leftMargin: 8 * taskInspector.pixelScaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    width: 24 * taskInspector.pixelScaleFactor
                    height: 24 * taskInspector.pixelScaleFactor
                    source: "qrc:/QMLUI/Map/pics/xaProgressInput4" + (taskInspector.inspectorDarkUIStyle ? "White" : "")
                            + taskInspector.hidpi + ".png"
                }

                Rectangle {
                    id: extInsptectorProgressPercentPicker

                    anchors.left: parent.left
                    anchors.leftMargin: 44 * taskInspector.pixelScaleFactor
                    anchors.right: parent.right
                    anchors.rightMargin: 46 * taskInspector.pixelScaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    height: taskInspector.labelLineHeight
                    color: "transparent"

                    XAProgressSlider {
                        id: extInsptectorProgressSlider

                        function updateLabelColor() {
                            extInsptectorProgressSliderLabel.color = value < 10 ? taskInspector.deactivatedTextColor
                                                                                : taskInspector.activatedTextColor
                        }

                        objectName: "extInsptectorProgressSlider"
                        anchors.left: parent.left
                        anchors.top: parent.top
                        anchors.bottom: parent.bottom
                        width: 180 * taskInspector.pixelScaleFactor
                        pixelScaleFactor: taskInspector.pixelScaleFactor
                        darkBackgroundStyle: taskInspector.inspectorDarkUIStyle
                        segmentRadius: taskInspector.pickerButtonRadius
                        markerActiveColor: taskInspector.markerActiveColor
                        enabled: !taskInspector.itemIsReadOnly

                        onValueChanged: {
                            extInsptectorProgressSliderLabel.text = value + "%"
                            updateLabelColor()
                        }
                    }

                    Text {
                        id: extInsptectorProgressSliderLabel

                        objectName: "extInsptectorProgressSliderLabel"
                        anchors.left: extInsptectorProgressSlider.right
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.bottom: parent.bottom
                        horizontalAlignment: Text.AlignLeft
                        verticalAlignment: Text.AlignVCenter
                        font: taskInspector.labelDetailsFont
                        color: taskInspector.deactivatedTextColor
                        renderType: taskInspector._globalFontRenderType
                        text: "0%"
                    }
                }

                Rectangle {
                    id: extInspectorProgressAddButton

                    objectName: "extInspectorProgressAddButton"
                    anchors.right: parent.right
                    anchors.rightMargin: 8 * taskInspector.pixelScaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    width: 32 * taskInspector.pixelScaleFactor
                    height: taskInspector.pickerButtonSize
                    radius: taskInspector.pickerButtonRadius
                    color: "#4d9adf"
                    visible: !taskInspector.itemIsReadOnly

                    Image {
                        anchors.centerIn: parent
                        width: 24 * taskInspector.pixelScaleFactor
                        height: 24 * taskInspector.pixelScaleFactor
                        source: "qrc:/QMLUI/Map/pics/xaProgressAdd" + taskInspector.hidpi + ".png"
                    }
                }

                MouseArea {
                    id: extInspectorProgressAddButtonMouseArea

                    objectName: "extInspectorProgressAddButtonMouseArea"
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    width: 48 * taskInspector.pixelScaleFactor
                    onClicked: extInspectorFooter.addProgress()
                }
            }

            Rectangle {
                anchors.top: extInspectorProgressLabelFrame.bottom
                anchors.left: parent.left
                anchors.leftMargin: 8 * taskInspector.pixelScaleFactor
                anchors.right: parent.right
                anchors.rightMargin: 8 * taskInspector.pixelScaleFactor
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 8 * taskInspector.pixelScaleFactor
                color: "#feffd3"
                clip: true
                visible: extInspectorFooter.footerFlapExpanded

                TextArea {
                    id: extInspectorProgressNotePreview

                    objectName: "extInspectorProgressNotePreview"
                    anchors.fill: parent
                    anchors.margins: 8 * taskInspector.pixelScaleFactor
                    frameVisible: false
                    textFormat: TextEdit.PlainText
                    wrapMode: TextEdit.WrapAtWordBoundaryOrAnywhere
                    selectByMouse: true
                    selectByKeyboard: true
                    activeFocusOnPress: true
                    focus: false
                    style: TextAreaStyle {
                        textColor: "black"
                        selectionColor: "#52a2ff"
                        selectedTextColor: "black"
                        backgroundColor: "#feffd3"
                    }
                }

                TextEditMenuArea {
                    field: extInspectorProgressNotePreview
                }
            }
        }

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            height: 1
            color: taskInspector.divisionLineColor
        }

        Rectangle {
            id: extInspectorMarkerColor

            anchors.left: parent.left
            anchors.right: parent.right
            height: 36 * taskInspector.pixelScaleFactor
            color: "transparent"

            AIActionDetailsColorInput {
                id: extInspectorMarkerColorPicker

                objectName: "extInspectorMarkerColorPicker"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.topMargin: 8 * taskInspector.pixelScaleFactor
                height: 20 * taskInspector.pixelScaleFactor
                pixelScaleFactor: taskInspector.pixelScaleFactor
                isEditable: !taskInspector.itemIsReadOnly

                // A load reports the loaded marker too; only the user's pick writes.
                onTriggered: {
                    if (taskInspector.itemIsLoading)
                        return
                    QtHandler.endEdit(true)
                    QtHandler.closeAllPickers()
                    if (!taskInspector.itemIsReadOnly)
                        QtHandler.dataChangedByIndex(taskInspector.itemUID, "", "consulted", newColor,
                                                     taskInspector.itemReviewSQLDTS)
                }
            }
        }

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            height: 1
            color: taskInspector.divisionLineColor
        }

        Rectangle {
            id: extInspectorAID

            anchors.left: parent.left
            anchors.right: parent.right
            height: 36 * taskInspector.pixelScaleFactor
            color: "transparent"

            AIActionDetailsAIDInput {
                id: extInspectorAIDPicker

                objectName: "extInspectorAIDPicker"
                anchors.fill: parent
                buttonFont: taskInspector.labelAIDPickerFont
                labelColor: taskInspector.footerAIDLabelColor
                selectedColor: taskInspector.footerAIDSelectedBackgroundColor
                deselectedColor: taskInspector.footerAIDDeselectedBackgroundColor
                _globalFontRenderType: taskInspector._globalFontRenderType

                onTriggered: {
                    QtHandler.endEdit(true)
                    QtHandler.closeAllPickers()
                    if (!taskInspector.itemIsReadOnly)
                        QtHandler.dataChangedByIndex(taskInspector.itemUID, "", "task_type", newAIDType,
                                                     taskInspector.itemReviewSQLDTS)
                }
            }
        }
    }
}
