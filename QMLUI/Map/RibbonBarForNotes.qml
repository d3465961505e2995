import QtQuick 2.7
import "Platform.js" as Platform

// The ribbon of the rich-text note editor: a tab row (START, SELECTION, TEXT,
// INSERT and, on phones and tablets, Done) over an action bar with the
// buttons of the selected tab. A pure view: the editor writes the selection
// state into it and handles its signals.
Item {
    id: ribbonForNotesLayoutItem

    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property bool optimizeForTouch: true
    property color ribbonBackgroundColor: "transparent"
    property color ribbonSelectedTabBackgroundColor: "white"
    property color divisionLineColor: "#50909090"
    property bool enableBackstage: true
    property bool displayBackstageAsFileButton: !Platform.isTouch(platformName_)

    property string platformName_: XAGlobalsHandler.platformName
    property int implicitHeightTabBar: (optimizeForTouch ? 42
                                        : Platform.isWindows(platformName_) ? 22
                                        : Platform.isWinRT(platformName_) ? 30
                                        : Platform.isMac(platformName_) ? 22
                                        : 32) * pixelScaleFactor
    property int implicitHeightActionBar: (optimizeForTouch ? 56
                                           : Platform.isWindows(platformName_) ? 32
                                           : Platform.isWinRT(platformName_) ? 44
                                           : Platform.isMac(platformName_) ? 32
                                           : Platform.isAndroid(platformName_) ? 48
                                           : Platform.isIos(platformName_) ? 44 : 32) * pixelScaleFactor

    // Written by the editor after every selection move and formatting command.
    property bool textIsSelected: false
    property bool selectionIsQuickTitle: false
    property bool selectionIsQuickHeading: false
    property bool selectionIsQuickBody: false
    property bool selectionIsBold: false
    property bool selectionIsItalic: false
    property bool selectionIsUnderlined: false
    property bool selectionIsBulletedList: false
    property bool selectionIsNumberedList: false
    property bool selectionIsAlignedLeft: false
    property bool selectionIsAlignedCenter: false
    property bool selectionIsAlignedRight: false
    property string selectionFontFamily: qsTr("Font")
    property string selectionFontSize: qsTr("Size")

    // Where the editor hangs its pickers and its link input.
    property int ribbonFontFamilyInset: ribbonButtonFontFamily.x
    property int ribbonFontFamilyWidth: ribbonButtonFontFamily.width
    property int ribbonFontSizeInset: ribbonButtonFontSize.x
    property int ribbonFontSizeWidth: ribbonButtonFontSize.width
    property int ribbonInsertURLInset: ribbonButtonInsertURL.x

    property alias selectedTab: ribbonButtonBar.selectedButton

    signal quickFormatTitle()
    signal quickFormatHeading()
    signal quickFormatBody()
    signal quickFormatBulletedList()
    signal quickFormatNumberedList()
    signal insertDateAndTime()
    signal insertURL()
    signal paste()
    signal cut()
    signal copy()
    signal selectAll()
    signal deselectAll()
    signal indent()
    signal outdent()
    signal showFontFamilyPicker()
    signal showFontSizePicker()
    signal bold()
    signal italic()
    signal underlined()
    signal alignLeft()
    signal alignCenter()
    signal alignRight()
    signal saveAndClose()

    component NoteTab: RibbonBarTabButton {
        property int number: 0
        property string traceName: ""

        height: parent.height
        pixelScaleFactor: ribbonForNotesLayoutItem.pixelScaleFactor
        isSelected: ribbonButtonBar.selectedButton === number
        strokeButton: isSelected
        selectionBackgroundOverrideColor: ribbonForNotesLayoutItem.ribbonSelectedTabBackgroundColor
        onTriggered: {
            log_.trace("RIBBON BUTTON for " + traceName + " TRIGGERED")
            ribbonButtonBar.selectedButton = number
        }
    }

    component NoteButton: RibbonBarSmallButton {
        property string iconBase: ""

        height: parent.height
        pixelScaleFactor: ribbonForNotesLayoutItem.pixelScaleFactor
        iconSource: iconBase + ribbonForNotesLayoutItem.hidpi + ".png"
    }

    objectName: "ribbonForNotesLayoutItem"
    implicitHeight: implicitHeightTabBar + implicitHeightActionBar

    Component.onCompleted: log_.trace("RibbonBarForNotes Component.onCompleted")

    MapExtContainerLog {
        id: log_
    }

    Rectangle {
        id: ribbonBackground

        objectName: "ribbonBackground"
        anchors.fill: parent
        color: ribbonForNotesLayoutItem.ribbonBackgroundColor

        MouseArea {
            id: ribbonBackgroundMouseArea

            anchors.fill: parent
            onPressed: log_.trace("ribbonBackgroundMouseArea onPressed")
            onClicked: QtHandler.closeAllPickers()
        }
    }

    Rectangle {
        id: ribbonButtonBar

        property int selectedButton: 1

        objectName: "ribbonButtonBar"
        anchors.left: ribbonBackground.left
        anchors.right: ribbonBackground.right
        anchors.top: ribbonBackground.top
        anchors.topMargin: 1 * ribbonForNotesLayoutItem.pixelScaleFactor
        height: ribbonForNotesLayoutItem.implicitHeightTabBar
        color: "transparent"
        onSelectedButtonChanged: QtHandler.closeAllPickers()

        Row {
            id: ribbonButtonRow

            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.right: ribbonButtonDoneTab.visible ? ribbonButtonDoneTab.left : parent.right
            clip: true

            NoteTab {
                id: ribbonButtonStartTab

                objectName: "ribbonButtonStartTab"
                number: 1
                traceName: "START"
                text: qsTr("START")
            }

            NoteTab {
                id: ribbonButtonClipboardTab

                objectName: "ribbonButtonClipboardTab"
                number: 3
                traceName: "SELECTION"
                text: qsTr("SELECTION")
            }

            NoteTab {
                id: ribbonButtonTextTab

                objectName: "ribbonButtonTextTab"
                number: 4
                traceName: "TEXT"
                text: qsTr("TEXT")
            }

            NoteTab {
                id: ribbonButtonInsertTab

                objectName: "ribbonButtonInsertTab"
                number: 2
                traceName: "INSERT"
                text: qsTr("INSERT")
            }
        }

        RibbonBarTabButton {
            id: ribbonButtonDoneTab

            objectName: "ribbonButtonDoneTab"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            pixelScaleFactor: ribbonForNotesLayoutItem.pixelScaleFactor
            doneButton: true
            text: qsTr("Done")
            visible: ribbonForNotesLayoutItem.enableBackstage && !ribbonForNotesLayoutItem.displayBackstageAsFileButton
            onTriggered: ribbonForNotesLayoutItem.saveAndClose()
        }

        Rectangle {
            id: ribbonButtonBarBottomBorder

            anchors.left: parent.left
            anchors.leftMargin: ribbonButtonRow.implicitWidth
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: "#919191"
        }
    }

    Rectangle {
        id: ribbonActionBar

        objectName: "ribbonActionBar"
        anchors.left: ribbonBackground.left
        anchors.right: ribbonBackground.right
        anchors.top: ribbonButtonBar.bottom
        anchors.bottom: ribbonBackground.bottom
        color: "white"

        Item {
            id: ribbonPanelStart

            objectName: "ribbonPanelStart"
            anchors.fill: parent
            visible: ribbonButtonBar.selectedButton === 1

            RibbonBarPanelRow {
                ribbon: ribbonForNotesLayoutItem

                NoteButton {
                    objectName: "ribbonButtonQuickTitle"
                    label: qsTr("Title")
                    iconBase: "qrc:/IC/icons/Formatting2/FontQuickTitle"
                    selected: ribbonForNotesLayoutItem.selectionIsQuickTitle
                    onClicked: ribbonForNotesLayoutItem.quickFormatTitle()
                }

                NoteButton {
                    objectName: "ribbonButtonQuickHeading"
                    label: qsTr("Heading")
                    iconBase: "qrc:/IC/icons/Formatting2/FontQuickHeader"
                    selected: ribbonForNotesLayoutItem.selectionIsQuickHeading
                    onClicked: ribbonForNotesLayoutItem.quickFormatHeading()
                }

                NoteButton {
                    objectName: "ribbonButtonQuickBody"
                    label: qsTr("Body")
                    iconBase: "qrc:/IC/icons/Formatting2/FontQuickBody"
                    selected: ribbonForNotesLayoutItem.selectionIsQuickBody
                    onClicked: ribbonForNotesLayoutItem.quickFormatBody()
                }

                NoteButton {
                    objectName: "ribbonButtonBulletedList"
                    label: qsTr("Bulleted List")
                    iconBase: "qrc:/IC/icons/Formatting2/FontLI"
                    selected: ribbonForNotesLayoutItem.selectionIsBulletedList
                    onClicked: ribbonForNotesLayoutItem.quickFormatBulletedList()
                }

                NoteButton {
                    objectName: "ribbonButtonNumberedList"
                    label: qsTr("Numbered List")
                    iconBase: "qrc:/IC/icons/Formatting2/FontNumbered"
                    selected: ribbonForNotesLayoutItem.selectionIsNumberedList
                    onClicked: ribbonForNotesLayoutItem.quickFormatNumberedList()
                }

                RibbonBarDivider {}
            }
        }

        Item {
            id: ribbonPanelInsert

            objectName: "ribbonPanelInsert"
            anchors.fill: parent
            visible: ribbonButtonBar.selectedButton === 2

            RibbonBarPanelRow {
                ribbon: ribbonForNotesLayoutItem

                NoteButton {
                    objectName: "ribbonButtonInsertDate"
                    label: qsTr("Date & Time")
                    iconBase: "qrc:/IC/icons/Formatting2/FontDate32px"
                    onClicked: ribbonForNotesLayoutItem.insertDateAndTime()
                }

                RibbonBarDivider {}

                NoteButton {
                    id: ribbonButtonInsertURL

                    objectName: "ribbonButtonInsertURL"
                    label: qsTr("URL")
                    iconBase: "qrc:/IC/icons/Formatting2/FontLink"
                    onClicked: ribbonForNotesLayoutItem.insertURL()
                }

                RibbonBarDivider {}
            }
        }

        Item {
            id: ribbonPanelClipboard

            objectName: "ribbonPanelClipboard"
            anchors.fill: parent
            visible: ribbonButtonBar.selectedButton === 3

            RibbonBarPanelRow {
                ribbon: ribbonForNotesLayoutItem

                NoteButton {
                    objectName: "ribbonButtonPaste"
                    label: qsTr("Paste")
                    iconBase: "qrc:/ISRB/icons/Icon Set Real Black Small/isbClipboardPaste32px"
                    onClicked: ribbonForNotesLayoutItem.paste()
                }

                RibbonBarDivider {}

                NoteButton {
                    objectName: "ribbonButtonCut"
                    label: qsTr("Cut")
                    iconBase: "qrc:/ISRB/icons/Icon Set Real Black Small/ToolbarEditCut18px"
                    enabled: ribbonForNotesLayoutItem.textIsSelected
                    onClicked: ribbonForNotesLayoutItem.cut()
                }

                NoteButton {
                    objectName: "ribbonButtonCopy"
                    label: qsTr("Copy")
                    iconBase: "qrc:/ISRB/icons/Icon Set Real Black Small/isbClipboardCopy18px"
                    enabled: ribbonForNotesLayoutItem.textIsSelected
                    onClicked: ribbonForNotesLayoutItem.copy()
                }

                RibbonBarDivider {}

                NoteButton {
                    objectName: "ribbonButtonSelectAll"
                    label: qsTr("Select All")
                    iconBase: "qrc:/ISRB/icons/Icon Set Real Black Small/isbDeselect18px"
                    onClicked: ribbonForNotesLayoutItem.selectAll()
                }

                NoteButton {
                    objectName: "ribbonButtonDeselect"
                    label: qsTr("Deselect")
                    iconBase: "qrc:/ISRB/icons/Icon Set Real Black Small/isbDeselect18px"
                    enabled: ribbonForNotesLayoutItem.textIsSelected
                    onClicked: ribbonForNotesLayoutItem.deselectAll()
                }

                RibbonBarDivider {}
            }
        }

        Item {
            id: ribbonPanelText

            objectName: "ribbonPanelText"
            anchors.fill: parent
            visible: ribbonButtonBar.selectedButton === 4

            TextMetrics {
                id: familyLabelMetrics_

                font: ribbonButtonFontFamily.labelFont
                text: qsTr("Font")
            }

            TextMetrics {
                id: sizeLabelMetrics_

                font: ribbonButtonFontSize.labelFont
                text: qsTr("Size")
            }

            TextMetrics {
                id: sizeDigitsMetrics_

                font: ribbonButtonFontSize.labelFont
                text: "888"
            }

            RibbonBarPanelRow {
                ribbon: ribbonForNotesLayoutItem

                // Both labels follow the text at the cursor: widths of their
                // own keep Bold and the buttons after it where they were.
                NoteButton {
                    id: ribbonButtonFontFamily

                    objectName: "ribbonButtonFontFamily"
                    label: ribbonForNotesLayoutItem.selectionFontFamily
                    labelWidth: Math.max(familyLabelMetrics_.advanceWidth,
                                         96 * ribbonForNotesLayoutItem.pixelScaleFactor)
                    iconBase: "qrc:/IC/icons/Formatting2/FontFamily"
                    showDropMenuButton: true
                    onClicked: ribbonForNotesLayoutItem.showFontFamilyPicker()
                }

                NoteButton {
                    id: ribbonButtonFontSize

                    objectName: "ribbonButtonFontSize"
                    label: ribbonForNotesLayoutItem.selectionFontSize
                    labelWidth: Math.max(sizeLabelMetrics_.advanceWidth, sizeDigitsMetrics_.advanceWidth)
                    iconBase: "qrc:/IC/icons/Formatting2/FontSize"
                    showDropMenuButton: true
                    onClicked: ribbonForNotesLayoutItem.showFontSizePicker()
                }

                RibbonBarDivider {}

                NoteButton {
                    objectName: "ribbonButtonBold"
                    label: qsTr("Bold")
                    iconBase: "qrc:/IC/icons/Formatting2/FontBold"
                    selected: ribbonForNotesLayoutItem.selectionIsBold
                    onClicked: ribbonForNotesLayoutItem.bold()
                }

                NoteButton {
                    objectName: "ribbonButtonItalic"
                    label: qsTr("Italic")
                    iconBase: "qrc:/IC/icons/Formatting2/FontItalic"
                    selected: ribbonForNotesLayoutItem.selectionIsItalic
                    onClicked: ribbonForNotesLayoutItem.italic()
                }

                NoteButton {
                    objectName: "ribbonButtonUnderlined"
                    label: qsTr("Underlined")
                    iconBase: "qrc:/IC/icons/Formatting2/FontUnderlined"
                    selected: ribbonForNotesLayoutItem.selectionIsUnderlined
                    onClicked: ribbonForNotesLayoutItem.underlined()
                }

                RibbonBarDivider {}

                NoteButton {
                    objectName: "ribbonButtonAlignLeft"
                    label: qsTr("Left")
                    iconBase: "qrc:/IC/icons/Formatting2/FontAlignLeft"
                    selected: ribbonForNotesLayoutItem.selectionIsAlignedLeft
                    onClicked: ribbonForNotesLayoutItem.alignLeft()
                }

                NoteButton {
                    objectName: "ribbonButtonAlignCenter"
                    label: qsTr("Center")
                    iconBase: "qrc:/IC/icons/Formatting2/FontAlignCenter"
                    selected: ribbonForNotesLayoutItem.selectionIsAlignedCenter
                    onClicked: ribbonForNotesLayoutItem.alignCenter()
                }

                NoteButton {
                    objectName: "ribbonButtonAlignRight"
                    label: qsTr("Right")
                    iconBase: "qrc:/IC/icons/Formatting2/FontAlignRight"
                    selected: ribbonForNotesLayoutItem.selectionIsAlignedRight
                    onClicked: ribbonForNotesLayoutItem.alignRight()
                }

                RibbonBarDivider {}

                NoteButton {
                    objectName: "ribbonButtonOutdent"
                    label: qsTr("Outdent")
                    iconBase: "qrc:/IC/icons/Formatting2/FontOutdent"
                    onClicked: ribbonForNotesLayoutItem.outdent()
                }

                NoteButton {
                    objectName: "ribbonButtonIndent"
                    label: qsTr("Indent")
                    iconBase: "qrc:/IC/icons/Formatting2/FontIndent"
                    onClicked: ribbonForNotesLayoutItem.indent()
                }

                RibbonBarDivider {}
            }
        }
    }

    Rectangle {
        id: barBottomBorder

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: "#919191"
    }
}
