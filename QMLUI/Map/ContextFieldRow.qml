import QtQuick 2.7

// One text field of the context settings inspector: an optional icon, the
// label, the inline input at the right and the line along the bottom. A
// click on the row opens the input; a kept edit is written to the context
// the edit began on, and the row then shows what is stored. An entry that
// cannot be stored is refused with a message in the row.
Item {
    id: fieldRow

    property Item inspector: null
    // The column written, and the stored value shown.
    property string key: ""
    property string value: ""
    property string iconName: ""
    property bool fullWidthLine: false
    // A line 1 pixel high whatever the scale.
    property bool hairline: false
    // Whether the row opens its input on the press rather than the click.
    property bool opensOnPress: false
    // Whether the commit writes a debug line first.
    property bool tracesCommit: false
    property real inputMargin: 3 * scale_
    property alias label: rowLabel
    property alias input: rowInput
    property string message: ""
    // The context an edit began on.
    property string editUID_: ""
    readonly property real scale_: inspector ? inspector.pixelScaleFactor : 1

    function commit_(uid, title) {
        var problem = QtHandler.contextFieldProblem(key, title)
        if (problem.length > 0)
            message = problem
        else if (!QtHandler.setTextFieldForContext(uid, key, title))
            message = qsTr("The change could not be stored.")
        rowInput.showText()
    }

    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    height: inspector ? inspector.labelLineHeight : 32

    MouseArea {
        anchors.fill: parent
        onPressed: {
            if (fieldRow.opensOnPress)
                rowInput.activateControl(true)
        }
        onClicked: {
            if (!fieldRow.opensOnPress)
                rowInput.activateControl(true)
        }
    }

    Image {
        anchors.left: parent.left
        anchors.leftMargin: 8 * fieldRow.scale_
        anchors.verticalCenter: parent.verticalCenter
        width: 24 * fieldRow.scale_
        height: 24 * fieldRow.scale_
        visible: fieldRow.iconName.length > 0
        source: visible ? "pics/" + fieldRow.iconName + (fieldRow.scale_ < 2 ? "" : "@2x") + ".png" : ""
    }

    Text {
        id: rowLabel

        objectName: fieldRow.objectName + "Label"
        anchors.left: parent.left
        anchors.leftMargin: 44 * fieldRow.scale_
        anchors.right: parent.right
        anchors.rightMargin: 8 * fieldRow.scale_
        anchors.verticalCenter: parent.verticalCenter
        visible: fieldRow.message.length === 0
        textFormat: Text.PlainText
        font: fieldRow.inspector ? fieldRow.inspector.labelFont : Qt.font({"pixelSize": 13})
        renderType: fieldRow.inspector ? fieldRow.inspector._globalFontRenderType : Text.NativeRendering
    }

    // Why the last entry was not stored, until the next edit.
    Text {
        objectName: fieldRow.objectName + "Message"
        anchors.left: rowLabel.left
        anchors.right: rowInput.left
        anchors.rightMargin: 4 * fieldRow.scale_
        anchors.verticalCenter: parent.verticalCenter
        visible: fieldRow.message.length > 0
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        color: "#ff2b36"
        font: fieldRow.inspector ? fieldRow.inspector.labelInfoFont : Qt.font({"pixelSize": 10})
        renderType: fieldRow.inspector ? fieldRow.inspector._globalFontRenderType : Text.NativeRendering
        text: fieldRow.message
    }

    MapExtInspectorInlineTextInput {
        id: rowInput

        objectName: fieldRow.objectName + "Input"
        anchors.right: parent.right
        anchors.rightMargin: 6 * fieldRow.scale_
        anchors.top: parent.top
        anchors.topMargin: fieldRow.inputMargin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: fieldRow.inputMargin
        width: 200 * fieldRow.scale_
        isEditable: true
        focus: true
        text: fieldRow.value
        defaultText: fieldRow.value
        maximumLength: {
            var limit = QtHandler ? QtHandler.contextFieldMaximumLength(fieldRow.key) : 0
            return limit > 0 ? limit : 32767
        }

        onIsEditingChanged: {
            if (isEditing && fieldRow.inspector) {
                fieldRow.editUID_ = fieldRow.inspector.contextUID
                fieldRow.message = ""
            }
        }
        onTitleUpdated: {
            if (fieldRow.tracesCommit)
                fieldRow.inspector.trace_("MapExtContextSettingsInspector inTitleUpdated, " + title.length + " characters")
            QtHandler.endEdit(true)
            QtHandler.closeAllPickers()
            var uid = fieldRow.editUID_.length > 0 ? fieldRow.editUID_ : fieldRow.inspector.contextUID
            if (fieldRow.inspector.itemIsLoading) {
                // Typed into another context before this load: written to
                // that one once the load is over.
                if (uid !== fieldRow.inspector.contextUID)
                    Qt.callLater(fieldRow.commit_, uid, title)
                return
            }
            fieldRow.commit_(uid, title)
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.leftMargin: fieldRow.fullWidthLine ? 0 : 38 * fieldRow.scale_
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: fieldRow.hairline ? 1 : 1 * fieldRow.scale_
        color: fieldRow.inspector ? fieldRow.inspector.divisionLineColor : "#c8c7cc"
    }

    Connections {
        target: fieldRow.inspector

        function onContextUIDChanged() {
            fieldRow.message = ""
        }
    }
}
