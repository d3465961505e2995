import QtQml 2.12
import QtQuick 2.7
import Qt.labs.folderlistmodel 2.1
import "../imports/XAComponents"
import "../XADialogLogic.js" as Logic

// The chooser of a project template: the included templates, the user's own
// ".qvt" files and an (empty) online tab. Reports the choice by signals.
Rectangle {
    id: templateBrowser

    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property string platformName: XAGlobalsHandler.platformName
    property int statusBarTopInset: platformName === "ios" ? 20 * pixelScaleFactor : 0
    property alias templateModel: includedTemplatesListView.model
    property string userDefinedTemplatesFolder: ""
    property bool requstBackgroundShading: false
    property bool darkTheme: true
    property color titlebarBackgroundColor: darkTheme ? (platformName === "windows" || platformName === "winrt"
                                                         ? "white" : "#ededed") : "#0068d8"
    property color templateTypeSelectionBarBackgroundColor: "white"
    property color backgroundColor: darkTheme ? "white" : "#ededed"
    property color labelColor: darkTheme ? "#444444" : "white"
    property color highlightColor: "lightsteelblue"
    property color divisionLineColor: buttonBarStyle === 1 ? "#bbc1c2" : "#353535"
    property int itemHeight: (platformName === "ios" || platformName === "android" ? 48 : 36) * pixelScaleFactor
    property int scaledMargin: 4 * pixelScaleFactor
    property int buttonBarStyle: Logic.styleNumber(platformName, 5)
    property int buttonBarHeight: [36, 43, 48, 36, 36, 46][buttonBarStyle] * pixelScaleFactor
    property int buttonHeight: [26, 43, 48, 26, 26, 30][buttonBarStyle] * pixelScaleFactor
    property font titleBarFont: styleFont_(buttonBarStyle === 5 ? "lightFont" : "regularFont",
                                           [11, 15, 13, 11, 13, 13][buttonBarStyle])
    property font tabButtonFont: styleFont_("lightFont", [11, 15, 13, 11, 13, 13][buttonBarStyle])
    property font templateLabelFont: tabButtonFont
    property int _globalFontRenderType: Text.NativeRendering
    property bool userDefinedTemplatesFolderExists: false
    property string itemUID: ""
    property string folder: ""
    property int itemWidth: 256 * pixelScaleFactor
    property int fontSize: (platformName === "ios" || platformName === "android" ? 17 : 15) * pixelScaleFactor
    property int tabfontSize: 15 * pixelScaleFactor
    property int labelLineHeight: 48 * pixelScaleFactor

    signal createFromIncludedTemplate(string templateName)
    signal createFromUDFTemplate(string file)
    signal cancel()

    function styleFont_(kind, size) {
        return QtHandler ? QtHandler[kind](size * pixelScaleFactor) : Qt.application.font
    }

    // The file URL of a local path; a drive path gets "file:///C:/...".
    function fileUrl_(path) {
        if (path === "")
            return ""
        return "file://" + (path.charAt(0) === "/" ? "" : "/") + path
    }

    function show() {
        console.debug(log_, "TemplateBrowser show()")
        visible = true
        requstBackgroundShading = true
        includedTemplatesListView.forceActiveFocus()
    }

    function hide() {
        console.debug(log_, "TemplateBrowser hide()")
        visible = false
        requstBackgroundShading = false
    }

    function create_() {
        console.debug(log_, "TemplateBrowser CREATE PROJECT")
        var selected = templateTypeSelectionBar.selectedButton
        if (selected === 0 && includedTemplatesListView.currentItem) {
            var row = includedTemplatesListView.currentItem
            console.debug(log_, "Included Template: " + row.title + " FROM " + row.templateName)
            createFromIncludedTemplate(row.templateName)
        } else if (selected === 1 && udfTemplatesListView.count > 0 && udfTemplatesListView.currentItem) {
            var name = udfTemplatesListView.currentItem.fileName
            console.debug(log_, "User defined Template: " + name + " FROM " + udfFolderListModel.folder + "/" + name)
            createFromUDFTemplate(userDefinedTemplatesFolder + "/" + name)
        }
    }

    color: "transparent"
    z: 4
    visible: false
    focus: true

    LoggingCategory {
        id: log_

        name: "quorvane.scenes"
        defaultLogLevel: LoggingCategory.Warning
    }

    MouseArea {
        anchors.fill: parent
        propagateComposedEvents: false
        preventStealing: true
        hoverEnabled: true
        onPressed: {
            console.debug(log_, "TemplateBrowser responder chain blocker")
            mouse.accepted = true
        }
        onClicked: {
            console.debug(log_, "TemplateBrowser responder chain blocker")
            mouse.accepted = true
        }
        onWheel: wheel.accepted = true
    }

    Rectangle {
        id: root

        property bool showFocusHighlight: true
        property color textColor: labelColor

        function keyPressed(key) {
            if (key === Qt.Key_Up || key === Qt.Key_Down || key === Qt.Key_Left || key === Qt.Key_Right)
                showFocusHighlight = true
        }

        anchors.fill: parent
        anchors.topMargin: statusBarTopInset
        color: backgroundColor
        radius: [0, 13, 0, 0, 2, 0][buttonBarStyle] * pixelScaleFactor
        clip: true
        Keys.onPressed: {
            keyPressed(event.key)
            if (event.key === Qt.Key_Return || event.key === Qt.Key_Select || event.key === Qt.Key_Right)
                event.accepted = true
        }

        Rectangle {
            id: titleBar

            anchors.top: parent.top
            width: root.width
            height: itemHeight
            color: buttonBarStyle === 1 || buttonBarStyle === 4 ? "transparent" : titlebarBackgroundColor

            Text {
                anchors.fill: parent
                text: qsTr("Select Template")
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: labelColor
                elide: Text.ElideLeft
                font: titleBarFont
                renderType: _globalFontRenderType
            }
        }

        Rectangle {
            id: templateTypeSelectionBar

            property int selectedButton: 0
            property int buttonWidth_: Math.floor(width / 3)

            objectName: "templateTypeSelectionBar"
            anchors.top: titleBar.bottom
            width: root.width
            height: itemHeight
            color: templateTypeSelectionBarBackgroundColor

            TemplateBrowserTabButton {
                id: templateButtonIncluded

                objectName: "templateButtonIncluded"
                anchors.left: parent.left
                width: parent.buttonWidth_
                height: parent.height
                text: qsTranslate("Project Templates", "Included")
                selected: parent.selectedButton === 0
                selectionMarkerHeight_: 4 * pixelScaleFactor
                textColor: labelColor
                font: tabButtonFont
                _globalFontRenderType: templateBrowser._globalFontRenderType
                onClicked: templateTypeSelectionBar.selectedButton = 0
            }

            TemplateBrowserTabButton {
                id: templateButtonUserDefined

                objectName: "templateButtonUserDefined"
                anchors.left: templateButtonIncluded.right
                anchors.right: templateButtonOnline.left
                height: parent.height
                text: qsTranslate("Project Templates", "User Defined")
                selected: parent.selectedButton === 1
                selectionMarkerHeight_: 4 * pixelScaleFactor
                textColor: labelColor
                font: tabButtonFont
                _globalFontRenderType: templateBrowser._globalFontRenderType
                onClicked: templateTypeSelectionBar.selectedButton = 1
            }

            TemplateBrowserTabButton {
                id: templateButtonOnline

                objectName: "templateButtonOnline"
                anchors.right: parent.right
                width: parent.buttonWidth_
                height: parent.height
                text: qsTranslate("Project Templates", "Online")
                selected: parent.selectedButton === 2
                selectionMarkerHeight_: 4 * pixelScaleFactor
                textColor: labelColor
                font: tabButtonFont
                _globalFontRenderType: templateBrowser._globalFontRenderType
                onClicked: templateTypeSelectionBar.selectedButton = 2
            }
        }

        Component {
            id: rowHighlight

            Rectangle {
                // A highlight lies in the list's content item.
                readonly property Item list_: parent ? parent.parent : null

                width: list_ && list_.currentItem ? list_.currentItem.width : 0
                color: highlightColor
                opacity: 0.42
                visible: root.showFocusHighlight && list_ !== null && list_.count > 0
            }
        }

        Rectangle {
            id: includedPanel

            anchors.top: templateTypeSelectionBar.bottom
            anchors.bottom: parent.bottom
            anchors.bottomMargin: buttonBarHeight
            width: root.width
            color: "white"
            visible: templateTypeSelectionBar.selectedButton === 0

            TemplateList {
                id: includedTemplatesListView

                objectName: "includedTemplatesListView"
                chooser: root
                delegate: templateDelegate
                highlight: rowHighlight
            }
        }

        Component {
            id: templateDelegate

            TemplateRow {
                id: wrapper

                readonly property string title: model.title
                readonly property string templateName: model.template

                width: root.width
                height: itemHeight
                margin: scaledMargin
                icon: model.image
                text: title
                font: templateLabelFont
                renderType: _globalFontRenderType

                onClicked: console.debug(log_, "TemplateBrowser CLICKED: " + title)
            }
        }

        Rectangle {
            id: udfPanel

            anchors.top: templateTypeSelectionBar.bottom
            anchors.bottom: parent.bottom
            anchors.bottomMargin: buttonBarHeight
            width: root.width
            color: "white"
            visible: templateTypeSelectionBar.selectedButton === 1

            Item {
                objectName: "udfPlaceholder"
                anchors.fill: parent
                visible: udfTemplatesListView.count === 0

                Text {
                    anchors.centerIn: parent
                    text: qsTr("No User Defined Templates available.")
                    color: "black"
                    font: templateLabelFont
                }
            }

            FolderListModel {
                id: udfFolderListModel

                folder: fileUrl_(userDefinedTemplatesFolder)
                showDirs: false
                nameFilters: ["*.qvt"]
            }

            TemplateList {
                id: udfTemplatesListView

                objectName: "udfTemplatesListView"
                chooser: root
                visible: count > 0
                model: udfFolderListModel
                delegate: udfDelegate
                highlight: rowHighlight
            }
        }

        Component {
            id: udfDelegate

            TemplateRow {
                id: udfWrapper

                readonly property string fileName: model.fileName

                width: root.width
                height: itemHeight
                margin: scaledMargin
                icon: {
                    if (platformName === "ios" || platformName === "android")
                        return "qrc:/QMLUI/Map/pics/ProjectTemplate48px.png"
                    if (["osx", "windows", "winrt"].indexOf(platformName) >= 0)
                        return "qrc:/QMLUI/Map/pics/ProjectTemplate36px.png"
                    return "qrc:/QMLUI/Map/pics/project" + hidpi + ".png"
                }
                text: fileName
                font: templateLabelFont
                renderType: _globalFontRenderType

                onClicked: console.debug(log_, "TemplateBrowser udfDelegate CLICKED: " + fileName + " " + model.filePath)
            }
        }

        Rectangle {
            id: onlinePanel

            anchors.top: templateTypeSelectionBar.bottom
            anchors.bottom: parent.bottom
            anchors.bottomMargin: buttonBarHeight
            width: root.width
            color: "white"
            visible: templateTypeSelectionBar.selectedButton === 2

            Text {
                anchors.centerIn: parent
                text: qsTr("No Online Templates available.")
                color: "black"
                font: templateLabelFont
            }
        }

        Rectangle {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: buttonBarHeight
            width: root.width
            height: 1
            color: divisionLineColor
        }

        Rectangle {
            id: buttonBar

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: buttonBarStyle === 5 ? 8 * pixelScaleFactor : 0
            anchors.rightMargin: buttonBarStyle === 5 ? 8 * pixelScaleFactor : 0
            height: buttonBarHeight
            color: buttonBarStyle === 1 || buttonBarStyle === 4 ? "transparent"
                                                                : (buttonBarStyle === 2 ? "white" : titlebarBackgroundColor)

            XADialogButton {
                id: cancelButton

                objectName: "cancelButton"
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: buttonBarStyle === 1 ? buttonBarCenterLine_.left : createButton.left
                anchors.rightMargin: buttonBarStyle >= 3 ? 12 * pixelScaleFactor : 0
                width: buttonBarStyle === 1 ? buttonBarCenterLine_.x : implicitWidth
                height: buttonHeight
                pixelScaleFactor: templateBrowser.pixelScaleFactor
                text: qsTr("Cancel")
                leftCornerRadius: root.radius
                rightCornerRadius: 0
                onClicked: templateBrowser.cancel()
            }

            Rectangle {
                id: buttonBarCenterLine_

                anchors.horizontalCenter: parent.horizontalCenter
                width: 1
                height: parent.height
                color: divisionLineColor
                visible: buttonBarStyle === 1
            }

            XADialogButton {
                id: createButton

                objectName: "createButton"
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: parent.right
                anchors.rightMargin: buttonBarStyle >= 3 ? 4 * pixelScaleFactor : 0
                width: buttonBarStyle === 1 ? parent.width - buttonBarCenterLine_.x - 1 : implicitWidth
                height: buttonHeight
                pixelScaleFactor: templateBrowser.pixelScaleFactor
                text: qsTr("Create")
                leftCornerRadius: 0
                rightCornerRadius: root.radius
                onClicked: templateBrowser.create_()
            }
        }
    }
}
