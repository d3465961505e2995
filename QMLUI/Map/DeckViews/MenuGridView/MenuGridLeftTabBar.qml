import QtQuick 2.7
import ".."
import "../../StandaloneHost.js" as StandaloneHost

// The tab bar down the sidebar's left edge: Focus, Projects and Contexts,
// with icons or turned captions by the library style (tabs: the tab model).
Rectangle {
    id: menu_left_tabBar_

    // The library deck it belongs to; standing alone, a frame of its own.
    property Item libraryDeck: StandaloneHost.make(Qt.resolvedUrl("MenuGridFrame.qml"), this)
    // Focus, Projects and Contexts: ids, argument, icon and label of each tab.
    property var tabs: null

    width: libraryDeck.tabButtonWidth
    color: "transparent"
    visible: libraryDeck.showTabBarOnLeft

    Column {
        id: leftTabs_

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top

        Repeater {
            model: menu_left_tabBar_.tabs

            Rectangle {
                id: leftTab_

                readonly property bool selected: libraryDeck.selectedTab === index
                readonly property string iconPath: libraryDeck.listIcon(model.icon, libraryDeck.markerIsWhite)
                readonly property real opacity_: selected ? 1 : libraryDeck.tabBarDeselectedIconTransparency
                readonly property color textColor_: selected ? libraryDeck.fontColor : libraryDeck.tabFontColor

                objectName: model.leftId
                width: leftTabs_.width
                height: libraryDeck.tabButtonHeight
                color: libraryDeck.tabStyle === 1 && selected ? libraryDeck.tabButtonBarSelectedBackgroundColor
                                                              : libraryDeck.tabButtonBarBackgroundColor

                Image {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.top: parent.top
                    anchors.topMargin: 12 * libraryDeck.pixelScaleFactor
                    width: 24 * libraryDeck.pixelScaleFactor
                    height: 24 * libraryDeck.pixelScaleFactor
                    smooth: true
                    visible: libraryDeck.tabImageEnabled
                    source: visible ? leftTab_.iconPath : ""
                    opacity: leftTab_.opacity_
                }

                Text {
                    anchors.centerIn: parent
                    rotation: -90
                    visible: !libraryDeck.tabImageEnabled
                    text: model.label
                    color: leftTab_.textColor_
                    font: leftTab_.selected ? libraryDeck.tabBarFontSelected : libraryDeck.tabBarFont
                    opacity: leftTab_.opacity_
                    style: libraryDeck.fontStyle
                    styleColor: libraryDeck.fontStyleColor
                    renderType: libraryDeck.tabBarFontRenderType
                }

                Text {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 8 * libraryDeck.pixelScaleFactor
                    horizontalAlignment: Text.AlignHCenter
                    visible: libraryDeck.tabImageEnabled
                    text: model.label
                    color: leftTab_.textColor_
                    font: leftTab_.selected ? libraryDeck.tabBarFontSelected : libraryDeck.tabBarFont
                    opacity: leftTab_.opacity_
                    style: libraryDeck.fontStyle
                    styleColor: libraryDeck.fontStyleColor
                    renderType: libraryDeck.tabBarFontRenderType
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: libraryDeck.changeTabBarSelection(model.argument)
                }

                // The lines of the lined look; the right one opens at the selected tab.
                Item {
                    anchors.fill: parent
                    visible: libraryDeck.tabStyle === 1

                    Rectangle {
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.bottom: parent.bottom
                        width: 1 * libraryDeck.pixelScaleFactor
                        color: libraryDeck.divisionLineColor
                        visible: !leftTab_.selected
                    }

                    Rectangle {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        height: 1 * libraryDeck.pixelScaleFactor
                        color: libraryDeck.divisionLineColor
                    }
                }
            }
        }
    }

    Rectangle {
        id: menu_left_filler_bottom_

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: leftTabs_.bottom
        anchors.bottom: parent.bottom
        visible: libraryDeck.tabStyle === 1
        color: libraryDeck.tabButtonBarBackgroundColor

        Rectangle {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: 1 * libraryDeck.pixelScaleFactor
            color: libraryDeck.divisionLineColor
        }
    }
}
