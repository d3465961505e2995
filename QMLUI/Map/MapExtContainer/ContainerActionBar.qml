import QtQml 2.12
import QtQuick 2.7
import QtQuick.Controls 1.4
import QtGraphicalEffects 1.0
import ".."
import "../DeckViews"
import "../Platform.js" as Platform
import "../StandaloneHost.js" as StandaloneHost

// The action bar along the bottom of the task area and the pop-overs its
// buttons open: style, cloud login, share, activity and authorisation.
ActionBar {
    id: mapExtActionBar

    // The container it belongs to; standing alone, one of its own.
    property Item mapLayoutItem: StandaloneHost.make(Qt.resolvedUrl("../MapExtContainer.qml"), this)
    // The container's other parts it reads.
    readonly property Item authorizePicker: mapLayoutItem.section_("authorizePicker")
    readonly property Item cloudActivityPicker: mapLayoutItem.section_("cloudActivityPicker")
    readonly property Item cloudLoginPicker: mapLayoutItem.section_("cloudLoginPicker")
    readonly property Item floatingActionButton: mapLayoutItem.section_("floatingActionButton")
    readonly property Item menu_content_: mapLayoutItem.section_("menu_content_")

    objectName: "mapExtActionBar"
    height: mapLayoutItem.actionBarHeight
    pixelScaleFactor: mapLayoutItem.pixelScaleFactor
    _globalFontRenderType: mapLayoutItem.fontRenderType
    leftInset: floatingActionButton.visible
               ? floatingActionButton.width + floatingActionButton.anchors.leftMargin : 0
    showAddButton: !floatingActionButton.visible
    clip: true
    cloudSyncPushBacklog: 0
    cloudSyncPullBacklog: 0
    uiStyle: menu_content_.uiStyle
    divisionLineColor: mapLayoutItem.divisionLineColor

    onShowUIStylePicker: {
        log_.trace("MapExtContainer mapExtActionBar onShowUIStylePicker")
        mapLayoutItem.loadUIStylePicker()
        mapLayoutItem.uiStylePicker.dtsUIStyle = QtHandler.uiStyle()
        mapLayoutItem.uiStylePicker.visible = true
    }
    // The login handler shows the scene the token's state, never the token.
    onShowCloudLoginPicker: {
        mapLayoutItem.pointPickerAboveActionBar_(cloudLoginPicker, x + cloudLoginOpenerCentre)
        cloudLoginPicker.baseEmail = Qt.binding(function() { return QtCloudLoginHandler.baseEmail })
        cloudLoginPicker.baseToken = Qt.binding(function() { return QtCloudLoginHandler.baseToken })
        cloudLoginPicker.baseLoginMessage = QtCloudLoginHandler.baseLoginMessage
        cloudLoginPicker.taskByMailAddress = Qt.binding(function() { return QtCloudLoginHandler.taskByMailAddress })
        cloudLoginPicker.showPage("LOGIN")
        cloudLoginPicker.visible = true
    }
    onShowCloudSharePicker: mapLayoutItem.showSharePicker_(true)
    onShowCloudActivityPicker: {
        cloudActivityPicker.baseEmail = Qt.binding(function() { return QtCloudActivityHandler.baseEmail })
        cloudActivityPicker.baseLoginMessage = QtCloudActivityHandler.baseLoginMessage
        cloudActivityPicker.invitationModel = Qt.binding(function() { return QtCloudActivityHandler.invitationModel })
        cloudActivityPicker.visible = true
        QtCloudActivityHandler.setInvitationModelNeedsRefresh()
    }
    onShowAuthorizePicker: {
        mapLayoutItem.pointPickerAboveActionBar_(authorizePicker, menu_content_.slideInAdjustX + x + authorizeButtonInset
                                                    + authorizeButtonWidth / 2)
        authorizePicker.message = ""
        authorizePicker.authenticationLevel = QtHandler.libraryAuthenticationLevel()
        authorizePicker.visible = true
    }

    MapExtContainerLog {
        id: log_
    }
}
