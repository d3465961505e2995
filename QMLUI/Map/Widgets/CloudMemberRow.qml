import QtQuick 2.7

// One row of the cloud pop-overs' member lists: a status square, a name and
// a second line, a role tag, and a remove button that asks first: it turns
// the row into a confirmation whose first button confirms the removal. The
// row types give the texts, when remove is offered, and what a confirmed
// removal does; a click on the row outside its buttons makes it current.
Item {
    id: memberBrowserDelegateItem

    property real pixelScaleFactor: 1
    property bool selection: GridView.isCurrentItem
    property bool displayDeleteConfirmation: false
    property int _globalFontRenderType: Text.NativeRendering
    // The row's status; its square takes the status's colour once, when the
    // row is made, and stays white for a status without one.
    property string memberStatus: ""
    property alias nameText: memberName.text
    property alias detailText: memberEmail.text
    property alias detailObjectName: memberEmail.objectName
    property alias roleText: memberRoleText.text
    property alias removeText: deleteButton.text
    property alias removeColor: deleteButton.restColor
    // Whether remove shows while the row is not confirming.
    property bool removeOffered: false
    property alias confirmText: confirmDeleteButton.text

    signal removeConfirmed()

    function statusColor_(status) {
        var colors = {"UNVERIFIED": "#757575", "ACCEPTED": "#00a93c", "DECLINED": "#d70000"}
        return colors.hasOwnProperty(status) ? colors[status] : ""
    }

    GridView.onIsCurrentItemChanged: selection = GridView.isCurrentItem

    MouseArea {
        id: memberBrowserDelegateMouseArea

        anchors.fill: parent
        onClicked: {
            console.debug("Item Clicked -> Changing selection")
            memberBrowserDelegateItem.GridView.view.currentIndex = index
            memberBrowserDelegateItem.selection = true
        }
    }

    Rectangle {
        id: memberBrowserDelegateColumn

        anchors.fill: parent
        anchors.leftMargin: 1 * memberBrowserDelegateItem.pixelScaleFactor
        anchors.rightMargin: 100 * memberBrowserDelegateItem.pixelScaleFactor
        color: "transparent"

        Rectangle {
            id: memberStatusMarker

            objectName: "memberStatusMarker"
            anchors.left: parent.left
            anchors.leftMargin: 4 * memberBrowserDelegateItem.pixelScaleFactor
            anchors.top: parent.top
            anchors.topMargin: 12 * memberBrowserDelegateItem.pixelScaleFactor
            width: 7 * memberBrowserDelegateItem.pixelScaleFactor
            height: width
            border.color: "white"
            border.width: 1 * memberBrowserDelegateItem.pixelScaleFactor
            Component.onCompleted: {
                var fill = memberBrowserDelegateItem.statusColor_(memberBrowserDelegateItem.memberStatus)
                if (fill !== "")
                    color = fill
            }
        }

        Text {
            id: memberName

            objectName: "memberName"
            anchors.left: parent.left
            anchors.leftMargin: 15 * memberBrowserDelegateItem.pixelScaleFactor
            anchors.right: parent.right
            anchors.rightMargin: 12 * memberBrowserDelegateItem.pixelScaleFactor
            anchors.top: parent.top
            anchors.topMargin: 7 * memberBrowserDelegateItem.pixelScaleFactor
            textFormat: Text.PlainText
            color: "black"
            font.family: "Open Sans"
            font.pixelSize: 13 * memberBrowserDelegateItem.pixelScaleFactor
            elide: Text.ElideRight
            clip: true
            horizontalAlignment: Text.AlignLeft
            renderType: memberBrowserDelegateItem._globalFontRenderType
        }

        Text {
            id: memberEmail

            anchors.left: parent.left
            anchors.leftMargin: 15 * memberBrowserDelegateItem.pixelScaleFactor
            anchors.right: parent.right
            anchors.rightMargin: 12 * memberBrowserDelegateItem.pixelScaleFactor
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 9 * memberBrowserDelegateItem.pixelScaleFactor
            visible: !memberBrowserDelegateItem.displayDeleteConfirmation
            textFormat: Text.PlainText
            color: "#2a6ab0"
            font.family: "Open Sans"
            font.pixelSize: 11 * memberBrowserDelegateItem.pixelScaleFactor
            elide: Text.ElideRight
            clip: true
            horizontalAlignment: Text.AlignLeft
            renderType: memberBrowserDelegateItem._globalFontRenderType
        }
    }

    Item {
        id: memberRole

        anchors.right: parent.right
        anchors.rightMargin: 64 * memberBrowserDelegateItem.pixelScaleFactor
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 1 * memberBrowserDelegateItem.pixelScaleFactor
        width: 34 * memberBrowserDelegateItem.pixelScaleFactor

        Text {
            id: memberRoleText

            objectName: "memberRoleText"
            anchors.fill: parent
            visible: !memberBrowserDelegateItem.displayDeleteConfirmation
            color: "#2a6ab0"
            font.family: "Open Sans"
            font.pixelSize: 16 * memberBrowserDelegateItem.pixelScaleFactor
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            renderType: memberBrowserDelegateItem._globalFontRenderType
        }
    }

    CloudMemberRowButton {
        id: deleteButton

        objectName: "deleteButton"
        pixelScaleFactor: memberBrowserDelegateItem.pixelScaleFactor
        visible: memberBrowserDelegateItem.removeOffered && !memberBrowserDelegateItem.displayDeleteConfirmation
        renderType: memberBrowserDelegateItem._globalFontRenderType

        onClicked: memberBrowserDelegateItem.displayDeleteConfirmation = true
    }

    CloudPopOverButton {
        id: confirmDeleteButton

        objectName: "confirmDeleteButton"
        anchors.left: parent.left
        anchors.leftMargin: 13 * memberBrowserDelegateItem.pixelScaleFactor
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8 * memberBrowserDelegateItem.pixelScaleFactor
        width: 120 * memberBrowserDelegateItem.pixelScaleFactor
        height: 17 * memberBrowserDelegateItem.pixelScaleFactor
        restColor: "#feff0000"
        visible: memberBrowserDelegateItem.displayDeleteConfirmation
        font.family: "Open Sans"
        font.pixelSize: 13 * memberBrowserDelegateItem.pixelScaleFactor
        renderType: memberBrowserDelegateItem._globalFontRenderType

        onClicked: {
            memberBrowserDelegateItem.removeConfirmed()
            memberBrowserDelegateItem.displayDeleteConfirmation = false
        }
    }

    CloudPopOverButton {
        id: confirmCancelButton

        objectName: "confirmCancelButton"
        anchors.left: parent.left
        anchors.leftMargin: 155 * memberBrowserDelegateItem.pixelScaleFactor
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8 * memberBrowserDelegateItem.pixelScaleFactor
        width: 120 * memberBrowserDelegateItem.pixelScaleFactor
        height: 17 * memberBrowserDelegateItem.pixelScaleFactor
        restColor: "#feaaaaaa"
        visible: memberBrowserDelegateItem.displayDeleteConfirmation
        text: qsTr("Cancel")
        textColor: "black"
        font.family: "Open Sans"
        font.pixelSize: 13 * memberBrowserDelegateItem.pixelScaleFactor
        renderType: memberBrowserDelegateItem._globalFontRenderType

        onClicked: memberBrowserDelegateItem.displayDeleteConfirmation = false
    }

    Rectangle {
        anchors.left: parent.left
        anchors.leftMargin: 1 * memberBrowserDelegateItem.pixelScaleFactor
        anchors.right: parent.right
        anchors.rightMargin: 1 * memberBrowserDelegateItem.pixelScaleFactor
        anchors.bottom: parent.bottom
        height: 1 * memberBrowserDelegateItem.pixelScaleFactor
        color: "#803875d7"
    }
}
