import QtQuick 2.7
import "Platform.js" as Platform

// The ribbon above the task view: the tab bar with its content tabs, and the
// action bar with the command panel of the selected tab. Collapsed, the tab
// bar shows the current list's title instead of the tabs.
Item {
    id: ribbonLayoutItem

    // Inputs, bound by the container or written by the controller.
    property real pixelScaleFactor: 1
    property int _statusBarTopInset: 0
    property int uiStyle: 0
    property bool optimizeForTouch: true
    property bool markerIsWhiteOnBackground: touch_ ? true : uiStyle === 1
    property string projectTitle: ""
    property bool enableSearchButton: false
    property bool showRibbonExpanded: true
    property int currentMapStyle: 0
    property int currentPerspective: 0
    property bool calendarSidebarVisible: false
    property bool debugMode: QtHandler ? QtHandler.featureCheckDebugMode() : false
    property alias selectedTab: ribbonButtonBar.selectedButton

    // Theme.
    property string platformName_: XAGlobalsHandler.platformName
    property bool touch_: Platform.isTouch(platformName_)
    property bool dark_: uiStyle === 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int globalFontRenderType: XAGlobalsHandler.uiFeatureRenderStyle()
    property bool markerIsWhite: touch_ ? true : dark_
    property bool darkBackgroundMode: touch_ ? markerIsWhiteOnBackground : dark_
    property string iconColorTag: markerIsWhite ? "White" : "Black"
    property color ribbonLabelColor: markerIsWhite ? "white" : "black"
    property color ribbonHoverOverlayColor: markerIsWhite ? "#dd222222" : "#dddddddd"
    property color projectLabelColor: markerIsWhiteOnBackground ? "white" : "black"
    property color ribbonBackgroundColor: touch_ || dark_ ? "#252525"
                                          : Platform.isWindows(platformName_) ? "white" : "#d2cfd2"
    property color ribbonActionBackgroundColor: touch_ ? "#28ffffff" : dark_ ? "#393a39" : "#fefeff"
    property color outerDivisionLineColor: touch_ ? "#28252525" : dark_ ? "#252525"
                                           : uiStyle === 0 ? "#7f7f7f" : "#909090"
    property color borderColor: touch_ ? "transparent" : dark_ ? "#252525" : "#50909090"
    property color divisionLineColor: touch_ ? "#28252525" : dark_ ? "#20ffffff" : "#32909090"
    property bool _strokeButtonBorderOnSelect: !touch_ && !Platform.isMac(platformName_)
                                               && !Platform.isWinRT(platformName_)

    // Metrics.
    property int implicitHeightTabBar: (optimizeForTouch ? 42
                                        : Platform.isWindowedDesktop(platformName_) ? 22
                                        : Platform.isWinRT(platformName_) ? 30
                                        : touch_ ? 28 : 32) * pixelScaleFactor
    property int implicitHeightActionBar: (Platform.isWindowedDesktop(platformName_) ? 32
                                           : Platform.isAndroid(platformName_) ? 48
                                           : Platform.isWinRT(platformName_) || Platform.isIos(platformName_) ? 44
                                           : 32) * pixelScaleFactor
    property int compactTitleFontSize: (Platform.isMac(platformName_) ? 15 : touch_ ? 17 : 16) * pixelScaleFactor
    property font compactTitleFont: QtHandler ? QtHandler.lightFont(compactTitleFontSize)
                                           : XAGlobalsHandler.lightFont(compactTitleFontSize)

    // Special tabs; nobody sets them, so the platform decides.
    property bool enableBackstageButton: false
    property bool displayBackstageAsFileButton: !touch_ && !Platform.isWinRT(platformName_)
    property bool enableShowLibraryButton: touch_
    property bool enableCollapseRibbonButton: touch_
    property bool enableSettingsButton: Platform.isAndroid(platformName_)

    // Where the buttons that open the container's pickers stand.
    property int ribbonTaskStyleInset: ribbonButtonTaskStyle.x
    property int ribbonTaskStyleWidth: ribbonButtonTaskStyle.width
    property int ribbonSortInset: ribbonButtonSortTasks.x
    property int ribbonSortWidth: ribbonButtonSortTasks.width
    property int ribbonTaskFilterInset: ribbonButtonAIDFilter.x
    property int ribbonTaskFilterWidth: ribbonButtonAIDFilter.width
    property int ribbonAutomateInset: ribbonButtonAutomate.x
    property int ribbonAutomateWidth: ribbonButtonAutomate.width
    property int ribbonImportInset: ribbonButtonImport.x
    property int ribbonImportWidth: ribbonButtonImport.width
    property int ribbonAuthorizeInset: ribbonButtonAuthorize.x
    property int ribbonAuthorizeWidth: ribbonButtonAuthorize.width
    // The share panel's Share button while the panel shows, else the SHARE tab.
    property int ribbonShareInset: sharePanelShown_ ? ribbonButtonShareProject.x : ribbonButtonShareTab.x
    property int ribbonShareWidth: sharePanelShown_ ? ribbonButtonShareProject.width : ribbonButtonShareTab.width
    property bool sharePanelShown_: showRibbonExpanded && ribbonButtonBar.selectedButton === 3
    property int ribbonFullMenuInset: ribbonButtonRibbonMenuTab.x
    property int ribbonFullMenuWidth: ribbonButtonRibbonMenuTab.width

    signal toggleSearch()
    signal toggleInspector()
    signal showBackstage()
    signal showLibrary()
    signal showFullMenuPicker()
    signal showTaskStylePicker()
    signal showSortPicker()
    signal showTaskFilterPicker()
    signal showAutomatePicker()
    signal showImportPicker()
    signal showAuthorizePicker()
    signal showHelp()

    // A content tab's choice, with its trace.
    function selectTab_(number, trace) {
        log_.trace(trace)
        ribbonButtonBar.selectedButton = number
    }

    // The page of online templates in the system's browser, which tells when
    // none opens it; the address is a setting.
    function openOnlineTemplates_() {
        QtHandler.openUrl(QtPreferencesHandler.getStringFromSettings(
                                 "onlineTemplatesPageURL", qsTr("https://www.zanderwick.example/templates.php")))
    }

    objectName: "ribbonLayoutItem"
    implicitHeight: _statusBarTopInset + implicitHeightTabBar + (showRibbonExpanded ? implicitHeightActionBar : 0)

    Rectangle {
        id: ribbonBackground

        objectName: "ribbonBackground"
        anchors.fill: parent
        color: ribbonLayoutItem.ribbonBackgroundColor
    }

    Item {
        id: ribbonBarFrame_

        anchors.fill: parent
        anchors.topMargin: ribbonLayoutItem._statusBarTopInset

        MouseArea {
            id: ribbonBackgroundMouseArea

            anchors.fill: parent
            onPressed: log_.trace("RibbonBar background pressed")
            onClicked: QtHandler.closeAllPickers()
        }

        // ---- Tab bar ----
        Rectangle {
            id: ribbonButtonBar

            property int selectedButton: 1

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: 1 * ribbonLayoutItem.pixelScaleFactor
            height: ribbonLayoutItem.implicitHeightTabBar
            color: "transparent"
            onSelectedButtonChanged: QtHandler.closeAllPickers()

            Row {
                id: ribbonButtonRow

                property int ribbonEffectiveRight: ribbonLayoutItem.width - 96 * ribbonLayoutItem.pixelScaleFactor
                                                   - ribbonButtonRibbonMenuTab.width
                property bool needsRibbonMenu: !ribbonButtonHelpTab.visible

                anchors.fill: parent
                spacing: 0

                RibbonBarTabButton {
                    id: ribbonButtonShowLibraryTab

                    height: parent.height
                    pixelScaleFactor: ribbonLayoutItem.pixelScaleFactor
                    uiStyle: ribbonLayoutItem.uiStyle
                    borderColor: ribbonLayoutItem.borderColor
                    darkColorMode: !ribbonLayoutItem.darkBackgroundMode
                    showLibraryButton: true
                    visible: ribbonLayoutItem.enableShowLibraryButton
                    onTriggered: {
                        QtHandler.closeAllPickers()
                        ribbonLayoutItem.showLibrary()
                    }
                }

                RibbonBarTabButton {
                    id: ribbonButtonToggleRibbonTab

                    height: parent.height
                    pixelScaleFactor: ribbonLayoutItem.pixelScaleFactor
                    uiStyle: ribbonLayoutItem.uiStyle
                    borderColor: ribbonLayoutItem.borderColor
                    darkColorMode: !ribbonLayoutItem.darkBackgroundMode
                    toggleRibbonButton: true
                    toggleRibbonDirectionDown: !ribbonLayoutItem.showRibbonExpanded
                    visible: ribbonLayoutItem.enableCollapseRibbonButton
                    onTriggered: {
                        QtHandler.closeAllPickers()
                        QtHandler.setQMLRibbonUIShowExpanded(!ribbonLayoutItem.showRibbonExpanded)
                    }
                }

                RibbonBarContentTab {
                    id: ribbonButtonFileTab

                    ribbon: ribbonLayoutItem
                    text: qsTr("FILE")
                    fileButton: true
                    visible: ribbonLayoutItem.enableBackstageButton && ribbonLayoutItem.displayBackstageAsFileButton
                             && ribbonLayoutItem.showRibbonExpanded && effectiveRight < parent.ribbonEffectiveRight
                    onTriggered: {
                        QtHandler.closeAllPickers()
                        ribbonLayoutItem.showBackstage()
                    }
                }

                RibbonBarContentTab {
                    id: ribbonButtonStartTab

                    objectName: "ribbonButtonStartTab"
                    ribbon: ribbonLayoutItem
                    number: 1
                    text: qsTr("TASKS")
                    onTriggered: ribbonLayoutItem.selectTab_(number, "RIBBON BUTTON for START TRIGGERED")
                }

                RibbonBarContentTab {
                    id: ribbonButtonQuorvaneTab

                    objectName: "ribbonButtonQuorvaneTab"
                    ribbon: ribbonLayoutItem
                    number: 2
                    text: qsTr("LIBRARY")
                    onTriggered: ribbonLayoutItem.selectTab_(number, "RIBBON BUTTON for QUORVANE TRIGGERED")
                }

                RibbonBarContentTab {
                    id: ribbonButtonShareTab

                    objectName: "ribbonButtonShareTab"
                    ribbon: ribbonLayoutItem
                    number: 3
                    text: qsTr("SHARE")
                    onTriggered: ribbonLayoutItem.selectTab_(number, "RIBBON BUTTON for SHARE TRIGGERED")
                }

                RibbonBarContentTab {
                    id: ribbonButtonViewTab

                    objectName: "ribbonButtonViewTab"
                    ribbon: ribbonLayoutItem
                    number: 4
                    text: qsTr("VIEW")
                    onTriggered: ribbonLayoutItem.selectTab_(number, "RIBBON BUTTON for VIEW TRIGGERED")
                }

                RibbonBarContentTab {
                    id: ribbonButtonHelpTab

                    objectName: "ribbonButtonHelpTab"
                    ribbon: ribbonLayoutItem
                    number: 5
                    text: qsTr("HELP")
                    onTriggered: ribbonLayoutItem.selectTab_(number, "RIBBON BUTTON for HELP TRIGGERED")
                }

                RibbonBarContentTab {
                    id: ribbonButtonDebugTab

                    objectName: "ribbonButtonDebugTab"
                    ribbon: ribbonLayoutItem
                    number: 6
                    text: qsTr("DEBUG")
                    visible: ribbonLayoutItem.debugMode && ribbonLayoutItem.showRibbonExpanded
                             && effectiveRight < parent.ribbonEffectiveRight
                    onTriggered: ribbonLayoutItem.selectTab_(number, "RIBBON BUTTON for DEBUG TRIGGERED")
                }

                RibbonBarTabButton {
                    id: ribbonButtonRibbonMenuTab

                    objectName: "ribbonButtonRibbonMenuTab"
                    height: parent.height
                    pixelScaleFactor: ribbonLayoutItem.pixelScaleFactor
                    uiStyle: ribbonLayoutItem.uiStyle
                    borderColor: ribbonLayoutItem.borderColor
                    darkColorMode: !ribbonLayoutItem.darkBackgroundMode
                    showMenuButton: true
                    visible: ribbonLayoutItem.showRibbonExpanded && parent.needsRibbonMenu
                    onTriggered: ribbonLayoutItem.showFullMenuPicker()
                }
            }

            Text {
                anchors.fill: parent
                anchors.leftMargin: 96 * ribbonLayoutItem.pixelScaleFactor
                anchors.rightMargin: 96 * ribbonLayoutItem.pixelScaleFactor
                text: ribbonLayoutItem.projectTitle
                font: ribbonLayoutItem.compactTitleFont
                color: ribbonLayoutItem.projectLabelColor
                renderType: ribbonLayoutItem.globalFontRenderType
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                visible: !ribbonLayoutItem.showRibbonExpanded

                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        QtHandler.closeAllPickers()
                        ribbonLayoutItem.toggleInspector()
                    }
                }
            }

            RibbonBarTabButton {
                id: ribbonButtonSearchTab

                objectName: "ribbonButtonSearchTab"
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.right: ribbonButtonSettingsTab.visible ? ribbonButtonSettingsTab.left : parent.right
                pixelScaleFactor: ribbonLayoutItem.pixelScaleFactor
                uiStyle: ribbonLayoutItem.uiStyle
                borderColor: ribbonLayoutItem.borderColor
                darkColorMode: !ribbonLayoutItem.markerIsWhiteOnBackground
                text: qsTr("Search")
                searchButton: true
                visible: ribbonLayoutItem.enableSearchButton
                onTriggered: {
                    QtHandler.closeAllPickers()
                    ribbonLayoutItem.toggleSearch()
                }
            }

            RibbonBarTabButton {
                id: ribbonButtonSettingsTab

                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.right: parent.right
                pixelScaleFactor: ribbonLayoutItem.pixelScaleFactor
                uiStyle: ribbonLayoutItem.uiStyle
                borderColor: ribbonLayoutItem.borderColor
                darkColorMode: !ribbonLayoutItem.markerIsWhiteOnBackground
                text: qsTr("Settings")
                settingsButton: true
                visible: ribbonLayoutItem.enableSettingsButton
                onTriggered: {
                    QtHandler.closeAllPickers()
                    ribbonLayoutItem.showBackstage()
                }
            }

            Rectangle {
                id: ribbonButtonBarBottomBorder

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.leftMargin: ribbonButtonRow.implicitWidth
                height: 1
                color: ribbonLayoutItem.borderColor
            }
        }
        // ---- End of tab bar ----

        // ---- Action bar ----
        Rectangle {
            id: ribbonActionBar

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: ribbonButtonBar.bottom
            anchors.bottom: parent.bottom
            color: ribbonLayoutItem.ribbonActionBackgroundColor
            visible: ribbonLayoutItem.showRibbonExpanded

            Item {
                id: ribbonPanelTasks

                objectName: "ribbonPanelTasks"
                anchors.fill: parent
                visible: ribbonButtonBar.selectedButton === 1

                RibbonBarPanelRow {
                    ribbon: ribbonLayoutItem

                    RibbonBarPanelButton {
                        iconBase: ribbonLayoutItem.currentPerspective === 0 ? "qrc:/AX/ToolbarPerspectiveFocusButton"
                                                                            : "qrc:/AX/ToolbarPerspectiveHelicopterButton"
                        onClicked: {
                            QtHandler.closeAllPickers()
                            QtHandler.qmlPerspectiveButtonPressed(ribbonLayoutItem.currentPerspective === 0 ? 1 : 0)
                        }
                    }

                    RibbonBarDivider {}

                    RibbonBarPanelButton {
                        label: qsTr("Add Subtask")
                        iconBase: "qrc:/AX/ToolbarAdd2Button"
                        onClicked: QtHandler.qmlAddButtonPressed()
                    }

                    RibbonBarPanelButton {
                        label: qsTr("Quick Add")
                        iconBase: "qrc:/AX/ToolbarShowQuickAddButton"
                        visible: Platform.isWindowedDesktop(ribbonLayoutItem.platformName_)
                        onClicked: QtHandler.qmlQuickAddButtonPressed()
                    }

                    RibbonBarDivider {}

                    RibbonBarPanelButton {
                        label: qsTr("Duplicate")
                        iconBase: "qrc:/AX/ToolbarDuplicateButton"
                        onClicked: {
                            QtHandler.closeAllPickers()
                            QtHandler.duplicateCurrentItem()
                        }
                    }

                    RibbonBarPanelButton {
                        label: qsTr("Deselect")
                        iconBase: "qrc:/AX/ToolbarDeselectButton"
                        visible: Platform.isDesktop(ribbonLayoutItem.platformName_)
                        onClicked: {
                            QtHandler.closeAllPickers()
                            QtHandler.deselectAll()
                        }
                    }

                    RibbonBarPanelButton {
                        label: qsTr("Add Attachment")
                        iconBase: "qrc:/AX/ToolbarAddAttachmentButton"
                        visible: Platform.isDesktop(ribbonLayoutItem.platformName_)
                                 || Platform.isAndroid(ribbonLayoutItem.platformName_)
                        onClicked: QtHandler.addAttachmentToCurrentItem()
                    }

                    RibbonBarDivider {}

                    RibbonBarPanelButton {
                        label: qsTr("Delete")
                        iconBase: "qrc:/AX/ToolbarDelete2Button"
                        onClicked: {
                            QtHandler.closeAllPickers()
                            QtHandler.qmlDeleteButtonPressed()
                        }
                    }

                    RibbonBarDivider {}

                    RibbonBarPanelButton {
                        id: ribbonButtonTaskStyle

                        property int currentSelectionIconId: 0

                        objectName: "ribbonButtonTaskStyle"
                        label: qsTr("Task Style")
                        iconBase: currentSelectionIconId === 0 ? "qrc:/AX/ToolbarListModeButton"
                                  : currentSelectionIconId === 1 ? "qrc:/AX/ToolbarPreviewModeButton" : ""
                        showDropMenuButton: true
                        onClicked: ribbonLayoutItem.showTaskStylePicker()
                    }

                    RibbonBarDivider {}

                    RibbonBarPanelButton {
                        id: ribbonButtonSortTasks

                        objectName: "ribbonButtonSortTasks"
                        label: qsTr("Auto Sort")
                        iconBase: "qrc:/AX/ToolbarArrangeButton"
                        showDropMenuButton: true
                        onClicked: ribbonLayoutItem.showSortPicker()
                    }

                    RibbonBarPanelButton {
                        id: ribbonButtonAIDFilter

                        property int currentSelectionIconId: 0
                        property var filterIcons_: ["Off", "AI", "A", "I", "D"]

                        objectName: "ribbonButtonAIDFilter"
                        label: qsTr("Filter")
                        iconBase: currentSelectionIconId >= 0 && currentSelectionIconId < filterIcons_.length
                                  ? "qrc:/AXAID/ToolbarAIDFilter" + filterIcons_[currentSelectionIconId] : ""
                        showDropMenuButton: true
                        onClicked: ribbonLayoutItem.showTaskFilterPicker()
                    }

                    RibbonBarDivider {}

                    RibbonBarPanelButton {
                        id: ribbonButtonAutomate

                        objectName: "ribbonButtonAutomate"
                        label: qsTr("Automate")
                        iconBase: "qrc:/AX/ToolbarAutomate"
                        showDropMenuButton: true
                        onClicked: ribbonLayoutItem.showAutomatePicker()
                    }

                    RibbonBarDivider {}
                }
            }

            Item {
                id: ribbonPanelLibrary

                objectName: "ribbonPanelLibrary"
                anchors.fill: parent
                visible: ribbonButtonBar.selectedButton === 2

                RibbonBarPanelRow {
                    // Shows the library on the tab the new row belongs to, then adds it.
                    function addToLibrary(libraryTab, add) {
                        QtHandler.closeAllPickers()
                        QtHandler.setProjectDockVisible(true)
                        QtHandler.selectLibraryTab(libraryTab)
                        add()
                    }

                    ribbon: ribbonLayoutItem

                    RibbonBarPanelButton {
                        label: qsTr("Add Project")
                        iconBase: "qrc:/AX/ToolbarAddProjectButton"
                        onClicked: parent.addToLibrary(1, function() { QtHandler.addProject() })
                    }

                    RibbonBarPanelButton {
                        label: qsTr("Add Folder")
                        iconBase: "qrc:/AX/ToolbarAddFolderButton"
                        onClicked: parent.addToLibrary(1, function() { QtHandler.addProject(1) })
                    }

                    RibbonBarPanelButton {
                        label: qsTr("Add Meeting")
                        iconBase: "qrc:/AX/ToolbarAddMeetingButton"
                        onClicked: parent.addToLibrary(1, function() { QtHandler.addProject(2) })
                    }

                    RibbonBarPanelButton {
                        label: qsTr("Add Context")
                        iconBase: "qrc:/AX/ToolbarAddContextButton"
                        onClicked: parent.addToLibrary(2, function() { QtHandler.addContext() })
                    }

                    RibbonBarDivider {}

                    RibbonBarPanelButton {
                        label: qsTr("Expand all")
                        iconBase: "qrc:/AX/ToolbarExpandAllButton"
                        onClicked: {
                            QtHandler.closeAllPickers()
                            QtHandler.libraryExpandAll()
                        }
                    }

                    RibbonBarPanelButton {
                        label: qsTr("Expand active")
                        iconBase: "qrc:/AX/ToolbarExpandActiveButton"
                        onClicked: {
                            QtHandler.closeAllPickers()
                            QtHandler.libraryExpandActive()
                        }
                    }

                    RibbonBarPanelButton {
                        label: qsTr("Collapse all")
                        iconBase: "qrc:/AX/ToolbarCollapseAllButton"
                        onClicked: {
                            QtHandler.closeAllPickers()
                            QtHandler.libraryCollapseAll()
                        }
                    }

                    RibbonBarDivider {
                        visible: Platform.isDesktop(ribbonLayoutItem.platformName_)
                    }

                    RibbonBarPanelButton {
                        label: qsTr("Add from Template")
                        iconBase: "qrc:/AX/ToolbarAddFromTemplateButton"
                        visible: Platform.isDesktop(ribbonLayoutItem.platformName_)
                        onClicked: {
                            QtHandler.closeAllPickers()
                            QtHandler.addProjectFromTemplate()
                        }
                    }

                    RibbonBarPanelButton {
                        label: qsTr("Online Templates")
                        iconBase: "qrc:/AXCloud/ToolbarCloudTemplateButton"
                        visible: Platform.isDesktop(ribbonLayoutItem.platformName_)
                        onClicked: {
                            QtHandler.closeAllPickers()
                            ribbonLayoutItem.openOnlineTemplates_()
                        }
                    }

                    RibbonBarDivider {}
                }
            }

            Item {
                id: ribbonPanelShare

                objectName: "ribbonPanelShare"
                anchors.fill: parent
                visible: ribbonButtonBar.selectedButton === 3

                RibbonBarPanelRow {
                    ribbon: ribbonLayoutItem

                    RibbonBarPanelButton {
                        id: ribbonButtonShareProject

                        label: qsTr("Share Project")
                        iconBase: "qrc:/AXCloud/ToolbarCloudShareButton"
                        onClicked: {
                            QtHandler.closeAllPickers()
                            QtHandler.qmlShareButtonPressed()
                        }
                    }

                    RibbonBarDivider {}

                    RibbonBarPanelButton {
                        label: qsTr("Save as Template")
                        iconBase: "qrc:/AX/ToolbarTemplateButton"
                        visible: Platform.isDesktop(ribbonLayoutItem.platformName_)
                        onClicked: {
                            QtHandler.closeAllPickers()
                            QtHandler.exportSelectedProject()
                        }
                    }

                    RibbonBarDivider {
                        visible: Platform.isDesktop(ribbonLayoutItem.platformName_)
                    }

                    RibbonBarPanelButton {
                        label: qsTr("Create Report")
                        iconBase: "qrc:/AX/ToolbarPrintButton"
                        visible: Platform.isDesktop(ribbonLayoutItem.platformName_)
                        onClicked: {
                            QtHandler.closeAllPickers()
                            QtHandler.qmlExportAsReportButtonPressed()
                        }
                    }

                    RibbonBarPanelButton {
                        label: qsTr("Send by Email")
                        iconBase: "qrc:/AX/ToolbarMailButton"
                        onClicked: {
                            QtHandler.closeAllPickers()
                            QtHandler.qmlSendListByMailButtonPressed()
                        }
                    }

                    RibbonBarDivider {}

                    RibbonBarPanelButton {
                        id: ribbonButtonImport

                        objectName: "ribbonButtonImport"
                        label: qsTr("Import")
                        iconBase: "qrc:/AX/ToolbarImportButton"
                        showDropMenuButton: true
                        visible: Platform.isDesktop(ribbonLayoutItem.platformName_)
                        onClicked: ribbonLayoutItem.showImportPicker()
                    }

                    RibbonBarDivider {
                        visible: Platform.isDesktop(ribbonLayoutItem.platformName_)
                    }
                }
            }

            Item {
                id: ribbonPanelView

                objectName: "ribbonPanelView"
                anchors.fill: parent
                visible: ribbonButtonBar.selectedButton === 4

                RibbonBarPanelRow {
                    ribbon: ribbonLayoutItem

                    RibbonBarPanelButton {
                        label: qsTr("Helicopter Perspective")
                        iconBase: "qrc:/AX/ToolbarPerspectiveHelicopterButton"
                        onClicked: {
                            QtHandler.closeAllPickers()
                            QtHandler.qmlPerspectiveButtonPressed(0)
                        }
                    }

                    RibbonBarPanelButton {
                        label: qsTr("Task Perspective")
                        iconBase: "qrc:/AX/ToolbarPerspectiveFocusButton"
                        onClicked: {
                            QtHandler.closeAllPickers()
                            QtHandler.qmlPerspectiveButtonPressed(1)
                        }
                    }

                    RibbonBarDivider {}

                    RibbonBarPanelButton {
                        label: qsTr("Task List")
                        iconBase: "qrc:/AX/ToolbarListModeButton"
                        selected: ribbonLayoutItem.currentMapStyle === 2
                        onClicked: {
                            QtHandler.closeAllPickers()
                            QtHandler.viewAsList()
                        }
                    }

                    RibbonBarPanelButton {
                        label: qsTr("Mind Map")
                        iconBase: "qrc:/AX/ToolbarMapModeButton"
                        selected: ribbonLayoutItem.currentMapStyle === 0
                        onClicked: {
                            QtHandler.closeAllPickers()
                            QtHandler.viewAsMindMap()
                        }
                    }

                    RibbonBarPanelButton {
                        label: qsTr("Work Breakdown Structure")
                        iconBase: "qrc:/AX/ToolbarWBSModeButton"
                        selected: ribbonLayoutItem.currentMapStyle === 1
                        onClicked: {
                            QtHandler.closeAllPickers()
                            QtHandler.viewAsWBS()
                        }
                    }

                    RibbonBarDivider {}

                    RibbonBarPanelButton {
                        label: qsTr("Compact Style")
                        iconBase: "qrc:/AX/ToolbarListModeButton"
                        selected: ribbonButtonTaskStyle.currentSelectionIconId === 0
                        onClicked: {
                            QtHandler.closeAllPickers()
                            QtHandler.taskStylePickerSelectionChanged(0)
                        }
                    }

                    RibbonBarPanelButton {
                        label: qsTr("Expanded Style")
                        iconBase: "qrc:/AX/ToolbarPreviewModeButton"
                        selected: ribbonButtonTaskStyle.currentSelectionIconId === 1
                        onClicked: {
                            QtHandler.closeAllPickers()
                            QtHandler.taskStylePickerSelectionChanged(1)
                        }
                    }

                    RibbonBarDivider {}

                    RibbonBarPanelButton {
                        id: ribbonButtonAuthorize

                        label: qsTr("Authorize")
                        iconBase: "qrc:/AX/ToolbarAuthorizeButton"
                        onClicked: {
                            QtHandler.closeAllPickers()
                            ribbonLayoutItem.showAuthorizePicker()
                        }
                    }

                    RibbonBarDivider {}

                    RibbonBarPanelButton {
                        label: qsTr("Calendar Sidebar")
                        iconBase: "qrc:/AX/ToolbarCalendarPreviewButton"
                        selected: ribbonLayoutItem.calendarSidebarVisible
                        onClicked: {
                            QtHandler.closeAllPickers()
                            QtHandler.toggleSideBarRightTriggered()
                        }
                    }

                    RibbonBarDivider {}
                }
            }

            Item {
                id: ribbonPanelHelp

                objectName: "ribbonPanelHelp"
                anchors.fill: parent
                visible: ribbonButtonBar.selectedButton === 5

                RibbonBarPanelRow {
                    ribbon: ribbonLayoutItem

                    RibbonBarPanelButton {
                        label: qsTr("Assistant")
                        iconBase: "qrc:/AXHelp/ToolbarHelpWelcomeButton"
                        iconSizeText: "24px"
                        onClicked: {
                            QtHandler.closeAllPickers()
                            QtHandler.qmlShowWelcomeAssistantButtonPressed()
                        }
                    }

                    RibbonBarPanelButton {
                        label: qsTr("Shortcuts")
                        iconBase: "qrc:/AXHelp/ToolbarHelpKeyboardButton"
                        iconSizeText: "24px"
                        visible: Platform.isDesktop(ribbonLayoutItem.platformName_)
                        onClicked: {
                            QtHandler.closeAllPickers()
                            ribbonLayoutItem.showHelp()
                        }
                    }

                    RibbonBarDivider {}

                    RibbonBarPanelButton {
                        label: qsTr("Online Manual")
                        iconBase: "qrc:/AXHelp/ToolbarHelpButton"
                        iconSizeText: "24px"
                        onClicked: {
                            QtHandler.closeAllPickers()
                            QtHandler.qmlShowOnlineManualButtonPressed()
                        }
                    }

                    RibbonBarPanelButton {
                        label: qsTr("Online Support")
                        iconBase: "qrc:/AXHelp/ToolbarHelpHeartbeat"
                        iconSizeText: "24px"
                        onClicked: {
                            QtHandler.closeAllPickers()
                            QtHandler.qmlShowOnlineSupportButtonPressed()
                        }
                    }

                    RibbonBarPanelButton {
                        label: qsTr("Rate")
                        iconBase: "qrc:/AXHelp/ToolbarHelpRate"
                        iconSizeText: "24px"
                        onClicked: {
                            QtHandler.closeAllPickers()
                            QtHandler.rateCurrentVersion(0)
                        }
                    }

                    RibbonBarDivider {
                        visible: ribbonBarButtonCheckForUpdates_.visible
                    }

                    RibbonBarPanelButton {
                        id: ribbonBarButtonCheckForUpdates_

                        label: qsTr("Check for Updates")
                        iconBase: "qrc:/AXHelp/ToolbarHelpUpdate"
                        iconSizeText: "24px"
                        visible: ribbonLayoutItem.debugMode || Platform.isDesktop(ribbonLayoutItem.platformName_)
                        onClicked: {
                            QtHandler.closeAllPickers()
                            QtHandler.qmlCheckForUpdatesButtonPressed()
                        }
                    }

                    RibbonBarDivider {}
                }
            }

            Item {
                id: ribbonPanelDebug

                objectName: "ribbonPanelDebug"
                anchors.fill: parent
                visible: ribbonButtonBar.selectedButton === 6

                RibbonBarPanelRow {
                    ribbon: ribbonLayoutItem

                    RibbonBarPanelButton {
                        label: qsTr("Clear Rating")
                        iconBase: "qrc:/AX/ToolbarListModeButton"
                        onClicked: QtHandler.clearRatingData()
                    }

                    RibbonBarDivider {}

                    RibbonBarPanelButton {
                        label: qsTr("Clear Sorting (Project)")
                        iconBase: "qrc:/AX/ToolbarListModeButton"
                        onClicked: QtHandler.clearSortingForCurrentProject()
                    }

                    RibbonBarPanelButton {
                        label: qsTr("Clear Sorting (All)")
                        iconBase: "qrc:/AX/ToolbarListModeButton"
                        onClicked: QtHandler.clearSortingForAll()
                    }

                    RibbonBarDivider {}
                }
            }
        }
        // ---- End of action bar ----
    }

    Rectangle {
        id: barBottomBorder

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: ribbonLayoutItem.outerDivisionLineColor
        visible: ribbonLayoutItem.showRibbonExpanded
    }

    MapExtContainerLog {
        id: log_
    }
}
