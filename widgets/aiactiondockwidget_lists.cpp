// Which list the task view shows, with which filters: library selections,
// the model rebuild, the back and forward history and the list header.
#include "aiactiondockwidget.h"

#include "actionmodel.h"
#include "backgroundreader.h"
#include "preferencestore.h"
#include "reserveduids.h"
#include "widgetslogging.h"
#include "xaprivatecloudsynccontroller.h"

#include <QItemSelectionModel>

#include <algorithm>
#include <utility>

namespace {
constexpr int MaxHistoryEntries = 11;
constexpr int HistoryEntryFields = 6;
constexpr int SegmentReloadDelayMs = 100;
constexpr int ShowCompletedBit = 2;

// The review lists that show the Next Steps list with one date bar entry.
struct ReviewAlias
{
    QLatin1String uid;
    int dateBarEntry;
};
const ReviewAlias ReviewAliases[] = {
    {ReservedUID::ReviewOverdue, 3}, {ReservedUID::ReviewToday, 6},  {ReservedUID::ReviewTomorrow, 7},
    {ReservedUID::ReviewThisWeek, 2}, {ReservedUID::ReviewSomeday, 0},
};

const ReviewAlias *reviewAlias(const QString &uid)
{
    for (const ReviewAlias &alias : ReviewAliases) {
        if (uid == alias.uid)
            return &alias;
    }
    return nullptr;
}

bool isFilteredReviewList(const QString &uid)
{
    static const QLatin1String lists[] = {ReservedUID::ReviewNextSteps, ReservedUID::ReviewDuration,
                                          ReservedUID::ReviewFlagged,   ReservedUID::ReviewRepeating,
                                          ReservedUID::ReviewPriority,  ReservedUID::ReviewEverything};
    return std::find(std::begin(lists), std::end(lists), uid) != std::end(lists);
}

void trimHistory(QList<QStringList> &history)
{
    while (history.size() > MaxHistoryEntries)
        history.removeFirst();
}
} // namespace

QStringList AIActionDockWidget::historyEntry(const QString &uid, bool selectionFlag, int loadFlag, int aidFilter,
                                             int sortOrder, const QString &dateText)
{
    return {uid,
            selectionFlag ? QStringLiteral("1") : QStringLiteral("0"),
            QString::number(loadFlag),
            QString::number(aidFilter),
            QString::number(sortOrder),
            dateText};
}

void AIActionDockWidget::reloadItemsBySelection(const QString &uid, bool selectionFlag, int loadFlag, int aidFilter,
                                                int sortOrder, const QString &dateText)
{
    qCDebug(lcWidgets) << "reloadItemsBySelection" << uid << loadFlag << aidFilter << sortOrder << dateText;
    _currentListUID = uid;
    if (projectUIDHistory.isEmpty() || projectUIDHistory.constLast().value(0) != uid)
        projectUIDHistory << historyEntry(uid, selectionFlag, loadFlag, aidFilter, sortOrder, dateText);
    updateHistoryStatus();

    // Every library selection shows a plain list.
    if (!displaysAsList())
        viewAsViewStyle(AIActionMapWidget::XA_MapStyleList, false);
    _mapWidget->setCurrentProjectUID(uid, loadFlag);
    _reviewStart = QDateTime();
    _reviewEnd = QDateTime();
    _mapWidget->setAIDFilter(aidFilter);
    _mapWidget->updateRibbonAIDFilterIcon();
    _mapWidget->setItemSortOrder(sortOrder);
    _loadFlag = loadFlag;

    if (uid == ReservedUID::ReviewNextSteps) {
        composeAndSetLayout(DatePickerBar);
        if (!dateText.isEmpty()) {
            _mapWidget->pickerbarCalendarSelectionChanged(dateText);
            // The bar read on that signal may hold another range: only a valid
            // day filters, anything else leaves the range cleared.
            const QDate day = dateText.size() >= 10
                                  ? QDate::fromString(dateText.left(10), QStringLiteral("yyyy-MM-dd"))
                                  : QDate();
            _reviewStart = day.isValid() ? QDateTime(day, QTime(0, 0)) : QDateTime();
            _reviewEnd = day.isValid() ? QDateTime(day, QTime(23, 59)) : QDateTime();
        } else {
            setDateBarEntry(PreferenceStore::intValue(QStringLiteral("reviewPreSelection"), 6));
        }
    } else if (const ReviewAlias *alias = reviewAlias(uid)) {
        composeAndSetLayout(DatePickerBar);
        _currentListUID = ReservedUID::ReviewNextSteps;
        setDateBarEntry(alias->dateBarEntry);
    } else if (uid == ReservedUID::ReviewDuration) {
        composeAndSetLayout(DurationPickerBar);
        _mapWidget->filterBar()->setPickerbarSelection(PreferenceStore::intValue(QStringLiteral("reviewByDurationPreSelection"), 2));
        updateDurationSegment(-1);
    } else {
        composeAndSetLayout(NoPickerBar);
        showCurrentList(_listReader != nullptr);
    }
}

