import QtQuick 2.7
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import com.zanderwick.XAPopOverItem 1.0
import "Map"

// The form of the list pop-overs: the texts of qtScopeModel, one row each,
// in a white bubble. A click marks its row, clears the old mark and reports
// the row's index; losing the window's focus hides the window. The members
// say what a click calls and whether the current row shows marked at
// opening.
Item {
    id: rectangle

    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: pixelScaleFactor >= 2 ? "@2x" : ""
    property string windowGotFocus: qtWindowGotFocus
    property bool pickerShowHandle: qtPickerShowHandle
    property int pickerDirection: qtPickerDirection
    property bool desktopStyle: true
    // Whether the row at selectionIndex shows marked before any click.
    property bool marksCurrentRow: false
    property alias horizontalScrollBarPolicy: themeGridScrollView.horizontalScrollBarPolicy
    // The name a window finds the list by, to set its selectionIndex.
    property string listObjectName: ""

    signal rowClicked(int index)

    // A form loaded without its window has none to hide.
    onWindowGotFocusChanged: {
        if (windowGotFocus === "0" && QtHandler)
            QtHandler.hide()
    }

    PopOverFormFrame {
        direction: rectangle.pickerDirection
        showHandle: rectangle.pickerShowHandle
        marginScale: rectangle.pixelScaleFactor
        color: "white"

        Rectangle {
            objectName: "listCard"
            anchors.fill: parent
            anchors.topMargin: 2 * rectangle.pixelScaleFactor
            anchors.leftMargin: 1 * rectangle.pixelScaleFactor
            anchors.rightMargin: 2 * rectangle.pixelScaleFactor
            anchors.bottomMargin: 2 * rectangle.pixelScaleFactor
            color: "white"

            ScrollView {
                id: themeGridScrollView

                objectName: "themeGridScrollView"
                anchors.fill: parent
                anchors.margins: 4 * rectangle.pixelScaleFactor

                // Rows are made only for the part of the list in view: a
                // list of every installed font family opens as fast as a
                // short one.
                ListView {
                    id: scopeFieldSelectionRow

                    property int selectionIndex: 0
                    property bool showsSelection: rectangle.marksCurrentRow

                    objectName: rectangle.listObjectName
                    clip: true
                    pixelAligned: true
                    model: qtScopeModel

                    delegate: MapExtScopeBarButton {
                        readonly property bool marked_: scopeFieldSelectionRow.showsSelection
                                                        && index === scopeFieldSelectionRow.selectionIndex

                        // The view's inside: a row as wide as the whole view
                        // would slide under the vertical bar of a long list
                        // and bring up a horizontal bar over its last row.
                        width: themeGridScrollView.viewport.width
                        height: 24 * rectangle.pixelScaleFactor
                        text: modelData
                        selected: marked_
                        showMouseOverIndicator: true
                        desktopStyle: rectangle.desktopStyle
                        pixelScaleFactor: rectangle.pixelScaleFactor

                        onClicked: {
                            scopeFieldSelectionRow.selectionIndex = index
                            scopeFieldSelectionRow.showsSelection = true
                            // The click set the row's mark by hand; the mark
                            // follows the list's selection again.
                            selected = Qt.binding(function() { return marked_ })
                            rectangle.rowClicked(index)
                        }
                    }
                }
            }
        }
    }
}
