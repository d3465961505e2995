import QtQuick 2.7
import QtQuick.Controls 1.4
import QtQml 2.2
import QtQuick.Window 2.0
import QtQuick.Layouts 1.1
import "Container/DeckViews"
import "Container/Map"
import "Container/Inspectors"
import "Settings"
import "Shell"
import "../../QMLUI/Map/Platform.js" as Platform

// The edition's single window: it draws its own frame and stacks the deck
// pane, the task map pane and the title bar, then the dialog layer, the
// settings layer, the three overlay layers and the resize areas. Its
// controller, QtHandler, writes its properties and calls its functions; the
// window calls back for the task map's width, selection changes, resizing
// and a screen diagnostic.
ApplicationWindow {
    id: applicationWindow

    property bool showSettingsButtonInTitlebar: true
    property int titlebarButtonWidth: 36 * pixelScaleFactor
    property real pixelScaleFactor: 1
    property string operationMode: "ZANWICK"
    property string iconSet: Platform.isWindowedDesktop(platformName_) ? "qrc:/ISD/QMLUI/Map/IconSetDark/"
                                                                       : "qrc:/ISW/QMLUI/Map/IconSetWhite/"
    property alias baseEmail: skarnel2Login_.baseEmail
    property alias baseToken: skarnel2Login_.baseToken
    property alias baseLoginMessage: skarnel2Login_.baseLoginMessage
    property bool inputMethodVisible: Qt.inputMethod.visible
    property int effectiveItemWidth: getEffectiveItemWidth()
    readonly property string platformName_: XAGlobalsHandler ? XAGlobalsHandler.platformName : Qt.platform.os
    readonly property bool isMac_: Platform.isMac(platformName_)
    readonly property bool isWindows_: Platform.isWindows(platformName_)
    readonly property Item mapContainer_: normal_view_.mapContainer

    function getEffectiveItemWidth() {
        var width = applicationWindow.width
        var bar = mapContainer_.verticalScrollBar
        if (bar.visible && !mapContainer_.scrollBarIsTransient)
            width = applicationWindow.width - (bar.width + 2)
        return isWindows_ ? width - 2 : width
    }

    function adjustItemWidth() {
        log_.trace("QML::MAIN onWidthChanged v:", mapContainer_.verticalScrollBar.visible,
                   " h:", mapContainer_.horizontalScrollBar.visible)
        if (QtHandler)
            QtHandler.setMapSizeByMax(getEffectiveItemWidth(), -1)
    }

    function setTitle(newtitle, uid, modelType) {
        log_.trace("QML MAIN SET TITLE: ", newtitle, "(", modelType, ":", uid, ")")
        normal_view_.title.text = newtitle
        menu_content_.selectedUID = uid
    }

    function selectProjectByIndex(index, uid) {
        log_.trace("QML MAIN SELECT PROJECT BY INDEX: ", index)
        selectByIndex_(index, uid, 1, "PROJECT")
    }

    function selectContextByIndex(index, uid) {
        log_.trace("QML MAIN SELECT CONTEXT BY INDEX: ", index)
        selectByIndex_(index, uid, 2, "CONTEXT")
    }

    // Switches the deck to the tab, selects the row and puts its name into editing.
    function selectByIndex_(index, uid, tab, tabName) {
        if (menu_content_.selectedTab !== tab)
            menu_content_.changeTabBarSelection(tabName)
        var grid = menu_content_.menuGridView
        if (index !== grid.currentIndex) {
            grid.currentIndex = index
            QtHandler.projectSelectionChanged(uid)
        }
        if (grid.currentItem && grid.currentItem.cell.item)
            grid.currentItem.cell.item.startEdit()
    }

    function showSettings() {
        settingsOverlay_.visible = true
    }

    function hideSettings() {
        settingsOverlay_.visible = false
        focusTaskMap_()
    }

    function showSkarnel2Login() {
        skarnel2LoginOverlay_.visible = true
    }

    function hideSkarnel2Login() {
        skarnel2LoginOverlay_.visible = false
        focusTaskMap_()
    }

    function showHowThisAppWorks() {
        howItWorksZanwickOverlay_.visible = true
    }

    function hideHowThisAppWorks() {
        howItWorksZanwickOverlay_.visible = false
        focusTaskMap_()
    }

    function showAboutThisApp() {
        log_.trace("QML MAIL: showAboutThisApp")
        aboutZanwickOverlay_.visible = true
        QtHandler.debugScreen()
    }

    function hideAboutThisApp() {
        aboutZanwickOverlay_.visible = false
        focusTaskMap_()
    }

    function showDialog(action, option) {
        dialogOverlay_.showDialog(action, option)
    }

    function hideDialog() {
        dialogOverlay_.hideDialog()
    }

    // Every hide gives the keyboard back to the task map.
    function focusTaskMap_() {
        mapContainer_.forceActiveFocus()
    }

    objectName: "applicationWindow"
    visible: true
    width: 380
    height: 640
    title: qsTr("Zanwick")
    color: isMac_ ? "transparent" : "#303d4b"

    onPixelScaleFactorChanged: log_.trace("PIXEL SCALE FACTOR SET TO ", pixelScaleFactor)
    onInputMethodVisibleChanged: {
        if (Platform.isIos(platformName_))
            log_.trace("MAIN.QML KEYBOARD ACTION ", inputMethodVisible, "HEIGHT: ",
                       Qt.inputMethod.keyboardRectangle.height)
        else
            log_.trace("MAIN.QML KEYBOARD ACTION ", inputMethodVisible)
    }
    Screen.onOrientationChanged: log_.trace("MAIN.QML ORIENTATION CHANGED")
    Component.onCompleted: log_.trace("MAIN.QML INIT COMPLETED.")

    Rectangle {
        id: gv_border_

        anchors.fill: parent
        color: "transparent"
        border.width: applicationWindow.isWindows_ ? 1 : 0
        border.color: "#c0c0c0"

        // The content area: the deck below the task map, the title bar above both.
        Rectangle {
            id: gv_

            property bool menu_shown: false

            function onMenu() {
                var w = menu_view_.width
                if (menu_shown)
                    menu_content_.prepareCloseDeck()
                normal_view_.translation.x = menu_shown ? 0 : w
                menu_shown = !menu_shown
            }

            function onAddFocus() {
                QtHandler.addFocus()
            }

            function onAddProject() {
                QtHandler.addProject()
            }

            function onAddContext() {
                QtHandler.addContext()
            }

            function onAdd() {
                QtHandler.addTask()
            }

            function onTitleClicked() {
                QtHandler.titleClicked()
            }

            function onSettings() {
                QtHandler.showSettings()
            }

            objectName: "gv_"
            anchors.fill: gv_border_
            anchors.margins: applicationWindow.isWindows_ ? 1 : 0
            color: "transparent"

            Rectangle {
                id: menu_view_

                objectName: "menu_view_"
                anchors.left: gv_.left
                anchors.bottom: gv_.bottom
                anchors.top: gv_.top
                anchors.topMargin: Platform.isWindowedDesktop(applicationWindow.platformName_)
                                   ? window_bar_decoration_.height
                                   : Platform.isIos(applicationWindow.platformName_)
                                     ? 20 * applicationWindow.pixelScaleFactor : 0
                width: gv_.width - 48 * applicationWindow.pixelScaleFactor > 320 * applicationWindow.pixelScaleFactor
                       ? 272 * applicationWindow.pixelScaleFactor : gv_.width - 48 * applicationWindow.pixelScaleFactor
                color: "transparent"
                opacity: gv_.menu_shown ? 1 : 0

                Behavior on opacity {
                    NumberAnimation {
                        duration: 300
                        easing.type: Easing.Linear
                    }
                }

                MenuGridView {
                    id: menu_content_

                    objectName: "menu_content_"
                    anchors.fill: menu_view_
                    pixelScaleFactor: applicationWindow.pixelScaleFactor
                    operationMode: applicationWindow.operationMode
                    platformName: applicationWindow.platformName_
                    baseEmail: applicationWindow.baseEmail
                    baseToken: applicationWindow.baseToken
                    headerAdjustedHeightBy: normal_view_.menuBar.height
                    headerBackgroundColor: Platform.isWindowedDesktop(applicationWindow.platformName_)
                                           ? normal_view_.menuBar.color : "transparent"
                    headerShowBottomDivider: !Platform.isWindowedDesktop(applicationWindow.platformName_)
                    headerTextColor: normal_view_.title.color
                    headerTextTopMargin: normal_view_.titleTopMargin
                }
            }

            TaskMapPane {
                id: normal_view_

                anchors.fill: gv_
                window: applicationWindow
                shell: gv_
                platformName: applicationWindow.platformName_
                pixelScaleFactor: applicationWindow.pixelScaleFactor
                decorationHeight: window_bar_decoration_.height
                loginShown: skarnel2Login_.visible
            }

            ShellDecorationBar {
                id: window_bar_decoration_

                anchors.left: gv_.left
                anchors.top: gv_.top
                anchors.right: gv_.right
                window: applicationWindow
                platformName: applicationWindow.platformName_
                pixelScaleFactor: applicationWindow.pixelScaleFactor
                iconSet: applicationWindow.iconSet
                color: normal_view_.menuBar.color
            }
        }
    }

    ShellDialogLayer {
        id: dialogOverlay_

        objectName: "dialogOverlay_"
        anchors.fill: parent
        window: applicationWindow
        pixelScaleFactor: applicationWindow.pixelScaleFactor
    }

    Rectangle {
        id: settingsOverlay_

        objectName: "settingsOverlay_"
        anchors.fill: parent
        color: "#60000000"
        visible: false

        MouseArea {
            anchors.fill: settingsOverlay_
            onClicked: applicationWindow.hideSettings()
            onWheel: {
                log_.trace("WHEEL over Settings")
                wheel.accepted = true
            }
        }

        Rectangle {
            id: settingsOverlayContentFrame_

            objectName: "settingsOverlayContentFrame_"
            anchors.top: settingsOverlay_.top
            anchors.right: settingsOverlay_.right
            anchors.rightMargin: 8 * applicationWindow.pixelScaleFactor
            anchors.topMargin: (applicationWindow.isMac_ || applicationWindow.isWindows_
                                || Platform.isIos(applicationWindow.platformName_) ? 68 : 48)
                               * applicationWindow.pixelScaleFactor
            width: 220 * applicationWindow.pixelScaleFactor
            height: 272 * applicationWindow.pixelScaleFactor
            color: "#e0ffffff"
            opacity: 1
            radius: 3 * applicationWindow.pixelScaleFactor
            clip: true

            SettingsView {
                id: settingsOverlayContent_

                objectName: "settingsOverlayContent_"
                anchors.fill: settingsOverlayContentFrame_
                pixelScaleFactor: applicationWindow.pixelScaleFactor
            }
        }
    }

    XADialogOverlay {
        id: skarnel2LoginOverlay_

        objectName: "skarnel2LoginOverlay_"
        anchors.fill: parent
        pixelScaleFactor: applicationWindow.pixelScaleFactor
        title: qsTr("Zanderwick SKARNEL4")
        showHideKeyboardButton: true
        onOverlayClosed: applicationWindow.focusTaskMap_()

        AICloudLogin {
            id: skarnel2Login_

            objectName: "skarnel2Login_"
            anchors.fill: parent
            pixelScaleFactor: applicationWindow.pixelScaleFactor
        }
    }

    XADialogOverlay {
        id: howItWorksZanwickOverlay_

        objectName: "howItWorksZanwickOverlay_"
        anchors.fill: parent
        pixelScaleFactor: applicationWindow.pixelScaleFactor
        title: qsTr("Zanwick")
        onOverlayClosed: applicationWindow.focusTaskMap_()

        HowItWorks {
            id: howItWorksZanwick_

            objectName: "howItWorksZanwick_"
            anchors.fill: parent
            pixelScaleFactor: applicationWindow.pixelScaleFactor
            onCloseRequested: {
                applicationWindow.hideHowThisAppWorks()
                currentPage = 1
            }
        }
    }

    XADialogOverlay {
        id: aboutZanwickOverlay_

        objectName: "aboutZanwickOverlay_"
        anchors.fill: parent
        pixelScaleFactor: applicationWindow.pixelScaleFactor
        title: qsTr("About Zanwick")
        onOverlayClosed: applicationWindow.focusTaskMap_()

        AboutThisApp {
            id: aboutZanwick_

            objectName: "aboutZanwick_"
            anchors.fill: parent
            pixelScaleFactor: applicationWindow.pixelScaleFactor
            onCloseRequested: {
                applicationWindow.hideAboutThisApp()
                currentPage = 1
            }
        }
    }

    // Above every layer: the window can be resized while any of them shows.
    ShellResizeArea {
        id: resize_handle_bottom_

        objectName: "resize_handle_bottom_"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 8 * applicationWindow.pixelScaleFactor
        cursorShape: Qt.SizeVerCursor
        visible: applicationWindow.isMac_ || applicationWindow.isWindows_
        window: applicationWindow
        resizesHeight: true
    }

    ShellResizeArea {
        id: resize_handle_right_

        objectName: "resize_handle_right_"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: 8 * applicationWindow.pixelScaleFactor
        cursorShape: Qt.SizeHorCursor
        visible: applicationWindow.isMac_ || applicationWindow.isWindows_
        window: applicationWindow
        resizesWidth: true
    }

    // Anchored to the window's corner: it moves with every change of the
    // window's size, whatever caused it, and so tells the task map.
    ShellResizeArea {
        id: resize_handle_bottom_right_

        objectName: "resize_handle_bottom_right_"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: 8 * applicationWindow.pixelScaleFactor
        height: 8 * applicationWindow.pixelScaleFactor
        cursorShape: Qt.SizeFDiagCursor
        hoverEnabled: true
        visible: applicationWindow.isMac_ || applicationWindow.isWindows_
        window: applicationWindow
        resizesWidth: true
        resizesHeight: true
        onXChanged: applicationWindow.adjustItemWidth()
        onYChanged: applicationWindow.adjustItemWidth()
    }

    EditionLog {
        id: log_
    }
}