void AIActionDockWidget::setLoadsListsInBackground(bool inBackground)
{
    if (!inBackground || !BackgroundReader::readsSameData(_database)) {
        dropPendingList();
        _listReader.reset();
        _keptLists.clear();
    } else if (!_listReader) {
        _listReader = std::make_unique<BackgroundReader>(_database.connectionName());
    }
}

void AIActionDockWidget::setDateBarEntry(int entry)
{
    _mapWidget->filterBar()->setPickerbarSelection(entry);
    updateDateSegment(-1);
}

void AIActionDockWidget::composeAndSetLayout(int filterBy)
{
    qCDebug(lcWidgets) << "composeAndSetLayout" << filterBy;
    const QString list = _currentListUID;
    if (list == ReservedUID::ReviewNextSteps || list == ReservedUID::ReviewDuration) {
        _mapWidget->filterBar()->initPickerBarList();
        if (list == ReservedUID::ReviewNextSteps)
            _mapWidget->filterBar()->reloadCalendarBar();
    }

    const bool projectLike = _loadFlag == ActionModel::LoadByProjectUID
                             || _loadFlag == ActionModel::LoadBySharedProjectUID;
    if (list == ReservedUID::Completed || list == ReservedUID::Deleted) {
        _completedFilterMenuEnabled = false;
        _taskStructureFilterMenuEnabled = false;
        _inPlaceSubfoldersFilterMenuEnabled = false;
        _shareListMenuEnabled = true;
        _shareProjectMenuEnabled = false;
    } else if (list == ReservedUID::ProjectDashboard) {
        _completedFilterMenuEnabled = false;
        _taskStructureFilterMenuEnabled = false;
        _inPlaceSubfoldersFilterMenuEnabled = false;
        _shareListMenuEnabled = false;
        _shareProjectMenuEnabled = false;
    } else if (isFilteredReviewList(list)) {
        _completedFilterMenuEnabled = true;
        _taskStructureFilterMenuEnabled = false;
        _inPlaceSubfoldersFilterMenuEnabled = projectLike || _loadFlag == ActionModel::LoadByContextUID;
        _shareListMenuEnabled = true;
        _shareProjectMenuEnabled = false;
    } else {
        _completedFilterMenuEnabled = true;
        _taskStructureFilterMenuEnabled = projectLike;
        _inPlaceSubfoldersFilterMenuEnabled = projectLike || _loadFlag == ActionModel::LoadByContextUID;
        _shareListMenuEnabled = true;
        _shareProjectMenuEnabled = projectLike;
    }
    emit filterCompletedMenuStatusChanged();
    emit filterTaskStructureMenuStatusChanged();
    emit filterInPlaceSubfoldersMenuStatusChanged();
    emit filterShareMenuStatusChanged();
    _mapWidget->setEnabled(AIActionMapWidget::ShowCompletedToggleButton, true);
}

