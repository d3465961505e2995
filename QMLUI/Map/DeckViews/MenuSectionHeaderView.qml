import QtQuick 2.7

// A header of the focus list: a caption at the left and an action text at the
// right that shows while the pointer is over it. A click anywhere on it is
// the action; a swipe hides the library dock.
Rectangle {
    id: menuSectionHeaderView

    property real pixelScaleFactor: 1
    property string itemLabel: ""
    property string actionLabel: ""
    property color fontColor: "white"
    property color actionFontColor: "white"
    property int fontStyle: Text.Normal
    property color fontStyleColor: "transparent"
    property int fontRenderType: XAGlobalsHandler.uiFeatureRenderStyle()
    property font sectionHeaderFont
    property font sectionHeaderActionFont
    property int activeHeaderHeight: 0
    property int sectionHeaderLeftInset: 8 * pixelScaleFactor
    property int sectionHeaderRightInset: 8 * pixelScaleFactor
    property int sectionHeaderBottomInset: 2 * pixelScaleFactor
    property bool __dynamicShowActionLabel: false
    // Grid headings (level -2 in the host's scope) get a light wash.
    property color backgroundColor: typeof level !== "undefined" && level === -2 ? "#33ffffff" : "transparent"
    readonly property bool touch_: ["android", "ios"].indexOf(XAGlobalsHandler.platformName) >= 0

    signal actionTriggered()

    color: backgroundColor

    Text {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: menuSectionHeaderView.sectionHeaderLeftInset
        anchors.bottomMargin: menuSectionHeaderView.sectionHeaderBottomInset
        height: menuSectionHeaderView.activeHeaderHeight
        text: menuSectionHeaderView.itemLabel
        textFormat: Text.PlainText
        color: menuSectionHeaderView.fontColor
        font: menuSectionHeaderView.sectionHeaderFont
        style: menuSectionHeaderView.fontStyle
        styleColor: menuSectionHeaderView.fontStyleColor
        renderType: menuSectionHeaderView.fontRenderType
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        clip: true
        wrapMode: TextEdit.NoWrap
    }

    Text {
        objectName: "actionLabel_"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: menuSectionHeaderView.sectionHeaderRightInset
        anchors.bottomMargin: menuSectionHeaderView.sectionHeaderBottomInset
        height: menuSectionHeaderView.activeHeaderHeight
        text: menuSectionHeaderView.actionLabel
        textFormat: Text.PlainText
        color: menuSectionHeaderView.fontColor
        font: menuSectionHeaderView.sectionHeaderActionFont
        style: menuSectionHeaderView.fontStyle
        styleColor: menuSectionHeaderView.fontStyleColor
        renderType: menuSectionHeaderView.fontRenderType
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        clip: true
        wrapMode: TextEdit.NoWrap
        visible: menuSectionHeaderView.touch_
                 || (menuSectionHeaderView.actionLabel.length > 0 && menuSectionHeaderView.__dynamicShowActionLabel)
    }

    MenuInlineMouseArea {
        anchors.fill: parent
        pixelScaleFactor: menuSectionHeaderView.pixelScaleFactor
        hoverEnabled: true
        preventStealing: true
        propagateComposedEvents: false
        onEntered: menuSectionHeaderView.__dynamicShowActionLabel = true
        onExited: menuSectionHeaderView.__dynamicShowActionLabel = false
        onClicked: {
            log_.trace("MenuSectionHeaderView MenuInlineMouseArea onClicked")
            mouse.accepted = true
            menuSectionHeaderView.actionTriggered()
        }
        onSwipedLeft: {
            log_.trace("MenuSectionHeaderView MenuInlineMouseArea onSwipedLeft")
            QtHandler.setProjectDockVisible(false)
        }
    }

    LibraryLog {
        id: log_
    }
}
