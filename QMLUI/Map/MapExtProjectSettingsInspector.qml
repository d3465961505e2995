import QtQml 2.12
import QtQuick 2.7
import QtQuick.Controls 1.4
import "../Inspector"
import "Platform.js" as Platform

// The project settings inspector: the current project's title and flag,
// activity status, kind, dashboard membership, colour marker and traffic
// light, and the pill rows of its participants and defaults. The controller
// writes the values and calls initUIFromValues(); every change the user
// makes goes to the controller at once, and its value is kept here too, so
// that a later partial reload shows it.
InspectorSettingsPanel {
    id: mapExtProjectSettingsInspector

    // Values written by the controller before each initUIFromValues().
    property string projectUID: ""
    property string projectTitle: ""
    property int projectIsFlagged: 0
    property int projectRunStatus: 0
    property int projectStatus: 0
    property int projectBackgroundColor: 0
    property int projectCategory: 0
    property bool projectHasNote: false
    property string projectNote: ""
    property string projectReviewDTS: ""
    property string projectStartDTS: ""
    property int projectStartYear: 0
    property int projectStartMonth: 0
    property int projectStartDay: 0
    property string projectEndDTS: ""
    property int projectEndYear: 0
    property int projectEndMonth: 0
    property int projectEndDay: 0
    property int projectDefaultsBehaviour: 0
    property int defaults_taskPriority: 0
    property int defaults_taskAIDType: 0
    property string projectCreatedDTS: ""
    property string projectModifiedDTS: ""
    property bool displayProjectOnDashboard: false
    // Participants by role, and the defaults new tasks get: how many pills
    // the controller put into each row below.
    property int raci_O_PillCount: 0
    property int raci_B_PillCount: 0
    property int raci_P_PillCount: 0
    property int raci_T_PillCount: 0
    property int defaultsContextPillCount: 0
    property int defaults_raci_R_PillCount: 0
    property int defaults_raci_A_PillCount: 0
    property int defaults_raci_C_PillCount: 0
    property int defaults_raci_I_PillCount: 0

    // State.
    property string itemTitle: ""
    readonly property Item toolTipHolder: toolTip

    // Look.
    property color markerActiveColor: "#4d9ade"
    // The blue of its calendar's Today and Set, dark enough to read on the
    // light panel.
    property color markerTextColor: "#2b6cb0"
    property font titleFont: lightFont_(titleFontSize)

    function initUIFromValues() {
        console.debug(log_, "mapExtProjectSettingsInspector initUIFromValues: " + itemTitle + " " + projectRunStatus)
        extInspectorTitleInput.itemTitle = projectTitle
        extInspectorTitleInput.defaultText = projectTitle
        extInspectorTitleInput.itemIsFlagged = (projectIsFlagged & 1) === 1
        extInspectorProjectStatusPicker.segmentSelected = projectRunStatus
        extInspectorTypePicker.segmentSelected = projectCategory
        extInspectorNote.load()
        extInspectorTimeline.load()
        extInspectorRACI.load()
        var presets = projectDefaultsBehaviour === 2
        extInspectorDefaultsPicker.segmentSelected = projectDefaultsBehaviour
        extInspectorDefaultsPriority.visible = presets
        extInspectorDefaultsPriorityPicker.segmentSelected = defaults_taskPriority
        extInspectorDefaultsPriorityPicker.layoutFontBaseSize = 9
        extInspectorDefaultsAID.visible = presets
        extInspectorDefaultsAIDPicker.segmentSelected = defaults_taskAIDType
        extInspectorDefaultsAIDPicker.layoutFontBaseSize = 9
        extInspectorDefaultsContext.visible = presets
        extInspectorDefaultsContext.load()
        extInspectorDefaultsRACI.visible = presets
        extInspectorDefaultsRACI.load()
        extInspectorDashboardPicker.segmentSelected = displayProjectOnDashboard ? 1 : 0
        extInspectorFooter.colorPicker.itemColor = projectBackgroundColor
        extInspectorFooter.trafficLightPicker.itemTrafficLight = projectStatus
    }

    // Relays a selector's or row's pointer position, given in the section
    // column, to the tool tip.
    function toolTipMovedInColumn_(x, y) {
        toolTip.mouseMovedXY(x, extInspectorScrollView.mapY2Scroll(y))
    }

    objectName: "mapExtProjectSettingsInspector"
    titleInput: extInspectorTitleInput
    scrollView: extInspectorScrollView
    focus: true

    Item {
        id: extInspectorHeader

        objectName: "extInspectorHeader"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: extInspectorTitleInput.height + 1 * mapExtProjectSettingsInspector.pixelScaleFactor

        MapExtInspectorProjectTitleInput {
            id: extInspectorTitleInput

            objectName: "extInspectorTitleInput"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            focus: true
            isEditable: true
            font: mapExtProjectSettingsInspector.titleFont
            pixelScaleFactor: mapExtProjectSettingsInspector.pixelScaleFactor
            _globalFontRenderType: mapExtProjectSettingsInspector._globalFontRenderType
            toolTip: toolTip

            onIsEditingChanged: {
                QtHandler.closeAllPickers()
                mapExtProjectSettingsInspector.isEditing = isEditing
            }
            onTitleUpdated: {
                if (mapExtProjectSettingsInspector.itemIsLoading || title === mapExtProjectSettingsInspector.projectTitle)
                    return
                QtHandler.setNameForProject(mapExtProjectSettingsInspector.projectUID, title)
                mapExtProjectSettingsInspector.projectTitle = title
            }
            onSetFlagged: {
                if (!mapExtProjectSettingsInspector.choiceMade_())
                    return
                QtHandler.setFlaggedForProject(mapExtProjectSettingsInspector.projectUID, isFlagged)
                mapExtProjectSettingsInspector.projectIsFlagged = isFlagged ? 1 : 0
            }
        }

        Rectangle {
            anchors.top: extInspectorTitleInput.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            height: 1 * mapExtProjectSettingsInspector.pixelScaleFactor
            color: mapExtProjectSettingsInspector.divisionLineColor
        }
    }

    ScrollView {
        id: extInspectorScrollView

        // A y in the scrolled column as a y in the inspector.
        function mapY2Scroll(realY) {
            return realY + extInspectorHeader.height - flickableItem.contentY
        }

        function autoScrollToTop(item) {
            if (Platform.isTouch(mapExtProjectSettingsInspector.platformName_))
                flickableItem.contentY = item.y
        }

        objectName: "extInspectorScrollView"
        anchors.top: extInspectorHeader.bottom
        anchors.bottom: extInspectorFooter.top
        anchors.left: parent.left
        anchors.right: parent.right
        focus: true
        Component.onCompleted: flickableItem.pixelAligned = true

        Item {
            id: extInspectorTaskDetailsScrollArea

            width: extInspectorScrollView.viewport.width
            height: extInspectorTaskDetailsColumn.height

            Column {
                id: extInspectorTaskDetailsColumn

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top

                InspectorSelectorRow {
                    id: extInspectorProjectRunStatus

                    objectName: "extInspectorProjectRunStatus"
                    inspector: mapExtProjectSettingsInspector
                    selector: extInspectorProjectStatusPicker
                    toolTipText: qsTr("<b>Activity</b><br/>Set the current activity status for this project.")

                    onChosen: {
                        QtHandler.setRunStatusForProject(mapExtProjectSettingsInspector.projectUID, value)
                        mapExtProjectSettingsInspector.projectRunStatus = value
                    }

                    MapExtInspectorStatusPicker {
                        id: extInspectorProjectStatusPicker

                        objectName: "extInspectorProjectStatusPicker"
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.top: parent.top
                        height: mapExtProjectSettingsInspector.labelLineHeight
                        pixelScaleFactor: mapExtProjectSettingsInspector.pixelScaleFactor
                        segment0Title: qsTr("Active")
                        segment1Title: qsTr("On Hold")
                        segment2Title: qsTr("Cancelled")
                        segment3Title: qsTr("Completed")
                        segment0ToolTip: qsTr("<b>Active</b><br/>Select for active projects.")
                        segment1ToolTip: qsTr("<b>On Hold</b><br/>Select if you put your project on temporary hold, but expect to continue soon.")
                        segment2ToolTip: qsTr("<b>Cancelled</b><br/>Select for projects you will not continue.")
                        segment3ToolTip: qsTr("<b>Completed</b><br/>Select for completed projects.")
                    }
                }

                InspectorSelectorRow {
                    id: extInspectorType

                    objectName: "extInspectorType"
                    inspector: mapExtProjectSettingsInspector
                    selector: extInspectorTypePicker
                    toolTipText: qsTr("<b>Type</b><br/>Choose Folder, Project or Meeting to enable/disable specific features for these types.")
                    label: qsTr("Type")
                    labelObjectName: "extInspectorTypeLabel"
                    dividerInset: 38 * mapExtProjectSettingsInspector.pixelScaleFactor

                    onChosen: {
                        QtHandler.setCategoryForProject(mapExtProjectSettingsInspector.projectUID, value)
                        mapExtProjectSettingsInspector.projectCategory = value
                    }

                    MapExtInspectorInlinePicker3Elements {
                        id: extInspectorTypePicker

                        objectName: "extInspectorTypePicker"
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.bottom: parent.bottom
                        width: 200 * mapExtProjectSettingsInspector.pixelScaleFactor
                        pixelScaleFactor: mapExtProjectSettingsInspector.pixelScaleFactor
                        segment0Title: qsTr("Project")
                        segment1Title: qsTr("Folder")
                        segment2Title: qsTr("Meeting")
                        segment0ToolTip: qsTr("<b>Project</b><br/>Select for planning projects with start/end time.")
                        segment1ToolTip: qsTr("<b>Folder</b><br/>Select for collecting information and tasks without defined start/end time.")
                        segment2ToolTip: qsTr("<b>Meeting</b><br/>Select for meeting preparations, meeting minutes and follow-ups.")
                    }
                }

                SettingsNoteSection {
                    id: extInspectorNote

                    inspector: mapExtProjectSettingsInspector
                    ownerUID: mapExtProjectSettingsInspector.projectUID
                    hasNote: mapExtProjectSettingsInspector.projectHasNote
                    note: mapExtProjectSettingsInspector.projectNote
                    openToolTip: qsTr("<b>Note</b><br/>Click to open the Note Editor for this project.")
                    clearToolTip: qsTr("<b>Clear Comment</b><br/>Clears the comment field for this project.")
                }

                ProjectSettingsTimeline {
                    id: extInspectorTimeline

                    inspector: mapExtProjectSettingsInspector
                }

                ProjectSettingsPeople {
                    id: extInspectorRACI

                    objectName: "extInspectorRACI"
                    inspector: mapExtProjectSettingsInspector
                    letters: ["O", "B", "P", "T"]
                    captions: [qsTr("Owner:"), qsTr("Board:"), qsTr("Manager:"), qsTr("Team:")]
                    pillCounts: [mapExtProjectSettingsInspector.raci_O_PillCount, mapExtProjectSettingsInspector.raci_B_PillCount,
                                 mapExtProjectSettingsInspector.raci_P_PillCount, mapExtProjectSettingsInspector.raci_T_PillCount]
                    title: qsTr("Participants")
                    iconName: "raci"
                    toolTipText: qsTr("<b>Participants - Owner, Board, Project Manager and Team Members: Owner</b><br/>Set the owner for this project.")
                    partPrefix: "extInspectorRACI"
                    pillRowPrefix: "extProjectInspectorRACI_"
                    selectorName: "extProjectInspectorRACIInPlacePickerSelector"
                    firstRoleClosesQuietly: true
                }

                InspectorSelectorRow {
                    id: extInspectorDashboard

                    objectName: "extInspectorDashboard"
                    inspector: mapExtProjectSettingsInspector
                    selector: extInspectorDashboardPicker
                    toolTipText: qsTr("<b>Dashboard</b><br/>Choose to show or hide this project on the Project Dashboard.")
                    label: qsTr("Dashboard")
                    labelObjectName: "extInspectorDashboardLabel"

                    onChosen: {
                        QtHandler.setProjectDashboard(mapExtProjectSettingsInspector.projectUID, value === 1)
                        mapExtProjectSettingsInspector.displayProjectOnDashboard = value === 1
                    }

                    MapExtInspectorInlinePicker2Elements {
                        id: extInspectorDashboardPicker

                        objectName: "extInspectorDashboardPicker"
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.bottom: parent.bottom
                        width: 200 * mapExtProjectSettingsInspector.pixelScaleFactor
                        pixelScaleFactor: mapExtProjectSettingsInspector.pixelScaleFactor
                        segment0Title: qsTr("Hide")
                        segment1Title: qsTr("Show")
                        segment0ToolTip: qsTr("<b>Hide</b><br/>Hide this project from the Project Dashboard.")
                        segment1ToolTip: qsTr("<b>Show</b><br/>Show this project on the Project Dashboard.")
                    }
                }

                InspectorSelectorRow {
                    id: extInspectorDefaults

                    objectName: "extInspectorDefaults"
                    inspector: mapExtProjectSettingsInspector
                    selector: extInspectorDefaultsPicker
                    toolTipText: qsTr("<b>Defaults</b><br/>Choose which default values are assigned to new tasks.")
                    label: qsTr("Defaults")
                    labelObjectName: "extInspectorDefaultsLabel"
                    dividerInset: mapExtProjectSettingsInspector.projectDefaultsBehaviour === 2
                                  ? 38 * mapExtProjectSettingsInspector.pixelScaleFactor : 0

                    onChosen: QtHandler.setDefaultsBehaviourForProject(mapExtProjectSettingsInspector.projectUID, value)

                    MapExtInspectorInlinePicker3Elements {
                        id: extInspectorDefaultsPicker

                        objectName: "extInspectorDefaultsPicker"
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.bottom: parent.bottom
                        width: 200 * mapExtProjectSettingsInspector.pixelScaleFactor
                        pixelScaleFactor: mapExtProjectSettingsInspector.pixelScaleFactor
                        focus: true
                        segment0Title: qsTr("None")
                        segment1Title: qsTr("Inherit")
                        segment2Title: qsTr("Values")
                        segment0ToolTip: qsTr("<b>None</b><br/>New tasks are created without any pre-defined values.")
                        segment1ToolTip: qsTr("<b>Inherit</b><br/>New tasks inherit priority, people-assignment (RACI), AID-type from the currently selected task.")
                        segment2ToolTip: qsTr("<b>Values</b><br/>Manually define presets for priority, people-assignment (RACI), AID-type for new tasks.")
                    }
                }

                InspectorSelectorRow {
                    id: extInspectorDefaultsPriority

                    objectName: "extInspectorDefaultsPriority"
                    inspector: mapExtProjectSettingsInspector
                    selector: extInspectorDefaultsPriorityPicker
                    toolTipText: qsTr("<b>Default Value - Priority</b><br/>Choose the default priority that is assigned to new tasks.")
                    label: qsTr("Priority")
                    labelObjectName: "extInspectorDefaultsPriorityLabel"
                    iconShown: false
                    dividerInset: 38 * mapExtProjectSettingsInspector.pixelScaleFactor
                    visible: false

                    onChosen: QtHandler.setDefaultsTaskPriorityForProject(mapExtProjectSettingsInspector.projectUID, value)

                    MapExtInspectorInlinePicker4Elements {
                        id: extInspectorDefaultsPriorityPicker

                        objectName: "extInspectorDefaultsPriorityPicker"
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.bottom: parent.bottom
                        width: 200 * mapExtProjectSettingsInspector.pixelScaleFactor
                        pixelScaleFactor: mapExtProjectSettingsInspector.pixelScaleFactor
                        focus: true
                        segment0Title: qsTr("Low")
                        segment1Title: qsTr("Normal")
                        segment2Title: qsTr("Medium")
                        segment3Title: qsTr("High")
                    }
                }

                InspectorSelectorRow {
                    id: extInspectorDefaultsAID

                    objectName: "extInspectorDefaultsAID"
                    inspector: mapExtProjectSettingsInspector
                    selector: extInspectorDefaultsAIDPicker
                    toolTipText: qsTr("<b>Default Value - AID</b><br/>Choose the default AID that is assigned to new tasks.")
                    label: qsTr("AID")
                    labelObjectName: "extInspectorDefaultsAIDLabel"
                    iconShown: false
                    dividerInset: 38 * mapExtProjectSettingsInspector.pixelScaleFactor
                    visible: false

                    onChosen: QtHandler.setDefaultsTaskAIDTypeForProject(mapExtProjectSettingsInspector.projectUID, value)

                    MapExtInspectorInlinePicker3Elements {
                        id: extInspectorDefaultsAIDPicker

                        objectName: "extInspectorDefaultsAIDPicker"
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.bottom: parent.bottom
                        width: 200 * mapExtProjectSettingsInspector.pixelScaleFactor
                        pixelScaleFactor: mapExtProjectSettingsInspector.pixelScaleFactor
                        focus: true
                        segment0Title: qsTr("Action")
                        segment1Title: qsTr("Information")
                        segment2Title: qsTr("Decision")
                    }
                }

                ProjectSettingsDefaultsContext {
                    id: extInspectorDefaultsContext

                    inspector: mapExtProjectSettingsInspector
                    visible: false
                }

                ProjectSettingsPeople {
                    id: extInspectorDefaultsRACI

                    objectName: "extInspectorDefaultsRACI"
                    inspector: mapExtProjectSettingsInspector
                    visible: false
                    letters: ["R", "A", "C", "I"]
                    captions: [qsTr("Responsible:"), qsTr("Accountable:"), qsTr("Consulted:"), qsTr("Informed:")]
                    pillCounts: [mapExtProjectSettingsInspector.defaults_raci_R_PillCount,
                                 mapExtProjectSettingsInspector.defaults_raci_A_PillCount,
                                 mapExtProjectSettingsInspector.defaults_raci_C_PillCount,
                                 mapExtProjectSettingsInspector.defaults_raci_I_PillCount]
                    title: qsTr("People")
                    toolTipText: qsTr("<b>Default Values - People - RACI: Responsible</b><br/>Set the responsible for this project.")
                    partPrefix: "extInspectorDefaultsRACI"
                    pillRowPrefix: "extProjectInspectorDefaultsRACI_"
                    selectorName: "extProjectInspectorDefaultsRACIInPlacePickerSelector"
                }

                InspectorCreatedLine {
                    id: extInspectorCreated

                    inspector: mapExtProjectSettingsInspector
                    caption: qsTr("Created: ")
                    createdDTS: mapExtProjectSettingsInspector.projectCreatedDTS
                }
            }
        }
    }

    InspectorSettingsFooter {
        id: extInspectorFooter

        inspector: mapExtProjectSettingsInspector
        colorToolTip: qsTr("<b>Color Marker</b><br/>Set a color marker for this project.")
        trafficLightToolTip: qsTr("<b>Traffic Lights</b><br/>Set the traffic light for your project based on your assumption if the project is in time/budget (green), will run into trouble without countermeasures (yellow) or is already in trouble (red).")

        onColorChosen: {
            if (!mapExtProjectSettingsInspector.choiceMade_())
                return
            QtHandler.setViewSettingsForProject(mapExtProjectSettingsInspector.projectUID, newColor)
            mapExtProjectSettingsInspector.projectBackgroundColor = newColor
            colorPicker.itemColor = newColor
        }
        onTrafficLightChosen: {
            if (!mapExtProjectSettingsInspector.choiceMade_())
                return
            QtHandler.setStatusForProject(mapExtProjectSettingsInspector.projectUID, newStatus)
            mapExtProjectSettingsInspector.projectStatus = newStatus
            trafficLightPicker.itemTrafficLight = newStatus
        }
    }

    InspectorToolTip {
        id: toolTip

        platformName: mapExtProjectSettingsInspector.platformName_
    }

    LoggingCategory {
        id: log_

        name: "quorvane.scenes"
        defaultLogLevel: LoggingCategory.Warning
    }
}
