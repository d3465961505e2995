/*
 * Supplies the pickers with their rows and the row to mark, and turns a picked row into a signal
 * or a stored value. Row positions tie these methods together, so a list and the code that reads
 * its index must change in step. The task order and filter are plain fields whose setters emit
 * nothing; the pick handlers emit the signals themselves. Overlays are opened and closed by
 * calling functions of the QML scene by name, and flags on the top bar decide which settings
 * overlay opens.
 */
#include "taskviewoverlays.h"

#include "preferencestore.h"
#include "taskviewlogging.h"

#include <QFile>
#include <QQuickItem>

namespace {
// Picker index to the filter value of the task list; other indexes stay.
int aidFilterForPickerIndex(int index)
{
    // The values are bits: 1 for Action, 2 for Information, 4 for Decision, and 7 for these three
    // together. Intelligent Action has the separate bit 8.
    switch (index) {
    case 0: return 7;
    case 1: return 8;
    case 2: return 1;
    case 3: return 2;
    // Row 4, Decision, relies on this branch, since its index is also its bit.
    default: return index;
    }
}
constexpr int NoPreselection = -1;
} // namespace

int TaskViewOverlays::itemSortOrder() const
{
    return m_itemSortOrder;
}

void TaskViewOverlays::setItemSortOrder(int order)
{
    m_itemSortOrder = order;
}

int TaskViewOverlays::aidFilter() const
{
    return m_aidFilter;
}

void TaskViewOverlays::setAIDFilter(int filter)
{
    m_aidFilter = filter;
}

QStringList TaskViewOverlays::tabBarMenuPickerList() const
{
    return {tr("TASKS"), tr("LIBRARY"), tr("SHARE"), tr("VIEW"), tr("HELP")};
}

QStringList TaskViewOverlays::taskStylePickerList() const
{
    return {tr("Compact"), tr("Expanded")};
}

// The style the rows show: expanded while they show note preview lines.
int TaskViewOverlays::taskStylePickerSelection() const
{
    // The rows are Compact at 0 and Expanded at 1, so even a single preview line marks Expanded.
    return notePreviewLines() > 0 ? 1 : 0;
}

void TaskViewOverlays::taskStylePickerSelectionChanged(int index)
{
    // Only asks for a style. The marked row follows notePreviewLines(), not the index picked here.
    qCDebug(lcTaskView) << Q_FUNC_INFO << index;
    if (index == 0)
        emit showActionsCompact();
    else if (index == 1)
        emit showActionsExpanded();
}

QStringList TaskViewOverlays::sortTasksPickerList() const
{
    return {tr("Flagged"), tr("Prioritized"), tr("Most recent Entries"), tr("Due Next"), tr("Alphabetically"),
            tr("Manually")};
}

int TaskViewOverlays::sortTasksPickerSelection() const
{
    // Rows and orders are the same numbers here, so no table is needed; the initial order 5 marks
    // Manually.
    return itemSortOrder();
}

void TaskViewOverlays::sortTasksPickerSelectionChanged(int index)
{
    qCDebug(lcTaskView) << Q_FUNC_INFO << index;
    // The bound comes from the list itself: its six rows let 0 to 5 through, and another index is
    // neither announced nor stored.
    if (index < 0 || index >= sortTasksPickerList().size())
        return;
    // The main controller reloads the list only for an order other than the
    // one in force, so it hears of the choice before the order changes here.
    emit taskSortOrderChanged(index);
    setItemSortOrder(index);
}

QStringList TaskViewOverlays::taskFilterPickerList() const
{
    return {tr("No Filter"), tr("Intelligent Action"), tr("Action"), tr("Information"), tr("Decision")};
}

int TaskViewOverlays::taskFilterPickerSelection() const
{
    // The entry of the strongest filter bit; no bits or all three kinds are "No Filter".
    const int filter = aidFilter();
    // Compares the whole value, so only exactly 7 counts as all three kinds; 15 goes on to the
    // loop and marks row 1 by its bit 8.
    if (filter == 0 || filter == aidFilterForPickerIndex(0))
        return 0;
    // Rows are tried from the top and the first shared bit wins. Filter 6 misses row 1 (bit 8) and
    // row 2 (bit 1), then matches row 3 (bit 2), so Information is marked.
    for (int index = 1; index < taskFilterPickerList().size(); ++index)
        if (filter & aidFilterForPickerIndex(index))
            return index;
    // Reached when the filter has none of the known bits, as with 16.
    return 0;
}

void TaskViewOverlays::taskFilterPickerSelectionChanged(int index)
{
    qCDebug(lcTaskView) << Q_FUNC_INFO << index;
    const int filter = aidFilterForPickerIndex(index);
    // Stored before the signal, unlike the sort order, so a listener that reads aidFilter()
    // already gets the new value.
    setAIDFilter(filter);
    emit aidFilterChanged(filter);
}

QStringList TaskViewOverlays::automatePickerList() const
{
    return {tr("Convert to Project..."), tr("Move all Overdue to Today..."), tr("Move all Completed to Trash..."),
            tr("Empty Trash...")};
}

