import QtQuick 2.7
import QtQuick.Controls 1.4
import QtQuick.Extras 1.4

// The in-place protection level of a task: one wheel of the levels L0 to L5;
// a row's index is its level. Reads markerTextColor and activatedTextColor
// from the scene that hosts it.
Rectangle {
    id: inplaceSecurityPicker

    property real pixelScaleFactor: qtPixelScaleFactor
    property int protectionLevel: 0
    property int labelFontSize: 11
    property font labelFont: (QtHandler ? QtHandler : XAGlobalsHandler).lightFont(labelFontSize)
    property color styleColor: "#444444"
    readonly property Item tumbler_: tumblerLoader_.item

    // A level outside the wheel leaves it where it was; before the wheel is
    // made the level waits for it.
    function loadProtectionLevel(_protectionLevel) {
        log_.trace("SECURITY loadProtectionLevel(_protectionLevel) " + _protectionLevel)
        protectionLevel = _protectionLevel
        if (tumbler_)
            tumbler_.setCurrentIndexAt(0, _protectionLevel, 0)
    }

    function setSecurityFromPicker() {
        var level = tumbler_.currentIndexAt(0)
        log_.trace("setSecurityFromPicker: " + level)
        QtHandler.selectedItemProtectionLevelChanged(level)
    }

    function clearSecurity() {
        log_.trace("clearSecurity")
        QtHandler.selectedItemProtectionLevelChanged(0)
    }

    width: 320 * pixelScaleFactor
    height: 220 * pixelScaleFactor
    color: "white"

    MapExtContainerLog {
        id: log_
    }

    ListModel {
        id: securityModel

        Component.onCompleted: {
            append({"label": qsTr("L0: Unclassified")})
            append({"label": qsTr("L1: Controlled Unclassified")})
            append({"label": qsTr("L2: Restricted")})
            append({"label": qsTr("L3: Confidential")})
            append({"label": qsTr("L4: Secret")})
            append({"label": qsTr("L5: Top Secret")})
        }
    }

    PickerTumblerLoader {
        id: tumblerLoader_

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.leftMargin: 38 * inplaceSecurityPicker.pixelScaleFactor
        anchors.right: parent.right
        height: 172 * inplaceSecurityPicker.pixelScaleFactor
        onLoaded: inplaceSecurityPicker.loadProtectionLevel(inplaceSecurityPicker.protectionLevel)

        sourceComponent: Tumbler {
            id: securityPickerTumbler

            objectName: "securityPickerTumbler"

            style: PickerTumblerStyle {
                labelFontSize: inplaceSecurityPicker.labelFontSize
                pixelScaleFactor: inplaceSecurityPicker.pixelScaleFactor
                styleColor: inplaceSecurityPicker.styleColor
            }

            TumblerColumn {
                width: securityPickerTumbler.width
                model: securityModel
                role: "label"
            }
        }
    }

    PickerButtonBar {
        anchors.left: tumblerLoader_.left
        anchors.right: tumblerLoader_.right
        anchors.top: tumblerLoader_.bottom
        anchors.bottom: parent.bottom
        pixelScaleFactor: inplaceSecurityPicker.pixelScaleFactor
        font: inplaceSecurityPicker.labelFont
        clearColor: activatedTextColor
        setColor: markerTextColor
        onClearClicked: inplaceSecurityPicker.clearSecurity()
        onSetClicked: inplaceSecurityPicker.setSecurityFromPicker()
    }
}
