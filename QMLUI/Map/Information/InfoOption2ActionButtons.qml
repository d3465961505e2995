import QtQuick 2.7
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import ".."

// A row of two outlined text buttons of equal width between the row's outer
// spacings, for the backstage panels: the left one reports triggered(), the
// right one triggered2().
Rectangle {
    id: infoAboutOption

    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int leftSpacing: 12 * pixelScaleFactor
    property int centerSpacing: 12 * pixelScaleFactor
    property int rightSpacing: 12 * pixelScaleFactor
    property int labelColumnWidth: Math.round((width - leftSpacing - rightSpacing - centerSpacing) / 2)
    property string label: ""
    property string label2: ""
    property int labelFontSize: 17 * pixelScaleFactor
    property font labelFont: fontSource_.lightFont(labelFontSize)
    property int lineHeight: 48 * pixelScaleFactor
    property int compactLineHeight: 32 * pixelScaleFactor

    // The panel's controller, or while a scene has none the global fonts.
    readonly property QtObject fontSource_: QtHandler ? QtHandler : XAGlobalsHandler

    signal triggered()
    signal triggered2()

    objectName: "infoAboutOption"
    width: parent ? parent.width : 0
    height: 48 * pixelScaleFactor
    color: "transparent"

    InfoOutlineButton {
        objectName: "leftButton"
        anchors.left: infoAboutOption.left
        anchors.top: infoAboutOption.top
        anchors.leftMargin: infoAboutOption.leftSpacing
        width: infoAboutOption.labelColumnWidth
        height: infoAboutOption.height
        pixelScaleFactor: infoAboutOption.pixelScaleFactor
        text: infoAboutOption.label
        font: infoAboutOption.labelFont
        onClicked: infoAboutOption.triggered()
    }

    InfoOutlineButton {
        objectName: "rightButton"
        anchors.right: infoAboutOption.right
        anchors.top: infoAboutOption.top
        anchors.rightMargin: infoAboutOption.rightSpacing
        width: infoAboutOption.labelColumnWidth
        height: infoAboutOption.height
        pixelScaleFactor: infoAboutOption.pixelScaleFactor
        text: infoAboutOption.label2
        font: infoAboutOption.labelFont
        onClicked: infoAboutOption.triggered2()
    }
}
