import QtQuick 2.7

// The inspector's in-place protection level tumbler, rows L0 to L5. Only its
// interface exists so far: the security section hosts it.
Rectangle {
    id: pickerSecurityLevel

    property real pixelScaleFactor: 1
    property int labelFontSize: 13
    property color styleColor: "white"

    function loadProtectionLevel(level) {
    }

    color: "transparent"
}