ActionModel *AIActionDockWidget::buildModel(const QString &loadUID) const
{
    QString projectFilter;
    QString contextFilter;
    const int filterIndex = _mapWidget->currentFilterIndex();
    if (filterIndex > 0) {
        if (_mapWidget->currentFilterSelector() == 0)
            projectFilter = _mapWidget->projectFilterUID(filterIndex);
        else
            contextFilter = _mapWidget->contextFilterUID(filterIndex);
    }
    const int reviewScope = ActionModel::reviewScopeFromSettings();
    // A filter on some AID types shows the matching tasks as a flat list.
    const int aidFilter = _mapWidget->aidFilter();
    const int structure = aidFilter == 0 || aidFilter == 7 ? _taskStructureFilter : 1;
    const int repeatTemplates = PreferenceStore::intValue(QStringLiteral("reviewShowRepeatTemplates"), 0);
    return new ActionModel(_database, loadUID, _loadFlag, _mapWidget->searchFieldText(), _reviewStart, _reviewEnd,
                           aidFilter, _completedFilter, structure, projectFilter, contextFilter,
                           _mapWidget->itemSortOrder(), _authenticationLevel, _inPlaceSubfoldersFilter, reviewScope,
                           _durationLower, _durationUpper, repeatTemplates, true, nullptr,
                           ActionModel::LoadTime::Later);
}

void AIActionDockWidget::replaceModel(ActionModel *model)
{
    ActionModel *previous = _model;
    _model = model;
    _model->setSyncController(_cloudSyncController.data());
    _publishFlag = _model->getProjectPublishFlagForProjectUID(_currentListUID);
    _mapWidget->setMemberAccessLevel(_publishFlag);
    updateTopView();
    _mapWidget->setCurrentProjectUID(_currentListUID, _loadFlag);
    // The old list's selection goes; the new list's build may select a task.
    if (QItemSelectionModel *selection = _mapWidget->selectionModel())
        selection->clear();
    _mapWidget->setModel(_model, false);
    if (_currentListUID == ReservedUID::ReviewNextSteps)
        _mapWidget->filterBar()->setPickerBarSelectionByDate(_reviewStart, _reviewEnd);
    else if (_currentListUID == ReservedUID::ReviewDuration)
        _mapWidget->filterBar()->setPickerBarSelectionByDuration(_durationLower, _durationUpper);
    connect(_model, &ActionModel::repeatPatternChanged, _mapWidget, &AIActionMapWidget::currentListNeedsRecount,
            Qt::UniqueConnection);
    _mapWidget->setChecked(AIActionMapWidget::ShowCompletedToggleButton, _completedFilter & ShowCompletedBit);
    _mapWidget->setEnabled(AIActionMapWidget::ShowCompletedToggleButton, _completedFilterMenuEnabled);
    emit actionModelChanged(_model);
    updateTopViewTotals();
    // Every holder has the new model now; nested event loops may still read
    // the old one until control returns to the loop that runs this. A list
    // read in the background is kept for a return to it.
    if (previous && previous != _model) {
        if (_listReader)
            _keptLists.keep(previous, DataStamp::of(_database));
        else
            previous->deleteLater();
    }
    _mapWidget->releaseInputAfterSwitch();
}

void AIActionDockWidget::reloadWithFilterApplied(bool rebuildDynamicFilter, bool savePosition)
{
    qCDebug(lcWidgets) << "reloadWithFilterApplied" << _currentListUID << rebuildDynamicFilter << savePosition;
    showCurrentList(false);
}

void AIActionDockWidget::showCurrentList(bool inBackground)
{
    // This reload reads the segment picked last: one still due is done.
    _segmentReload.stop();
    if (_listReadsHeld) {
        _listAskedWhileHeld = true;
        _heldListInBackground = inBackground;
        return;
    }
    dropPendingList();
    // Next Steps without any date range shows the tasks without a review date.
    const bool someday = _currentListUID == ReservedUID::ReviewNextSteps && _reviewStart.isNull() && _reviewEnd.isNull();
    ActionModel *model = buildModel(someday ? QString(ReservedUID::ReviewSomeday) : _currentListUID);
    if (!inBackground || !_listReader) {
        if (!model->selectedProjectUID().isEmpty())
            model->reloadItems();
        replaceModel(model);
        return;
    }
    // The side bar of the list asked for changes now, in this turn: the
    // turn that puts the list on show has its rows to build.
    _mapWidget->setLeftSideBarForList(model->selectedProjectUID());
    _mapWidget->holdInputForSwitch();
    // A list read in the background before and unchanged since shows again
    // at once, in the next turn.
    if (ActionModel *kept = _keptLists.take(model->readKey(), DataStamp::of(_database))) {
        delete model;
        _pendingModel = kept;
        showPendingListLater(kept);
        return;
    }
    _pendingModel = model;
    // The dashboard's rows are its panels', which read their own lists: its
    // own list of no rows is read at once and need not wait for the worker.
    if (model->selectedProjectUID() == ReservedUID::ProjectDashboard) {
        model->reloadItems();
        showPendingListLater(model);
        return;
    }
    // The list goes on show with its first rows, the others follow; in a
    // turn of its own, not in the one that brought the rows.
    connect(model, &ActionModel::firstRowsLoaded, this, [this, model] { showPendingListLater(model); });
    model->loadInBackground(*_listReader);
}

