import QtQuick 2.7

// The colour marker field: eight squares for the markers 0 to 7. Unlike the
// other detail fields it keeps its value: a press sets itemColor, and every
// change of itemColor, also one made by the host, is reported.
Item {
    id: maincomponent

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int itemColor: 0
    property bool isEditable: false
    property bool isEditing: false
    property bool isModified: false
    property bool isSelected: false
    property color tabPanelMarkerColor: "#639fff"
    property Gradient tabPanelBackgroundGradient: Gradient {
        GradientStop { position: 0.0; color: "white" }
        GradientStop { position: 0.5; color: "#dddddd" }
        GradientStop { position: 1.0; color: "white" }
    }

    signal triggered(int newColor)

    onItemColorChanged: {
        detailsPanel.selectTab(itemColor)
        triggered(itemColor)
    }

    Rectangle {
        id: detailsPanel

        // The squares by marker value: none, yellow, red, brown, green, blue, pink, magenta.
        readonly property var markerColors: ["white", "#ffff9c", "#ff2b36", "#af7129",
                                             "#b2ff33", "#56b1ff", "#ffa2f8", "#d37fff"]
        property int tabWidths: 21 * maincomponent.pixelScaleFactor
        property int tabHeights: 21 * maincomponent.pixelScaleFactor
        property int tabCount: 8
        property int tabSpacer: 2 * maincomponent.pixelScaleFactor
        // Centres the squares without their gaps, so the row sits a little right of centre.
        property int tabStartPos: width / 2 - tabCount * tabWidths / 2

        // Marks the square of that value; any other value leaves all unmarked.
        // Until the squares exist their own binding marks the initial value.
        function selectTab(tab) {
            for (var k = 0; k < tabs.count; ++k)
                tabs.itemAt(k).isSelected = false
            for (k = 0; k < tabs.count; ++k) {
                if (tab === k)
                    tabs.itemAt(k).isSelected = true
            }
        }

        anchors.fill: parent
        color: "transparent"

        Repeater {
            id: tabs

            model: detailsPanel.tabCount

            AIInspectorTabPanelTab {
                objectName: "tab" + index
                x: detailsPanel.tabStartPos + index * (detailsPanel.tabWidths + detailsPanel.tabSpacer)
                y: 0
                width: detailsPanel.tabWidths
                height: detailsPanel.tabHeights
                displayAsColorBlock: true
                colorBlockColor: detailsPanel.markerColors[index]
                colorBlockBorder: "transparent"
                colorBlockSelectedBorder: maincomponent.tabPanelMarkerColor
                isSelected: index === maincomponent.itemColor

                onTriggered: {
                    if (maincomponent.isEditable)
                        maincomponent.itemColor = index
                }
            }
        }
    }
}
