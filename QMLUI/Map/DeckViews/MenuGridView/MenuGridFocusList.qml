import QtQuick 2.7
import ".."
import "../../StandaloneHost.js" as StandaloneHost

// The Focus tab's fixed lists above the library rows: the Inbox, then the
// review lists under a REVIEW heading whose last four fold away.
Rectangle {
    id: menu_subheader_frame_

    // The library deck it belongs to; standing alone, a frame of its own.
    property Item libraryDeck: StandaloneHost.make(Qt.resolvedUrl("MenuGridFrame.qml"), this)

    height: menu_subheader_focus_.implicitHeight
    visible: libraryDeck.selectedTab === 0

    Column {
        id: menu_subheader_focus_

        // The Inbox, then the review lists; the last four fold away.
        readonly property var rows_: [
            { uid: "GLOBAL INBOX", label: qsTranslate("MenuGridView", "Inbox"),
              icon: "Inbox", folds: false },
            { uid: "INTERNAL REVIEW NEXT STEPS", label: qsTranslate("MenuGridView", "Next Actions"),
              icon: "ReviewNextSteps", folds: false },
            { uid: "INTERNAL PROJECT DASHBOARD", label: qsTranslate("MenuGridView", "Project Dashboard"),
              icon: "Dashboard", folds: false },
            { uid: "INTERNAL REVIEW DURATION", label: qsTranslate("MenuGridView", "Review by Duration"),
              icon: "ReviewDuration", folds: false },
            { uid: "INTERNAL REVIEW FLAGGED", label: qsTranslate("MenuGridView", "Review Flagged"),
              icon: "ReviewFlagged", folds: true },
            { uid: "INTERNAL REVIEW EVERYTHING", label: qsTranslate("MenuGridView", "Review Everything"),
              icon: "ReviewEverything", folds: true },
            { uid: "INTERNAL REVIEW PRIORITY", label: qsTranslate("MenuGridView", "Review by Priority"),
              icon: "ReviewPrioritized", folds: true },
            { uid: "INTERNAL REVIEW REPEATING", label: qsTranslate("MenuGridView", "Review Repeating"),
              icon: "ReviewRepeating", folds: true }
        ]

        objectName: "menu_subheader_focus_"
        width: parent.width
        visible: libraryDeck.selectedTab === 0

        Repeater {
            model: menu_subheader_focus_.rows_.slice(0, 1)
            delegate: focusRow_
        }

        MenuSectionHeaderView {
            objectName: "reviewHeader_"
            width: menu_subheader_focus_.width
            height: libraryDeck.itemHeight
            backgroundColor: libraryDeck.sectionHeaderBackgroundColor
            pixelScaleFactor: libraryDeck.pixelScaleFactor
            itemLabel: qsTranslate("MenuGridView", "REVIEW")
            actionLabel: libraryDeck.reviewSectionExpanded ? qsTranslate("MenuGridView", "Less")
                                                           : qsTranslate("MenuGridView", "More")
            fontColor: libraryDeck.fontColor
            actionFontColor: libraryDeck.actionFontColor
            sectionHeaderFont: libraryDeck.sectionHeaderFont
            sectionHeaderActionFont: libraryDeck.sectionHeaderActionFont
            fontStyle: libraryDeck.fontStyle
            fontStyleColor: libraryDeck.fontStyleColor
            activeHeaderHeight: libraryDeck.sectionHeaderHeight
            sectionHeaderBottomInset: libraryDeck.sectionHeaderBottomInset
            sectionHeaderLeftInset: libraryDeck.sectionHeaderLeftInset
            onActionTriggered: libraryDeck.reviewSectionExpanded = !libraryDeck.reviewSectionExpanded
        }

        Repeater {
            model: menu_subheader_focus_.rows_.slice(1)
            delegate: focusRow_
        }
    }

    Component {
        id: focusRow_

        MenuFocusItemView {
            width: menu_subheader_focus_.width
            height: libraryDeck.itemHeight
            visible: !modelData.folds || libraryDeck.reviewSectionExpanded
            uiStyle: libraryDeck.uiStyle
            pixelScaleFactor: libraryDeck.pixelScaleFactor
            itemUID: modelData.uid
            itemLabel: modelData.label
            itemIconPath: libraryDeck.listIcon(modelData.icon, libraryDeck.markerIsWhite)
            // The highlighted row sits on the selection colour.
            itemIconPathSelected: libraryDeck.listIcon(modelData.icon, true)
            // Only the Inbox counts its tasks and shows its sharing.
            itemCount: isInbox_ ? libraryDeck.itemInboxCount : 0
            sharedProjectPublishedByMe: isInbox_ && libraryDeck.itemInboxPublishedByMe === "true" ? "true" : ""
            currentSelectionUID: libraryDeck.selectedUID
            selectionBackgroundColor: libraryDeck.selectionBackgroundColor
            fontColor: libraryDeck.fontColor
            itemFont: libraryDeck.itemFont
            itemCounterFont: libraryDeck.itemCounterFont
            fontStyle: libraryDeck.fontStyle
            fontStyleColor: libraryDeck.fontStyleColor
            itemLeftInset: libraryDeck.itemLeftInset
        }
    }
}
