import QtQuick 2.7
import "DeckViews"

// The header of the library dock when it shows over the task document: the
// program's name on pinstripes, a back arrow that closes the dock and the
// button that starts and ends the library's edit mode.
Rectangle {
    id: libraryHeader

    property real pixelScaleFactor: 1
    property string hidpi: ""
    property int fontRenderType: Text.QtRendering
    // The space the system's status bar takes at the top.
    property int statusBarTopInset: 0
    property color textColor: "white"
    property bool whiteIcons: true
    property font titleFont
    property color stripeColor: "white"
    property bool stripesVisible: true
    property bool editButtonVisible: false
    // The library is in its edit mode: the button ends it.
    property bool editing: false
    property font buttonFont
    property color dividerColor: "#c8c7cc"
    property bool dividerVisible: false

    signal editClicked()
    signal closeRequested()

    Component.onCompleted: pinstripeCanvas.requestPaint()

    Canvas {
        id: pinstripeCanvas

        property color stripeColor: libraryHeader.stripeColor
        property int stripeWidth: 1
        property int stripeSpacing: 8 * libraryHeader.pixelScaleFactor

        anchors.fill: parent
        opacity: 0.18
        visible: libraryHeader.stripesVisible

        onVisibleChanged: {
            if (visible)
                requestPaint()
        }
        // Parallel 45 degree lines from the left edge to the top edge.
        onPaint: {
            var count = (width + height) / stripeSpacing + 12
            var ctx = getContext("2d")
            ctx.lineWidth = stripeWidth
            ctx.strokeStyle = stripeColor
            ctx.clearRect(0, 0, width, height)
            var x = 0
            var y = 0
            for (var i = 0; i < count; i++) {
                ctx.beginPath()
                ctx.moveTo(0, y)
                ctx.lineTo(x, 0)
                ctx.stroke()
                x += stripeSpacing
                y += stripeSpacing
            }
        }
    }

    MenuInlineMouseArea {
        anchors.fill: parent
        pixelScaleFactor: libraryHeader.pixelScaleFactor
        onClicked: {
            log_.trace("MapExtContainer menu_content_overlay_header_ onClicked")
            libraryHeader.closeRequested()
        }
        onSwipedLeft: {
            log_.trace("MapExtContainer menu_content_overlay_header_ onSwipedLeft")
            libraryHeader.closeRequested()
        }
    }

    Item {
        id: titleFrame_

        anchors.fill: parent
        anchors.topMargin: libraryHeader.statusBarTopInset

        Image {
            anchors.left: parent.left
            anchors.leftMargin: 12 * libraryHeader.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            width: 32 * libraryHeader.pixelScaleFactor
            height: 22 * libraryHeader.pixelScaleFactor
            source: "pics/" + (libraryHeader.whiteIcons ? "LeftArrowWhite" : "LeftArrowGray")
                    + libraryHeader.hidpi + ".png"
        }

        Text {
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: libraryHeader.textColor
            font: libraryHeader.titleFont
            renderType: libraryHeader.fontRenderType
            text: qsTr("QUORVANE")
        }

        Rectangle {
            id: editButton_

            anchors.right: parent.right
            anchors.rightMargin: 8 * libraryHeader.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            width: 64 * libraryHeader.pixelScaleFactor
            height: 32 * libraryHeader.pixelScaleFactor
            color: "transparent"
            smooth: false
            radius: 3
            border.width: 1
            border.color: libraryHeader.textColor
            scale: editButtonMouseArea_.pressed ? 1.2 : 1
            visible: libraryHeader.editButtonVisible

            Text {
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: libraryHeader.editing ? qsTr("Done") : qsTr("Edit")
                color: libraryHeader.textColor
                font: libraryHeader.buttonFont
                renderType: libraryHeader.fontRenderType
            }

            MouseArea {
                id: editButtonMouseArea_

                anchors.fill: parent
                onClicked: libraryHeader.editClicked()
            }
        }

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1 * libraryHeader.pixelScaleFactor
            color: libraryHeader.dividerColor
            visible: libraryHeader.dividerVisible
        }
    }

    MapExtContainerLog {
        id: log_
    }
}
