import QtQuick 2.7
import ".."

// An option row whose control is a segment selector of two, three, four or
// eight segments, one per title. The selector never moves its highlight
// itself: a click reports segmentChosen and the row sets segmentSelected.
// reload() runs whenever the selector comes into view.
SettingsOptionRow {
    id: settingsMenuOption

    property var segmentTitles: []
    // The segment shown until the row first sets one.
    property int initialSegment: 0
    readonly property Item picker: pickerLoader.item

    signal segmentChosen(int newSegment)

    // Brings the shown selection up to date; a kind of row says from what.
    function reload() {
    }

    function title_(index) {
        return segmentTitles[index] !== undefined ? segmentTitles[index] : String(index)
    }

    controlLines_: segmentTitles.length > 4 ? 2 : 1

    Loader {
        id: pickerLoader

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        sourceComponent: segmentTitles.length === 2 ? twoSegments
                       : segmentTitles.length === 3 ? threeSegments
                       : segmentTitles.length === 4 ? fourSegments
                       : segmentTitles.length === 8 ? eightSegments : null
    }

    // The two- and three-segment selectors take the scene's scale themselves.
    Component {
        id: twoSegments

        MapExtInspectorInlinePicker2Elements {
            keyboardStop_: true
            height: lineHeight
            segmentSelected: initialSegment
            segment0Title: title_(0)
            segment1Title: title_(1)

            onVisibleChanged: if (visible) reload()
            onTriggered: segmentChosen(newSegment)
        }
    }

    Component {
        id: threeSegments

        MapExtInspectorInlinePicker3Elements {
            keyboardStop_: true
            height: lineHeight
            segmentSelected: initialSegment
            segment0Title: title_(0)
            segment1Title: title_(1)
            segment2Title: title_(2)

            onVisibleChanged: if (visible) reload()
            onTriggered: segmentChosen(newSegment)
        }
    }

    Component {
        id: fourSegments

        MapExtInspectorInlinePicker4Elements {
            keyboardStop_: true
            height: lineHeight
            pixelScaleFactor: settingsMenuOption.pixelScaleFactor
            segmentSelected: initialSegment
            segment0Title: title_(0)
            segment1Title: title_(1)
            segment2Title: title_(2)
            segment3Title: title_(3)

            onVisibleChanged: if (visible) reload()
            onTriggered: segmentChosen(newSegment)
        }
    }

    // Two lines of four, with a height of its own.
    Component {
        id: eightSegments

        MapExtInspectorInlinePicker8Elements {
            keyboardStop_: true
            pixelScaleFactor: settingsMenuOption.pixelScaleFactor
            segmentSelected: initialSegment
            segment0Title: title_(0)
            segment1Title: title_(1)
            segment2Title: title_(2)
            segment3Title: title_(3)
            segment4Title: title_(4)
            segment5Title: title_(5)
            segment6Title: title_(6)
            segment7Title: title_(7)

            onVisibleChanged: if (visible) reload()
            onTriggered: segmentChosen(newSegment)
        }
    }
}
