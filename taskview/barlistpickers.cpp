#include "barlistpickers.h"

#include "taskviewlogging.h"

namespace {
// Picker index to the filter value of the task list; other indexes stay.
int aidFilterForPickerIndex(int index)
{
    switch (index) {
    case 0: return 7;
    case 1: return 8;
    case 2: return 1;
    case 3: return 2;
    default: return index;
    }
}
constexpr int NoPreselection = -1;
} // namespace

BarListPickers::BarListPickers(std::function<int()> notePreviewLines, QObject *parent)
    : QObject(parent)
    , m_notePreviewLines(std::move(notePreviewLines))
{
}

int BarListPickers::itemSortOrder() const
{
    return m_itemSortOrder;
}

void BarListPickers::setItemSortOrder(int order)
{
    m_itemSortOrder = order;
}

int BarListPickers::aidFilter() const
{
    return m_aidFilter;
}

void BarListPickers::setAIDFilter(int filter)
{
    m_aidFilter = filter;
}

QStringList BarListPickers::tabBarMenuPickerList() const
{
    return {tr("TASKS"), tr("LIBRARY"), tr("SHARE"), tr("VIEW"), tr("HELP")};
}

QStringList BarListPickers::taskStylePickerList() const
{
    return {tr("Compact"), tr("Expanded")};
}

// The style the rows show: expanded while they show note preview lines.
int BarListPickers::taskStylePickerSelection() const
{
    return m_notePreviewLines() > 0 ? 1 : 0;
}

void BarListPickers::taskStylePickerSelectionChanged(int index)
{
    qCDebug(lcTaskView) << Q_FUNC_INFO << index;
    if (index == 0)
        emit showActionsCompact();
    else if (index == 1)
        emit showActionsExpanded();
}

QStringList BarListPickers::sortTasksPickerList() const
{
    return {tr("Flagged"), tr("Prioritized"), tr("Most recent Entries"), tr("Due Next"), tr("Alphabetically"),
            tr("Manually")};
}

int BarListPickers::sortTasksPickerSelection() const
{
    return itemSortOrder();
}

void BarListPickers::sortTasksPickerSelectionChanged(int index)
{
    qCDebug(lcTaskView) << Q_FUNC_INFO << index;
    if (index < 0 || index >= sortTasksPickerList().size())
        return;
    // The main controller reloads the list only for an order other than the
    // one in force, so it hears of the choice before the order changes here.
    emit taskSortOrderChanged(index);
    setItemSortOrder(index);
}

QStringList BarListPickers::taskFilterPickerList() const
{
    return {tr("No Filter"), tr("Intelligent Action"), tr("Action"), tr("Information"), tr("Decision")};
}

int BarListPickers::taskFilterPickerSelection() const
{
    // The entry of the strongest filter bit; no bits or all three kinds are "No Filter".
    const int filter = aidFilter();
    if (filter == 0 || filter == aidFilterForPickerIndex(0))
        return 0;
    for (int index = 1; index < taskFilterPickerList().size(); ++index)
        if (filter & aidFilterForPickerIndex(index))
            return index;
    return 0;
}

void BarListPickers::taskFilterPickerSelectionChanged(int index)
{
    qCDebug(lcTaskView) << Q_FUNC_INFO << index;
    const int filter = aidFilterForPickerIndex(index);
    setAIDFilter(filter);
    emit aidFilterChanged(filter);
}

QStringList BarListPickers::automatePickerList() const
{
    return {tr("Convert to Project..."), tr("Move all Overdue to Today..."), tr("Move all Completed to Trash..."),
            tr("Empty Trash...")};
}

void BarListPickers::automatePickerSelectionChanged(int index)
{
    qCDebug(lcTaskView) << Q_FUNC_INFO << index;
    switch (index) {
    // No uid: the main controller converts the selected task, or says how to.
    case 0: emit convertItemToProjectRequested(QString()); break;
    case 1: emit automateMoveAllOverdueToToday(); break;
    case 2: emit automateMoveAllCompletedToTrash(); break;
    case 3: emit automateEmptyTrash(); break;
    default: break;
    }
}

int BarListPickers::automatePickerSelection() const
{
    return NoPreselection;
}

QStringList BarListPickers::importPickerList() const
{
    return {tr("Import Outlook Tasks..."), tr("Import Google Tasks..."), tr("Import MindMap (.mm)"),
            tr("Import MindMap (.mmap)")};
}

void BarListPickers::importPickerSelectionChanged(int index, const QString &label)
{
    qCDebug(lcTaskView) << Q_FUNC_INFO << index << label;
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
