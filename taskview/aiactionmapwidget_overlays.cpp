// The container's overlays and pop-over pickers as the controller serves them:
// list pickers, the first-run and help overlays, the settings overlays and
// the backstage.
#include "aiactionmapwidget.h"

#include "preferencestore.h"
#include "taskviewlogging.h"

#include <QFile>
#include <QQuickItem>

namespace {
// Picker index to the filter value of the task list; other indexes stay.
int aidFilterForPickerIndex(int index)
{
    // The filter is a set of bits: 1, 2 and 4 for the three kinds and 8 for Intelligent Action.
    // Index 0, "No Filter", gives 7, all three kinds together. Index 4, Decision, needs no case
    // because its bit is 4 as well.
    switch (index) {
    case 0: return 7;
    case 1: return 8;
    case 2: return 1;
    case 3: return 2;
    default: return index;
    }
}

// Picker index to the project sort order of the library, and back.
constexpr int ProjectSortOrders[] = {1, 5, 2, 3, 4, 0};
// Picker index to the context sort order of the library.
constexpr int ContextSortOrders[] = {6, 7, 8, 0};

// Turns a picker position into the library's sort order: position 1 of the project picker,
// Priority, gives 5. An index outside the table is returned unchanged.
template <size_t N>
int sortOrderForIndex(const int (&orders)[N], int index)
{
    return index >= 0 && index < int(N) ? orders[index] : index;
}

// The way back: project order 5 gives position 1. It relies on each order standing only once in a
// table; an order that isn't there gives -1, no entry.
template <size_t N>
int indexForSortOrder(const int (&orders)[N], int order)
{
    for (size_t i = 0; i < N; ++i)
        if (orders[i] == order)
            return int(i);
    return -1;
}
} // namespace

QStringList AIActionMapWidget::tabBarMenuPickerList() const
{
    return {tr("TASKS"), tr("LIBRARY"), tr("SHARE"), tr("VIEW"), tr("HELP")};
}

QStringList AIActionMapWidget::taskStylePickerList() const
{
    return {tr("Compact"), tr("Expanded")};
}

// The style the rows show: expanded while they show note preview lines.
int AIActionMapWidget::taskStylePickerSelection() const
{
    return _notePreviewLines > 0 ? 1 : 0;
}

void AIActionMapWidget::taskStylePickerSelectionChanged(int index)
{
    qCDebug(lcTaskView) << Q_FUNC_INFO << index;
    if (index == 0)
        emit showActionsCompact();
    else if (index == 1)
        emit showActionsExpanded();
}

QStringList AIActionMapWidget::sortTasksPickerList() const
{
    // Here the position is the sort order itself, with no table between, as the two functions
    // below show. Moving an entry changes the meaning of the number kept by itemSortOrder().
    return {tr("Flagged"), tr("Prioritized"), tr("Most recent Entries"), tr("Due Next"), tr("Alphabetically"),
            tr("Manually")};
}

int AIActionMapWidget::sortTasksPickerSelection() const
{
    return itemSortOrder();
}

void AIActionMapWidget::sortTasksPickerSelectionChanged(int index)
{
    qCDebug(lcTaskView) << Q_FUNC_INFO << index;
    // Checked before anything is emitted, so an index such as -1 from a picker without a selection
    // neither reloads the list nor changes the order.
    if (index < 0 || index >= sortTasksPickerList().size())
        return;
    // The main controller reloads the list only for an order other than the
    // one in force, so it hears of the choice before the order changes here.
    emit taskSortOrderChanged(index);
    setItemSortOrder(index);
}

QStringList AIActionMapWidget::taskFilterPickerList() const
{
    // The positions are those that aidFilterForPickerIndex() translates, so the two have to be
    // changed together.
    return {tr("No Filter"), tr("Intelligent Action"), tr("Action"), tr("Information"), tr("Decision")};
}

