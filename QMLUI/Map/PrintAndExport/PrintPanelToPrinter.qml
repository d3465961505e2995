import QtQuick 2.7
import ".."

// The backstage's print panel: how the shown list is to be printed, and the
// command that hands the choices to the print service. Nothing is stored:
// the choices last as long as the panel.
BackstagePanel {
    wideLayoutMargin_: -1
    statesInWideLayout_: true
    wideActionAreaColor_: "#f0f0f0"
    catcherPropagates_: true

    MapExtContainerLog {
        id: log_
    }

    ToPrinterOptionListTypeSelector {
        id: toPrinterListTypeSelector
    }
    // Only a task list prints in a chosen size and with notes.
    ToPrinterOptionFontSize {
        id: toPrinterFontSize

        visible: toPrinterListTypeSelector.currentSegmentSelection === 1
    }
    ToPrinterOptionNoteSize {
        id: toPrinterNoteSize

        visible: toPrinterListTypeSelector.currentSegmentSelection === 1
    }
    ToPrinterOptionPrintNow {
        onActionFinished: {
            log_.trace("START PRINTING")
            QtPreferencesHandler.printNow(toPrinterListTypeSelector.currentSegmentSelection,
                                          toPrinterFontSize.currentSegmentSelection,
                                          toPrinterNoteSize.currentSegmentSelection, false)
        }
    }
}
