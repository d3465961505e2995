import QtQuick 2.7

// The account login panel of the cloud login layer. For now its interface
// alone; its pages come with the login panel. `baseToken` is a marker of a
// logged-in account, never the token itself.
Item {
    id: cloudLogin

    property real pixelScaleFactor: 1
    property string baseEmail: ""
    property string baseToken: ""
    property string baseLoginMessage: ""
}