void AIActionDockWidget::showPendingListLater(ActionModel *model)
{
    // Dropped meanwhile, or shown already, it does not show (again).
    QMetaObject::invokeMethod(
        model,
        [this, model] {
            if (_pendingModel != model)
                return;
            _pendingModel = nullptr;
            replaceModel(model);
        },
        Qt::QueuedConnection);
}

bool AIActionDockWidget::isLoadingList() const
{
    return isAwaitingList() || (_model && _model->isLoading());
}

bool AIActionDockWidget::isAwaitingList() const
{
    return !_pendingModel.isNull();
}

void AIActionDockWidget::holdListReads()
{
    _listReadsHeld = true;
}

void AIActionDockWidget::releaseListReads()
{
    _listReadsHeld = false;
    if (std::exchange(_listAskedWhileHeld, false))
        showCurrentList(_heldListInBackground);
}

void AIActionDockWidget::dropPendingList()
{
    // No one else holds a model still being read.
    if (!_pendingModel)
        return;
    delete _pendingModel.data();
    _pendingModel = nullptr;
    // A list asked for next holds the input again.
    _mapWidget->releaseInputAfterSwitch();
}

void AIActionDockWidget::reloadAndRebuildFilter()
{
    // A list the user asked for in the bars (a segment of the date or
    // duration bar, a search, a scope): read as one from the library is.
    showCurrentList(_listReader != nullptr);
}

void AIActionDockWidget::reloadWithFilterAppliedSavePosition()
{
    reloadWithFilterApplied(false, true);
}

void AIActionDockWidget::reload()
{
    viewAsMenuStyle(_mapWidget->mapStyle(), _mapWidget->notePreviewLines() != 0);
}

// History.

void AIActionDockWidget::replayHistoryEntry(const QStringList &entry)
{
    if (entry.size() < HistoryEntryFields)
        return;
    reloadItemsBySelection(entry.at(0), entry.at(1) == QLatin1String("1"), entry.at(2).toInt(), entry.at(3).toInt(),
                           entry.at(4).toInt(), entry.at(5));
}

void AIActionDockWidget::reloadPrevFromHistory()
{
    if (projectUIDHistory.size() < 2)
        return;
    _forwardHistory << projectUIDHistory.takeLast();
    // The entry shown now stays last, so the replay adds no entry.
    replayHistoryEntry(projectUIDHistory.constLast());
    updateHistoryStatus();
}

void AIActionDockWidget::reloadNextFromHistory()
{
    if (_forwardHistory.isEmpty())
        return;
    replayHistoryEntry(_forwardHistory.takeLast());
    updateHistoryStatus();
}

void AIActionDockWidget::updateHistoryStatus()
{
    trimHistory(projectUIDHistory);
    trimHistory(_forwardHistory);
    _mapWidget->setPrevHistoryCount(projectUIDHistory.size());
    _mapWidget->setNextHistoryCount(_forwardHistory.size());
}

// Search, scope bar and menu filters.

void AIActionDockWidget::startSearch()
{
    reloadWithFilterApplied(false, false);
}

void AIActionDockWidget::resetSearch(bool reload)
{
    if (reload)
        reloadWithFilterApplied(false, false);
}

void AIActionDockWidget::scopebarSelectionChanged()
{
    reloadWithFilterApplied(true, false);
}

void AIActionDockWidget::scopebarFilterChanged()
{
    reloadWithFilterApplied(false, false);
}

