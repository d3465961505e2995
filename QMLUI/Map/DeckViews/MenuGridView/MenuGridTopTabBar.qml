import QtQuick 2.7
import ".."
import "../../StandaloneHost.js" as StandaloneHost

// The tab bar across the sidebar's top, shown where the style puts the
// tabs there (tabs: the tab model).
Rectangle {
    id: menu_header_tabBar_

    // The library deck it belongs to; standing alone, a frame of its own.
    property Item libraryDeck: StandaloneHost.make(Qt.resolvedUrl("MenuGridFrame.qml"), this)
    // Focus, Projects and Contexts: ids, argument, icon and label of each tab.
    property var tabs: null

    height: libraryDeck.tabHeight
    color: libraryDeck.tabBarBackgroundColor
    visible: libraryDeck.showTabBarOnTop

    Repeater {
        model: menu_header_tabBar_.tabs

        Rectangle {
            id: topTab_

            readonly property bool selected: libraryDeck.selectedTab === index

            objectName: model.topId
            x: index === 0 ? libraryDeck.tabButtonMargin
               : index === 2 ? menu_header_tabBar_.width - libraryDeck.tabWidth - libraryDeck.tabButtonMargin
               : libraryDeck.tabWidth + 2 * libraryDeck.tabButtonMargin
            y: libraryDeck.tabButtonMargin
            width: index === 1
                   ? menu_header_tabBar_.width - 2 * libraryDeck.tabWidth - 4 * libraryDeck.tabButtonMargin
                   : libraryDeck.tabWidth
            height: menu_header_tabBar_.height - 2 * libraryDeck.tabButtonMargin
            radius: libraryDeck.tabButtonRadius
            color: selected ? libraryDeck.tabSelectedBackgroundColor : libraryDeck.tabBackgroundColor

            Text {
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: model.label
                color: topTab_.selected ? libraryDeck.tabSelectedFontColor : libraryDeck.tabFontColor
                font: libraryDeck.tabBarFont
                style: libraryDeck.fontStyle
                styleColor: libraryDeck.fontStyleColor
                renderType: libraryDeck.tabBarFontRenderType
            }

            MouseArea {
                anchors.fill: parent
                onClicked: libraryDeck.changeTabBarSelection(model.argument)
            }
        }
    }
}