int AIActionMapWidget::taskFilterPickerSelection() const
{
    // The entry of the strongest filter bit; no bits or all three kinds are "No Filter".
    const int filter = aidFilter();
    if (filter == 0 || filter == aidFilterForPickerIndex(0))
        return 0;
    // Tried in list order, so the first entry whose bit is set wins: filter 3, Action and
    // Information, gives index 2, Action.
    for (int index = 1; index < taskFilterPickerList().size(); ++index)
        if (filter & aidFilterForPickerIndex(index))
            return index;
    return 0;
}

void AIActionMapWidget::taskFilterPickerSelectionChanged(int index)
{
    qCDebug(lcTaskView) << Q_FUNC_INFO << index;
    const int filter = aidFilterForPickerIndex(index);
    // The filter is in force here before the signal goes out, so a receiver that asks for
    // aidFilter() gets the new one.
    setAIDFilter(filter);
    emit aidFilterChanged(filter);
}

QStringList AIActionMapWidget::automatePickerList() const
{
    return {tr("Convert to Project..."), tr("Move all Overdue to Today..."), tr("Move all Completed to Trash..."),
            tr("Empty Trash...")};
}

void AIActionMapWidget::automatePickerSelectionChanged(int index)
{
    qCDebug(lcTaskView) << Q_FUNC_INFO << index;
    // The cases are the positions in automatePickerList(); any other index does nothing.
    switch (index) {
    // No uid: the main controller converts the selected task, or says how to.
    case 0: emit convertItemToProjectRequested(QString()); break;
    case 1: emit automateMoveAllOverdueToToday(); break;
    case 2: emit automateMoveAllCompletedToTrash(); break;
    case 3: emit automateEmptyTrash(); break;
    default: break;
    }
}

QStringList AIActionMapWidget::importPickerList() const
{
    return {tr("Import Outlook Tasks..."), tr("Import Google Tasks..."), tr("Import MindMap (.mm)"),
            tr("Import MindMap (.mmap)")};
}

void AIActionMapWidget::importPickerSelectionChanged(int index, const QString &label)
{
    qCDebug(lcTaskView) << Q_FUNC_INFO << index << label;
    const QStringList entries = importPickerList();
    // The entry text decides; without one, the index does.
    const int chosen = label.isEmpty() ? index : (index == 0 ? 0 : entries.indexOf(label));
    // A label is looked up among the translated texts of importPickerList(). One that isn't found
    // gives -1, which no case takes, so nothing is imported.
    switch (chosen) {
    case 0: emit importFromOutlookButtonPressed(); break;
    case 1: emit importFromGoogleTasksButtonPressed(); break;
    case 2: emit importMindMapButtonPressed(); break;
    case 3: emit importMindManagerMapButtonPressed(); break;
    default: break;
    }
}

QStringList AIActionMapWidget::sortProjectsPickerList() const
{
    // Each text belongs to the number at the same place in ProjectSortOrders: Name is 1, Due Date
    // 4, Manual 0. A new entry needs a number there.
    return {tr("Name"), tr("Priority"), tr("Status"), tr("Start Date"), tr("Due Date"), tr("Manual")};
}

int AIActionMapWidget::sortProjectsPickerSelection() const
{
    return indexForSortOrder(ProjectSortOrders, _library.projectSortOrder());
}

void AIActionMapWidget::sortProjectsPickerSelectionChanged(int index)
{
    qCDebug(lcTaskView) << Q_FUNC_INFO << index;
    // Only announces the choice. The picker's selection is read from the library, so it moves once
    // the library has the new order.
    emit projectSortOrderChanged(sortOrderForIndex(ProjectSortOrders, index));
}

QStringList AIActionMapWidget::sortContextsPickerList() const
{
    // Goes with ContextSortOrders place by place: Name 6, Contact 7, Location 8, Manual 0.
    return {tr("Name"), tr("Contact"), tr("Location"), tr("Manual")};
}

