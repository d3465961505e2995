import QtQuick 2.7

// An action of a dashboard panel's header: a white word that reports a
// click. Its mouse area takes no hover, so the header keeps showing its
// actions while the pointer is over one.
Text {
    id: dashboardFrameAction

    signal clicked()

    color: "white"

    MouseArea {
        anchors.fill: dashboardFrameAction
        onClicked: dashboardFrameAction.clicked()
    }
}
