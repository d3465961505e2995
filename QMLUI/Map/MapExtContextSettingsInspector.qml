import QtQml 2.12
import QtQuick 2.7
import QtQuick.Controls 1.4

// The context settings inspector: the current context's name and flag, its
// kind, the contact, address and map fields its kind calls for, its note,
// colour marker and traffic light. The controller writes the values and
// calls initUIFromValues(); every change the user makes goes to the
// controller at once, and what is stored is what the panel shows.
InspectorSettingsPanel {
    id: mapExtContextSettingsInspector

    // Values written by the controller before each initUIFromValues().
    property string contextUID: ""
    property string contextTitle: ""
    property int contextIsFlagged: 0
    property int contextType: 0
    property int contextBackgroundColor: 0
    property int contextStatus: 0
    property string context_adr_email: ""
    property string context_adr_acronym: ""
    property string context_adr_name: ""
    property string context_adr_lastname: ""
    property string context_adr_phone: ""
    property string context_adr_company: ""
    property string context_adr_division: ""
    property string context_adr_team: ""
    property string context_adr_street: ""
    property string context_adr_zip: ""
    property string context_adr_city: ""
    property string context_adr_country: ""
    property string context_location_name: ""
    property string context_latitude: ""
    property string context_longitude: ""
    property bool contextHasNote: false
    property string contextNote: ""
    property string contextCreatedDTS: ""
    property string contextModifiedDTS: ""

    // State.
    readonly property Item toolTipHolder: toolTip

    // Look.
    property font titleFont: QtHandler ? QtHandler.regularFont(titleFontSize) : Qt.font({"pixelSize": titleFontSize})

    function trace_(line) {
        console.debug(log_, line)
    }

    function initUIFromValues() {
        trace_("mapExtContextSettingsInspector initUIFromValues")
        extInspectorTitleInput.itemTitle = contextTitle
        extInspectorTitleInput.defaultText = contextTitle
        extInspectorTitleInput.itemIsFlagged = (contextIsFlagged & 1) === 1
        extInspectorContextTypeSelector.segmentSelected = contextType
        extInspectorContextTypeSelector.segment0Title = qsTr("Generic")
        extInspectorContextTypeSelector.segment1Title = qsTr("People")
        extInspectorContextTypeSelector.segment2Title = qsTr("Location")
        extInspectorContextTypeSelector.segment3Title = qsTr("Event")
        extInspectorContextTypeSelector.segment0ToolTip = qsTr("<b>Generic</b><br/>Use for context that are not people, locations or events.")
        extInspectorContextTypeSelector.segment1ToolTip = qsTr("<b>People</b><br/>Use for individuals, teams, organisations.")
        extInspectorContextTypeSelector.segment2ToolTip = qsTr("<b>Location</b><br/>Use for specific locations (at home, at work) and unspecific locations (on the road).")
        extInspectorContextTypeSelector.segment3ToolTip = qsTr("<b>Event</b><br/>Use for events (annual meeting, board meeting).")
        extInspectorEmail.label.text = qsTr("Email")
        extInspectorAddressTitle.label.text = qsTr("Alias")
        extInspectorAddressFirstName.label.text = qsTr("Name")
        extInspectorAddressLastName.label.text = qsTr("Last Name")
        extInspectorAddressPhone.label.text = qsTr("Phone")
        extInspectorAddressCompany.label.text = qsTr("Company")
        extInspectorAddressDivision.label.text = qsTr("Division")
        extInspectorAddressTeam.label.text = qsTr("Team")
        extInspectorAddressStreet.label.text = qsTr("Street")
        extInspectorAddressZIP.label.text = qsTr("ZIP")
        extInspectorAddressCity.label.text = qsTr("City")
        extInspectorAddressCountry.label.text = qsTr("Country")
        extInspectorMapTitle.label.text = qsTr("Map")
        extInspectorMapLatitude.label.text = qsTr("Latitude")
        extInspectorMapLongitude.label.text = qsTr("Longitude")
        extInspectorNote.load()
        showChoice_(extInspectorFooter.colorPicker, "itemColor", contextBackgroundColor)
        extInspectorFooter.trafficLightPicker.itemTrafficLight = contextStatus
        extInspectorHeader.forceActiveFocus()
    }

    // Relays a pointer position, given in the scrolled column, to the tool tip.
    function toolTipMovedInColumn_(x, y) {
        toolTip.mouseMovedXY(x, y + extInspectorHeader.height - extInspectorScrollView.flickableItem.contentY)
    }

    objectName: "mapExtContextSettingsInspector"
    titleInput: extInspectorTitleInput
    scrollView: extInspectorScrollView
    focus: true

    FocusScope {
        anchors.fill: parent

        Item {
            id: extInspectorHeader

            objectName: "extInspectorHeader"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: extInspectorTitleInput.height + extInspectorContextType.height
                    + 2 * mapExtContextSettingsInspector.pixelScaleFactor

            MapExtInspectorProjectTitleInput {
                id: extInspectorTitleInput

                objectName: "extInspectorTitleInput"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                focus: true
                isEditable: true
                font: mapExtContextSettingsInspector.titleFont
                pixelScaleFactor: mapExtContextSettingsInspector.pixelScaleFactor
                _globalFontRenderType: mapExtContextSettingsInspector._globalFontRenderType
                toolTip: toolTip

                onIsEditingChanged: {
                    QtHandler.closeAllPickers()
                    mapExtContextSettingsInspector.isEditing = isEditing
                }
                onTitleUpdated: {
                    var inspector = mapExtContextSettingsInspector
                    inspector.trace_("+ QML extInspectorHeader onTitleUpdated: " + title)
                    if (inspector.itemIsLoading || title === inspector.contextTitle)
                        return
                    if (QtHandler.setNameForContext(inspector.contextUID, title)) {
                        inspector.contextTitle = title
                    } else {
                        itemTitle = inspector.contextTitle
                        defaultText = inspector.contextTitle
                    }
                }
                onSetFlagged: {
                    var inspector = mapExtContextSettingsInspector
                    if (!inspector.choiceMade_())
                        return
                    if (QtHandler.setFlaggedForContext(inspector.contextUID, isFlagged))
                        inspector.contextIsFlagged = isFlagged ? 1 : 0
                    else
                        itemIsFlagged = (inspector.contextIsFlagged & 1) === 1
                }
            }

            Rectangle {
                anchors.top: extInspectorTitleInput.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                height: 1 * mapExtContextSettingsInspector.pixelScaleFactor
                color: mapExtContextSettingsInspector.divisionLineColor
            }

            Rectangle {
                id: extInspectorContextType

                objectName: "extInspectorContextType"
                anchors.top: parent.top
                anchors.topMargin: extInspectorTitleInput.height + 1 * mapExtContextSettingsInspector.pixelScaleFactor
                anchors.left: parent.left
                anchors.right: parent.right
                height: mapExtContextSettingsInspector.labelLineHeight
                color: "#ebebeb"

                InspectorToolTipArea {
                    inspector: mapExtContextSettingsInspector
                    text: qsTr("<b>Context Type</b><br/>Choose the appropriate type for this context.")
                }

                MapExtInspector4TabSelector {
                    id: extInspectorContextTypeSelector

                    objectName: "extInspectorContextTypeSelector"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    height: mapExtContextSettingsInspector.labelLineHeight
                    pixelScaleFactor: mapExtContextSettingsInspector.pixelScaleFactor
                    focus: true

                    onTriggered: {
                        var inspector = mapExtContextSettingsInspector
                        if (!inspector.choiceMade_())
                            return
                        if (!QtHandler.setTypeForContext(inspector.contextUID, newStatus))
                            return
                        segmentSelected = newStatus
                        inspector.contextType = newStatus
                    }
                    onTooltipTextChanged: toolTip.text = tooltip
                    onTooltipMousePositionChanged: toolTip.mouseMovedXY(x + parent.x, y + parent.y)
                    onTooltipMouseExited: toolTip.mouseExited()
                }

                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: 1 * mapExtContextSettingsInspector.pixelScaleFactor
                    color: mapExtContextSettingsInspector.divisionLineColor
                }
            }
        }

        ScrollView {
            id: extInspectorScrollView

            objectName: "extInspectorScrollView"
            anchors.top: extInspectorHeader.bottom
            anchors.bottom: extInspectorFooter.top
            anchors.left: parent.left
            anchors.right: parent.right
            Component.onCompleted: flickableItem.pixelAligned = true

            Item {
                id: extInspectorTaskDetailsScrollArea

                readonly property Item inspector: mapExtContextSettingsInspector
                readonly property bool isPeople: inspector.contextType === 1
                readonly property bool isLocation: inspector.contextType === 2

                objectName: "extInspectorTaskDetailsScrollArea"
                x: 0
                y: 0
                width: extInspectorScrollView.viewport.width
                height: 760 * inspector.pixelScaleFactor

                ContextFieldRow {
                    id: extInspectorEmail

                    objectName: "extInspectorEmail"
                    inspector: mapExtContextSettingsInspector
                    anchors.top: parent.top
                    key: "adr_email"
                    value: mapExtContextSettingsInspector.context_adr_email
                    iconName: "email"
                    inputMargin: 1 * mapExtContextSettingsInspector.pixelScaleFactor
                    tracesCommit: true
                    input.pixelScaleFactor: mapExtContextSettingsInspector.pixelScaleFactor
                }

                ContextFieldRow {
                    id: extInspectorAddressTitle

                    objectName: "extInspectorAddressTitle"
                    inspector: mapExtContextSettingsInspector
                    anchors.top: extInspectorEmail.bottom
                    key: "adr_acronym"
                    value: mapExtContextSettingsInspector.context_adr_acronym
                    fullWidthLine: true
                }

                ContextFieldRow {
                    id: extInspectorAddressFirstName

                    objectName: "extInspectorAddressFirstName"
                    inspector: mapExtContextSettingsInspector
                    anchors.top: extInspectorAddressTitle.bottom
                    visible: extInspectorTaskDetailsScrollArea.isPeople
                    key: "adr_name"
                    value: mapExtContextSettingsInspector.context_adr_name
                    iconName: "raci"
                }

                ContextFieldRow {
                    id: extInspectorAddressLastName

                    objectName: "extInspectorAddressLastName"
                    inspector: mapExtContextSettingsInspector
                    anchors.top: extInspectorAddressFirstName.bottom
                    visible: extInspectorTaskDetailsScrollArea.isPeople
                    key: "adr_lastname"
                    value: mapExtContextSettingsInspector.context_adr_lastname
                }

                ContextFieldRow {
                    id: extInspectorAddressPhone

                    objectName: "extInspectorAddressPhone"
                    inspector: mapExtContextSettingsInspector
                    anchors.top: extInspectorAddressLastName.bottom
                    visible: extInspectorTaskDetailsScrollArea.isPeople
                    key: "adr_phone"
                    value: mapExtContextSettingsInspector.context_adr_phone
                    fullWidthLine: true
                    hairline: true
                }

                ContextFieldRow {
                    id: extInspectorAddressCompany

                    objectName: "extInspectorAddressCompany"
                    inspector: mapExtContextSettingsInspector
                    anchors.top: extInspectorAddressPhone.bottom
                    visible: extInspectorTaskDetailsScrollArea.isPeople
                    key: "adr_company"
                    value: mapExtContextSettingsInspector.context_adr_company
                    iconName: "company"
                }

                ContextFieldRow {
                    id: extInspectorAddressDivision

                    objectName: "extInspectorAddressDivision"
                    inspector: mapExtContextSettingsInspector
                    anchors.top: extInspectorAddressCompany.bottom
                    visible: extInspectorTaskDetailsScrollArea.isPeople
                    key: "adr_division"
                    value: mapExtContextSettingsInspector.context_adr_division
                    fullWidthLine: true
                }

                ContextFieldRow {
                    id: extInspectorAddressTeam

                    objectName: "extInspectorAddressTeam"
                    inspector: mapExtContextSettingsInspector
                    anchors.top: extInspectorAddressDivision.bottom
                    visible: extInspectorTaskDetailsScrollArea.isPeople
                    key: "adr_team"
                    value: mapExtContextSettingsInspector.context_adr_team
                    iconName: "team"
                    fullWidthLine: true
                }

                ContextFieldRow {
                    id: extInspectorAddressStreet

                    objectName: "extInspectorAddressStreet"
                    inspector: mapExtContextSettingsInspector
                    anchors.top: extInspectorTaskDetailsScrollArea.isLocation ? extInspectorAddressTitle.bottom
                                                                              : extInspectorAddressTeam.bottom
                    visible: extInspectorTaskDetailsScrollArea.isPeople || extInspectorTaskDetailsScrollArea.isLocation
                    key: "adr_street"
                    value: mapExtContextSettingsInspector.context_adr_street
                    iconName: "direction"
                }

                ContextFieldRow {
                    id: extInspectorAddressZIP

                    objectName: "extInspectorAddressZIP"
                    inspector: mapExtContextSettingsInspector
                    anchors.top: extInspectorAddressStreet.bottom
                    visible: extInspectorAddressStreet.visible
                    key: "adr_zip"
                    value: mapExtContextSettingsInspector.context_adr_zip
                }

                ContextFieldRow {
                    id: extInspectorAddressCity

                    objectName: "extInspectorAddressCity"
                    inspector: mapExtContextSettingsInspector
                    anchors.top: extInspectorAddressZIP.bottom
                    visible: extInspectorAddressStreet.visible
                    key: "adr_city"
                    value: mapExtContextSettingsInspector.context_adr_city
                }

                ContextFieldRow {
                    id: extInspectorAddressCountry

                    objectName: "extInspectorAddressCountry"
                    inspector: mapExtContextSettingsInspector
                    anchors.top: extInspectorAddressCity.bottom
                    visible: extInspectorAddressStreet.visible
                    key: "adr_country"
                    value: mapExtContextSettingsInspector.context_adr_country
                    fullWidthLine: true
                }

                ContextFieldRow {
                    id: extInspectorMapTitle

                    objectName: "extInspectorMapTitle"
                    inspector: mapExtContextSettingsInspector
                    anchors.top: extInspectorAddressCountry.bottom
                    visible: extInspectorTaskDetailsScrollArea.isLocation
                    key: "location_name"
                    value: mapExtContextSettingsInspector.context_location_name
                    iconName: "map"
                }

                ContextFieldRow {
                    id: extInspectorMapLatitude

                    objectName: "extInspectorMapLatitude"
                    inspector: mapExtContextSettingsInspector
                    anchors.top: extInspectorMapTitle.bottom
                    visible: extInspectorTaskDetailsScrollArea.isLocation
                    key: "location_latitude"
                    value: mapExtContextSettingsInspector.context_latitude
                }

                ContextFieldRow {
                    id: extInspectorMapLongitude

                    objectName: "extInspectorMapLongitude"
                    inspector: mapExtContextSettingsInspector
                    anchors.top: extInspectorMapLatitude.bottom
                    visible: extInspectorTaskDetailsScrollArea.isLocation
                    key: "location_longitude"
                    value: mapExtContextSettingsInspector.context_longitude
                    fullWidthLine: true
                    opensOnPress: true
                }

                SettingsNoteSection {
                    id: extInspectorNote

                    inspector: mapExtContextSettingsInspector
                    anchors.top: extInspectorTaskDetailsScrollArea.isPeople ? extInspectorAddressCountry.bottom
                                 : extInspectorTaskDetailsScrollArea.isLocation ? extInspectorMapLongitude.bottom
                                 : extInspectorAddressTitle.bottom
                    forContext: true
                    ownerUID: mapExtContextSettingsInspector.contextUID
                    hasNote: mapExtContextSettingsInspector.contextHasNote
                    note: mapExtContextSettingsInspector.contextNote
                }

                InspectorCreatedLine {
                    id: extInspectorCreated

                    objectName: "extInspectorCreated"
                    anchors.top: extInspectorNote.bottom
                    inspector: mapExtContextSettingsInspector
                    caption: qsTr("Created: ")
                    createdDTS: mapExtContextSettingsInspector.contextCreatedDTS
                }
            }
        }

        InspectorSettingsFooter {
            id: extInspectorFooter

            inspector: mapExtContextSettingsInspector
            colorToolTip: qsTr("<b>Color Marker</b><br/>Set a color marker for this task.")
            trafficLightToolTip: qsTr("<b>Traffic Lights</b><br/>Set the traffic light for your context based on your assumption if the context is in time/budget (green), will run into trouble without countermeasures (yellow) or is already in trouble (red).")

            onColorChosen: {
                var inspector = mapExtContextSettingsInspector
                if (!inspector.choiceMade_())
                    return
                if (QtHandler.setViewSettingsForContext(inspector.contextUID, newColor))
                    inspector.contextBackgroundColor = newColor
                else
                    inspector.showChoice_(colorPicker, "itemColor", inspector.contextBackgroundColor)
            }
            onTrafficLightChosen: {
                var inspector = mapExtContextSettingsInspector
                if (!inspector.choiceMade_())
                    return
                if (QtHandler.setStatusForContext(inspector.contextUID, newStatus)) {
                    inspector.contextStatus = newStatus
                    trafficLightPicker.itemTrafficLight = newStatus
                }
            }
        }

        InspectorToolTip {
            id: toolTip

            x: 60 * mapExtContextSettingsInspector.pixelScaleFactor
            width: 240 * mapExtContextSettingsInspector.pixelScaleFactor
            height: 60 * mapExtContextSettingsInspector.pixelScaleFactor
            platformName: mapExtContextSettingsInspector.platformName_
        }
    }

    LoggingCategory {
        id: log_

        name: "quorvane.scenes"
        defaultLogLevel: LoggingCategory.Warning
    }
}