void AIActionDockWidget::updateAIDByMenuSelection(bool showAction, bool showInformation, bool showDecision,
                                                  bool showIntelligentAction)
{
    const int filter = (showIntelligentAction ? 8 : 0) + (showAction ? 1 : 0) + (showInformation ? 2 : 0)
                       + (showDecision ? 4 : 0);
    qCDebug(lcWidgets) << "reload with filterflag:" << filter;
    _mapWidget->setAIDFilter(filter);
    _mapWidget->updateRibbonAIDFilterIcon();
    reloadWithFilterApplied(false, false);
}

void AIActionDockWidget::updateCompletedByMenuSelection(bool showCompleted)
{
    _completedFilter = showCompleted ? 3 : 1;
    qCDebug(lcWidgets) << "reload with completed filterflag:" << _completedFilter;
    reloadWithFilterApplied(false, false);
}

void AIActionDockWidget::updateTaskStructureByMenuSelection(bool showStructure)
{
    _taskStructureFilter = showStructure ? 0 : 1;
    qCDebug(lcWidgets) << "reload with _taskStructureFilter filterflag:" << _taskStructureFilter;
    reloadWithFilterApplied(false, false);
}

void AIActionDockWidget::updateInPlaceSubfoldersByMenuSelection(bool showSubprojects, bool showSubcontexts)
{
    _inPlaceSubfoldersFilter = (showSubprojects ? 1 : 0) + (showSubcontexts ? 2 : 0);
    qCDebug(lcWidgets) << "reload with _inPlaceSubfoldersFilter filterflag:" << _inPlaceSubfoldersFilter;
    reloadWithFilterApplied(false, false);
}

void AIActionDockWidget::updateDashboardScopeByMenuSelection(int scope)
{
    _dashboardScope = scope;
}

// The filter bars of the review lists.

void AIActionDockWidget::updateDateSegment(int newseg)
{
    qCDebug(lcWidgets) << "updateDateSegment" << newseg;
    _reviewStart = _mapWidget->filterBar()->getStartDateFilter();
    _reviewEnd = _mapWidget->filterBar()->getEndDateFilter();
    scheduleSegmentReload();
}

void AIActionDockWidget::updateDurationSegment(int newseg)
{
    qCDebug(lcWidgets) << "updateDurationSegment" << newseg;
    _durationLower = _mapWidget->filterBar()->getStartDurationFilter();
    _durationUpper = _mapWidget->filterBar()->getEndDurationFilter();
    scheduleSegmentReload();
}

void AIActionDockWidget::scheduleSegmentReload()
{
    if (_segmentReload.isActive())
        return;
    // The list switches once the segment is read: a click meanwhile is for that list.
    _mapWidget->holdInputForSwitch();
    const qint64 sinceLast = _lastSegmentReload.isValid() ? _lastSegmentReload.elapsed() : SegmentReloadDelayMs;
    _segmentReload.start(int(std::max<qint64>(0, SegmentReloadDelayMs - sinceLast)));
}

// The list header.

void AIActionDockWidget::updateTopView()
{
    const bool sharedProject = _loadFlag == ActionModel::LoadBySharedProjectUID;
    if (sharedProject && (_publishFlag == 0 || _publishFlag == 1)) {
        _mapWidget->setReadOnly(_publishFlag == 0);
        _mapWidget->setProjectJoinedAsManager(_publishFlag == 1);
    } else {
        _mapWidget->setReadOnly(false);
        _mapWidget->setProjectJoinedAsManager(false);
    }
    _mapWidget->initTopBar();
    updateTopViewTotals();
}

void AIActionDockWidget::updateTopViewTotals()
{
    _mapWidget->setDuration(QString());
    _mapWidget->setProgress(0);
}

void AIActionDockWidget::dayBreakUpdate(bool reloadListIfDisplayed)
{
    qCDebug(lcWidgets) << "dayBreakUpdate" << reloadListIfDisplayed;
    _mapWidget->filterBar()->initPickerBarList();
    _mapWidget->filterBar()->reloadCalendarBar();
    _mapWidget->filterBar()->setPickerBarSelectionByDate(_reviewStart, _reviewEnd);
}
