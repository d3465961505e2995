import QtQml 2.12
import QtQuick 2.7
import QtQuick.Controls 1.4
import QtGraphicalEffects 1.0
import ".."
import "../DeckViews"
import "../Platform.js" as Platform
import "../StandaloneHost.js" as StandaloneHost

// The right side bar: the task inspector beside the task list.
MapExtSideBarRight {
    id: mapSideBarRightArea_

    // The container it belongs to; standing alone, one of its own.
    property Item mapLayoutItem: StandaloneHost.make(Qt.resolvedUrl("../MapExtContainer.qml"), this)
    // The container's other parts it reads.
    readonly property Item contentAreaBackgroundImage: mapLayoutItem.section_("contentAreaBackgroundImage")
    readonly property Item mapBackground: mapLayoutItem.section_("mapBackground")
    readonly property Item mapExtRibbonBar: mapLayoutItem.section_("mapExtRibbonBar")
    readonly property Item mapExtScopeBarFrame_: mapLayoutItem.section_("mapExtScopeBarFrame_")
    readonly property Item mapSideBarTop: mapLayoutItem.section_("mapSideBarTop")
    readonly property Item projectDock_: mapLayoutItem.section_("projectDock_")

    platformName: mapLayoutItem.platformName_
    pixelScaleFactor: mapLayoutItem.pixelScaleFactor
    hidpi: mapLayoutItem.hidpi
    runsOnTinyScreen: mapLayoutItem.runsOnTinyScreen
    layoutFontBaseSize: mapLayoutItem.layoutFontBaseSize
    detailsInspectorWidth: mapLayoutItem.inspectorOpenWidth_
    barTopMargin: mapLayoutItem.runsOnTinyScreen
                  ? (Platform.isIos(mapLayoutItem.platformName_) ? mapLayoutItem.statusBarTopInset : 0)
                  : (mapExtRibbonBar.visible ? mapExtRibbonBar.height : 0)
                    + (mapExtScopeBarFrame_.visible ? mapExtScopeBarFrame_.height : 0)
                    + (mapSideBarTop.visible ? mapSideBarTop.height : 0)
    barRightMargin: mapLayoutItem.leftNavIsSlideIn && mapLayoutItem.projectDockVisible
                    && !mapLayoutItem.rightNavIsStatic ? -projectDock_.width
                    : mapLayoutItem.calendarDockRoom_
    inspectorDarkUIStyle: mapLayoutItem.inspectorDarkUIStyle
    navBarColor: mapLayoutItem.navBarColor
    navBarLabelColor: mapLayoutItem.navBarLabelColor
    inspectorExpandedBackgroundColor: mapLayoutItem.inspectorExpandedBackgroundColor
    divisionLineColor: mapLayoutItem.divisionLineColor
    frameLineColor: mapLayoutItem.frameLineColor
    frameLabelFont: mapLayoutItem.frameLabelFont
    infoLabelFont: mapLayoutItem.infoLabelFont
    fontRenderType: mapLayoutItem.fontRenderType
    glassSource: contentAreaBackgroundImage
    glassEnabled: mapLayoutItem.rightSideBarFrozenGlasEffectEnabled
    glassRadius: mapLayoutItem.frozenGlassEffectRadius_
    documentFrame: mapBackground

    onAdjustMapWidthRequested: mapLayoutItem.adjustMapWidth()
}