void TaskViewOverlays::automatePickerSelectionChanged(int index)
{
    qCDebug(lcTaskView) << Q_FUNC_INFO << index;
    // The cases follow the rows of automatePickerList; an index outside them starts nothing.
    switch (index) {
    // No uid: the main controller converts the selected task, or says how to.
    case 0: emit convertItemToProjectRequested(QString()); break;
    case 1: emit automateMoveAllOverdueToToday(); break;
    case 2: emit automateMoveAllCompletedToTrash(); break;
    case 3: emit automateEmptyTrash(); break;
    default: break;
    }
}

int TaskViewOverlays::automatePickerSelection() const
{
    // The rows are commands, not a lasting choice, so none is marked.
    return NoPreselection;
}

QStringList TaskViewOverlays::importPickerList() const
{
    return {tr("Import Outlook Tasks..."), tr("Import Google Tasks..."), tr("Import MindMap (.mm)"),
            tr("Import MindMap (.mmap)")};
}

void TaskViewOverlays::importPickerSelectionChanged(int index, const QString &label)
{
    qCDebug(lcTaskView) << Q_FUNC_INFO << index << label;
    // The label is compared with the translated rows, so it must be in the language now in use.
    // Index 1 with the label of the third row gives 2, and an unknown label gives -1 and starts
    // nothing. Index 0 is taken whatever its label says.
    const QStringList entries = importPickerList();
    // The entry text decides; without one, the index does.
    const int chosen = label.isEmpty() ? index : (index == 0 ? 0 : entries.indexOf(label));
    switch (chosen) {
    case 0: emit importFromOutlookButtonPressed(); break;
    case 1: emit importFromGoogleTasksButtonPressed(); break;
    case 2: emit importMindMapButtonPressed(); break;
    case 3: emit importMindManagerMapButtonPressed(); break;
    default: break;
    }
}

void TaskViewOverlays::showStartHerePicker()
{
    callScene(_sceneRoot, "showFirstRunOverlay");
}

void TaskViewOverlays::hideStartHerePicker()
{
    callScene(_sceneRoot, "hideFirstRunOverlay");
}

void TaskViewOverlays::disableFirstRun()
{
    // Written before the signal, so a listener that reads the preference finds it already set.
    PreferenceStore::setValue(QStringLiteral("firstRunDialog2Disabled"), QStringLiteral("1"));
    emit deactivateFirstRun();
}

void TaskViewOverlays::showHelpOverlay()
{
    callScene(_sceneRoot, "loadHelpOverlay");
}

void TaskViewOverlays::hideHelpOverlay()
{
    callScene(_sceneRoot, "unloadHelpOverlay");
}

QString TaskViewOverlays::shortCutHelpText() const
{
    // The translations name the file of their language.
    QFile file(QStringLiteral(":/QMLUI/Help/") + tr("shortcutswin.html"));
    // A language whose help file cannot be opened yields an empty text instead of an error.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromUtf8(file.readAll());
}

void TaskViewOverlays::projectSettingsInpectorDidHide()
{
    closeOpenPickers();
}

void TaskViewOverlays::contextSettingsInpectorDidHide()
{
    closeOpenPickers();
}

void TaskViewOverlays::dashboardSettingsInpectorDidHide()
{
    closeOpenPickers();
}

void TaskViewOverlays::showLibraryInspector()
{
    // Comes before the top bar lookup, so the edit is ended and kept even when no overlay opens.
    endEdit(true);
    QObject *topBar = sceneObject(QStringLiteral("mapExtTopBar"));
    if (!topBar)
        return;
    const struct
    {
        const char *flag;
        const char *function;
    } kinds[] = {{"projectActionEnabled", "showProjectSettingsOverlay"},
                 {"contextActionEnabled", "showContextSettingsOverlay"},
                 {"dashboardActionEnabled", "showDashboardSettingsOverlay"}};
    // The flags are tested one by one with no early exit: each flag that is set opens its overlay,
    // and with none set nothing opens.
    for (const auto &kind : kinds)
        if (topBar->property(kind.flag).toBool())
            callScene(_sceneRoot, kind.function);
}

bool TaskViewOverlays::isLibraryInspectorVisible() const
{
    // Without a scene, or with a result that does not convert to true, the overlay counts as
    // hidden.
    return _sceneRoot && callScene(_sceneRoot, "isSettingsOverlayVisible").toBool();
}

void TaskViewOverlays::hideLibraryInspector()
{
    // Asks for the top bar as well, in line with showLibraryInspector, which opens nothing without
    // one.
    if (_sceneRoot && sceneItem(QStringLiteral("mapExtTopBar")))
        callScene(_sceneRoot, "hideSettingsOverlays");
}

void TaskViewOverlays::toggleLibraryInspector()
{
    // The scene is asked each time and no flag is kept here, so the toggle still fits after the
    // scene has closed the overlay itself.
    if (isLibraryInspectorVisible())
        hideLibraryInspector();
    else
        showLibraryInspector();
}

void TaskViewOverlays::showBackstage(const QString &preselect)
{
    qCDebug(lcTaskView) << Q_FUNC_INFO << preselect;
    callScene(_sceneRoot, "showRibbonBackstage");
}

void TaskViewOverlays::showBackstageSettingsPanel(const QString &preselect)
{
    callScene(_sceneRoot, "showRibbonBackstageSettings", {preselect});
}

void TaskViewOverlays::showShareOnCloudPicker()
{
    callScene(_sceneRoot, "showShareOnCloudPicker");
}
