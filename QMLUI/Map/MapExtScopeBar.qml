import QtQuick 2.7
import "Platform.js" as Platform

// The bar above the task area: the library and calendar toggles, the scope
// field that narrows the view to one project or context of the loaded tasks,
// and the search field. It keeps no filter of its own: every press goes to
// the task view controller, which reloads and then re-initialises the bar.
Item {
    id: mapExtScopeBar

    // Bound by the container.
    property real pixelScaleFactor: 1
    property bool desktopStyle: true
    property bool optimizeForTouch: true
    property int uiStyle: 0

    property string platformName: XAGlobalsHandler.platformName
    property bool touchPlatform: Platform.isTouch(platformName)
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int globalFontRenderType: XAGlobalsHandler.uiFeatureRenderStyle()
    property int fontRenderType: globalFontRenderType
    property int displayScopeThreshold: 600 * pixelScaleFactor
    property int displaySidebarLabelsThreshold: 320 * pixelScaleFactor
    property bool displayScopeSection: width > displayScopeThreshold
    property bool displaySidebarLabels: width > displaySidebarLabelsThreshold
    property int scopeButtonInset: scopeFieldFrame.x + scopeFieldExpandMenuFrame.x
    property int scopeButtonWidth: scopeFieldExpandMenuFrame.width
    property bool markerIsWhite: touchPlatform || uiStyle === 1
    property int topBottomMargin: (desktopStyle ? 2 : 4) * pixelScaleFactor
    property int fieldHeight: (optimizeForTouch ? 31 : desktopStyle ? 19 : 23) * pixelScaleFactor
    // Desktop systems without a size of their own take the common one.
    property int titleFontSize: (Platform.isWindows(platformName) ? (desktopStyle ? 9 : 10)
                                 : Platform.isWinRT(platformName) ? 10
                                 : touchPlatform ? (desktopStyle ? 13 : 15)
                                 : (desktopStyle ? 11 : 13)) * pixelScaleFactor
    // The task view controller, or before it exists the global fonts.
    readonly property QtObject fontSource_: QtHandler ? QtHandler : XAGlobalsHandler
    property font titleFont: fontSource_.lightFont(titleFontSize)
    property font toggleFont: fontSource_.lightFont(titleFontSize)
    property int cornerRadius: Platform.isMac(platformName) || Platform.isIos(platformName) ? 2 : 0

    property color backgroundColor: touchPlatform ? "transparent"
                                    : uiStyle === 0 ? "#f6f6fa" : uiStyle === 1 ? "#252525"
                                    : Platform.isMac(platformName) ? "#d2cfd2" : "#ededed"
    property color ribbonBackgroundColor: "#252525"
    property color actionBackgroundColor: touchPlatform ? "#12ffffff" : "white"
    property color actionLabelColor: touchPlatform ? "white" : "black"
    // The search field's ground is white on the desktop in every style.
    property color actionLabelDeactivatedColor: touchPlatform ? "#80ffffff" : "#757575"
    property color divisionLineColor: !touchPlatform && uiStyle === 0 ? "#32909090" : "#20ffffff"
    // Only the Dark style has a dark bar; Classic and Modern have a light grey one.
    property color labelColor: touchPlatform || uiStyle === 1 ? "white" : "black"
    property color sectionLabelColor: touchPlatform ? "#80ffffff" : uiStyle === 1 ? "#9a999a" : "#666566"
    property color ribbonHoverOverlayColor: !touchPlatform && uiStyle === 0 ? "#dddddddd" : "#dd393a39"

    signal leftSideBarButtonClicked()
    signal rightSideBarButtonClicked()
    signal showScopePicker()

    function initScopeSectionView() {
        log_.trace("initScopeSectionView with pixelScaleFactor " + pixelScaleFactor)
        leftSideBarToggleButton.displayLabel = displaySidebarLabels
        rightSideBarToggleButton.displayLabel = displaySidebarLabels
        if (displayScopeSection) {
            searchFieldFrame.anchors.left = undefined
            searchFieldFrame.width = 180 * pixelScaleFactor
        } else if (touchPlatform) {
            searchFieldFrame.anchors.left = mapExtScopeBarHeader.left
            searchFieldFrame.anchors.leftMargin = 4 * pixelScaleFactor
        } else {
            searchFieldFrame.anchors.left = leftSideBarToggleDiv.right
            searchFieldFrame.anchors.leftMargin = 4 * pixelScaleFactor
        }
    }

    function activateSearch() {
        searchFieldFrame.activateSearch()
    }

    function clearSearch() {
        searchFieldFrame.clearSearch()
    }

    function runSearch() {
        searchFieldFrame.runSearch()
    }

    onDisplayScopeSectionChanged: initScopeSectionView()
    onDisplaySidebarLabelsChanged: initScopeSectionView()
    onPixelScaleFactorChanged: initScopeSectionView()
    onUiStyleChanged: log_.trace("MapExtScopeBar uiStyleChanged to " + uiStyle)
    Component.onCompleted: initScopeSectionView()

    MapExtContainerLog {
        id: log_
    }

    MouseArea {
        anchors.fill: parent
        onClicked: QtHandler.deselectAll()
    }

    Rectangle {
        id: ribbonBackground

        objectName: "ribbonBackground"
        anchors.fill: parent
        color: mapExtScopeBar.ribbonBackgroundColor
    }

    Rectangle {
        id: mapExtScopeBarHeader

        anchors.fill: parent
        color: mapExtScopeBar.backgroundColor

        MapExtScopeBarToggle {
            id: leftSideBarToggleButton

            objectName: "leftSideBarToggleButton"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            bar: mapExtScopeBar
            imageFirst: true
            label: qsTr("Library")
            imageSource: "qrc:/IC2/icons2/scopeBarCollapseLeft2"
            onClicked: {
                mapExtScopeBar.leftSideBarButtonClicked()
                QtHandler.toggleSideBarLeftTriggered()
            }
        }

        MapExtScopeBarDivider {
            id: leftSideBarToggleDiv

            anchors.left: leftSideBarToggleButton.right
            anchors.leftMargin: 4 * mapExtScopeBar.pixelScaleFactor
            bar: mapExtScopeBar
            visible: leftSideBarToggleButton.visible
        }

        Item {
            id: scopeFieldFrame

            // The names of the scope chosen, of which the row shows those that fit.
            property var selectionNames_: []

            // Shows which scope is chosen and which of its names is selected.
            function setCurrentScopeFilter(selector, index) {
                log_.trace("function setCurrentScopeFilter(selector, index) " + selector + " - " + index)
                scopeSelectorButtonProjects.selected = selector === 0
                scopeSelectorButtonContexts.selected = selector === 1
                scopeSelectorButtonProjects.pressed = false
                scopeSelectorButtonContexts.pressed = false
                scopeFieldSelectionRow.selectionIndex = index
            }

            // The contexts' names may come in two parts: those known at once,
            // then all of them through showNames() once their read is in.
            function reloadSelectionOptions() {
                log_.trace("reloadSelectionOptions")
                if (scopeSelectorButtonProjects.selected)
                    showNames(QtHandler.currentViewProjectNameList())
                else if (scopeSelectorButtonContexts.selected)
                    showNames(QtHandler.currentViewContextNameList())
            }

            function showNames(names) {
                selectionNames_ = names
                showSelectionOptions_()
            }

            // A button for each name the row can show, no more: a list of a
            // thousand projects makes no thousand buttons, and the arrow
            // still shows that the picker holds more. The buttons on show stay
            // and take the new names: a switch of lists makes only the
            // buttons it adds.
            function showSelectionOptions_() {
                var fitting = Math.ceil(scopeFieldSelectionRow.width / (16 * mapExtScopeBar.pixelScaleFactor)) + 1
                var shown = selectionNames_.slice(0, Math.max(1, fitting))
                var kept = Math.min(shown.length, shownSelectionNames_.count)
                for (var i = 0; i < kept; ++i) {
                    if (shownSelectionNames_.get(i).name !== shown[i])
                        shownSelectionNames_.setProperty(i, "name", shown[i])
                }
                if (shownSelectionNames_.count > shown.length)
                    shownSelectionNames_.remove(shown.length, shownSelectionNames_.count - shown.length)
                for (var added = kept; added < shown.length; ++added)
                    shownSelectionNames_.append({"name": shown[added]})
            }

            ListModel {
                id: shownSelectionNames_
            }

            function chooseSelector(chosen, other, selector) {
                log_.trace(chosen.objectName + " onClicked")
                other.pressed = false
                other.selected = false
                QtHandler.setCurrentFilterSelector(selector)
                reloadSelectionOptions()
            }

            objectName: "scopeFieldFrame"
            anchors.left: leftSideBarToggleDiv.visible ? leftSideBarToggleDiv.right : parent.left
            anchors.leftMargin: 4 * mapExtScopeBar.pixelScaleFactor
            anchors.right: searchFieldFrame.left
            anchors.rightMargin: 4 * mapExtScopeBar.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            height: mapExtScopeBar.fieldHeight
            clip: true
            visible: mapExtScopeBar.displayScopeSection

            Text {
                id: scopeFieldSelectorLabel

                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Scope:")
                font: mapExtScopeBar.titleFont
                color: mapExtScopeBar.sectionLabelColor
                renderType: mapExtScopeBar.fontRenderType
            }

            MapExtScopeBarFieldButton {
                id: scopeSelectorButtonProjects

                objectName: "scopeSelectorButtonProjects"
                anchors.left: scopeFieldSelectorLabel.right
                anchors.leftMargin: 4 * mapExtScopeBar.pixelScaleFactor
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                text: qsTr("Projects")
                selected: true
                bar: mapExtScopeBar
                onClicked: scopeFieldFrame.chooseSelector(scopeSelectorButtonProjects,
                                                          scopeSelectorButtonContexts, 0)
            }

            MapExtScopeBarFieldButton {
                id: scopeSelectorButtonContexts

                objectName: "scopeSelectorButtonContexts"
                anchors.left: scopeSelectorButtonProjects.right
                anchors.leftMargin: 4 * mapExtScopeBar.pixelScaleFactor
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                text: qsTr("Contexts")
                selected: false
                bar: mapExtScopeBar
                onClicked: scopeFieldFrame.chooseSelector(scopeSelectorButtonContexts,
                                                          scopeSelectorButtonProjects, 1)
            }

            MapExtScopeBarDivider {
                id: scopeFieldDiv

                anchors.left: scopeSelectorButtonContexts.right
                anchors.leftMargin: 4 * mapExtScopeBar.pixelScaleFactor
                bar: mapExtScopeBar
                margins: 2
            }

            Row {
                id: scopeFieldSelectionRow

                property int selectionIndex: 0

                objectName: "scopeFieldSelectionRow"
                anchors.left: scopeFieldDiv.right
                anchors.leftMargin: 4 * mapExtScopeBar.pixelScaleFactor
                anchors.right: scopeFieldExpandMenuFrame.left
                anchors.rightMargin: 4 * mapExtScopeBar.pixelScaleFactor
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                clip: true

                onWidthChanged: {
                    if (scopeFieldFrame.selectionNames_.length > 0)
                        scopeFieldFrame.showSelectionOptions_()
                }

                Repeater {
                    id: scopeFieldSelectionRepeater

                    objectName: "scopeFieldSelectionRepeater"
                    model: shownSelectionNames_

                    MapExtScopeBarFieldButton {
                        objectName: "scopeFieldSelectionButton"
                        height: scopeFieldSelectionRow.height
                        text: model.name
                        selected: scopeFieldSelectionRow.selectionIndex === index
                        bar: mapExtScopeBar
                        onClicked: {
                            if (scopeSelectorButtonProjects.selected)
                                QtHandler.filterProjectByNameList(index)
                            if (scopeSelectorButtonContexts.selected)
                                QtHandler.filterContextByNameList(index)
                        }
                    }
                }
            }

            Image {
                id: scopeFieldExpandMenuFrame

                objectName: "scopeFieldExpandMenuFrame"
                anchors.right: parent.right
                anchors.rightMargin: 4 * mapExtScopeBar.pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                width: 19
                height: 19
                source: (mapExtScopeBar.markerIsWhite ? "qrc:/IC2/icons2/scopeBarExpandListWhite"
                                                      : "qrc:/IC2/icons2/scopeBarExpandList")
                        + mapExtScopeBar.hidpi + ".png"
                visible: scopeFieldSelectionRow.implicitWidth > scopeFieldSelectionRow.width
            }

            // Opens the picker whether or not the arrow shows.
            MouseArea {
                objectName: "scopeFieldExpandArea"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: 24 * mapExtScopeBar.pixelScaleFactor
                onClicked: mapExtScopeBar.showScopePicker()
            }
        }

        MapExtSearchField {
            id: searchFieldFrame

            anchors.right: rightSideBarToggleDiv.visible ? rightSideBarToggleDiv.left : parent.right
            anchors.rightMargin: 4 * mapExtScopeBar.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            pixelScaleFactor: mapExtScopeBar.pixelScaleFactor
            hidpi: mapExtScopeBar.hidpi
            platformName: mapExtScopeBar.platformName
            touchPlatform: mapExtScopeBar.touchPlatform
            fieldHeight: mapExtScopeBar.fieldHeight
            divisionLineColor: mapExtScopeBar.divisionLineColor
            actionBackgroundColor: mapExtScopeBar.actionBackgroundColor
            actionLabelColor: mapExtScopeBar.actionLabelColor
            actionLabelDeactivatedColor: mapExtScopeBar.actionLabelDeactivatedColor
            titleFont: mapExtScopeBar.titleFont
            fontRenderType: mapExtScopeBar.fontRenderType
        }

        MapExtScopeBarDivider {
            id: rightSideBarToggleDiv

            anchors.right: rightSideBarToggleButton.left
            anchors.rightMargin: 4 * mapExtScopeBar.pixelScaleFactor
            bar: mapExtScopeBar
            visible: rightSideBarToggleButton.visible
        }

        MapExtScopeBarToggle {
            id: rightSideBarToggleButton

            objectName: "rightSideBarToggleButton"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            bar: mapExtScopeBar
            imageFirst: false
            displayLabel: true
            label: qsTr("Calendar")
            imageSource: "qrc:/IC2/icons2/scopeBarCollapseRight2"
            onClicked: {
                mapExtScopeBar.rightSideBarButtonClicked()
                QtHandler.toggleSideBarRightTriggered()
            }
        }
    }
}
