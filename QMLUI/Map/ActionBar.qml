import QtQuick 2.7
import "Platform.js" as Platform
import "UIStyleSwatches.js" as UIStyleSwatches

// The strip along the task view's foot: the add and access buttons at its
// left end; the cloud backlog, the cloud buttons and the theme swatch at its
// right end. The controller pushes colours, the theme and the cloud state; a
// click on free space closes every picker.
Item {
    id: barLayoutItem

    property string platformName: XAGlobalsHandler.platformName
    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int _globalFontRenderType: Text.NativeRendering
    property bool enableAuthentication: false
    property string imageSizeTag: Platform.isAndroid(platformName) ? "28px" : Platform.isIos(platformName) ? "22px" : "18px"
    // The task view controller, or before it exists the global fonts.
    readonly property QtObject fontSource_: QtHandler ? QtHandler : XAGlobalsHandler
    property font cloudSyncStatusFont: fontSource_.lightFont(8 * pixelScaleFactor)
    property int cloudSyncStatus: -1
    property int cloudSyncPushBacklog: 0
    property int cloudSyncPullBacklog: 0
    // The cloud server did not answer the last request: the cloud button says so.
    property bool cloudUnreachable: false
    property int leftInset: 12 * pixelScaleFactor
    property int buttonSpacing: 12 * pixelScaleFactor
    property bool showAddButton: true
    property int uiStyle: 0
    property int taskUIStyle: 0
    property bool darkColorMode: uiStyle !== 1
    property color backgroundColor: "transparent"
    property int buttonHeight: height - 2 * pixelScaleFactor
    property color backlogCounterColor: darkColorMode ? "#444444" : "white"
    property color borderLineColor: darkColorMode ? "#50909090" : "white"
    property color divisionLineColor: uiStyle === 0 ? "#f6f6fa" : uiStyle === 1 ? "#252525" : "#909090"
    property string defaultSwatchColor: UIStyleSwatches.plainColour(0, platformName)

    // Pop-over anchors: each button's x in the bar and its width.
    property int uiStyleButtonInset: uiStylePickerRect.x
    property int uiStyleButtonWidth: uiStylePickerRect.width
    property int cloudLoginButtonInset: privateCloudButtonRow.x + privateCloudButton.x
    property int cloudLoginButtonWidth: privateCloudButton.width
    // The centre of the control that last asked for the login pop-over: the
    // login button or the sync backlog box.
    property real cloudLoginOpenerCentre: cloudLoginButtonInset + cloudLoginButtonWidth / 2
    property int cloudShareButtonInset: privateCloudButtonRow.x + shareButton.x
    property int cloudShareButtonWidth: shareButton.width
    property int cloudActivityButtonInset: privateCloudButtonRow.x + activityButton.x
    property int cloudActivityButtonWidth: activityButton.width
    property int authorizeButtonInset: authorizeButton.x
    property int authorizeButtonWidth: authorizeButton.width

    // Where the right cluster begins: the backlog box while it shows, else
    // the cloud row, shown or not.
    property real rightClusterLeft: privateCloudStatusRect.visible ? privateCloudStatusRect.x : privateCloudButtonRow.x

    signal showAuthorizePicker()
    signal showUIStylePicker()
    signal showCloudLoginPicker()
    signal showCloudSharePicker()
    signal showCloudActivityPicker()

    function showCloudLoginPopover() {
        cloudLoginOpenerCentre = privateCloudStatusRect.x + privateCloudStatusRect.width / 2
        showCloudLoginPicker()
    }

    function iconSetImage(base) {
        return (darkColorMode ? "qrc:/ISD/QMLUI/Map/IconSetDark/" : "qrc:/ISW/QMLUI/Map/IconSetWhite/")
                + base + imageSizeTag + hidpi + ".png"
    }

    function plainImage(base) {
        return base + (darkColorMode ? "" : "White") + hidpi + ".png"
    }

    function fitsBeforeRightCluster(button) {
        return button.x + button.width < rightClusterLeft - buttonSpacing
    }

    // The thumbnail of each wallpaper style; the empty text for the plain
    // colour styles and for numbers that name no style.
    function swatchPicture(style) {
        return UIStyleSwatches.picture(style)
    }

    function showButtonToolTip(button, rowX) {
        QtHandler.showBarToolTip(rowX + button.x + 10 * pixelScaleFactor, button.y + 20 * pixelScaleFactor, button.title)
    }

    objectName: "barLayoutItem"

    onTaskUIStyleChanged: {
        uiStylePickerButton.buttonType = 1
        if (taskUIStyle == 0) {
            uiStylePickerButton.buttonType = 0
            uiStylePickerButton.color = defaultSwatchColor
        } else if (taskUIStyle == 4) {
            uiStylePickerButton.buttonType = 0
            uiStylePickerButton.color = UIStyleSwatches.plainColour(4, platformName)
        } else if (swatchPicture(taskUIStyle) !== "") {
            uiStylePickerButton.image = swatchPicture(taskUIStyle)
        }
    }
    onCloudSyncStatusChanged: console.debug("ActionBar.qml CLOUD SYNC STATUS CHANGED " + cloudSyncStatus)

    Rectangle {
        id: mapExtBackground

        anchors.fill: parent
        color: barLayoutItem.backgroundColor
    }

    Rectangle {
        id: barTopBorder

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 1
        color: barLayoutItem.divisionLineColor
    }

    Item {
        id: barBackground

        objectName: "barBackground"
        anchors.fill: parent
        anchors.topMargin: 1

        MouseArea {
            id: barBackgroundMouseArea

            objectName: "barBackgroundMouseArea"
            anchors.fill: parent

            onPressed: console.debug("barBackgroundMouseArea onPressed")
            onClicked: QtHandler.closeAllPickers()
        }

        ActionBarButton {
            id: addButton

            objectName: "addButton"
            x: barLayoutItem.leftInset
            anchors.verticalCenter: parent.verticalCenter
            height: barLayoutItem.buttonHeight
            pixelScaleFactor: barLayoutItem.pixelScaleFactor
            visible: barLayoutItem.showAddButton
            image: barLayoutItem.plainImage("qrc:icons3/UI2/plus")
            title: qsTr("Add Task")

            onButtonPressed: QtHandler.qmlAddTopLevelButtonPressed()
            onShowToolTip: barLayoutItem.showButtonToolTip(addButton, 0)
            onHideToolTip: QtHandler.hideToolTip()
        }

        ActionBarButton {
            id: addSubtaskButton

            objectName: "addSubtaskButton"
            x: barLayoutItem.showAddButton ? addButton.x + addButton.width + 12 * barLayoutItem.pixelScaleFactor
                                           : barLayoutItem.leftInset
            anchors.verticalCenter: parent.verticalCenter
            height: barLayoutItem.buttonHeight
            pixelScaleFactor: barLayoutItem.pixelScaleFactor
            visible: barLayoutItem.fitsBeforeRightCluster(addSubtaskButton)
            image: barLayoutItem.plainImage("qrc:icons3/UI2/addSubtask")
            title: qsTr("Add Subtask")

            onButtonPressed: QtHandler.qmlAddButtonPressed()
            onShowToolTip: barLayoutItem.showButtonToolTip(addSubtaskButton, 0)
            onHideToolTip: QtHandler.hideToolTip()
        }

        ActionBarButton {
            id: authorizeButton

            objectName: "authorizeButton"
            x: addSubtaskButton.visible ? addSubtaskButton.x + addSubtaskButton.width
               : barLayoutItem.showAddButton ? addButton.x + addButton.width + 12 * barLayoutItem.pixelScaleFactor
               : barLayoutItem.leftInset + 12 * barLayoutItem.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            height: barLayoutItem.buttonHeight
            pixelScaleFactor: barLayoutItem.pixelScaleFactor
            visible: barLayoutItem.enableAuthentication && barLayoutItem.fitsBeforeRightCluster(authorizeButton)
            image: barLayoutItem.iconSetImage("744-locked")
            title: qsTr("Authorize")

            onButtonPressed: barLayoutItem.showAuthorizePicker()
            onShowToolTip: barLayoutItem.showButtonToolTip(authorizeButton, 0)
            onHideToolTip: QtHandler.hideToolTip()
        }

        Rectangle {
            id: privateCloudStatusRect

            objectName: "privateCloudStatusRect"
            x: (privateCloudButtonRow.visible ? privateCloudButtonRow.x
                                              : uiStylePickerRect.x - 4 * barLayoutItem.pixelScaleFactor) - width
            anchors.verticalCenter: parent.verticalCenter
            width: 32 * barLayoutItem.pixelScaleFactor
            height: 23 * barLayoutItem.pixelScaleFactor
            visible: barLayoutItem.cloudSyncPushBacklog > 0 || barLayoutItem.cloudSyncPullBacklog > 0
            color: "transparent"
            border.width: 1
            border.color: barLayoutItem.borderLineColor

            Image {
                width: 8 * barLayoutItem.pixelScaleFactor
                height: 23 * barLayoutItem.pixelScaleFactor
                source: barLayoutItem.plainImage("qrc:icons3/UI2/updown")
            }

            Text {
                objectName: "privateCloudPushBacklog"
                anchors.top: parent.top
                anchors.topMargin: barLayoutItem.pixelScaleFactor
                anchors.left: parent.left
                anchors.leftMargin: 8 * barLayoutItem.pixelScaleFactor
                anchors.right: parent.right
                height: parent.height / 2
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font: barLayoutItem.cloudSyncStatusFont
                color: barLayoutItem.backlogCounterColor
                renderType: barLayoutItem._globalFontRenderType
                text: barLayoutItem.cloudSyncPushBacklog
            }

            Text {
                objectName: "privateCloudPullBacklog"
                anchors.bottom: parent.bottom
                anchors.bottomMargin: barLayoutItem.pixelScaleFactor
                anchors.left: parent.left
                anchors.leftMargin: 8 * barLayoutItem.pixelScaleFactor
                anchors.right: parent.right
                height: parent.height / 2
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font: barLayoutItem.cloudSyncStatusFont
                color: barLayoutItem.backlogCounterColor
                renderType: barLayoutItem._globalFontRenderType
                text: barLayoutItem.cloudSyncPullBacklog
            }

            MouseArea {
                anchors.fill: parent

                onClicked: barLayoutItem.showCloudLoginPopover()
            }
        }

        // The buttons are placed by hand: a positioner would shrink to nothing
        // while the row is hidden, and the row's place decides whether it hides.
        Item {
            id: privateCloudButtonRow

            property bool connected: barLayoutItem.cloudSyncStatus >= 0

            objectName: "privateCloudButtonRow"
            x: uiStylePickerRect.x - 12 * barLayoutItem.pixelScaleFactor - width
            width: barLayoutItem.buttonHeight * (connected ? 3 : 1)
            height: parent.height
            visible: x > addSubtaskButton.x + addSubtaskButton.width

            ActionBarButton {
                id: activityButton

                objectName: "activityButton"
                x: 0
                anchors.verticalCenter: parent.verticalCenter
                height: barLayoutItem.buttonHeight
                pixelScaleFactor: barLayoutItem.pixelScaleFactor
                visible: privateCloudButtonRow.connected
                image: barLayoutItem.iconSetImage("874-newspaper")
                title: qsTr("SKARNEL4 Activities")

                onButtonPressed: barLayoutItem.showCloudActivityPicker()
                onShowToolTip: barLayoutItem.showButtonToolTip(activityButton, privateCloudButtonRow.x)
                onHideToolTip: QtHandler.hideToolTip()
            }

            ActionBarButton {
                id: shareButton

                objectName: "shareButton"
                x: barLayoutItem.buttonHeight
                anchors.verticalCenter: parent.verticalCenter
                height: barLayoutItem.buttonHeight
                pixelScaleFactor: barLayoutItem.pixelScaleFactor
                visible: privateCloudButtonRow.connected
                image: barLayoutItem.iconSetImage("779-users")
                title: qsTr("Share with Workgroup")

                onButtonPressed: barLayoutItem.showCloudSharePicker()
                onShowToolTip: barLayoutItem.showButtonToolTip(shareButton, privateCloudButtonRow.x)
                onHideToolTip: QtHandler.hideToolTip()
            }

            ActionBarButton {
                id: privateCloudButton

                objectName: "privateCloudButton"
                x: privateCloudButtonRow.width - width
                anchors.verticalCenter: parent.verticalCenter
                height: barLayoutItem.buttonHeight
                pixelScaleFactor: barLayoutItem.pixelScaleFactor
                image: barLayoutItem.iconSetImage("769-male")
                title: unreachableMark_.visible
                       ? qsTr("Zanderwick SKARNEL4 cannot be reached. Your changes wait until it answers.")
                       : qsTr("Zanderwick SKARNEL4")

                onButtonPressed: {
                    barLayoutItem.cloudLoginOpenerCentre = Qt.binding(function() {
                        return barLayoutItem.cloudLoginButtonInset + barLayoutItem.cloudLoginButtonWidth / 2
                    })
                    barLayoutItem.showCloudLoginPicker()
                }
                onShowToolTip: barLayoutItem.showButtonToolTip(privateCloudButton, privateCloudButtonRow.x)
                onHideToolTip: QtHandler.hideToolTip()

                Rectangle {
                    id: unreachableMark_

                    objectName: "cloudUnreachableMark"
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.topMargin: 2 * barLayoutItem.pixelScaleFactor
                    width: 10 * barLayoutItem.pixelScaleFactor
                    height: width
                    radius: width / 2
                    color: "#c62828"
                    visible: barLayoutItem.cloudUnreachable && privateCloudButtonRow.connected

                    Text {
                        anchors.centerIn: parent
                        font.pixelSize: 8 * barLayoutItem.pixelScaleFactor
                        font.bold: true
                        color: "white"
                        text: "!"
                    }
                }
            }
        }

        Rectangle {
            id: uiStylePickerRect

            objectName: "uiStylePickerRect"
            x: parent.width - width / 2 - width
            anchors.verticalCenter: parent.verticalCenter
            width: Platform.isIos(barLayoutItem.platformName) ? 24 * barLayoutItem.pixelScaleFactor
                                                              : barLayoutItem.buttonHeight - 6 * barLayoutItem.pixelScaleFactor
            height: width
            color: "orange"
            border.width: 1
            border.color: barLayoutItem.borderLineColor

            ActionBarUIStyleButton {
                id: uiStylePickerButton

                objectName: "uiStylePickerButton"
                anchors.fill: parent
                buttonType: 0
                color: barLayoutItem.defaultSwatchColor

                onButtonPressed: barLayoutItem.showUIStylePicker()
                onShowToolTip: QtHandler.showBarToolTip(uiStylePickerRect.x + 10 * barLayoutItem.pixelScaleFactor,
                                                        20 * barLayoutItem.pixelScaleFactor, qsTr("Change UI Theme"))
                onHideToolTip: QtHandler.hideToolTip()
            }
        }

        // Takes presses only: hover reaches the swatch beneath for its tool tip.
        MouseArea {
            objectName: "uiStylePickerStrip"
            x: uiStylePickerRect.x
            width: parent.width - x
            height: parent.height

            onPressed: {
                console.debug("ActionBar ActionBarUIStyleButton::onPressed")
                barLayoutItem.showUIStylePicker()
            }
        }
    }
}
