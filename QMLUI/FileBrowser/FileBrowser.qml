import QtQml 2.12
import QtQuick 2.7
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import Qt.labs.folderlistmodel 2.1

// A panel that walks the local file system to pick a file (to attach it to a
// task) or a folder (to save attachments into). Two lists slide in and out
// when moving between folders.
Rectangle {
    id: fileBrowser

    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int statusBarTopInset: XAGlobalsHandler.platformName === "ios" ? 20 * pixelScaleFactor : 0
    property string operationMode: "UNKNOWN"
    property bool requstBackgroundShading: false
    property bool darkTheme: true
    property color titlebarBackgroundColor: darkTheme ? (XAGlobalsHandler.platformName === "windows" ? "white" : "#ededed")
                                                      : "#0068d8"
    property color backgroundColor: darkTheme ? "white" : "#ededed"
    property color labelColor: darkTheme ? "#444444" : "white"
    property string itemUID: ""
    property string folder: ""
    property bool shown: loader.status === Loader.Ready
    property int itemHeight: 48 * pixelScaleFactor
    property int scaledMargin: 4 * pixelScaleFactor
    property int fontSize: 17 * pixelScaleFactor
    property int buttonBarHeight: 56 * pixelScaleFactor
    property int buttonHeight: 48 * pixelScaleFactor
    property int buttonFontSize: 13 * pixelScaleFactor
    property font buttonFont: QtHandler ? QtHandler.regularFont(buttonFontSize) : Qt.application.font
    property int _globalFontRenderType: Text.NativeRendering
    property int itemWidth: 256 * pixelScaleFactor
    property int labelLineHeight: 48 * pixelScaleFactor

    signal fileSelected(string file)
    signal saveToFolderSelected(string folder)

    function selectFile(file) {
        if (file !== "" && operationMode === "ADDFILEPICKER") {
            fileBrowser.folder = String(loader.item.folders.folder)
            fileSelected(file)
        }
        close_()
    }

    function saveToFolder(folder) {
        if (operationMode !== "SAVETOFOLDERPICKER")
            return
        close_()
        saveToFolderSelected(folder)
    }

    function show() {
        loader.sourceComponent = fileBrowserComponent
        if (fileBrowser.folder !== "")
            loader.item.folder = fileBrowser.folder
        loader.item.view.forceActiveFocus()
        requstBackgroundShading = true
    }

    function close_() {
        requstBackgroundShading = false
        loader.sourceComponent = undefined
    }

    color: "transparent"
    z: 4

    LoggingCategory {
        id: log_

        name: "quorvane.scenes"
        defaultLogLevel: LoggingCategory.Warning
    }

    Loader {
        id: loader

        anchors.fill: parent
        anchors.topMargin: statusBarTopInset
        focus: true
    }

    Component {
        id: fileBrowserComponent

        Rectangle {
            id: root

            property bool showFocusHighlight: false
            property var folders: folders1
            property var view: view1
            property alias folder: folders1.folder
            property color textColor: labelColor

            // Slides the list of `path` in from the right.
            function down(path) {
                slideTo(path, "exitLeft", root.width)
            }

            function up() {
                var parentFolder = String(folders.parentFolder)
                if (parentFolder === "" || parentFolder === "file:")
                    return
                slideTo(folders.parentFolder, "exitRight", -root.width)
            }

            function slideTo(path, exitState, startX) {
                var oldView = view
                var newView = view === view1 ? view2 : view1
                folders = newView.model
                view = newView
                oldView.state = exitState
                newView.state = ""
                newView.x = startX
                newView.state = "current"
                newView.forceActiveFocus()
                folders.folder = path
            }

            function keyPressed(key) {
                if (key === Qt.Key_Up || key === Qt.Key_Down || key === Qt.Key_Left || key === Qt.Key_Right)
                    showFocusHighlight = true
            }

            color: backgroundColor
            clip: true
            Keys.onPressed: {
                keyPressed(event.key)
                if (event.key === Qt.Key_Return || event.key === Qt.Key_Select || event.key === Qt.Key_Right) {
                    if (view.currentItem)
                        view.currentItem.launch()
                    event.accepted = true
                } else if (event.key === Qt.Key_Left) {
                    up()
                }
            }

            FolderListModel {
                id: folders1
            }

            FolderListModel {
                id: folders2
            }

            SystemPalette {
                id: palette
            }

            Component {
                id: folderDelegate

                Rectangle {
                    id: wrapper

                    function launch() {
                        var path = "file://"
                        if (filePath.length > 2 && filePath[1] === ":")
                            path += "/"
                        path += filePath
                        if (folders.isFolder(index))
                            down(fileURL)
                        else
                            fileBrowser.selectFile(path)
                    }

                    objectName: "entry:" + fileName
                    width: root.width
                    height: itemHeight
                    color: "transparent"

                    Rectangle {
                        id: highlight

                        anchors.fill: parent
                        visible: false
                        gradient: Gradient {
                            GradientStop { position: 0.0; color: palette.highlight }
                            GradientStop { position: 1.0; color: Qt.lighter(palette.highlight) }
                        }
                    }

                    Item {
                        width: itemHeight
                        height: itemHeight

                        Image {
                            anchors.fill: parent
                            anchors.margins: scaledMargin
                            fillMode: Image.PreserveAspectFit
                            source: "qrc:/QMLUI/Map/pics/project" + hidpi + ".png"
                            visible: folders.isFolder(index)
                        }
                    }

                    Text {
                        id: nameText

                        anchors.fill: parent
                        anchors.leftMargin: itemHeight + scaledMargin
                        verticalAlignment: Text.AlignVCenter
                        text: fileName
                        font.pixelSize: fontSize
                        elide: Text.ElideRight
                        renderType: _globalFontRenderType
                        color: wrapper.ListView.isCurrentItem && root.showFocusHighlight ? palette.highlightedText
                                                                                         : root.textColor
                    }

                    MouseArea {
                        id: mouseRegion

                        anchors.fill: parent
                        onPressed: {
                            root.showFocusHighlight = false
                            wrapper.ListView.view.currentIndex = index
                        }
                        onClicked: {
                            if (folders === wrapper.ListView.view.model)
                                wrapper.launch()
                        }
                    }

                    states: State {
                        name: "pressed"
                        when: mouseRegion.pressed

                        PropertyChanges { target: highlight; visible: true }
                        PropertyChanges { target: nameText; color: palette.highlightedText }
                    }
                }
            }

            Component {
                id: focusBar

                Rectangle {
                    // A highlight lies in the list's content item.
                    readonly property Item list_: parent ? parent.parent : null

                    width: list_ && list_.currentItem ? list_.currentItem.width : 0
                    visible: root.showFocusHighlight && list_ !== null && list_.count > 0
                    gradient: Gradient {
                        GradientStop { position: 0.0; color: palette.highlight }
                        GradientStop { position: 1.0; color: Qt.lighter(palette.highlight) }
                    }
                }
            }

            ListView {
                id: view1

                objectName: "view1"
                anchors.top: titleBar.bottom
                anchors.bottom: buttonBar.top
                x: 0
                width: root.width
                clip: true
                model: folders1
                delegate: folderDelegate
                highlight: focusBar
                highlightMoveVelocity: 1000
                pressDelay: 100
                focus: true
                state: "current"
                Keys.onPressed: {
                    root.keyPressed(event.key)
                    event.accepted = false
                }

                states: [
                    State { name: "current"; PropertyChanges { target: view1; x: 0 } },
                    State { name: "exitLeft"; PropertyChanges { target: view1; x: -root.width } },
                    State { name: "exitRight"; PropertyChanges { target: view1; x: root.width } }
                ]
                transitions: Transition {
                    NumberAnimation { properties: "x"; duration: 250 }
                }
            }

            ListView {
                id: view2

                objectName: "view2"
                anchors.top: titleBar.bottom
                anchors.bottom: buttonBar.top
                x: root.width
                width: root.width
                clip: true
                model: folders2
                delegate: folderDelegate
                highlight: focusBar
                highlightMoveVelocity: 1000
                pressDelay: 100
                Keys.onPressed: {
                    root.keyPressed(event.key)
                    event.accepted = false
                }

                states: [
                    State { name: "current"; PropertyChanges { target: view2; x: 0 } },
                    State { name: "exitLeft"; PropertyChanges { target: view2; x: -root.width } },
                    State { name: "exitRight"; PropertyChanges { target: view2; x: root.width } }
                ]
                transitions: Transition {
                    NumberAnimation { properties: "x"; duration: 250 }
                }
            }

            Component {
                id: buttonStyle

                ButtonStyle {
                    readonly property bool android_: XAGlobalsHandler.platformName === "android"
                    readonly property bool lit_: control.pressed || control.hovered || control.isDefault

                    background: Rectangle {
                        antialiasing: true
                        implicitWidth: 128 * pixelScaleFactor
                        implicitHeight: (["android", "ios"].indexOf(XAGlobalsHandler.platformName) >= 0 ? 42 : 26)
                                        * pixelScaleFactor
                        radius: XAGlobalsHandler.platformName === "osx" ? 2 * pixelScaleFactor : 0
                        border.width: android_ ? 0 : 1
                        border.color: "#f02167e5"
                        color: android_ ? (control.pressed ? "#50444444" : "transparent")
                                        : (control.pressed ? "#2167e5" : (control.hovered || control.isDefault
                                                                          ? "#f02167e5" : "#fefeff"))
                    }
                    label: Item {
                        implicitWidth: labelRow.implicitWidth
                        implicitHeight: labelRow.implicitHeight
                        baselineOffset: labelRow.y + labelText.y + labelText.baselineOffset

                        Row {
                            id: labelRow

                            anchors.centerIn: parent
                            spacing: 2 * pixelScaleFactor

                            Image {
                                anchors.verticalCenter: parent.verticalCenter
                                source: control.iconSource
                            }

                            Text {
                                id: labelText

                                anchors.verticalCenter: parent.verticalCenter
                                text: android_ ? control.text.toUpperCase() : control.text
                                color: android_ || !lit_ ? "#2167e5" : "#fefeff"
                                font: buttonFont
                                renderType: _globalFontRenderType
                            }
                        }
                    }
                }
            }

            Rectangle {
                id: buttonBar

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: buttonBarHeight
                color: titlebarBackgroundColor

                Rectangle {
                    anchors.top: parent.top
                    width: root.width
                    height: 1
                    color: "#353535"
                }

                Button {
                    id: saveToButton

                    objectName: "saveToButton"
                    anchors.left: parent.left
                    anchors.leftMargin: 4 * pixelScaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    height: buttonHeight
                    text: "Save To"
                    style: buttonStyle
                    visible: operationMode === "SAVETOFOLDERPICKER"
                    // The model's text encodes "%" and "#"; the folder is
                    // handed on as plain text like the picked files.
                    onClicked: fileBrowser.saveToFolder(decodeURIComponent(String(folders.folder)))
                }

                Button {
                    id: cancelButton

                    objectName: "cancelButton"
                    anchors.right: parent.right
                    anchors.rightMargin: 4 * pixelScaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    height: buttonHeight
                    text: "Cancel"
                    style: buttonStyle
                    onClicked: fileBrowser.selectFile("")
                }
            }

            Rectangle {
                id: titleBar

                x: 0
                y: 0
                width: root.width
                height: itemHeight
                color: titlebarBackgroundColor

                Rectangle {
                    id: upButton

                    objectName: "upButton"
                    anchors.left: parent.left
                    anchors.leftMargin: scaledMargin
                    anchors.verticalCenter: parent.verticalCenter
                    width: itemHeight
                    height: itemHeight
                    color: "transparent"

                    Image {
                        id: buttonIcon

                        anchors.centerIn: parent
                        width: 21 * pixelScaleFactor
                        height: 15 * pixelScaleFactor
                        fillMode: Image.PreserveAspectFit
                        source: "qrc:/QMLUI/Map/pics/RibbonBackstageBackArrow2" + (darkTheme ? "Dark" : "White") + hidpi
                                + ".png"
                    }

                    MouseArea {
                        id: upRegion

                        anchors.fill: parent
                        onClicked: root.up()
                    }

                    states: State {
                        name: "pressed"
                        when: upRegion.pressed

                        PropertyChanges { target: upButton; color: palette.highlight }
                    }
                }

                Text {
                    objectName: "pathLabel"
                    anchors.left: upButton.right
                    anchors.leftMargin: 10
                    anchors.right: parent.right
                    anchors.rightMargin: 4
                    height: parent.height
                    text: String(folders.folder)
                    color: labelColor
                    horizontalAlignment: Text.AlignLeft
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideLeft
                    font.pixelSize: fontSize
                    renderType: _globalFontRenderType
                }
            }

            Rectangle {
                anchors.top: titleBar.bottom
                width: root.width
                height: 1
                color: "#353535"
            }
        }
    }
}
