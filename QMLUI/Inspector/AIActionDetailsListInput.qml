import QtQuick 2.7

// A multi-line text field of the older task detail inspector: a grey
// caption on a note-paper background, the word-wrapped text in a view that
// keeps the cursor in sight, and a scroll bar while the text is taller than
// the view. Each change of the text is reported with the whole text, except
// the text the host writes through itemComment; the first press on the text
// only gives it the focus.
Item {
    id: maincomponent

    property string itemComment: ""
    property string itemPlaceholder: ""
    property alias text: commentField.text
    property bool isEditable: true
    property bool isEditing: false
    property bool isModified: false
    property bool isSelected: false
    property color tabPanelMarkerColor: "#d9d9d9"
    property Gradient tabPanelBackgroundGradient: Gradient {
        GradientStop { position: 0.0; color: "white" }
        GradientStop { position: 0.5; color: "#dddddd" }
        GradientStop { position: 1.0; color: "white" }
    }
    // Set while the host's text goes in.
    property bool showing_: false

    signal updated(string newComment)
    signal itemClicked()

    function activateFocus() {
        commentField.focus = true
        commentField.forceActiveFocus()
    }

    function pressed_(forceFocus) {
        itemClicked()
        if (forceFocus)
            activateFocus()
        else
            commentField.focus = true
    }

    objectName: "ListInput"

    onItemCommentChanged: {
        showing_ = true
        commentField.text = itemComment
        showing_ = false
    }

    Rectangle {
        id: detailsPanel

        anchors.fill: parent
        color: "transparent"

        Image {
            id: backgroundImageTop

            objectName: "backgroundImageTop"
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            source: "qrc:/IC/icons/NoteBackgroundTopSlice001.png"

            Text {
                id: backgroundTitlePlaceholder

                objectName: "backgroundTitlePlaceholder"
                anchors.top: parent.top
                anchors.topMargin: 3
                anchors.horizontalCenter: parent.horizontalCenter
                text: maincomponent.itemPlaceholder
                font.family: "Open Sans"
                font.pixelSize: 12
                font.bold: false
                color: "#737373"
            }

            MouseArea {
                objectName: "topPressArea"
                anchors.fill: parent
                onPressed: maincomponent.pressed_(false)
            }
        }

        Image {
            id: backgroundImageMiddle

            objectName: "backgroundImageMiddle"
            anchors.top: backgroundImageTop.bottom
            anchors.bottom: backgroundImageBottom.top
            anchors.horizontalCenter: parent.horizontalCenter
            width: implicitWidth
            source: "qrc:/IC/icons/NoteBackgroundMiddleSlice001.png"
            fillMode: Image.TileVertically

            Flickable {
                id: flickArea

                objectName: "flickArea"
                anchors.fill: parent
                anchors.leftMargin: 6
                anchors.rightMargin: 6
                contentWidth: commentField.width
                contentHeight: commentField.height
                flickableDirection: Flickable.VerticalFlick
                clip: true

                TextEdit {
                    id: commentField

                    objectName: "commentField"
                    width: flickArea.width - 18
                    font.pixelSize: 12
                    selectByMouse: true
                    selectionColor: "lightblue"
                    smooth: true
                    wrapMode: TextEdit.Wrap
                    enabled: maincomponent.isEditable
                    activeFocusOnPress: true

                    onTextChanged: {
                        if (!maincomponent.showing_) {
                            maincomponent.updated(text)
                            maincomponent.isModified = true
                        }
                        scroller1.updateSizing()
                    }
                    // The cursor's edge that left the view comes back to the view's edge.
                    onCursorRectangleChanged: {
                        var bottom = cursorRectangle.y + cursorRectangle.height
                        if (bottom > flickArea.contentY + flickArea.height)
                            flickArea.contentY = bottom - flickArea.height
                        else if (cursorRectangle.y < flickArea.contentY)
                            flickArea.contentY = cursorRectangle.y
                    }

                    MouseArea {
                        objectName: "textPressArea"
                        anchors.fill: parent
                        visible: !commentField.focus
                        onPressed: maincomponent.pressed_(true)
                    }
                }
            }

            MouseArea {
                objectName: "lowerPressArea"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.top: parent.top
                anchors.topMargin: commentField.height
                visible: !commentField.focus
                onPressed: maincomponent.pressed_(true)
            }
        }

        XATextScrollBar {
            id: scroller1

            objectName: "scroller1"
            anchors.right: backgroundImageMiddle.right
            anchors.rightMargin: 6
            anchors.top: backgroundImageMiddle.top
            anchors.bottom: backgroundImageMiddle.bottom
            width: 12
            scrollArea: flickArea
            visible: commentField.paintedHeight > flickArea.height
        }

        Image {
            id: backgroundImageBottom

            objectName: "backgroundImageBottom"
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            source: "qrc:/IC/icons/NoteBackgroundBottomSlice001.png"

            MouseArea {
                objectName: "bottomPressArea"
                anchors.fill: parent
                onPressed: maincomponent.pressed_(false)
            }
        }
    }
}
