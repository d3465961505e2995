import QtQuick 2.7
import "Map/Widgets" as Widgets

// A member row of the older share pop-over: the live share form's row,
// whose confirmed removal goes to the pop-over's window.
Widgets.AIShareOnCloudMemberBrowserDelegate {
    onRemoveConfirmed: QtHandler.removeMember(uid)
}
