import QtQuick 2.7
import ".."
import "../../StandaloneHost.js" as StandaloneHost

// The bar along the sidebar's foot: add, the sort order of the tab with its
// picker, and the options button with its action picker.
Rectangle {
    id: menuDeckBottomBar

    // The library deck it belongs to; standing alone, a frame of its own.
    property Item libraryDeck: StandaloneHost.make(Qt.resolvedUrl("MenuGridFrame.qml"), this)
    // The options button, where the container points its action pickers.
    readonly property alias wheelButton: wheel_button_
    property int buttonHeight: (libraryDeck.desktopPlatform_ ? 28 : libraryDeck.platform_ === "ios" ? 22 : 32)
                               * libraryDeck.pixelScaleFactor
    readonly property var projectSortLabels_: ({
        0: qsTranslate("MenuGridView", "Manual"),
        1: qsTranslate("MenuGridView", "Name"),
        2: qsTranslate("MenuGridView", "Status"),
        3: qsTranslate("MenuGridView", "Start Date"),
        4: qsTranslate("MenuGridView", "Due Date"),
        5: qsTranslate("MenuGridView", "Priority")
    })
    readonly property var contextSortLabels_: ({
        0: qsTranslate("MenuGridView", "Manual"),
        6: qsTranslate("MenuGridView", "Name"),
        7: qsTranslate("MenuGridView", "Contact"),
        8: qsTranslate("MenuGridView", "Location")
    })

    height: (libraryDeck.desktopPlatform_ ? 36 : libraryDeck.platform_ === "ios" ? 44 : 48)
            * libraryDeck.pixelScaleFactor - 1

    opacity: 1
    color: libraryDeck.footerBackgroundColor

    Rectangle {
        id: add_button_

        objectName: "add_button_"
        anchors.left: parent.left
        anchors.leftMargin: 8 * libraryDeck.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        height: menuDeckBottomBar.buttonHeight
        width: height
        color: "transparent"
        smooth: false
        scale: add_ma_.pressed ? 1.2 : 1
        visible: libraryDeck.selectedTab != 0

        Image {
            anchors.centerIn: parent
            width: libraryDeck.imageSizeForButton
            height: width
            source: (libraryDeck.markerIsWhite ? "qrc:/ISB/icons/Icon Set White/isbAddWhite"
                                               : "qrc:/ISB/icons/Icon Set Black/isbAdd")
                    + libraryDeck.imageSizeTag + libraryDeck.hidpi + ".png"
        }

        MouseArea {
            id: add_ma_

            anchors.fill: parent
            onClicked: {
                libraryDeck.endEdit()
                if (libraryDeck.selectedTab === 1)
                    gv_.onAddProject()
                else
                    gv_.onAddContext()
            }
        }
    }

    Rectangle {
        id: sort_button_

        objectName: "sort_button_"
        anchors.left: add_button_.right
        anchors.leftMargin: 4 * libraryDeck.pixelScaleFactor
        anchors.right: wheel_button_.left
        anchors.rightMargin: 4 * libraryDeck.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        height: parent.height
        color: "transparent"
        clip: true
        visible: libraryDeck.selectedTab != 0

        Item {
            anchors.centerIn: parent
            width: sort_botton_label_.implicitWidth + 16 * libraryDeck.pixelScaleFactor
            height: 32 * libraryDeck.pixelScaleFactor

            Image {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: 16 * libraryDeck.pixelScaleFactor
                height: 16 * libraryDeck.pixelScaleFactor
                source: (libraryDeck.markerIsWhite ? "qrc:icons3/UI2/sortWhite" : "qrc:icons3/UI2/sort")
                        + libraryDeck.hidpi + ".png"
            }

            Text {
                id: sort_botton_label_

                objectName: "sort_botton_label_"
                anchors.right: parent.right
                height: parent.height
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: libraryDeck.fontColor
                font: libraryDeck.footerFont
                renderType: fontRenderType
                text: {
                    var tab = libraryDeck.selectedTab
                    var labels = tab == 1 ? menuDeckBottomBar.projectSortLabels_
                               : tab == 2 ? menuDeckBottomBar.contextSortLabels_ : ({})
                    var code = tab == 1 ? libraryDeck.projectSortOrder : libraryDeck.contextSortOrder
                    return labels.hasOwnProperty(code) ? labels[code] : ""
                }
            }
        }

        MouseArea {
            anchors.fill: parent
            onClicked: {
                libraryDeck.endEdit()
                if (libraryDeck.selectedTab === 1)
                    libraryDeck.showSortProjectsPicker()
                else if (libraryDeck.selectedTab === 2)
                    libraryDeck.showSortContextsPicker()
            }
        }
    }

    Rectangle {
        id: wheel_button_

        objectName: "wheel_button_"
        anchors.right: parent.right
        anchors.rightMargin: 8 * libraryDeck.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: libraryDeck.imageSizeForButton + dropMenuIcon.width - 4 * libraryDeck.pixelScaleFactor
        height: menuDeckBottomBar.buttonHeight
        color: "transparent"
        smooth: false
        scale: wheel_ma_.pressed ? 1.2 : 1

        Image {
            id: dropMenuActionIcon

            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: libraryDeck.imageSizeForButton
            height: width
            source: (libraryDeck.markerIsWhite ? "qrc:/ISW/QMLUI/Map/IconSetWhite/740-gear"
                                               : "qrc:/ISD/QMLUI/Map/IconSetDark/740-gear")
                    + libraryDeck.imageSizeTag + libraryDeck.hidpi + ".png"
        }

        Image {
            id: dropMenuIcon

            anchors.left: dropMenuActionIcon.right
            anchors.verticalCenter: parent.verticalCenter
            width: 19 * libraryDeck.pixelScaleFactor
            height: 19 * libraryDeck.pixelScaleFactor
            source: (libraryDeck.markerIsWhite ? "qrc:/IC2/icons2/scopeBarExpandListWhite"
                                               : "qrc:/IC2/icons2/scopeBarExpandList") + libraryDeck.hidpi + ".png"
        }

        MouseArea {
            id: wheel_ma_

            anchors.fill: parent
            onClicked: {
                QtHandler.endEdit(true)
                if (libraryDeck.selectedTab === 0)
                    libraryDeck.showFocusActionPicker()
                else if (libraryDeck.selectedTab === 1)
                    libraryDeck.showProjectsActionPicker()
                else if (libraryDeck.selectedTab === 2)
                    libraryDeck.showContextsActionPicker()
            }
        }
    }
}
