import QtQuick 2.7

// The content of the reminder sheet. For now its interface alone; its date
// and time picker comes with the review-date picker. `modsqldts` is the
// date and time as the user changed it, empty until then.
Rectangle {
    id: nextReviewSelectionView

    property string modsqldts: ""

    // Hands the picker the date and time to show.
    function loadsqldts(dts) {
    }

    anchors.fill: parent
    color: "#303030"
}
