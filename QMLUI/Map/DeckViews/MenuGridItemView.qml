import QtQuick 2.7
import "ColorMarkers.js" as ColorMarkers
import "RowDrops.js" as RowDrops

// One project or context of the library list: expander, colour marker, icon
// with its status badges, title or in-place title editor, counter, edit
// accessory, move handle and the Delete button a sideways swipe reveals. It
// reads the entry and its look from the cell loader that holds it.
Rectangle {
    id: menu_item_frame_

    property bool isEditing: false
    property bool isSelected: itemIsSelected
    property bool accessoryButtonVisible: false
    property int buttonWidth: 48 * pixelScaleFactor
    readonly property bool editedHere_: isEditing && itemIsSelected
    readonly property bool classicStyle_: uiStyle === 2 || uiStyle === 3
    readonly property int expanderWidth_: (uiStyle === 0 || uiStyle === 1 ? 24 : 16) * pixelScaleFactor
    readonly property string platform_: XAGlobalsHandler.platformName
    // The windowed desktops show the library inspector from the edit accessory.
    readonly property bool opensInspector_: platform_ === "osx" || platform_ === "windows"
    // Built-in lists and projects joined as a team member are never
    // retitled or deleted from their row.
    readonly property bool changeable_: itemIsEditable && joinedProjectMemberType !== "0"
    // A project joined as a team member is the owner's: nothing is filed into it.
    readonly property bool takesDrops_: sharedProjectOwner === "" || joinedProjectMemberType !== "0"

    function startEdit() {
        log_.trace("MenuGridItemView startEdit")
        if (!changeable_)
            return
        if (isEditing) {
            console.warn("MenuGridItemView startEdit: already editing")
            return
        }
        isEditing = true
        menu_item_title_edit_.text = name
        menu_item_title_edit_.enabled = true
        menu_item_title_edit_.visible = true
        menu_item_title_edit_.focus = true
        menu_item_title_edit_.forceActiveFocus()
        menu_item_title_edit_.selectAll()
        if (platform_ === "ios")
            QtHandler.showInputMethod()
    }

    function closeEditor_() {
        Qt.inputMethod.commit()
        isEditing = false
        menu_item_title_edit_.focus = false
        menu_item_title_edit_.enabled = false
        menu_item_title_edit_.visible = false
    }

    function acceptAndCloseEdit() {
        log_.trace("MenuGridItemView acceptAndCloseEdit")
        // A blank title is a cancel: the old title stays.
        if (menu_item_title_edit_.text.trim().length === 0) {
            cancelEdit()
            return
        }
        closeEditor_()
        if (platform_ === "ios")
            QtHandler.hideInputMethod()
        if (modelType === 1)
            QtHandler.updateProjectTitle(uid, menu_item_title_edit_.text)
        else if (modelType === 2)
            QtHandler.updateContextTitle(uid, menu_item_title_edit_.text)
    }

    function acceptOpenEdit_() {
        if (isEditing)
            acceptAndCloseEdit()
    }

    function cancelEdit() {
        log_.trace("MenuGridItemView cancelEdit")
        Qt.inputMethod.commit()
        menu_item_title_edit_.text = name
        closeEditor_()
    }

    function enableRightAccessoryButton() {
        swipe_button_.visible = changeable_
    }

    function showRightAccessoryButton() {
        log_.trace("MenuGridItemView showRightAccessoryButton")
        if (!changeable_)
            return
        swipe_button_.visible = true
        accessoryButtonVisible = true
    }

    function hideAccessoryButtons() {
        swipe_button_.visible = false
        accessoryButtonVisible = false
    }

    function verifyAccessoryButtonsAfterSwipe() {
        if (!accessoryButtonVisible)
            swipe_button_.visible = false
    }

    color: itemIsSelected ? selectionBackgroundColor : "transparent"
    // The selection moved on: the typed title is kept, once the selection
    // change has settled (storing it changes the row).
    onIsSelectedChanged: {
        if (isEditing)
            Qt.callLater(acceptOpenEdit_)
    }

    Rectangle {
        id: trafficLight_

        anchors.fill: parent
        visible: trafficLight > 0
        color: trafficLight === 1 ? "#18e6c800" : trafficLight === 2 ? "#18c62d37" : "transparent"

        Image {
            anchors.fill: parent
            fillMode: Image.Tile
            opacity: 0.4
            source: trafficLight === 1 ? "qrc:/icons3/UI2/rightDiagonalAmberSmall" + hidpi + ".png"
                  : trafficLight === 2 ? "qrc:/icons3/UI2/rightDiagonalRedSmall" + hidpi + ".png" : ""
        }
    }

    Rectangle {
        id: menu_item_expandcollapse_

        objectName: "menu_item_expandcollapse_"
        anchors.left: parent.left
        anchors.leftMargin: menu_item_frame_.classicStyle_ ? 2 * pixelScaleFactor : 0
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: menu_item_frame_.expanderWidth_
        color: "transparent"
        visible: hasChildren && !menu_item_frame_.editedHere_

        Image {
            anchors.centerIn: parent
            width: 16 * pixelScaleFactor
            height: 16 * pixelScaleFactor
            source: {
                var stem
                if (menu_item_frame_.classicStyle_)
                    stem = isOpened ? "qrc:icons3/UI2/triangleDown" : "qrc:icons3/UI2/triangleRight"
                else if (uiStyle === 1)
                    stem = isOpened ? "qrc:icons3/UI2/carretUpWhite" : "qrc:icons3/UI2/carretDownWhite"
                else
                    stem = isOpened ? "qrc:icons3/UI2/carretUp" : "qrc:icons3/UI2/carretDown"
                return stem + hidpi + ".png"
            }
        }

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onEntered: {
                if (uiStyle === 0)
                    parent.color = "#30000000"
                else if (uiStyle === 1)
                    parent.color = "#30ffffff"
            }
            onExited: parent.color = "transparent"
            onClicked: {
                if (isOpened)
                    QtHandler.collapseLibrarySection(uid)
                else
                    QtHandler.expandLibrarySection(uid)
            }
        }
    }

    Rectangle {
        id: dropAsTopleveltaskIndicator

        x: menu_item_expandcollapse_.x + menu_item_expandcollapse_.width
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 2 * pixelScaleFactor
        color: "#4d9adf"
        visible: showDropAsTopleveltaskIndicator
    }

    Rectangle {
        id: menu_item_colormarker_

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: menu_item_frame_.classicStyle_ ? 2 * pixelScaleFactor : 0
        width: 3 * pixelScaleFactor
        color: ColorMarkers.color(colorMarker)
        visible: colorMarker > 0
    }

    Image {
        id: menu_item_icon_

        objectName: "menu_item_icon_"
        anchors.left: parent.left
        anchors.leftMargin: menu_item_frame_.expanderWidth_ + (level > 0 ? 12 * pixelScaleFactor * level : 0)
        anchors.verticalCenter: parent.verticalCenter
        width: 24 * pixelScaleFactor
        height: 24 * pixelScaleFactor
        visible: !menu_item_frame_.editedHere_
        source: currentSelectionUID === itemUID ? itemIconPathSelected : itemIconPath

        Image {
            id: menu_item_activity

            anchors.right: parent.right
            anchors.top: parent.top
            width: 10 * pixelScaleFactor
            height: 10 * pixelScaleFactor
            visible: activity > 0
            source: activity === 1 ? "qrc:/IC2/icons2/RunStatusPause10px" + hidpi + ".png"
                  : activity === 2 ? "qrc:/IC2/icons2/RunStatusStop10px" + hidpi + ".png"
                  : activity === 3 ? "qrc:/IC2/icons2/RunStatusCompleted10px" + hidpi + ".png" : ""
        }

        Image {
            id: menu_item_shared_by_me

            anchors.right: parent.right
            anchors.bottom: parent.bottom
            width: 10 * pixelScaleFactor
            height: 10 * pixelScaleFactor
            visible: sharedProjectOwner !== "" || sharedProjectPublishedByMe !== ""
            // Grey for a project the user published, blue for one shared with the user.
            source: !visible ? ""
                    : (sharedProjectOwner === "" ? "qrc:/IC2/icons2/RunStatusSharedGrey10px"
                                                 : "qrc:/IC2/icons2/RunStatusShared10px") + hidpi + ".png"
        }

        Text {
            id: menu_item_joined_member_type

            anchors.fill: parent
            anchors.rightMargin: 3 * pixelScaleFactor
            anchors.topMargin: 4 * pixelScaleFactor
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font: itemBadgeFont
            renderType: fontRenderType
            color: itemIsSelected ? "white" : "#306ddc"
            visible: joinedProjectMemberType !== ""
            text: joinedProjectMemberType === "0" ? qsTr("TM") : joinedProjectMemberType === "1" ? qsTr("PM") : ""
        }
    }

    Rectangle {
        id: menu_item_title_frame_

        anchors.left: menu_item_icon_.right
        anchors.leftMargin: 4 * pixelScaleFactor
        anchors.top: parent.top
        anchors.topMargin: 2 * pixelScaleFactor
        anchors.bottom: parent.bottom
        anchors.bottomMargin: (multiLine ? subtitleFontPixelSize + 6 : 2) * pixelScaleFactor
        anchors.right: editFrame_.visible ? editFrame_.left : parent.right
        anchors.rightMargin: 8 * pixelScaleFactor
        color: "transparent"
        visible: !menu_item_frame_.editedHere_

        Rectangle {
            id: dropAsSubtaskIndicator

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 2 * pixelScaleFactor
            color: "#4d9adf"
            visible: showDropAsSubtaskIndicator
        }

        Text {
            id: menu_item_title_

            objectName: "menu_item_title_"
            anchors.fill: parent
            anchors.rightMargin: menu_item_counter_frame_.visible ? menu_item_counter_frame_.width : 0
            text: name
            textFormat: Text.PlainText
            color: itemIsSelected ? selectionFontColor : fontColor
            font: itemFont
            style: itemIsSelected ? Text.Normal : fontStyle
            styleColor: fontStyleColor
            renderType: fontRenderType
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.NoWrap
            // A narrow library shows a long name whole in a smaller size.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10 * pixelScaleFactor
            elide: Text.ElideRight
            clip: true
        }
    }

    Rectangle {
        id: menu_item_title_edit_frame_

        anchors.left: parent.left
        anchors.leftMargin: 2 * pixelScaleFactor
        anchors.top: parent.top
        anchors.topMargin: 2 * pixelScaleFactor
        anchors.bottom: menu_item_title_frame_.bottom
        anchors.right: editFrame_.visible ? editFrame_.left : parent.right
        anchors.rightMargin: 2 * pixelScaleFactor
        color: "#60ffffff"
        border.width: 1 * pixelScaleFactor
        border.color: "#4d9adf"
        visible: menu_item_frame_.editedHere_

        TextInput {
            id: menu_item_title_edit_

            objectName: "menu_item_title_edit_"
            anchors.fill: parent
            anchors.leftMargin: 2 * pixelScaleFactor
            enabled: false
            visible: false
            color: "white"
            selectionColor: "#b9d4fe"
            font: itemFont
            renderType: fontRenderType
            cursorVisible: menu_item_frame_.isEditing
            selectByMouse: true
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            wrapMode: TextInput.NoWrap
            clip: true

            onAccepted: menu_item_frame_.acceptAndCloseEdit()
            onEditingFinished: {
                log_.trace("MenuGridItemView onEditingFinished")
                if (menu_item_frame_.platform_ === "ios" && menu_item_frame_.isEditing)
                    menu_item_frame_.acceptAndCloseEdit()
            }
            Keys.onEscapePressed: menu_item_frame_.cancelEdit()
        }
    }

    Text {
        id: menu_item_subtitle_

        anchors.left: menu_item_title_frame_.left
        anchors.right: menu_item_title_frame_.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 2 * pixelScaleFactor
        height: (subtitleFontPixelSize + 2) * pixelScaleFactor
        visible: multiLine
        text: subtitle
        textFormat: Text.PlainText
        color: itemIsSelected ? selectionFontColor : fontColor
        font: itemSubtitleFont
        renderType: fontRenderType
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        clip: true
    }

    Rectangle {
        id: dragOverMarkerFrame

        anchors.fill: parent
        anchors.rightMargin: 1 * pixelScaleFactor
        clip: true
        color: showDragOverMarker ? "#400354bd" : "transparent"
        border.width: showDragOverMarker ? 2 * pixelScaleFactor : 0
        border.color: showDragOverMarker ? "#0354bd" : "transparent"
    }

    Rectangle {
        id: menu_item_counter_frame_

        objectName: "menu_item_counter_frame_"
        anchors.right: parent.right
        anchors.rightMargin: 4 * pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: 32 * pixelScaleFactor
        height: 16 * pixelScaleFactor
        radius: 3 * pixelScaleFactor
        color: uiStyle === 0 ? "#434343" : uiStyle === 1 ? "#181818" : "#9ba8c8"
        visible: itemCount > 0 && !menu_item_frame_.editedHere_ && !(showEditIndicator && itemIsSelected)

        Text {
            id: menu_item_counter_label_

            anchors.fill: parent
            text: itemCount
            color: "white"
            font: itemCounterFont
            renderType: fontRenderType
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    Rectangle {
        id: editFrame_

        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: menu_item_frame_.buttonWidth
        color: uiStyle === 1 ? "#30ffffff" : "#30000000"
        visible: showEditIndicator

        Item {
            id: editTitleFrame_

            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: 48 * pixelScaleFactor

            Image {
                anchors.centerIn: parent
                width: 32 * pixelScaleFactor
                height: 32 * pixelScaleFactor
                source: !editFrame_.visible ? ""
                        : "qrc:/ISW/QMLUI/Map/IconSetWhite/"
                          + (menu_item_frame_.opensInspector_ ? "ActionInfo32" : "ActionEdit32")
                          + (pixelScaleFactor > 1.5 ? "@2x.png" : ".png")
            }

            MouseArea {
                anchors.fill: parent
                onClicked: {
                    if (menu_item_frame_.opensInspector_) {
                        if (menu_item_frame_.isEditing)
                            menu_item_frame_.acceptAndCloseEdit()
                        QtHandler.toggleLibraryInspector()
                        return
                    }
                    log_.trace("EDIT PROJECT TITLE")
                    if (menu_item_frame_.isEditing)
                        menu_item_frame_.acceptAndCloseEdit()
                    else
                        menu_item_frame_.startEdit()
                }
            }
        }
    }

    Rectangle {
        id: moveFrame_

        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 48 * pixelScaleFactor
        color: uiStyle === 1 ? "black" : "white"
        visible: showMoveIndicator && !menu_item_frame_.accessoryButtonVisible

        Repeater {
            model: [-3, 0, 3]

            Rectangle {
                x: 13 * pixelScaleFactor
                y: moveFrame_.height / 2 + modelData * pixelScaleFactor
                width: moveFrame_.width - 26 * pixelScaleFactor
                height: 1 * pixelScaleFactor
                color: uiStyle === 1 ? "white" : "black"
            }
        }
    }

    Rectangle {
        id: swipe_button_

        objectName: "swipe_button_"
        x: menu_item_frame_.width
        y: 0
        width: 112 * pixelScaleFactor
        height: menu_item_frame_.height
        color: "red"
        visible: false

        Text {
            anchors.fill: parent
            text: qsTr("Delete")
            color: "white"
            font.pixelSize: 17 * pixelScaleFactor
            renderType: fontRenderType
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        MouseArea {
            anchors.fill: parent
            enabled: swipe_button_.visible
            propagateComposedEvents: true
            onPressed: {
                if (itemType === "C")
                    QtHandler.deleteContext(uid)
                else if (itemType === "P")
                    QtHandler.deleteProject(uid)
            }
        }
    }

    // What is dragged onto the row from elsewhere, handed to the controller
    // with the row's entry as the target. Inside the library grid the grid's
    // own drop area lies over it and takes every drag first.
    DropArea {
        id: mapDropArea

        objectName: "mapDropArea"
        anchors.fill: parent
        visible: acceptDrop
        keys: RowDrops.acceptedKeys

        onEntered: {
            log_.trace("MenuGridItemView mapDropArea onEntered", drag.formats)
            if (!menu_item_frame_.takesDrops_) {
                drag.accepted = false
                return
            }
            showDragOverMarker = true
        }
        onExited: {
            log_.trace("MenuGridItemView mapDropArea onExited")
            showDragOverMarker = false
        }
        onDropped: {
            log_.trace("MenuGridItemView mapDropArea onDropped", drop.formats)
            showDragOverMarker = false
            if (!menu_item_frame_.takesDrops_) {
                drop.accepted = false
                return
            }
            RowDrops.dispatch(QtHandler, drop, itemUID, modelType, log_)
        }
    }

    LibraryLog {
        id: log_
    }
}
