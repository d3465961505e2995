import QtQuick 2.7

// One tab of a small tab panel: an icon and a title with a selection bar
// below, or a coloured square with a selection border. A press only reports;
// the panel holding the tab sets isSelected on every tab.
Item {
    id: maincomponent

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property bool isSelected: false
    property bool displayAsColorBlock: false
    property alias icon: selectionPanelIcon.source
    property alias iconVisible: selectionPanelIcon.visible
    property alias text: selectionPanelTitle.text
    property alias textVisible: selectionPanelTitle.visible
    property alias backgroundColor: selectionPanelTab.color
    property alias selectionColor: selectionPanelBottomLine.color
    property alias colorBlockColor: selectionPanelColorBlock.color
    property color colorBlockBorder: "transparent"
    property color colorBlockSelectedBorder: "transparent"
    property string titleFontFamily: "Open Sans SemiBold"
    property int titleFontSize: 12 * pixelScaleFactor
    // Before the task view controller exists the corners are square, as it answers.
    property int pickerButtonRadius: QtHandler ? QtHandler.pickerButtonRadius() : 0

    signal triggered()

    // Icon-and-title mode shows the icon while its image has a width; hosts
    // may override both visibilities until the mode changes again.
    function applyMode_() {
        if (displayAsColorBlock) {
            selectionPanelIcon.visible = false
            selectionPanelTitle.visible = false
        } else {
            selectionPanelIcon.visible = Qt.binding(function() { return selectionPanelIcon.implicitWidth > 0 })
            selectionPanelTitle.visible = true
        }
    }

    width: 80 * pixelScaleFactor
    height: 21 * pixelScaleFactor

    onDisplayAsColorBlockChanged: applyMode_()
    Component.onCompleted: {
        if (displayAsColorBlock)
            applyMode_()
    }

    Rectangle {
        id: selectionPanelTab

        anchors.fill: parent
        color: "transparent"

        Item {
            id: selectionPanelContent

            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.leftMargin: (selectionPanelTab.width - width) / 2
            width: maincomponent.displayAsColorBlock
                   ? maincomponent.height
                   : (selectionPanelIcon.visible ? selectionPanelIcon.width : 0)
                     + (selectionPanelTitle.visible ? selectionPanelTitle.width : 0)
                     + (selectionPanelIcon.visible && selectionPanelTitle.visible ? 10 * maincomponent.pixelScaleFactor : 0)

            Image {
                id: selectionPanelIcon

                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: -2 * maincomponent.pixelScaleFactor
                visible: implicitWidth > 0
                fillMode: Image.PreserveAspectFit
                smooth: true
            }

            Text {
                id: selectionPanelTitle

                anchors.left: parent.left
                anchors.leftMargin: selectionPanelIcon.visible ? selectionPanelIcon.width + 10 * maincomponent.pixelScaleFactor : 0
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: -1 * maincomponent.pixelScaleFactor
                font.family: maincomponent.titleFontFamily
                font.pixelSize: maincomponent.titleFontSize
                smooth: true
            }

            Rectangle {
                id: selectionPanelColorBlock

                anchors.fill: parent
                visible: maincomponent.displayAsColorBlock
                radius: maincomponent.pickerButtonRadius
                border.width: 2 * maincomponent.pixelScaleFactor
                border.color: maincomponent.isSelected ? maincomponent.colorBlockSelectedBorder
                                                       : maincomponent.colorBlockBorder
                color: "white"
            }
        }

        Rectangle {
            id: selectionPanelBottomLine

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 3 * maincomponent.pixelScaleFactor
            radius: maincomponent.pickerButtonRadius
            color: "white"
            visible: !maincomponent.displayAsColorBlock && maincomponent.isSelected
        }

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton
            hoverEnabled: false
            onPressed: maincomponent.triggered()
        }
    }
}
