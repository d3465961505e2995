import QtQml 2.12
import QtQuick 2.7
import "InspectorPreviewLines.js" as PreviewLines

// A people section of the project settings inspector: four role buttons,
// one preview line of pills for each role that has people, and the context
// picker that links people to the project in one role at a time, in place
// below the header. The controller puts the pills into the rows; the picker
// writes the links.
Item {
    id: peopleSection

    property Item inspector: null
    // The four role letters, left to right, and what their lines say.
    property var letters: ["", "", "", ""]
    property var captions: ["", "", "", ""]
    property var pillCounts: [0, 0, 0, 0]
    property string title: ""
    property string iconName: ""
    property string toolTipText: ""
    // Names of the section's parts: the role buttons, preview lines and
    // labels, and the controller's pill rows.
    property string partPrefix: ""
    property string pillRowPrefix: ""
    property string selectorName: ""
    // Whether closing the picker with the first role's button asks for no list.
    property bool firstRoleClosesQuietly: false
    property int raciLines: 0
    property bool inPlacePickerVisible: false
    property int inPlacePickerActive: 0
    readonly property real scale_: inspector ? inspector.pixelScaleFactor : 1
    readonly property var buttons_: [role0Button, role1Button, role2Button, role3Button]

    function load() {
        var lines = []
        for (var i = 0; i < 4; ++i)
            lines.push([[role0Line, role1Line, role2Line, role3Line][i], pillCounts[i] > 0, captions[i]])
        raciLines = PreviewLines.stack(lines, 16 * scale_)
        sectionLabel.color = raciLines > 0 ? inspector.activatedTextColor : inspector.deactivatedTextColor
        sectionLabel.text = title
        if (inPlacePickerVisible)
            requestList_(extInspectorPeopleInPlacePickerSelector.contextType)
    }

    function requestList_(letter) {
        QtHandler.resetContextModelForSelector(selectorName, letter, "", false)
    }

    function roleRequested(index) {
        QtHandler.endEdit(true)
        console.debug(log_, "TOGGLE RACI " + letters[index] + " PICKER")
        if (inPlacePickerActive === index) {
            inPlacePickerVisible = !inPlacePickerVisible
        } else {
            inPlacePickerActive = index
            inPlacePickerVisible = true
        }
        var asks = index === 0 && firstRoleClosesQuietly ? inPlacePickerVisible : visible
        if (asks && inPlacePickerActive === index)
            requestList_(letters[index])
    }

    function headerClicked() {
        inPlacePickerVisible = !inPlacePickerVisible
        if (inPlacePickerVisible)
            inPlacePickerActive = 0
        inspector.scrollView.autoScrollToTop(peopleSection)
        if (visible && inPlacePickerActive === 0)
            requestList_(letters[0])
    }

    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    height: (inspector ? inspector.labelLineHeight : 32)
            + (inPlacePickerVisible ? 220 * scale_ : raciLines > 0 ? (4 + 16 * raciLines) * scale_ : 0)
    focus: true

    Rectangle {
        id: headerFrame

        objectName: peopleSection.partPrefix + "LabelFrame"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: peopleSection.inspector ? peopleSection.inspector.labelLineHeight : 32
        color: "transparent"

        Image {
            anchors.left: parent.left
            anchors.leftMargin: 8 * peopleSection.scale_
            anchors.verticalCenter: parent.verticalCenter
            width: 24 * peopleSection.scale_
            height: 24 * peopleSection.scale_
            visible: peopleSection.iconName.length > 0
            source: visible ? "pics/" + peopleSection.iconName + (peopleSection.scale_ < 2 ? "" : "@2x") + ".png" : ""
        }

        Text {
            id: sectionLabel

            objectName: peopleSection.partPrefix + "Label"
            anchors.left: parent.left
            anchors.leftMargin: 44 * peopleSection.scale_
            anchors.right: parent.right
            anchors.rightMargin: 8 * peopleSection.scale_
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            font: peopleSection.inspector ? peopleSection.inspector.labelFont : Qt.font({"pixelSize": 13})
            renderType: peopleSection.inspector ? peopleSection.inspector._globalFontRenderType : Text.NativeRendering
        }

        InspectorToolTipArea {
            objectName: peopleSection.partPrefix + "HeaderMouseArea"
            inspector: peopleSection.inspector
            text: peopleSection.toolTipText
            scrolled: true
            offsetY: peopleSection.y
            onClicked: peopleSection.headerClicked()
        }

        ProjectSettingsRoleButton {
            id: role3Button

            section: peopleSection
            roleIndex: 3
            anchors.right: parent.right
            anchors.rightMargin: 8 * peopleSection.scale_
        }

        ProjectSettingsRoleButton {
            id: role2Button

            section: peopleSection
            roleIndex: 2
            anchors.right: role3Button.left
            anchors.rightMargin: 2 * peopleSection.scale_
        }

        ProjectSettingsRoleButton {
            id: role1Button

            section: peopleSection
            roleIndex: 1
            anchors.right: role2Button.left
            anchors.rightMargin: 2 * peopleSection.scale_
        }

        ProjectSettingsRoleButton {
            id: role0Button

            section: peopleSection
            roleIndex: 0
            anchors.right: role1Button.left
            anchors.rightMargin: 2 * peopleSection.scale_
        }

        InspectorPickerTriangle {
            objectName: peopleSection.partPrefix + "PickerTriangle"
            inspector: peopleSection.inspector
            button: peopleSection.buttons_[peopleSection.inPlacePickerActive] || null
            visible: peopleSection.inPlacePickerVisible
        }
    }

    Item {
        id: previewFrame

        objectName: peopleSection.partPrefix + "PreviewFrame"
        anchors.top: headerFrame.bottom
        anchors.topMargin: -4 * peopleSection.scale_
        anchors.left: parent.left
        anchors.leftMargin: 44 * peopleSection.scale_
        anchors.right: parent.right
        anchors.rightMargin: 8 * peopleSection.scale_
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8 * peopleSection.scale_
        visible: peopleSection.raciLines > 0 && !peopleSection.inPlacePickerVisible

        ProjectSettingsRoleLine {
            id: role0Line

            section: peopleSection
            roleIndex: 0
        }

        ProjectSettingsRoleLine {
            id: role1Line

            section: peopleSection
            roleIndex: 1
        }

        ProjectSettingsRoleLine {
            id: role2Line

            section: peopleSection
            roleIndex: 2
        }

        ProjectSettingsRoleLine {
            id: role3Line

            section: peopleSection
            roleIndex: 3
        }
    }

    Item {
        objectName: peopleSection.partPrefix + "InPlacePicker"
        anchors.top: previewFrame.visible ? previewFrame.bottom : headerFrame.bottom
        anchors.topMargin: -1 * peopleSection.scale_
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 1
        visible: peopleSection.inPlacePickerVisible

        InspectorPickerTopLine {
            inspector: peopleSection.inspector
        }

        PickerContext {
            id: extInspectorPeopleInPlacePickerSelector

            objectName: peopleSection.selectorName
            anchors.top: parent.top
            anchors.topMargin: 1
            anchors.left: parent.left
            anchors.leftMargin: 38 * peopleSection.scale_
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            contextType: peopleSection.letters[peopleSection.inPlacePickerActive] || ""
            projectUID: peopleSection.inspector ? peopleSection.inspector.projectUID : ""
            pixelScaleFactor: peopleSection.scale_
            _globalFontRenderType: peopleSection.inspector ? peopleSection.inspector._globalFontRenderType
                                                           : Text.NativeRendering
            labelFontSize: peopleSection.inspector ? peopleSection.inspector.labelFontSize : 13
        }
    }

    InspectorDivisionLine {
        inspector: peopleSection.inspector
        inset: 0
    }

    LoggingCategory {
        id: log_

        name: "quorvane.scenes"
        defaultLogLevel: LoggingCategory.Warning
    }
}
