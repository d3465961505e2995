import QtQuick 2.7
import QtQml 2.2
import com.zanderwick.XAQuickItemViewDrag 1.0
import "LibraryLook.js" as Look

// One calendar entry of the calendar preview: a colour marker, the title and
// the time span beneath it. It reads its inputs from the cell loader that
// holds it. A double click shows the calendar; a drag carries the entry's id
// and title out to the task view and the library. It changes no data itself.
Rectangle {
    id: menu_item_frame_

    // Top, bottom and right margins of the title frame.
    readonly property real titleTopMargin_: (multiLine ? 3 : desktopStyle ? 2 : 4) * pixelScaleFactor
    readonly property real titleBottomMargin_: multiLine ? subtitleFontPixelSize + 6 * pixelScaleFactor
                                                         : 2 * pixelScaleFactor
    readonly property real titleRightMargin_: (itemIsSelected && itemIsEditable ? 40 : 12) * pixelScaleFactor
    readonly property color textColor_: itemIsSelected ? selectionFontColor : fontColor
    readonly property int textStyle_: itemIsSelected ? Text.Normal : fontStyle

    function composeDragMimeData() {
        return { "application/x-zanderwick-url-name-list": name, "vellomarin/aicalendar_entry_notes": uid }
    }

    function composeDragKeys() {
        return ["vellomarin/aicalendar_entry_notes", "application/x-zanderwick-url-name-list"]
    }

    color: itemIsSelected ? selectionBackgroundColor : "transparent"
    clip: true

    XAQuickItemViewDrag {
        id: xaQuickItemViewDrag

        objectName: "xaQuickItemViewDrag"
        anchors.fill: parent
        visible: true
        label: name
        multiSelection: false
        inSwipeAction: false
        dragEnabled: XAGlobalsHandler.platformName !== "ios" && XAGlobalsHandler.platformName !== "android"

        onClicked: log_.trace("QML::CalendarGridItemView::XAQuickItemViewDrag onClicked")
        onDoubleClicked: {
            log_.trace("QML::CalendarGridItemView::XAQuickItemViewDrag onDoubleClicked")
            QtHandler.showEventInCalendar(uid)
        }
        onNeedsMimeDataForDrag: {
            log_.trace("QML::CalendarGridItemView::XAQuickItemViewDrag onNeedsMimeDataForDrag")
            mimeData = menu_item_frame_.composeDragMimeData()
            keys = menu_item_frame_.composeDragKeys()
        }
        onDragStarted: log_.trace("QML::CalendarGridItemView::XAQuickItemViewDrag.onDragStarted")
        onDragFinished: log_.trace("QML::CalendarGridItemView::XAQuickItemViewDrag.onDragFinished", dropAction)
    }

    Rectangle {
        id: menu_item_colormarker_

        readonly property real inset_: (uiStyle === 2 || uiStyle === 3 ? 2 : 0) * pixelScaleFactor

        objectName: "menu_item_colormarker_"
        anchors.left: parent.left
        anchors.leftMargin: 3 * pixelScaleFactor
        anchors.top: parent.top
        anchors.topMargin: inset_
        anchors.bottom: parent.bottom
        anchors.bottomMargin: inset_
        width: 3 * pixelScaleFactor
        color: realColorMarker.length > 0 ? realColorMarker : "transparent"
        visible: realColorMarker.length > 0
        onColorChanged: log_.trace("MARKER:", realColorMarker, "FOR", uid)
    }

    Rectangle {
        id: menu_item_title_frame_

        objectName: "menu_item_title_frame_"
        anchors.left: menu_item_colormarker_.right
        anchors.leftMargin: 4 * pixelScaleFactor
        anchors.right: parent.right
        anchors.rightMargin: menu_item_frame_.titleRightMargin_
        anchors.top: parent.top
        anchors.topMargin: menu_item_frame_.titleTopMargin_
        anchors.bottom: parent.bottom
        anchors.bottomMargin: menu_item_frame_.titleBottomMargin_
        color: itemIsSelected ? "#60ffffff" : "transparent"
        border.color: "#4d9adf"
        border.width: itemIsSelected ? 1 * pixelScaleFactor : 0

        Text {
            id: menu_item_title_

            objectName: "menu_item_title_"
            anchors.fill: parent
            text: name
            // Calendar entries come from outside: never markup.
            textFormat: Text.PlainText
            color: menu_item_frame_.textColor_
            font: QtHandler ? QtHandler.regularFont(fontPixelSize) : Look.plainFont(fontPixelSize)
            style: menu_item_frame_.textStyle_
            styleColor: fontStyleColor
            renderType: sectionHeaderFontRenderType
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            wrapMode: TextEdit.NoWrap
            elide: Text.ElideRight
        }
    }

    Text {
        id: menu_item_subtitle_

        objectName: "menu_item_subtitle_"
        anchors.left: menu_item_title_frame_.left
        anchors.right: menu_item_title_frame_.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: (desktopStyle ? 5 : 2) * pixelScaleFactor
        height: subtitleFontPixelSize * pixelScaleFactor
        text: subtitle
        textFormat: Text.PlainText
        visible: multiLine
        clip: true
        opacity: 0.8
        color: menu_item_frame_.textColor_
        font: QtHandler ? QtHandler.lightFont(subtitleFontPixelSize) : Look.plainFont(subtitleFontPixelSize)
        style: menu_item_frame_.textStyle_
        styleColor: fontStyleColor
        renderType: sectionHeaderFontRenderType
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        wrapMode: TextEdit.NoWrap
        elide: Text.ElideRight
    }

    Rectangle {
        id: menu_item_bottom_line_

        objectName: "menu_item_bottom_line_"
        anchors.left: parent.left
        anchors.leftMargin: 8 * pixelScaleFactor
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: "gray"
        opacity: 0.2
        visible: !desktopStyle
    }

    Component.onCompleted: log_.trace("QML CalendarGridItemView loaded at", x + "," + y, "size:", width + "x" + height,
                                      "desktopStyle:", desktopStyle)

    LibraryLog {
        id: log_
    }
}
