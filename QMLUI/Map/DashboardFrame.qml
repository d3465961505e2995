import QtQuick 2.7

// One panel of the project dashboard: its title and the content the
// controller puts into "dashboardContent_". Only its interface exists so
// far: the header with its move and remove buttons comes with the panel.
Item {
    id: dashboardFrame

    property real pixelScaleFactor: 1
    property string label: ""
    property string uid: ""

    Item {
        objectName: "dashboardContent_"
        anchors.fill: parent
    }
}
