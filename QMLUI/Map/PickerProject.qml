import QtQuick 2.7

// The project list picker with its search field and project tree. Only its
// interface exists so far: the project pop-over's form hosts it.
Item {
    id: pickerProject

    property string projectUID: ""
    property string itemUID: ""
    property var projectModel: null
    property string text: ""
    property color styleColor: "white"
    property real pixelScaleFactor: 1
    property int labelFontSize: 13

    signal triggered(string selectedProjectUID)

    function onPresetValuesCompleted() {
    }

    function activateFocus() {
    }

    function keyPressed(text) {
    }

    function keyReturnPressed() {
    }

    function keyBackspacePressed() {
    }

    function keyDeletePressed() {
    }

    function keyLeftPressed() {
    }

    function keyRightPressed() {
    }

    function keyEscapePressed() {
    }
}
