import QtQuick 2.12
import ".."
import "../ItemViewTreeParts.js" as RowParts

// A date pill of the task row's pill line: shown only while the row has the
// date, in the overdue colours once it has passed; its action opens the
// review list of that day. The pill is always there: a row bound to another
// task sets its values, it makes nothing.
Rectangle {
    id: datePill_

    property real pixelScaleFactor: 1
    // The date as the row shows it; empty hides the pill.
    property string dateText
    // Put before the date in the pill ("Start ", "Due ").
    property string label
    property string sqlDTS
    property bool overdue: false
    property color overdueColor: RowParts.rowColors.overdueReviewPill
    property color overdueHoverColor: RowParts.rowColors.overdueReviewPillHover

    // The room the pill may take on its line (see ItemContextPill).
    property alias maximumWidth: pill_.maximumWidth
    // The pill follows this, not the visibility: hiding a retired row keeps it.
    readonly property bool shown_: dateText.length > 0
    // Its width with room for the whole date.
    readonly property real naturalWidth: shown_ ? pill_.naturalWidth : 0
    // The pill itself while it shows.
    readonly property Item pill: shown_ ? pill_ : null

    color: "transparent"
    height: 13 * pixelScaleFactor
    width: shown_ ? pill_.width : 0
    visible: shown_

    ItemContextPill {
        id: pill_

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        pixelScaleFactor: datePill_.pixelScaleFactor
        pillLocked: true
        pillActionLabel: qsTranslate("ItemViewTree", ">>>")
        pillActionEnabled: true
        pillSubject: datePill_.label + datePill_.dateText
        pillColorLocked: datePill_.overdue ? datePill_.overdueColor : RowParts.rowColors.lockedPill
        pillColorLockedHover: datePill_.overdue ? datePill_.overdueHoverColor
                                                : RowParts.rowColors.lockedPillHover

        onLockedPillTriggered: QtHandler.goToReviewNextStepsForDate(datePill_.sqlDTS)
    }
}
