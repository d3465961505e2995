import QtQuick 2.7

// A line of the detail panels: a detail line 21 high between the panel's
// insets. It shows the host's text without reporting it back and reports
// each text the user makes once; a picker it asks for opens in the panel's
// column at x 446, level with the line.
AIActionDetailsLineInput {
    id: panelLine

    property string shownText: ""
    property int inset: 12
    readonly property int pickerX: 446
    readonly property int pickerY: y + 105
    // Set while the host's text goes in; the last text the host knows.
    property bool showing_: false
    property string known_: ""

    signal userEdited(string newText)

    function show_() {
        showing_ = true
        itemText = shownText
        known_ = shownText
        showing_ = false
    }

    height: 21
    anchors.left: parent ? parent.left : undefined
    anchors.leftMargin: inset
    anchors.right: parent ? parent.right : undefined
    anchors.rightMargin: inset

    onShownTextChanged: show_()
    // The line repeats its text on Return and when it loses the focus.
    onTextUpdated: {
        if (showing_ || newText === known_)
            return
        known_ = newText
        userEdited(newText)
    }
    Component.onCompleted: show_()
}
