import QtQuick 2.7

// A scene that places the test button and records the operations its
// clicks hand to the scene's doOp.
Item {
    id: operationRecorder

    property var operations: []
    property alias button: buttonLoader.item

    function doOp(opcode, operation) {
        operations = operations.concat([opcode + " " + operation])
    }

    width: 100
    height: 40

    Loader {
        id: buttonLoader

        source: "qrc:/QMLUI/imports/XAComponents/XAQMLDatePickerTestButton.qml"
    }
}