int AIActionMapWidget::sortContextsPickerSelection() const
{
    return indexForSortOrder(ContextSortOrders, _library.contextSortOrder());
}

void AIActionMapWidget::sortContextsPickerSelectionChanged(int index)
{
    qCDebug(lcTaskView) << Q_FUNC_INFO << index;
    emit contextSortOrderChanged(sortOrderForIndex(ContextSortOrders, index));
}

void AIActionMapWidget::showStartHerePicker()
{
    callScene(_sceneRoot, "showFirstRunOverlay");
}

void AIActionMapWidget::hideStartHerePicker()
{
    callScene(_sceneRoot, "hideFirstRunOverlay");
}

void AIActionMapWidget::disableFirstRun()
{
    // Stored before the signal, so a receiver that reads the preference already finds the overlay
    // disabled.
    PreferenceStore::setValue(QStringLiteral("firstRunDialog2Disabled"), QStringLiteral("1"));
    emit deactivateFirstRun();
}

void AIActionMapWidget::showHelpOverlay()
{
    callScene(_sceneRoot, "loadHelpOverlay");
}

void AIActionMapWidget::hideHelpOverlay()
{
    callScene(_sceneRoot, "unloadHelpOverlay");
}

QString AIActionMapWidget::shortCutHelpText() const
{
    // The translations name the file of their language.
    QFile file(QStringLiteral(":/QMLUI/Help/") + tr("shortcutswin.html"));
    // A translation that names a file not among the resources ends here, and the help text is
    // empty.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromUtf8(file.readAll());
}

void AIActionMapWidget::projectSettingsInpectorDidHide()
{
    closeAllPickers();
}

void AIActionMapWidget::contextSettingsInpectorDidHide()
{
    closeAllPickers();
}

void AIActionMapWidget::dashboardSettingsInpectorDidHide()
{
    closeAllPickers();
}

void AIActionMapWidget::showLibraryInspector()
{
    // A running edit is ended before anything is opened, and this happens even if the top bar
    // isn't found and no overlay follows.
    endEdit(true);
    QObject *topBar = sceneObject(QStringLiteral("mapExtTopBar"));
    if (!topBar)
        return;
    // Pairs a flag of the top bar with the scene function that opens the matching overlay; a new
    // kind of list needs one more line.
    const struct
    {
        const char *flag;
        const char *function;
    } kinds[] = {{"projectActionEnabled", "showProjectSettingsOverlay"},
                 {"contextActionEnabled", "showContextSettingsOverlay"},
                 {"dashboardActionEnabled", "showDashboardSettingsOverlay"}};
    // There is no break, so an overlay is opened for each flag that is set, and none if no flag
    // is.
    for (const auto &kind : kinds)
        if (topBar->property(kind.flag).toBool())
            callScene(_sceneRoot, kind.function);
}

bool AIActionMapWidget::isLibraryInspectorVisible() const
{
    // The scene is asked each time and no copy of the state is kept here, so an overlay closed
    // from within the scene is noticed too. Before there is a scene the answer is false.
    return _sceneRoot && callScene(_sceneRoot, "isSettingsOverlayVisible").toBool();
}

void AIActionMapWidget::toggleLibraryInspector()
{
    if (isLibraryInspectorVisible())
        hideLibraryInspector();
    else
        showLibraryInspector();
}

void AIActionMapWidget::showBackstage(const QString &preselect)
{
    qCDebug(lcTaskView) << Q_FUNC_INFO << preselect;
    callScene(_sceneRoot, "showRibbonBackstage");
}

void AIActionMapWidget::showBackstageSettingsPanel(const QString &preselect)
{
    callScene(_sceneRoot, "showRibbonBackstageSettings", {preselect});
}

void AIActionMapWidget::showShareOnCloudPicker()
{
    callScene(_sceneRoot, "showShareOnCloudPicker");
}
