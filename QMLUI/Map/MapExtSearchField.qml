import QtQuick 2.7
import "Platform.js" as Platform

// The search field of the scope bar: idle, editing, or showing the text the
// view was searched for. It filters nothing itself; the controller reads the
// text of "searchFieldInput" when it reloads the view.
Rectangle {
    id: searchFieldFrame

    // The scope bar's look.
    property real pixelScaleFactor: 1
    property string hidpi: ""
    property string platformName: ""
    property bool touchPlatform: false
    property int fieldHeight: 19
    property color divisionLineColor: "#32909090"
    property color actionBackgroundColor: "white"
    property color actionLabelColor: "black"
    property color actionLabelDeactivatedColor: divisionLineColor
    property font titleFont
    property int fontRenderType: Text.QtRendering
    property bool isActive: searchFieldInput.enabled && searchFieldInput.activeFocus
    // Set by the controller once the searched list is read and holds no task.
    property bool nothingFound: false
    // Set while the field itself takes the focus away, so that the focus loss
    // does not count as a second search.
    property bool ending_: false

    function activateSearch() {
        searchFieldInput.visible = true
        searchFieldInput.enabled = true
        searchFieldInput.forceActiveFocus()
    }

    function clearSearch() {
        ending_ = true
        searchFieldInput.text = ""
        searchFieldInput.enabled = false
        searchFieldInput.visible = false
        ending_ = false
        QtHandler.resetSearch()
    }

    // A text of blanks is searched too: only the empty text ends the search.
    function runSearch() {
        if (searchFieldInput.text.length === 0) {
            clearSearch()
            return
        }
        ending_ = true
        searchFieldInput.enabled = false
        ending_ = false
        QtHandler.startSearch()
    }

    // The find command.
    function activate() {
        activateSearch()
    }

    objectName: "searchFieldFrame"
    height: searchFieldFrame.fieldHeight
    border.width: 1
    border.color: isActive ? "#4898e1" : searchFieldFrame.divisionLineColor
    radius: Platform.isIos(searchFieldFrame.platformName) ? height : Platform.isMac(searchFieldFrame.platformName) ? 3 : 0
    color: searchFieldFrame.actionBackgroundColor

    MouseArea {
        anchors.fill: parent
        onClicked: searchFieldFrame.activateSearch()
    }

    Image {
        id: searchFieldTypeSelector

        anchors.left: parent.left
        anchors.leftMargin: (Platform.isIos(searchFieldFrame.platformName) ? 8 : 4) * searchFieldFrame.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: (searchFieldFrame.touchPlatform ? 18 : 12) * searchFieldFrame.pixelScaleFactor
        height: width
        source: (searchFieldFrame.touchPlatform ? "qrc:/ISB/icons/Icon Set White Small/isbFindWhite"
                                   : "qrc:/ISRB/icons/Icon Set Real Black Small/isbFind12px")
                + searchFieldFrame.hidpi + ".png"
    }

    Text {
        id: searchFieldPlaceholder

        objectName: "searchFieldPlaceholder"
        anchors.left: searchFieldTypeSelector.right
        anchors.leftMargin: 4 * searchFieldFrame.pixelScaleFactor
        anchors.right: parent.right
        anchors.rightMargin: 4 * searchFieldFrame.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        clip: true
        text: qsTr("Search")
        font: searchFieldFrame.titleFont
        color: searchFieldFrame.actionLabelDeactivatedColor
        renderType: searchFieldFrame.fontRenderType
        visible: !searchFieldFrame.isActive && searchFieldInput.text.length === 0
    }

    TextInput {
        id: searchFieldInput

        // What the controller's reload wrote: the field shows the text the
        // view was searched for.
        function activate() {
            visible = true
            enabled = false
        }

        objectName: "searchFieldInput"
        anchors.left: searchFieldPlaceholder.left
        anchors.right: searchFieldReturnHint.visible ? searchFieldReturnHint.left
                       : searchFieldNothingFoundHint.visible ? searchFieldNothingFoundHint.left
                       : searchFieldPlaceholder.right
        anchors.rightMargin: searchFieldReturnHint.visible || searchFieldNothingFoundHint.visible
                             ? 4 * searchFieldFrame.pixelScaleFactor : 0
        anchors.verticalCenter: parent.verticalCenter
        clip: true
        font: searchFieldFrame.titleFont
        color: searchFieldFrame.actionLabelColor
        cursorVisible: activeFocus
        selectByMouse: true
        selectionColor: "#0064dc"
        renderType: searchFieldFrame.fontRenderType
        enabled: false
        visible: searchFieldFrame.isActive || text.length > 0
        Keys.onReturnPressed: searchFieldFrame.runSearch()
        Keys.onEnterPressed: searchFieldFrame.runSearch()
        Keys.onEscapePressed: searchFieldFrame.clearSearch()
        onEditingFinished: {
            if (!searchFieldFrame.ending_ && enabled)
                searchFieldFrame.runSearch()
        }
    }

    // The list changes only on Return: while a text is typed the field says so.
    Text {
        id: searchFieldReturnHint

        objectName: "searchFieldReturnHint"
        anchors.right: searchFieldResetButton.left
        anchors.rightMargin: 2 * searchFieldFrame.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("Return to search")
        font: searchFieldFrame.titleFont
        color: searchFieldFrame.actionLabelColor
        opacity: 0.75
        renderType: searchFieldFrame.fontRenderType
        visible: searchFieldFrame.isActive && searchFieldInput.text.length > 0
    }

    // A search that found no task says so where the searched text shows,
    // rather than leaving an empty list to explain itself.
    Text {
        id: searchFieldNothingFoundHint

        objectName: "searchFieldNothingFoundHint"
        anchors.right: searchFieldResetButton.left
        anchors.rightMargin: 2 * searchFieldFrame.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("Nothing found")
        font: searchFieldFrame.titleFont
        color: searchFieldFrame.actionLabelColor
        opacity: 0.75
        renderType: searchFieldFrame.fontRenderType
        visible: searchFieldFrame.nothingFound && !searchFieldFrame.isActive && searchFieldInput.text.length > 0
    }

    Image {
        id: searchFieldResetButton

        objectName: "searchFieldResetButton"
        anchors.right: parent.right
        anchors.rightMargin: (Platform.isIos(searchFieldFrame.platformName) ? 8 : 4) * searchFieldFrame.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: 15 * searchFieldFrame.pixelScaleFactor
        height: 15 * searchFieldFrame.pixelScaleFactor
        source: "qrc:/IC2/icons2/SearchFieldClearButton15px" + searchFieldFrame.hidpi + ".png"
        visible: searchFieldInput.text.length > 0
    }

    // Works whether or not the clear image shows.
    MouseArea {
        objectName: "searchFieldClearArea"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 22 * searchFieldFrame.pixelScaleFactor
        onClicked: searchFieldFrame.clearSearch()
    }
}
