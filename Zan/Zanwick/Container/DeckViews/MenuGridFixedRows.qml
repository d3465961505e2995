import QtQuick 2.7

// The deck's fixed entries under its header: focus cells for the rows with
// a uid, section headers for the others.
Column {
    id: fixedRows_

    // The deck frame, whose sizes, fonts and selection the rows take.
    property Item deck
    // Each row: {label, uid}; a row without a uid is a section header.
    property var rows: []

    Repeater {
        model: fixedRows_.rows

        Loader {
            width: fixedRows_.width
            height: modelData.uid !== undefined ? fixedRows_.deck.itemHeight : fixedRows_.deck.sectionHeaderHeight
            sourceComponent: modelData.uid !== undefined ? focusCellComponent_ : sectionHeaderComponent_

            Component {
                id: focusCellComponent_

                MenuGridFocusItemView {
                    pixelScaleFactor: fixedRows_.deck.pixelScaleFactor
                    itemUID: modelData.uid
                    itemLabel: modelData.label
                    currentSelectionUID: fixedRows_.deck.selectedUID
                    itemFontFamily: fixedRows_.deck.itemFontFamily
                    itemFontSize: fixedRows_.deck.itemFontSize
                    itemLeftInset: fixedRows_.deck.itemLeftInset
                }
            }

            Component {
                id: sectionHeaderComponent_

                MenuGridSectionHeaderView {
                    pixelScaleFactor: fixedRows_.deck.pixelScaleFactor
                    color: fixedRows_.deck.sectionHeaderBackgroundColor
                    sectionHeaderLabel: modelData.label
                    sectionHeaderFontFamily: fixedRows_.deck.sectionHeaderFontFamily
                    sectionHeaderFontSize: fixedRows_.deck.sectionHeaderFontSize
                    sectionHeaderLeftInset: fixedRows_.deck.sectionHeaderLeftInset
                }
            }
        }
    }
}
