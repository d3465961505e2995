import QtQuick 2.7

// The start-up window: logo, maker line, product label and one progress line
// on a panel inside a thin white frame. Start-up sets every property but
// hidpi and the render type; the defaults show only until it does.
StartupFrame {
    id: splashFrame

    baseColor: "orange"
    panelInset: 1
    color: "white"
    border.width: 1
    border.color: "white"
}
