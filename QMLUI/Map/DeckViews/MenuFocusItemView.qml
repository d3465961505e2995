import QtQuick 2.7
import "RowDrops.js" as RowDrops

// One row of the focus list: the Inbox or a review list. A click shows its
// list, a swipe hides the library dock, and the Inbox row takes dropped tasks,
// links, files and calendar entries.
Rectangle {
    id: menuFocusItemView

    property real pixelScaleFactor: 1
    property int uiStyle: -1
    property string itemUID: ""
    property string itemLabel: ""
    property string itemIconPath: ""
    property string itemIconPathSelected: ""
    property int itemCount: 0
    property string sharedProjectPublishedByMe: ""
    property string currentSelectionUID: ""
    property color selectionBackgroundColor: "blue"
    property color fontColor: "white"
    property color selectionFontColor: "white"
    property int fontStyle: Text.Normal
    property color fontStyleColor: "transparent"
    property int fontRenderType: XAGlobalsHandler.uiFeatureRenderStyle()
    property font itemFont
    property font itemCounterFont
    property string itemFontFamily: "Open Sans Light"
    property int itemFontSize: 17
    property int itemLeftInset: 12 * pixelScaleFactor
    property bool showDragOverMarker: false
    readonly property bool selected_: currentSelectionUID === itemUID
    readonly property bool isInbox_: itemUID === "GLOBAL INBOX"

    color: selected_ ? selectionBackgroundColor : "transparent"

    Image {
        id: menu_item_icon_

        anchors.left: parent.left
        anchors.leftMargin: menuFocusItemView.itemLeftInset
        anchors.verticalCenter: parent.verticalCenter
        width: 24 * menuFocusItemView.pixelScaleFactor
        height: 24 * menuFocusItemView.pixelScaleFactor
        source: menuFocusItemView.selected_ ? menuFocusItemView.itemIconPathSelected : menuFocusItemView.itemIconPath

        Image {
            id: menu_item_shared_by_me

            anchors.right: parent.right
            anchors.bottom: parent.bottom
            width: 10 * menuFocusItemView.pixelScaleFactor
            height: 10 * menuFocusItemView.pixelScaleFactor
            visible: menuFocusItemView.sharedProjectPublishedByMe !== ""
            source: visible ? "qrc:/IC2/icons2/RunStatusSharedGrey10px" + hidpi + ".png" : ""
        }
    }

    Text {
        id: menu_item_label_

        objectName: "menu_item_label_"
        anchors.left: menu_item_icon_.right
        anchors.leftMargin: 4 * menuFocusItemView.pixelScaleFactor
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.rightMargin: menu_item_counter_frame_.visible ? menu_item_counter_frame_.width : 0
        text: menuFocusItemView.itemLabel
        textFormat: Text.PlainText
        color: menuFocusItemView.selected_ ? menuFocusItemView.selectionFontColor : menuFocusItemView.fontColor
        font: menuFocusItemView.itemFont
        style: menuFocusItemView.selected_ ? Text.Normal : menuFocusItemView.fontStyle
        styleColor: menuFocusItemView.fontStyleColor
        renderType: menuFocusItemView.fontRenderType
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        // A narrow library shows a long name whole: on two lines, smaller
        // where they need it.
        fontSizeMode: Text.Fit
        minimumPixelSize: 10 * menuFocusItemView.pixelScaleFactor
        wrapMode: Text.WordWrap
        clip: true
    }

    Rectangle {
        id: dragOverMarkerFrame

        objectName: "dragOverMarkerFrame"
        anchors.fill: parent
        anchors.leftMargin: -1 * menuFocusItemView.pixelScaleFactor
        color: menuFocusItemView.showDragOverMarker ? "#400354bd" : "transparent"
        border.width: menuFocusItemView.showDragOverMarker ? 2 * menuFocusItemView.pixelScaleFactor : 0
        border.color: menuFocusItemView.showDragOverMarker ? "#0354bd" : "transparent"
        clip: true
    }

    Rectangle {
        id: menu_item_counter_frame_

        objectName: "menu_item_counter_frame_"
        anchors.right: parent.right
        anchors.rightMargin: 4 * menuFocusItemView.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: 32 * menuFocusItemView.pixelScaleFactor
        height: 16 * menuFocusItemView.pixelScaleFactor
        radius: 3 * menuFocusItemView.pixelScaleFactor
        color: menuFocusItemView.uiStyle === 0 ? "#434343" : menuFocusItemView.uiStyle === 1 ? "#181818" : "#5e6b8c"
        visible: menuFocusItemView.itemCount > 0

        Text {
            id: menu_item_counter_label_

            objectName: "menu_item_counter_label_"
            anchors.fill: parent
            text: menuFocusItemView.itemCount
            color: "white"
            font: menuFocusItemView.itemCounterFont
            renderType: menuFocusItemView.fontRenderType
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    MenuInlineMouseArea {
        anchors.fill: parent
        pixelScaleFactor: menuFocusItemView.pixelScaleFactor
        onClicked: QtHandler.projectSelectionChanged(menuFocusItemView.itemUID)
        onSwipedLeft: {
            log_.trace("MenuFocusItemView MenuInlineMouseArea onSwipedLeft")
            QtHandler.setProjectDockVisible(false)
        }
    }

    DropArea {
        id: mapDropArea

        objectName: "mapDropArea"
        anchors.fill: parent
        visible: acceptDrop
        keys: RowDrops.acceptedKeys

        onEntered: {
            log_.trace("QML::MenuFocusItemView::mapDropArea onEntered", drag.formats)
            menuFocusItemView.showDragOverMarker = menuFocusItemView.isInbox_
        }
        onExited: {
            log_.trace("QML::MenuFocusItemView::mapDropArea onExited")
            menuFocusItemView.showDragOverMarker = false
        }
        onDropped: {
            log_.trace("QML::MenuFocusItemView::mapDropArea onDropped", drop.formats)
            menuFocusItemView.showDragOverMarker = false
            if (drop.keys.indexOf(RowDrops.TaskFormat) >= 0)
                dropTask_(drop)
            else if (menuFocusItemView.isInbox_)
                RowDrops.dispatch(QtHandler, drop, menuFocusItemView.itemUID, RowDrops.FocusTab, log_)
        }

        // Only the Inbox takes a task; on any other row the task stays where it
        // was and stays in view.
        function dropTask_(drop) {
            var task = RowDrops.draggedTask(drop)
            log_.trace("MenuFocusItemView task drop", task.uid, task.projectUID)
            if (!menuFocusItemView.isInbox_) {
                drop.accepted = false
                return
            }
            QtHandler.moveAIItemToAIProject(task.uid, menuFocusItemView.itemUID, task.projectUID)
            if (task.projectUID !== menuFocusItemView.itemUID && drop.source)
                drop.source.visible = false
            drop.accept()
        }
    }

    LibraryLog {
        id: log_
    }
}
