import QtQuick 2.7

// The values the older cloud pop-overs' forms share: what their window's
// context gives (whether it has the focus, the platform, the pop-over's
// handle and direction, the account's e-mail and its login message), and
// the type sizes, weights and families they offer their hosts.
Item {
    id: cloudPopOverForm

    property string windowGotFocus: qtWindowGotFocus
    property string platformID: qtPlatformID
    property bool pickerShowHandle: qtPickerShowHandle
    property int pickerDirection: qtPickerDirection
    property string baseEmail: qtBaseEmail
    property string baseLoginMessage: qtBaseLoginMessage
    property int memberType: 0
    property int headerFontSize: 28
    property bool headerFontBold: true
    property string headerFontFamily: "Open Sans"
    property int buttonFontSize: 22
    property bool buttonFontBold: true
    property string buttonFontFamily: "Open Sans"
    property int termsbuttonFontSize: 12
    property bool termsbuttonFontBold: false
    property string termsbuttonFontFamily: "Open Sans"
    property int infobuttonFontSize: 12
    property bool infobuttonFontBold: false
    property string infobuttonFontFamily: "Open Sans"
    property int messageFontSize: 12
    property bool messageFontBold: false
    property string messageFontFamily: "Open Sans"
    property int inputFontSize: 18
    property bool inputFontBold: false
    property string inputFontFamily: "Open Sans"
}
