import QtQuick 2.7
import "Platform.js" as Platform

// The root of the project and context settings inspectors: the inspectors'
// root (InspectorPanel) with the state and the look both share, and how a
// choice in one of their value controls is taken.
InspectorPanel {
    id: inspectorSettingsPanel

    // State.
    property bool itemIsLoading: false
    property bool isEditing: false
    readonly property string platformName_: XAGlobalsHandler.platformName
    property bool enableToolTips: Platform.isWindowedDesktop(platformName_)
    property bool runsOnDesktop: !Platform.isTouch(platformName_)
    // Set while a refused choice is put back, so that it is not chosen again.
    property bool restoringChoice_: false

    // Shared look.
    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int _globalFontRenderType: Text.NativeRendering
    property color deactivatedTextColor: "#6b6b6b"
    property color activatedTextColor: "black"
    property color divisionLineColor: "#c8c7cc"
    property int layoutFontBaseSize: 13 * pixelScaleFactor
    property int labelLineHeight: (Platform.isWinRT(platformName_) ? 38 : runsOnDesktop ? 32 : 48) * pixelScaleFactor
    property int titleFontSize: layoutFontBaseSize
    property int pickerButtonSize: (Platform.isWinRT(platformName_) ? 28 : runsOnDesktop ? 20 : 32) * pixelScaleFactor
    property int pickerButtonRadius: QtHandler ? QtHandler.pickerButtonRadius() : 0
    property int pickerButtonFontSize: layoutFontBaseSize + (Platform.isIos(platformName_) ? 5 : 2) * pixelScaleFactor
    property font pickerButtonFont: lightFont_(pickerButtonFontSize)
    property int labelFontSize: layoutFontBaseSize + (Platform.isWinRT(platformName_) ? 2 * pixelScaleFactor
                                                      : runsOnDesktop ? 0 : 5 * pixelScaleFactor)
    property font labelFont: lightFont_(labelFontSize)
    property int labelDetailsFontSize: layoutFontBaseSize - 1 * pixelScaleFactor
    property font labelDetailsFont: lightFont_(labelDetailsFontSize)
    property int labelAIDPickerFontSize: layoutFontBaseSize - 2 * pixelScaleFactor
    property font labelAIDPickerFont: lightFont_(labelAIDPickerFontSize)
    property int labelInfoFontSize: layoutFontBaseSize + (runsOnDesktop ? -3 : 2) * pixelScaleFactor
    property font labelInfoFont: lightFont_(labelInfoFontSize)

    // The controller's light font; a plain one while the scene has no controller.
    function lightFont_(pixelSize) {
        return QtHandler ? QtHandler.lightFont(pixelSize) : Qt.font({"pixelSize": pixelSize})
    }

    function activateFirstInputOnPanel() {
    }

    // A choice in one of the value controls: in-place edits end and the
    // pickers close; unless a load runs, it reports whether to write.
    function choiceMade_() {
        QtHandler.endEdit(true)
        QtHandler.closeAllPickers()
        return !itemIsLoading && !restoringChoice_
    }

    // Shows a value on a control without taking it for the user's choice.
    function showChoice_(control, property, value) {
        restoringChoice_ = true
        control[property] = value
        restoringChoice_ = false
    }
}
