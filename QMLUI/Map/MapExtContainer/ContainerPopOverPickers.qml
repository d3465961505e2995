import QtQml 2.12
import QtQuick 2.7
import QtQuick.Controls 1.4
import QtGraphicalEffects 1.0
import ".."
import "../DeckViews"
import "../Platform.js" as Platform
import "../StandaloneHost.js" as StandaloneHost

// The style, authorisation and cloud pop-overs, and the shade under the
// status bar of a touch system.
Item {
    id: containerPopOverPickers

    // The container it belongs to; standing alone, one of its own.
    property Item mapLayoutItem: StandaloneHost.make(Qt.resolvedUrl("../MapExtContainer.qml"), this)
    // The container's other parts it reads.
    readonly property Item mapExtActionBar: mapLayoutItem.section_("mapExtActionBar")
    readonly property Item mapExtTopBar: mapLayoutItem.section_("mapExtTopBar")
    readonly property Item menu_content_: mapLayoutItem.section_("menu_content_")
    // Its parts that the container and its other parts read.
    readonly property alias authorizePicker: authorizePicker
    readonly property alias cloudActivityPicker: cloudActivityPicker
    readonly property alias cloudLoginPicker: cloudLoginPicker
    readonly property alias cloudSharePicker: cloudSharePicker
    readonly property alias uiStylePickerComponent_: uiStylePickerComponent_
    readonly property alias uiStylePickerLoader_: uiStylePickerLoader_
    property alias uiStylePicker: uiStylePickerLoader_.item

    function hideAll() {
        authorizePicker.visible = false
        if (uiStylePickerLoader_.status === Loader.Ready)
            uiStylePicker.visible = false
        cloudLoginPicker.visible = false
        cloudSharePicker.visible = false
        cloudActivityPicker.visible = false
    }

    // Escape in a pop-over's field closes it, as Escape over the task view does.
    Keys.onEscapePressed: {
        if (QtHandler)
            QtHandler.keysEscapePressed()
    }

    Loader {
        id: uiStylePickerLoader_

        objectName: "uiStylePickerLoader_"
        asynchronous: false
        width: mapLayoutItem.popOverWidth_(320, 330, 340, 320) * mapLayoutItem.pixelScaleFactor
        height: 464 * mapLayoutItem.pixelScaleFactor
        y: Platform.isAndroid(mapLayoutItem.platformName_) ? 0 : mapExtActionBar.y - height

        onStatusChanged: {
            if (status === Loader.Loading)
                log_.trace("MapExtContainer uiStylePickerLoader_ loading")
            else if (status === Loader.Ready)
                log_.trace("MapExtContainer uiStylePickerLoader_ ready")
        }
        onLoaded: log_.trace("MapExtContainer uiStylePickerLoader_ loaded")
    }

    Component {
        id: uiStylePickerComponent_

        PickerUIStyle {
            objectName: "uiStylePicker"
            pixelScaleFactor: mapLayoutItem.pixelScaleFactor
            fontRenderType: mapLayoutItem.fontRenderType
            positioningTarget: mapLayoutItem
            direction: 1
            pointToY: mapExtActionBar.y - height
            pointToX: menu_content_.slideInAdjustX + mapExtActionBar.x + mapExtActionBar.uiStyleButtonInset
                      + mapExtActionBar.uiStyleButtonWidth / 2
            visible: false

            onVisibleChanged: {
                if (visible)
                    centerOnSelection()
            }
            onAutohidePicker: {
                if (Platform.isTouch(mapLayoutItem.platformName_))
                    visible = false
            }
        }
    }

    PickerAuthorize {
        id: authorizePicker

        objectName: "authorizePicker"
        width: mapLayoutItem.popOverWidth_(320, 330, 320, 320) * mapLayoutItem.pixelScaleFactor
        height: 264 * mapLayoutItem.pixelScaleFactor
        pixelScaleFactor: mapLayoutItem.pixelScaleFactor
        fontRenderType: mapLayoutItem.fontRenderType
        positioningTarget: mapLayoutItem
        direction: 1
        pointToY: mapExtActionBar.y - height
        y: mapExtActionBar.y - height
        pointToX: menu_content_.slideInAdjustX + mapExtActionBar.x + mapExtActionBar.authorizeButtonInset
                  + mapExtActionBar.authorizeButtonWidth / 2
        visible: false

        // The scene never learns the level from the reply: it reads it back.
        onAuthorizeButtonPressed: {
            message = QtHandler.authorizeButtonPressed(password)
            resetInput()
            authenticationLevel = QtHandler.libraryAuthenticationLevel()
        }
        onDeauthorizeButtonPressed: {
            QtHandler.deauthorizeButtonPressed()
            message = ""
            resetInput()
            authenticationLevel = QtHandler.libraryAuthenticationLevel()
        }
        onSupportButtonPressed: mapLayoutItem.openSupportPage_()
        // A password typed but not sent does not wait for the next opening.
        onVisibleChanged: {
            if (!visible)
                resetInput()
        }
    }

    PickerCloudLogin {
        id: cloudLoginPicker

        objectName: "cloudLoginPicker"
        width: mapLayoutItem.popOverWidth_(320, 330, 320, 320) * mapLayoutItem.pixelScaleFactor
        height: 464 * mapLayoutItem.pixelScaleFactor
        pixelScaleFactor: mapLayoutItem.pixelScaleFactor
        fontRenderType: mapLayoutItem.fontRenderType
        positioningTarget: mapLayoutItem
        direction: 1
        pointToY: mapExtActionBar.y - height
        y: mapExtActionBar.y - height
        pointToX: mapExtActionBar.x + mapExtActionBar.cloudLoginButtonInset + mapExtActionBar.cloudLoginButtonWidth / 2
        serverUnreachable: mapExtActionBar.cloudUnreachable
        visible: false

        onSignupButtonPressed: QtCloudLoginHandler.signupButtonPressed(email, password)
        onLoginButtonPressed: QtCloudLoginHandler.loginButtonPressed(email, password)
        onLogoutButtonPressed: {
            visible = false
            QtCloudLoginHandler.logoutButtonPressed()
        }
        onOptionsButtonPressed: {
            visible = false
            if (Platform.isMac(mapLayoutItem.platformName_))
                QtCloudLoginHandler.optionsButtonPressed()
            else
                mapLayoutItem.showRibbonBackstageSettings("NETWORK")
        }
        onSupportButtonPressed: mapLayoutItem.openSupportPage_()
        onRetrieveTaskByMailAddressButtonPressed: QtCloudLoginHandler.retrieveTaskByMailAddressButtonPressed(email, token)
    }

    PickerCloudShare {
        id: cloudSharePicker

        objectName: "cloudSharePicker"
        width: mapLayoutItem.popOverWidth_(320, 330, 320, 320) * mapLayoutItem.pixelScaleFactor
        height: 464 * mapLayoutItem.pixelScaleFactor
        pixelScaleFactor: mapLayoutItem.pixelScaleFactor
        fontRenderType: mapLayoutItem.fontRenderType
        positioningTarget: mapLayoutItem
        direction: 1
        pointToY: mapExtActionBar.y - height
        y: mapExtActionBar.y - height
        pointToX: mapExtActionBar.x + mapExtActionBar.cloudShareButtonInset + mapExtActionBar.cloudShareButtonWidth / 2
        visible: false

        onInviteButtonPressed: QtCloudShareHandler.inviteButtonPressed(name, email, memberType)
    }

    // The handlers' messages reach the cloud pop-overs by assignment: the
    // pop-overs clear their own copy when its time is up.
    Item {
        id: cloudHandlerMessages_

        Connections {
            target: typeof QtCloudLoginHandler === "undefined" ? null : QtCloudLoginHandler
            ignoreUnknownSignals: true
            function onBaseLoginMessageChanged() {
                cloudLoginPicker.baseLoginMessage = QtCloudLoginHandler.baseLoginMessage
            }
        }
        Connections {
            target: typeof QtCloudShareHandler === "undefined" ? null : QtCloudShareHandler
            ignoreUnknownSignals: true
            function onBaseLoginMessageChanged() {
                cloudSharePicker.baseLoginMessage = QtCloudShareHandler.baseLoginMessage
            }
        }
        Connections {
            target: typeof QtCloudActivityHandler === "undefined" ? null : QtCloudActivityHandler
            ignoreUnknownSignals: true
            function onBaseLoginMessageChanged() {
                cloudActivityPicker.baseLoginMessage = QtCloudActivityHandler.baseLoginMessage
            }
        }
    }

    PickerCloudActivity {
        id: cloudActivityPicker

        objectName: "cloudActivityPicker"
        width: mapLayoutItem.popOverWidth_(320, 330, 320, 320) * mapLayoutItem.pixelScaleFactor
        height: 464 * mapLayoutItem.pixelScaleFactor
        pixelScaleFactor: mapLayoutItem.pixelScaleFactor
        fontRenderType: mapLayoutItem.fontRenderType
        positioningTarget: mapLayoutItem
        direction: 1
        pointToY: mapExtActionBar.y - height
        y: mapExtActionBar.y - height
        pointToX: mapExtActionBar.x + mapExtActionBar.cloudActivityButtonInset
                  + mapExtActionBar.cloudActivityButtonWidth / 2
        visible: false
    }

    Rectangle {
        id: statusBarTopInsetOverlay_

        property bool darkColorMode: mapExtTopBar.darkColorMode

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: mapLayoutItem.statusBarTopInset
        color: darkColorMode ? "#3a000000" : "transparent"
    }

    MapExtContainerLog {
        id: log_
    }
}
