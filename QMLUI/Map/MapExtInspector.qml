import QtQuick 2.7
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import "../Inspector"
import "../imports/XAComponents"
import "Platform.js" as Platform
import "MapExtInspector"

// The task inspector of the right side bar: every field of the one selected
// task. The controller writes the interface properties and calls
// initUIFromValues(); every change goes back through QtHandler.
TaskInspectorFrame {
    id: mapExtInspector

    // Lists and a line the controller reaches by these names.
    property alias progressHistoryModel: visualProgressModel.model
    property alias attachmentLine: extInspectorAttachments
    property alias itemAttachmentModel: extInspectorAttachments.attachmentModel

    function initUIFromValues() {
        extInspectorHeader.load()
        extInspectorPriority.load()
        extInspectorReviewDate.load()
        extInspectorNote.load()
        extInspectorAttachments.load()
        extInspectorContext.load()
        extInspectorTimeline.load()
        extInspectorRACI.load()
        extInspectorSecurity.load()
        extInspectorProject.load()
        extInspectorFooter.load()
    }

    function hideAllPicker() {
        extInspectorReviewDate.hidePicker()
        extInspectorTimeline.hidePicker()
        addAttachmentActionPicker.visible = false
    }

    objectName: "mapExtInspector"
    titleInput: extInspectorHeader.titleInput
    scrollView: extInspectorScrollView
    sectionColumn: extInspectorTaskDetailsColumn
    focus: true
    color: "transparent"

    onInspectorDarkUIStyleChanged: extInspectorFooter.updateSliderLabelColor()

    TaskInspectorHeader {
        id: extInspectorHeader

        objectName: "extInspectorHeader"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        taskInspector: mapExtInspector
    }

    ScrollView {
        id: extInspectorScrollView

        // A y in the scrolled column, as a y of the inspector.
        function mapY2Scroll(y) {
            return y - flickableItem.contentY + extInspectorScrollView.y
        }

        // Phones bring an opened section to the top; the desktop keeps its place.
        function autoScrollToTop(item) {
            if (!Platform.isTouch(mapExtInspector.platformName_) || !item)
                return
            var bottom = Math.max(0, flickableItem.contentHeight - viewport.height)
            flickableItem.contentY = Math.min(item.y, bottom)
        }

        objectName: "extInspectorScrollView"
        anchors.top: extInspectorHeader.bottom
        // The fold handle stands above the footer; the column ends above it
        // so the handle covers none of its lines.
        anchors.bottom: extInspectorFooterFlap.visible ? extInspectorFooterFlap.top : extInspectorFooter.top
        anchors.left: parent.left
        anchors.right: parent.right
        focus: true
        horizontalScrollBarPolicy: Qt.ScrollBarAlwaysOff

        Component.onCompleted: flickableItem.pixelAligned = true

        Item {
            id: extInspectorTaskDetailsScrollArea

            x: 0
            y: 0
            width: extInspectorScrollView.viewport.width
            height: extInspectorTaskDetailsColumn.height

            MapExtInspectorInlineMouseArea {
                anchors.fill: parent
                pixelScaleFactor: mapExtInspector.pixelScaleFactor
                onTriggered: {
                    QtHandler.hideContextMenu()
                    QtHandler.closeAllPickers()
                }
                onSwipedRight: mapExtInspector._requestSlideOut()
            }

            Column {
                id: extInspectorTaskDetailsColumn

                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right

                TaskInspectorDeletedBanner {
                    id: extInspectorItemDeleted

                    objectName: "extInspectorItemDeleted"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    taskInspector: mapExtInspector
                }

                TaskInspectorPriority {
                    id: extInspectorPriority

                    objectName: "extInspectorPriority"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    taskInspector: mapExtInspector
                }

                TaskInspectorReviewDate {
                    id: extInspectorReviewDate

                    objectName: "extInspectorReviewDate"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    taskInspector: mapExtInspector
                }

                TaskInspectorNote {
                    id: extInspectorNote

                    objectName: "extInspectorNote"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    taskInspector: mapExtInspector
                }

                TaskInspectorAttachments {
                    id: extInspectorAttachments

                    objectName: "extInspectorAttachments"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    taskInspector: mapExtInspector

                    onSourcesRequested: {
                        addAttachmentActionPicker.model = QtHandler.addAttachmentActionPickerList()
                        addAttachmentActionPicker.lineCount = addAttachmentActionPicker.model.length
                        addAttachmentActionPicker.visible = true
                    }
                }

                TaskInspectorContext {
                    id: extInspectorContext

                    objectName: "extInspectorContext"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    taskInspector: mapExtInspector
                }

                TaskInspectorTimeline {
                    id: extInspectorTimeline

                    objectName: "extInspectorTimeline"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    taskInspector: mapExtInspector
                }

                TaskInspectorRACI {
                    id: extInspectorRACI

                    objectName: "extInspectorRACI"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    taskInspector: mapExtInspector
                }

                TaskInspectorSecurity {
                    id: extInspectorSecurity

                    objectName: "extInspectorSecurity"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    taskInspector: mapExtInspector
                }

                TaskInspectorProject {
                    id: extInspectorProject

                    objectName: "extInspectorProject"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    taskInspector: mapExtInspector
                }

                TaskInspectorHistoryHeader {
                    id: extInspectorHistory

                    objectName: "extInspectorHistory"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    historyEntries: visualProgressModel.count
                    columnHeight: extInspectorTaskDetailsScrollArea.height
                    viewHeight: extInspectorScrollView.height
                    taskInspector: mapExtInspector
                }

                GridView {
                    id: extInspectorProgressHistoryGrid

                    objectName: "extInspectorProgressHistoryGrid"
                    anchors.left: parent.left
                    anchors.leftMargin: 44 * mapExtInspector.pixelScaleFactor
                    anchors.right: parent.right
                    anchors.rightMargin: 8 * mapExtInspector.pixelScaleFactor
                    cellWidth: width
                    cellHeight: 64 * mapExtInspector.pixelScaleFactor
                    height: count * cellHeight
                    interactive: false
                    clip: true
                    model: visualProgressModel

                    displaced: Transition {
                        NumberAnimation {
                            properties: "x,y"
                            easing.type: Easing.OutQuad
                        }
                    }

                    MapExtInspectorInlineMouseArea {
                        anchors.fill: parent
                        pixelScaleFactor: mapExtInspector.pixelScaleFactor
                        onSwipedRight: mapExtInspector._requestSlideOut()
                    }
                }

                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: 1
                    color: mapExtInspector.divisionLineColor
                    visible: extInspectorHistory.historyEntries > 0
                             && extInspectorTaskDetailsScrollArea.height < extInspectorScrollView.height
                }
            }
        }
    }

    VisualDataModel {
        id: visualProgressModel

        property bool unsafedReorderChanges: false

        delegate: Item {
            id: delegateRoot

            property int visualIndex: index
            property string myName: processedBy
            property string myUID: uid
            property alias actionCell: actionCell

            width: extInspectorProgressHistoryGrid.cellWidth
            height: extInspectorProgressHistoryGrid.cellHeight

            Item {
                id: icon

                width: extInspectorProgressHistoryGrid.cellWidth
                height: extInspectorProgressHistoryGrid.cellHeight

                MapExtProgressHistoryItemView {
                    id: actionCell

                    width: extInspectorProgressHistoryGrid.cellWidth
                    height: extInspectorProgressHistoryGrid.cellHeight
                    pixelScaleFactor: mapExtInspector.pixelScaleFactor
                    processedby: processedBy
                    results: model.results
                    progresspercent: progressPercent
                    entrydts: entryDTS
                    labelDetailsFont: mapExtInspector.labelDetailsFont
                    labelInfoFont: mapExtInspector.labelInfoFont
                    _globalFontRenderType: mapExtInspector._globalFontRenderType
                    divisionLineColor: mapExtInspector.divisionLineColor
                    deactivatedTextColor: mapExtInspector.deactivatedTextColor
                    deactivatedTextSubtitleColor: mapExtInspector.deactivatedTextSubtitleColor
                }
            }
        }
    }

    Rectangle {
        id: extInspectorFooterFlap

        objectName: "extInspectorFooterFlap"
        anchors.bottom: extInspectorFooter.top
        anchors.bottomMargin: -1 * mapExtInspector.pixelScaleFactor
        anchors.horizontalCenter: parent.horizontalCenter
        width: (Platform.isWindowedDesktop(mapExtInspector.platformName_) ? 42 : 56) * mapExtInspector.pixelScaleFactor
        height: (Platform.isWindowedDesktop(mapExtInspector.platformName_) ? 16 : 32) * mapExtInspector.pixelScaleFactor
        color: mapExtInspector.divisionLineColor
        radius: 1 * mapExtInspector.pixelScaleFactor
        visible: !mapExtInspector.itemIsReadOnly

        Image {
            anchors.centerIn: parent
            width: 24 * mapExtInspector.pixelScaleFactor
            height: 24 * mapExtInspector.pixelScaleFactor
            source: "qrc:/QMLUI/Map/pics/" + (extInspectorFooter.footerFlapExpanded ? "xaFooterFlapDown" : "xaFooterFlapUp")
                    + mapExtInspector.hidpi + ".png"
        }

        MouseArea {
            objectName: "extInspectorFooterFlapMouseArea"
            anchors.fill: parent
            onClicked: extInspectorFooter.footerFlapExpanded = !extInspectorFooter.footerFlapExpanded
        }
    }

    TaskInspectorFooter {
        id: extInspectorFooter

        objectName: "extInspectorFooter"
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        history: extInspectorHistory
        taskInspector: mapExtInspector
    }

    // The sources of a new attachment on a phone, beside the attachment row's "+".
    PickerForStringList {
        id: addAttachmentActionPicker

        title: qsTr("Add Attachment")
        visible: false
        width: 240 * mapExtInspector.pixelScaleFactor
        lineCount: model === undefined ? 0 : model.length
        pixelScaleFactor: mapExtInspector.pixelScaleFactor
        positioningTarget: mapExtInspector
        direction: 2
        pointToX: extInspectorAttachments.addButton.x
        pointToY: y + Math.round(height / 2)
        y: extInspectorAttachments.y - extInspectorScrollView.flickableItem.contentY + extInspectorScrollView.y
           - Math.round(height / 2) + mapExtInspector.labelLineHeight / 2

        onListSelectionChanged: {
            visible = false
            QtHandler.addAttachmentActionPickerSelection(index, mapExtInspector.itemUID)
            resetSelection()
        }
    }
}
