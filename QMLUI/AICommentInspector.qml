import QtQuick 2.7
import "imports/XAComponents"
import "Inspector"

// The page of a note: a note-yellow sheet with its title bar, the rich-text
// editor and, in a window of its own on the desktop, a bottom bar with the
// PIN/UNPIN label, a drag area and a resize handle. The host loads the note
// and writes it back; the page only reports the edits.
Rectangle {
    id: maincomponent

    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property string windowTitle: qsTr("Note")
    property bool windowGotFocus: false
    property int itemType: 0
    property string itemUID: ""
    property bool itemIsReadOnly: false
    property bool displayInplace: false
    property bool _isLoading: false
    property alias itemComment: commentInput.text
    property string platformName_: XAGlobalsHandler.platformName
    property bool showWindowOuterFrame_: platformName_ === "ios"
    property bool showWindowInnerFrame_: platformName_ === "winrt" || platformName_ === "android"
    property color windowFrameColor_: "#c8c7cc"
    property int fontRenderType: XAGlobalsHandler.uiFeatureRenderStyle()

    function setComment(comment) {
        _isLoading = true
        if (comment !== commentInput.text)
            commentInput.text = comment
        _isLoading = false
    }

    function updateRibbonUIForSelection() {
        console.debug("updateRibbonUIForSelection")
        commentInput.updateRibbonUIForSelection()
    }

    function activateInputFocus() {
        commentInput.activateFocus()
    }

    function setupInputForEmptyComment() {
        commentInput.setupInputForEmptyComment()
    }

    focus: true
    color: "#fdfdcf"
    smooth: true
    clip: true
    border.width: showWindowOuterFrame_ ? 1 : 0
    border.color: windowFrameColor_
    radius: platformName_ === "osx" || platformName_ === "ios" ? 6 * pixelScaleFactor : 0

    onWindowTitleChanged: {
        focus = true
        Keys.enabled = true
    }

    XAWindowTitleBarNotepad {
        id: xaWindowTitleBar

        objectName: "xaWindowTitleBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        visible: maincomponent.platformName_ !== "android" && maincomponent.platformName_ !== "ios"
        pixelScaleFactor: maincomponent.pixelScaleFactor
        windowGotFocus: maincomponent.windowGotFocus
        displayInplace: maincomponent.displayInplace
        radius: maincomponent.radius
        windowTitle: maincomponent.platformName_ === "android" ? "" : maincomponent.windowTitle
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 1
        visible: maincomponent.showWindowInnerFrame_
        color: maincomponent.windowFrameColor_
    }

    Rectangle {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 1
        visible: maincomponent.showWindowInnerFrame_
        color: maincomponent.windowFrameColor_
    }

    Rectangle {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 1
        visible: maincomponent.showWindowInnerFrame_
        color: maincomponent.windowFrameColor_
    }

    AIActionDetailsCommentEditor {
        id: commentInput

        property int lrInset: maincomponent.platformName_ === "windows" ? 5 : 4

        objectName: "commentInput"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: lrInset
        anchors.rightMargin: lrInset
        anchors.top: xaWindowTitleBar.visible ? xaWindowTitleBar.bottom : parent.top
        anchors.bottom: bottombarRect.visible ? bottombarRect.top : parent.bottom
        pixelScaleFactor: maincomponent.pixelScaleFactor
        showToolbar: !maincomponent.itemIsReadOnly
        readOnly: maincomponent.itemIsReadOnly
        _isLoading: maincomponent._isLoading

        // Only the uid, the type and the length are traced: notes can be private.
        onUpdated: {
            console.debug("AICommentInspector.qml: Comment " + maincomponent.itemUID
                          + " in Comment Inspector for type " + maincomponent.itemType + " changed to: length "
                          + newComment.length)
            if (maincomponent.itemUID === "")
                return
            if (maincomponent._isLoading || maincomponent.displayInplace)
                return
            if (maincomponent.itemType === 0)
                QtHandler.cachedCommentChanged(maincomponent.itemUID, newComment)
            else if (maincomponent.itemType === 1)
                QtHandler.cachedProjectCommentChanged(maincomponent.itemUID, newComment)
            else if (maincomponent.itemType === 2)
                QtHandler.cachedContextCommentChanged(maincomponent.itemUID, newComment)
        }
    }

    // Only a note window of its own has the pin, move and resize operations;
    // in the main window the bar stays hidden.
    Item {
        id: bottombarRect

        function updatePinWindowStatus() {
            if (!visible || !QtHandler)
                return
            pinWindowLabel_.text = QtHandler.isWindowPinned() ? qsTr("UNPIN") : qsTr("PIN")
        }

        objectName: "bottombarRect"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 19 * maincomponent.pixelScaleFactor
        visible: (maincomponent.platformName_ === "osx" || maincomponent.platformName_ === "windows")
                 && !maincomponent.displayInplace

        Component.onCompleted: updatePinWindowStatus()
        onVisibleChanged: updatePinWindowStatus()

        Rectangle {
            id: bottomBarDivisionLine

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: 1 * maincomponent.pixelScaleFactor
            color: "gray"
            opacity: 0.2
        }

        Item {
            id: pinWindow_

            objectName: "pinWindow_"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: 100 * maincomponent.pixelScaleFactor

            Text {
                id: pinWindowLabel_

                objectName: "pinWindowLabel_"
                anchors.centerIn: parent
                renderType: maincomponent.fontRenderType
            }

            MouseArea {
                anchors.fill: parent
                onClicked: {
                    if (QtHandler.isWindowPinned())
                        QtHandler.unpinWindow()
                    else
                        QtHandler.pinWindow()
                    bottombarRect.updatePinWindowStatus()
                }
            }
        }

        MouseArea {
            id: bottombarDragArea

            objectName: "bottombarDragArea"
            anchors.fill: parent
            anchors.leftMargin: pinWindow_.width
            anchors.rightMargin: 15 * maincomponent.pixelScaleFactor
            acceptedButtons: Qt.LeftButton
            clip: false
            onPressed: QtHandler.startMoveTrigger(mouse.x, mouse.y)
            onPositionChanged: QtHandler.moveTrigger(mouse.x, mouse.y)
        }

        Image {
            id: bottombarResizeImage

            objectName: "bottombarResizeImage"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            width: 15 * maincomponent.pixelScaleFactor
            height: 15 * maincomponent.pixelScaleFactor
            source: "qrc:/QMLUI/Map/pics/PreviewCornerResizeHandle15px" + maincomponent.hidpi + ".png"

            MouseArea {
                id: bottombarResizeArea

                objectName: "bottombarResizeArea"
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton
                clip: false
                onPressed: QtHandler.startResizeTrigger(mouse.x, mouse.y)
                onPositionChanged: QtHandler.resizeTrigger(mouse.x, mouse.y)
            }
        }
    }
}
