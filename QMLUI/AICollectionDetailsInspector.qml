import QtQuick 2.7
import "imports/XAComponents"
import "qrc:/riruzaz/QMLUI/imports/riruzaz/"
import "imports/XAComponents/DateCalendar.js" as DateCalendar

// The details of one library entry in a tool window: a project's type and
// status, dates, defaults and people, a context's contact and place, or the
// title of a shared project or an internal object. The window publishes the
// entry's values as the qt… context values and itself as QtHandler; every
// choice and every typed change goes back to it at once, and its reply comes
// back through the bindings. The document keeps no unsaved state.
Item {
    id: dtsEditor

    property string windowTitle: typeof qtInputTitle === "undefined" ? "" : qtInputTitle
    property string windowGotFocus: typeof qtWindowGotFocus === "undefined" ? "" : qtWindowGotFocus
    property string windowDisplaysItemOfType: typeof qtItemType === "undefined" ? "" : qtItemType
    property string windowDisplaysItemWithUID: typeof qtItemUID === "undefined" ? "" : qtItemUID
    property string platformID: typeof qtPlatformID === "undefined" ? "" : qtPlatformID
    property string collectionFolderType: typeof qtInputFolderType === "undefined" ? "" : qtInputFolderType
    property string collectionFolderFlagged: typeof qtInputFolderFlagged === "undefined" ? "" : qtInputFolderFlagged
    property string collectionStatusTrafficLight: typeof qtInputTrafficLight === "undefined" ? "" : qtInputTrafficLight
    property string collectionStatusActivity: typeof qtInputDTSActivity === "undefined" ? "" : qtInputDTSActivity
    property string collectionDTSStart: typeof qtInputDTSStart === "undefined" ? "" : qtInputDTSStart
    property string collectionDTSStartSQLDate: typeof qtInputDTSStartSQLDate === "undefined" ? "" : qtInputDTSStartSQLDate
    property string collectionDTSDue: typeof qtInputDTSDue === "undefined" ? "" : qtInputDTSDue
    property string collectionDTSDueSQLDate: typeof qtInputDTSDueSQLDate === "undefined" ? "" : qtInputDTSDueSQLDate
    property string collectionDefaultItemPriority: typeof qtInputDefaultItemPriority === "undefined"
                                                   ? "" : qtInputDefaultItemPriority
    property string collectionDefaultItemType: typeof qtInputDefaultItemType === "undefined" ? "" : qtInputDefaultItemType
    property string collectionDefaultItemSecurity: typeof qtInputDefaultItemSecurity === "undefined"
                                                   ? "" : qtInputDefaultItemSecurity
    property string collectionDefaultContext: typeof qtInputDefaultContext === "undefined" ? "" : qtInputDefaultContext
    property string raciResponsible: typeof qtInputRACIResponsible === "undefined" ? "" : qtInputRACIResponsible
    property string raciAccountible: typeof qtInputRACIAccountible === "undefined" ? "" : qtInputRACIAccountible
    property string raciConsulted: typeof qtInputRACIConsulted === "undefined" ? "" : qtInputRACIConsulted
    property string raciInformed: typeof qtInputRACIInformed === "undefined" ? "" : qtInputRACIInformed
    property string contextContactName: typeof qtInputContactName === "undefined" ? "" : qtInputContactName
    property string contextContactEmail: typeof qtInputContactEmail === "undefined" ? "" : qtInputContactEmail
    property string contextContactPhone: typeof qtInputContactPhone === "undefined" ? "" : qtInputContactPhone
    property string contextContactOrganization: typeof qtInputContactOrganization === "undefined"
                                                ? "" : qtInputContactOrganization
    property string contextContactDivision: typeof qtInputContactDivision === "undefined" ? "" : qtInputContactDivision
    property string contextLocationName: typeof qtInputLocationName === "undefined" ? "" : qtInputLocationName
    property string contextLocationStreet: typeof qtInputLocationStreet === "undefined" ? "" : qtInputLocationStreet
    property string contextLocationCity: typeof qtInputLocationCity === "undefined" ? "" : qtInputLocationCity
    property string contextLocationZIP: typeof qtInputLocationZIP === "undefined" ? "" : qtInputLocationZIP
    property string contextLocationCountry: typeof qtInputLocationCountry === "undefined" ? "" : qtInputLocationCountry
    // The two outside pages, settings of the window: the map service's
    // search address (ending in "?q=") and the page for shared projects.
    property string mapSearchAddress: typeof qtMapSearchAddress === "undefined" ? "" : qtMapSearchAddress
    property string manageSharedProjectsAddress: typeof qtManageSharedProjectsAddress === "undefined"
                                                 ? "" : qtManageSharedProjectsAddress
    property bool fieldChange: false
    property int activeInputFieldID: 0
    // True from loadItemStarting() until the host has published the next
    // entry: text the bindings bring in meanwhile is no edit.
    property bool itemIsLoading: false
    // The texts of the two project fields that summarise codes.
    property string folderTypeSummary: ""
    property string itemSettingsSummary: ""

    // The project tab's fields by id (1 has none): name, label, the root
    // property shown, the group and its top margin, and the people role the
    // address book picker lists for the field.
    readonly property var projectFields: [
        {id: 0, name: "framedTextInputFolderType", label: qsTr("Type and Status:"), shows: "folderTypeSummary",
            group: 0, top: 15},
        {id: 2, name: "framedTextInputStartDate", label: qsTr("Start Date:"), shows: "collectionDTSStart",
            group: 0, top: 45},
        {id: 3, name: "framedTextInputDueDate", label: qsTr("Due Date:"), shows: "collectionDTSDue", group: 0, top: 75},
        {id: 4, name: "framedTextInputDefaultItemSettings", label: qsTr("Item Settings:"), shows: "itemSettingsSummary",
            group: 1, top: 15},
        {id: 5, name: "framedTextInputDefaultContext", label: qsTr("Context:"), shows: "collectionDefaultContext",
            group: 1, top: 45, role: ""},
        {id: 6, name: "framedTextInputDefaultRACI_R", label: qsTr("Responsible:"), shows: "raciResponsible",
            group: 2, top: 10, role: "R"},
        {id: 7, name: "framedTextInputDefaultRACI_A", label: qsTr("Accountable:"), shows: "raciAccountible",
            group: 2, top: 40, role: "A"},
        {id: 8, name: "framedTextInputDefaultRACI_C", label: qsTr("Consulted:"), shows: "raciConsulted",
            group: 2, top: 70, role: "C"},
        {id: 9, name: "framedTextInputDefaultRACI_I", label: qsTr("Informed:"), shows: "raciInformed",
            group: 2, top: 100, role: "I"}
    ]
    // The context tab's fields in id and tab order, with the column each edits.
    readonly property var contextFields: [
        {name: "framedTextContextContactName", label: qsTr("Name:"), shows: "contextContactName", key: "adr_acronym"},
        {name: "framedTextContextContactEmail", label: qsTr("Email:"), shows: "contextContactEmail", key: "adr_email"},
        {name: "framedTextContextContactPhone", label: qsTr("Phone:"), shows: "contextContactPhone", key: "adr_phone"},
        {name: "framedTextContextContactOrganization", label: qsTr("Organization:"),
            shows: "contextContactOrganization", key: "adr_company"},
        {name: "framedTextContextContactDivision", label: qsTr("Division:"), shows: "contextContactDivision",
            key: "adr_division"},
        {name: "framedTextContextLocationName", label: qsTr("Location:"), shows: "contextLocationName",
            key: "location_name"},
        {name: "framedTextContextLocationStreet", label: qsTr("Street:"), shows: "contextLocationStreet",
            key: "location_street"},
        {name: "framedTextContextLocationCity", label: qsTr("City:"), shows: "contextLocationCity", key: "location_city"},
        {name: "framedTextContextLocationZIP", label: qsTr("ZIP:"), shows: "contextLocationZIP", key: "location_zip"},
        {name: "framedTextContextLocationCountry", label: qsTr("Country:"), shows: "contextLocationCountry",
            key: "location_country"}
    ]

    signal contextAssignmentChanged()

    function updatePanelSelection() {
        tabProjectDetailsEditor.visible = windowDisplaysItemOfType == "P"
        tabContextDetailsEditor.visible = windowDisplaysItemOfType == "C"
        tabSharedProjectDetailsEditor.visible = windowDisplaysItemOfType == "S"
        tabInternalDetailsEditor.visible = !tabProjectDetailsEditor.visible && !tabContextDetailsEditor.visible
                && !tabSharedProjectDetailsEditor.visible
        if (tabContextDetailsEditor.visible)
            locationWebviewPlaceholder.visible = true
    }
    function loadItemStarting() {
        itemIsLoading = true
        for (var i = 0; i < contextFields.length; ++i)
            contextField(i).focus = false
    }
    function activateFirstInputOnPanel() {
        setActiveInputFieldByID(0)
    }
    function reviewAllDataForChanges() {
    }
    // A change of the shown entry goes to the window, never while it loads.
    function sendFieldChange(key, value) {
        if (!itemIsLoading)
            QtHandler.ReviewDataChangedForField(key, value)
    }
    function composeFolderSummary(flagged, type, light, activity) {
        var typeWord = type == "1" ? qsTr("Folder") : type == "2" ? qsTr("Meeting") : qsTr("Project")
        var lightWord = light == "1" ? qsTr("Yellow") : light == "2" ? qsTr("Red") : qsTr("Green")
        var activityWord = activity == "1" ? qsTr("On Hold") : activity == "2" ? qsTr("Cancelled")
                         : activity == "3" ? qsTr("Completed") : qsTr("Active")
        return (flagged == "1" ? qsTr("Flagged ") : "") + typeWord + " (" + lightWord + ", " + activityWord + ")"
    }
    function composeItemSettingsSummary(priority, type, security) {
        var priorityWord = priority == "1" ? qsTr("Normal Priority") : priority == "2" ? qsTr("Medium Priority")
                         : priority == "3" ? qsTr("High Priority") : qsTr("Low Priority")
        var typeWord = type == "1" ? qsTr("Information") : type == "2" ? qsTr("Decision") : qsTr("Action")
        return priorityWord + " " + typeWord + " L" + security
    }
    function collectionFolderChanged() {
        folderTypeSummary = composeFolderSummary(collectionFolderFlagged, collectionFolderType,
                                                 collectionStatusTrafficLight, collectionStatusActivity)
        if (activeInputFieldID == 0)
            loadFolderTypePicker()
    }
    function collectionDefaultItemChanged() {
        itemSettingsSummary = composeItemSettingsSummary(collectionDefaultItemPriority, collectionDefaultItemType,
                                                         collectionDefaultItemSecurity)
        if (activeInputFieldID == 4)
            loadFolderSettingsPicker()
    }
    // The pickers show the published values: all four of the type picker,
    // also when its field is activated again.
    function loadFolderTypePicker() {
        xaqmlfoldertypepicker.folderFlagged = collectionFolderFlagged == "1"
        xaqmlfoldertypepicker.folderTypeString = collectionFolderType
        xaqmlfoldertypepicker.folderActivityString = collectionStatusActivity
        xaqmlfoldertypepicker.folderTrafficLightString = collectionStatusTrafficLight
    }
    function loadFolderSettingsPicker() {
        var level = parseInt(collectionDefaultItemSecurity, 10)
        xaqmlfoldersettingspicker.folderDefaultItemPriorityString = collectionDefaultItemPriority
        xaqmlfoldersettingspicker.folderDefaultItemTypeString = collectionDefaultItemType
        xaqmlfoldersettingspicker.folderDefaultItemSecurityLevel = isNaN(level) ? 0 : level
    }
    function setDatePicker(d) {
        xaqmldatepicker.theYear = d.getFullYear()
        xaqmldatepicker.theMonth = d.getMonth() + 1
        xaqmldatepicker.theDay = d.getDate()
        xaqmldatepicker.theTime = DateCalendar.zeroPad(d.getHours(), 2) + ":" + DateCalendar.zeroPad(d.getMinutes(), 2)
                + ":" + DateCalendar.zeroPad(d.getSeconds(), 2)
        xaqmldatepicker.loadSelectedMonth()
        xaqmldatepicker.loadSelectedTime()
    }
    // The text is a local date and time, read by position; the empty text
    // shows today with the date switched off.
    function setDatePickerFromString(text) {
        var d = new Date()
        if (text === "") {
            xaqmldatepicker.loadNow()
            xaqmldatepicker.enabled = false
            return
        }
        d.setFullYear(parseInt(text.substr(0, 4), 10), parseInt(text.substr(5, 2), 10) - 1,
                      parseInt(text.substr(8, 2), 10))
        d.setHours(parseInt(text.substr(11, 2), 10))
        d.setMinutes(parseInt(text.substr(14, 2), 10))
        d.setSeconds(parseInt(text.substr(17, 2), 10))
        xaqmldatepicker.enabled = true
        setDatePicker(d)
    }
    function activateExtensionPanel(extensionid) {
        var shown = [false, false, false, false, false]
        shown[extensionid] = true
        xaqmladdressbookpicker.visible = shown[0] === true
        xaqmlfoldertypepicker.visible = shown[1] === true
        xaqmldatepicker.visible = shown[3] === true
        xaqmlfoldersettingspicker.visible = shown[4] === true
    }
    function projectField(fieldid) {
        var groups = [dtsFieldRepeater, defaultsFieldRepeater, raciFieldRepeater]
        for (var g = 0; g < groups.length; ++g) {
            for (var i = 0; i < groups[g].count; ++i) {
                if (groups[g].itemAt(i).fieldId == fieldid)
                    return groups[g].itemAt(i)
            }
        }
        return null
    }
    function contextField(fieldid) {
        return fieldid < 5 ? contactFieldRepeater.itemAt(fieldid) : locationFieldRepeater.itemAt(fieldid - 5)
    }
    function projectFieldsOfGroup(group) {
        return projectFields.filter(function (field) { return field.group === group })
    }
    // The map service's search for the place, each part encoded.
    function mapAddress() {
        return mapSearchAddress + [contextLocationStreet, contextLocationCity, contextLocationCountry]
                .map(encodeURIComponent).join(",")
    }
    function setActiveInputFieldByID(fieldid) {
        fieldChange = true
        var i
        if (windowDisplaysItemOfType == "P") {
            for (i = 0; i < projectFields.length; ++i)
                projectField(projectFields[i].id).deactivateControl()
            if (fieldid === 0) {
                projectField(0).activateControl()
                activateExtensionPanel(1)
                loadFolderTypePicker()
            } else if (fieldid == 2 || fieldid == 3) {
                setDatePickerFromString(fieldid == 2 ? collectionDTSStartSQLDate : collectionDTSDueSQLDate)
                projectField(fieldid).activateControl()
                activateExtensionPanel(3)
            } else if (fieldid == 4) {
                projectField(4).activateControl()
                activateExtensionPanel(4)
                loadFolderSettingsPicker()
            } else if (fieldid >= 5 && fieldid <= 9 && fieldid == Math.floor(fieldid)) {
                projectField(fieldid).activateControl()
                activateExtensionPanel(0)
            }
        } else if (windowDisplaysItemOfType == "C") {
            for (i = 0; i < contextFields.length; ++i)
                contextField(i).deactivateControl()
            if (fieldid === 0 || (fieldid >= 1 && fieldid <= 9 && fieldid == Math.floor(fieldid)))
                contextField(Number(fieldid)).activateControl(true)
        }
        activeInputFieldID = fieldid
        fieldChange = false
    }

    width: 560
    height: 435
    focus: true
    Keys.enabled: true
    Keys.onEscapePressed: QtHandler.CloseButtonClicked()
    Keys.onCancelPressed: QtHandler.CloseButtonClicked()
    Keys.onEnterPressed: reviewAllDataForChanges()

    onCollectionFolderTypeChanged: collectionFolderChanged()
    onCollectionFolderFlaggedChanged: collectionFolderChanged()
    onCollectionStatusActivityChanged: collectionFolderChanged()
    onCollectionStatusTrafficLightChanged: collectionFolderChanged()
    onCollectionDefaultItemPriorityChanged: collectionDefaultItemChanged()
    onCollectionDefaultItemTypeChanged: collectionDefaultItemChanged()
    onCollectionDefaultItemSecurityChanged: collectionDefaultItemChanged()
    // Values published before the document was made count as arrived.
    Component.onCompleted: {
        collectionFolderChanged()
        collectionDefaultItemChanged()
    }

    Rectangle {
        id: windowRect

        objectName: "windowRect"
        anchors.fill: parent
        color: "transparent"
        radius: 6
        smooth: true

        XAWindowTitleBar {
            id: xaWindowTitleBar

            objectName: "xaWindowTitleBar"
            windowTitle: dtsEditor.windowTitle
            windowGotFocus: dtsEditor.windowGotFocus
            windowDrawBorder: dtsEditor.platformID == "WIN"
            platformID: dtsEditor.platformID
        }

        Item {
            id: tabProjectDetailsEditor

            objectName: "tabProjectDetailsEditor"
            anchors.fill: parent

            Rectangle {
                id: titleCollection

                x: 20
                y: 28
                width: 300
                height: 35
                color: "#00000000"

                InspectorTabTitle {
                    text: qsTr("Project")
                }
            }

            Rectangle {
                id: dtsInputRect

                x: 0
                y: titleCollection.y + 10
                width: 300
                color: "#00000000"

                Repeater {
                    id: dtsFieldRepeater

                    model: dtsEditor.projectFieldsOfGroup(0)
                    delegate: projectFieldDelegate
                }
            }

            Rectangle {
                id: titleDefaults

                x: 20
                y: 185
                width: 300
                height: 35
                color: "#00000000"

                InspectorTabTitle {
                    text: qsTr("Defaults")
                }
            }

            Rectangle {
                id: contextInputRect

                x: 0
                y: titleDefaults.y + 10
                width: 300
                color: "#00000000"

                Repeater {
                    id: defaultsFieldRepeater

                    model: dtsEditor.projectFieldsOfGroup(1)
                    delegate: projectFieldDelegate
                }
            }

            Rectangle {
                id: raciInputRect

                x: 0
                y: contextInputRect.y + 75
                width: 300
                height: 135
                color: "#00000000"

                Repeater {
                    id: raciFieldRepeater

                    model: dtsEditor.projectFieldsOfGroup(2)
                    delegate: projectFieldDelegate
                }
            }

            // The nine fields only open pickers: they take no typing.
            Component {
                id: projectFieldDelegate

                XAFramedTextInput {
                    readonly property int fieldId: modelData.id

                    objectName: modelData.name
                    anchors.leftMargin: 20
                    anchors.rightMargin: -10
                    anchors.topMargin: modelData.top
                    label: modelData.label
                    text: dtsEditor[modelData.shows]
                    readOnly: true

                    onFocusReceived: {
                        dtsEditor.setActiveInputFieldByID(fieldId)
                        if (modelData.role !== undefined)
                            QtHandler.setContextModelNeedsRefreshWithType(modelData.role)
                    }
                }
            }

            Rectangle {
                id: markerDatePickerRect

                function zeroPad(num, count) {
                    return DateCalendar.zeroPad(num, count)
                }
                // The picked day with its month, the time to the minute and
                // the offset of that day's local time ("+ 0530" east of UTC).
                function composeDTSFromSelection() {
                    if (!xaqmldatepicker.enabled)
                        return ""
                    var year = xaqmldatepicker.displayYear
                    var month = xaqmldatepicker.displayMonth
                    var day = xaqmldatepicker.theDay
                    var hours = parseInt(xaqmldatepicker.theTime.substr(0, 2), 10)
                    var minutes = parseInt(xaqmldatepicker.theTime.substr(3, 2), 10)
                    var offset = new Date(year, month - 1, day, hours, minutes, 0).getTimezoneOffset()
                    var east = Math.abs(offset)
                    return zeroPad(year, 4) + "-" + zeroPad(month, 2) + "-" + zeroPad(day, 2)
                            + " " + zeroPad(xaqmldatepicker.theTime.substr(0, 2), 2) + ":"
                            + zeroPad(xaqmldatepicker.theTime.substr(3, 2), 2) + ":00"
                            + (offset < 0 ? " + " : " - ") + zeroPad(Math.floor(east / 60), 2) + zeroPad(east % 60, 2)
                }
                function updateDateBySelection() {
                    var text = composeDTSFromSelection()
                    if (dtsEditor.activeInputFieldID == 2)
                        dtsEditor.sendFieldChange("start_dt", text)
                    else if (dtsEditor.activeInputFieldID == 3)
                        dtsEditor.sendFieldChange("end_dt", text)
                    dtsEditor.setDatePickerFromString(text)
                }

                objectName: "markerDatePickerRect"
                anchors.fill: parent
                anchors.leftMargin: 300
                anchors.topMargin: 22
                anchors.rightMargin: 10
                anchors.bottomMargin: 5
                color: "#222222"
                radius: 10
                opacity: 1

                XAQMLDatePicker2 {
                    id: xaqmldatepicker

                    objectName: "xaqmldatepicker"
                    anchors.top: parent.top
                    anchors.left: parent.left
                    anchors.right: parent.right
                    enabled: true
                    visible: false

                    onDateSelected: {
                        if (!dtsEditor.fieldChange)
                            markerDatePickerRect.updateDateBySelection()
                    }
                }

                XAQMLFolderTypeAndStatusPicker {
                    id: xaqmlfoldertypepicker

                    objectName: "xaqmlfoldertypepicker"
                    width: 250
                    height: 364
                    anchors.centerIn: parent
                    transformOrigin: Item.Center
                    enabled: true
                    visible: false

                    onFolderFlaggingUpdated: dtsEditor.sendFieldChange("flagged", folderFlaggedResult)
                    onFolderTypeStringResultUpdated: dtsEditor.sendFieldChange("category", folderTypeString)
                    onFolderTrafficLightStringResultUpdated: dtsEditor.sendFieldChange("status",
                                                                                       folderTrafficLightString)
                    onFolderActivityStringResultUpdated: dtsEditor.sendFieldChange("runstatus", folderActivityString)
                }

                XAQMLFolderSettingsPicker {
                    id: xaqmlfoldersettingspicker

                    objectName: "xaqmlfoldersettingspicker"
                    width: 250
                    height: 364
                    anchors.centerIn: parent
                    transformOrigin: Item.Center
                    enabled: true
                    visible: false

                    onFolderDefaultItemPriorityStringResultUpdated: dtsEditor.sendFieldChange(
                                                                        "task_priority", folderDefaultItemPriorityString)
                    onFolderDefaultItemTypeStringResultUpdated: dtsEditor.sendFieldChange("task_type",
                                                                                         folderDefaultItemTypeString)
                    onFolderDefaultItemSecurityLevelResultUpdated: dtsEditor.sendFieldChange(
                                                                       "protectionlevel", folderDefaultItemSecurityLevel)
                }

                XAQMLAddressBookPicker {
                    id: xaqmladdressbookpicker

                    objectName: "xaqmladdressbookpicker"
                    width: 250
                    height: 364
                    anchors.centerIn: parent
                    transformOrigin: Item.Center
                    enabled: true
                    visible: false

                    onEntrySelectionChanged: dtsEditor.contextAssignmentChanged()
                }
            }
        }

        Item {
            id: tabContextDetailsEditor

            objectName: "tabContextDetailsEditor"
            anchors.fill: parent

            Rectangle {
                id: titleContact

                x: 20
                y: 28
                width: 300
                height: 35
                color: "#00000000"

                InspectorTabTitle {
                    shadowed: false
                    text: qsTr("Contact")
                }
            }

            Rectangle {
                id: contactInputRect

                x: 0
                y: titleContact.y + 10
                width: 300
                color: "#00000000"

                Repeater {
                    id: contactFieldRepeater

                    model: [0, 1, 2, 3, 4]
                    delegate: contextFieldDelegate
                }
            }

            Rectangle {
                id: titleLocation

                x: 20
                y: 215
                width: 300
                height: 35
                color: "#00000000"

                InspectorTabTitle {
                    shadowed: false
                    text: qsTr("Location")
                }
            }

            Rectangle {
                id: locationInputRect

                x: 0
                y: titleLocation.y + 10
                width: 300
                color: "#00000000"

                Repeater {
                    id: locationFieldRepeater

                    model: [5, 6, 7, 8, 9]
                    delegate: contextFieldDelegate
                }
            }

            // Only what the user types goes back: text the window brings in
            // through the binding is no edit, nor is anything while it loads.
            Component {
                id: contextFieldDelegate

                XAFramedTextInput {
                    readonly property int fieldId: modelData
                    readonly property var entry: dtsEditor.contextFields[modelData]

                    objectName: entry.name
                    anchors.leftMargin: 20
                    anchors.rightMargin: -10
                    anchors.topMargin: 15 + 30 * (fieldId % 5)
                    label: entry.label
                    text: dtsEditor[entry.shows]

                    onFocusReceived: dtsEditor.setActiveInputFieldByID(fieldId)
                    onInputTextChanged: {
                        if (inputActiveFocus && text !== dtsEditor[entry.shows])
                            dtsEditor.sendFieldChange(entry.key, text)
                    }
                    onTab: dtsEditor.contextField((fieldId + 1) % 10).setFocus()
                    onBacktab: dtsEditor.contextField((fieldId + 9) % 10).setFocus()
                }
            }

            Rectangle {
                id: markerLocationPickerRect

                anchors.fill: parent
                anchors.leftMargin: 300
                anchors.topMargin: 22
                anchors.rightMargin: 10
                anchors.bottomMargin: 5
                color: "#222222"
                radius: 10
                opacity: 1

                Rectangle {
                    id: loadInBrowserRect

                    property color textColor: "white"

                    objectName: "loadInBrowserRect"
                    anchors.left: parent.left
                    anchors.leftMargin: 7
                    anchors.top: parent.top
                    anchors.topMargin: 7
                    anchors.right: parent.right
                    anchors.rightMargin: 7
                    height: 22
                    color: "black"
                    border.color: "white"
                    border.width: 1
                    radius: 3
                    smooth: true

                    Text {
                        id: loadInBrowserLabel

                        anchors.fill: parent
                        text: qsTr("Open Map")
                        color: loadInBrowserRect.textColor
                        font.bold: true
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        smooth: true
                    }

                    MouseArea {
                        id: loadInBrowserMouseArea

                        anchors.fill: parent

                        onPressed: {
                            loadInBrowserRect.color = "white"
                            loadInBrowserRect.textColor = "black"
                        }
                        onReleased: {
                            loadInBrowserRect.color = "black"
                            loadInBrowserRect.textColor = "white"
                        }
                        onClicked: {
                            if (dtsEditor.mapSearchAddress !== "")
                                Qt.openUrlExternally(dtsEditor.mapAddress())
                        }
                    }
                }

                Rectangle {
                    id: locationWebviewPlaceholder

                    objectName: "locationWebviewPlaceholder"
                    anchors.top: parent.top
                    anchors.topMargin: 38
                    anchors.left: parent.left
                    anchors.leftMargin: 7
                    anchors.right: parent.right
                    anchors.rightMargin: 7
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 7
                    color: "#55555555"
                    border.color: "#99999999"
                    radius: 8
                    clip: true

                    Text {
                        id: locationWebviewPlaceholderText

                        anchors.fill: parent
                        anchors.leftMargin: 10
                        anchors.rightMargin: 10
                        text: qsTr("Select <b>'Open Map'</b> to open the Map in your Web Browser.")
                        textFormat: Text.RichText
                        color: "lightgray"
                        font.family: "Open Sans"
                        font.pixelSize: 11
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        smooth: true
                    }
                }
            }
        }

        Item {
            id: tabSharedProjectDetailsEditor

            objectName: "tabSharedProjectDetailsEditor"
            anchors.fill: parent

            InspectorTabTitle {
                anchors.fill: undefined
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -22
                text: qsTr("Shared Project")
            }

            Rectangle {
                id: loadSharingInBrowserRect

                property color textColor: "white"

                objectName: "loadSharingInBrowserRect"
                anchors.centerIn: parent
                anchors.verticalCenterOffset: 22
                width: 220
                height: 32
                color: "black"
                border.color: "white"
                border.width: 1
                radius: 3
                smooth: true

                Text {
                    id: loadSharingInBrowserLabel

                    anchors.fill: parent
                    text: qsTr("Manage shared Projects")
                    color: loadSharingInBrowserRect.textColor
                    font.bold: true
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    smooth: true
                }

                // The page opens as the button goes down.
                MouseArea {
                    id: loadSharingInBrowserMouseArea

                    anchors.fill: parent

                    onPressed: {
                        loadSharingInBrowserRect.color = "white"
                        loadSharingInBrowserRect.textColor = "black"
                        QtHandler.openUrl(dtsEditor.manageSharedProjectsAddress)
                    }
                    onReleased: {
                        loadSharingInBrowserRect.color = "black"
                        loadSharingInBrowserRect.textColor = "white"
                    }
                }
            }
        }

        Item {
            id: tabInternalDetailsEditor

            objectName: "tabInternalDetailsEditor"
            anchors.fill: parent

            InspectorTabTitle {
                anchors.fill: undefined
                anchors.centerIn: parent
                text: qsTr("Internal Object")
            }
        }

        Component.onCompleted: dtsEditor.updatePanelSelection()
    }
}
