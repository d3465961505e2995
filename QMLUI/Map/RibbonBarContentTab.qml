import QtQuick 2.7

// A tab of the ribbon's tab row that shows while it fits before the row's
// effective right edge. A numbered tab selects its panel.
RibbonBarTabButton {
    property Item ribbon
    // The panel the tab selects; 0 for the FILE tab, which selects none.
    property int number: 0
    property int effectiveRight: x + width

    height: parent ? parent.height : 0
    pixelScaleFactor: ribbon ? ribbon.pixelScaleFactor : 1
    uiStyle: ribbon ? ribbon.uiStyle : 0
    borderColor: ribbon ? ribbon.borderColor : "transparent"
    darkColorMode: ribbon ? !ribbon.darkBackgroundMode : true
    isSelected: number > 0 && ribbon !== null && ribbon.selectedTab === number
    strokeButton: isSelected && ribbon._strokeButtonBorderOnSelect
    selectionBackgroundOverrideColor: ribbon ? ribbon.ribbonActionBackgroundColor : "transparent"
    visible: ribbon !== null && ribbon.showRibbonExpanded && effectiveRight < parent.ribbonEffectiveRight
}
