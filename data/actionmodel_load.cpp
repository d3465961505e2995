#include "actionmodel.h"

#include "backgroundreader.h"
#include "logging.h"
#include "offthreaddisposal.h"
#include "preferencestore.h"
#include "repeatwindow.h"
#include "reserveduids.h"
#include "sqlrunner.h"
#include "tasktreerows.h"
#include "writekeeper.h"
#include "xahelper.h"

#include <QHash>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <iterator>
#include <optional>

namespace {
const int RecentlyCompletedLimit = 14;

// A task's column value from the texts of a row of the task statement (see
// SqlTextRow): the statement reads uid, name and type first; a column it
// does not read is empty, and those it reads beyond the task's (a manual
// position) go.
const QVariant &taskColumnText(const RowValues &texts, int column)
{
    static const QVariant none = SqlTextRow::textOf(QVariant());
    const int firstThree = ActionModel::UIDColumn + 1;
    const int read = column < firstThree ? (column + 1) % firstThree : column;
    return read < texts.size() ? texts.at(read) : none;
}

RowValues taskRowValues(const RowValues &texts)
{
    RowValues values;
    values.reserve(ActionModel::ColumnCount);
    for (int column = 0; column < ActionModel::ColumnCount; ++column)
        values << taskColumnText(texts, column);
    return values;
}

RowValues taskRowValues(const SqlTextRow &row)
{
    return taskRowValues(row.texts());
}

// The columns whose texts a long list keeps as bytes: each row's own, read
// for the rows on show (the uid, project and parent texts are shared with
// other rows and the view's records, and read for every row).
constexpr quint64 taskByteColumns = (quint64(1) << ActionModel::NameColumn) | (quint64(1) << ActionModel::StartColumn)
    | (quint64(1) << ActionModel::EndColumn) | (quint64(1) << ActionModel::CompletedColumn)
    | (quint64(1) << ActionModel::CommentColumn) | (quint64(1) << ActionModel::ReviewColumn)
    | (quint64(1) << ActionModel::LocationColumn) | (quint64(1) << ActionModel::URLColumn)
    | (quint64(1) << ActionModel::RepeatDateColumn);

// As taskRowValues, packed straight from the row: a long list keeps it.
PackedRow taskRow(const SqlTextRow &row)
{
    const RowValues &texts = row.texts();
    return PackedRow(
        ActionModel::ColumnCount, [&texts](int column) -> const QVariant & { return taskColumnText(texts, column); },
        taskByteColumns);
}
} // namespace

// State of one whole build: the folders already visited end a cycle among
// subprojects or subcontexts.
struct ActionModel::LoadRun
{
    QSqlDatabase db;
    QSet<QString> visitedFolders;
    // The recently completed rows of the list of that uid, read already on
    // a worker with its rows.
    std::optional<QVector<RowValues>> recentlyCompleted;
    QString recentlyCompletedOf;
    // The subfolder sections of the list, read already on a worker with its rows.
    std::shared_ptr<ActionItem> subfolderSections;
};

// What the subfolder sections of a list read, composed where the model lives
// and run on any thread.
struct ActionModel::SubfolderAsk
{
    ActionModelQuery composer;
    int inPlaceSubfoldersFilter = 0;
    bool showRecentlyCompleted = false;
    QString recentlyCompletedTitle;
};

// The statement of a level's own task rows, as a worker thread runs it.
struct ActionModel::TaskRowsAsk
{
    SqlStatement statement;
    // The level as the statement reads it.
    ActionModelQuery::Level level;
    // Every level of a project read at once, nested by super_uid below superUID.
    bool tree = false;
    QString superUID;
};

// How a review window places the occurrences of repeating tasks among the
// rows read, composed where the model lives and run on any thread.
struct ActionModel::RepeatAsk
{
    bool wanted = false;
    QDateTime from;
    QDateTime till;
    SqlStatement repeating;
    SqlStatement materialised;
    // Only the tasks of the scope bar's project, or those linked to its context.
    QString scopeProjectUID;
    bool scopeContext = false;
    SqlStatement linkedToScopeContext;
    // The repeating tasks themselves in a section of their own (Next Steps).
    bool templatesWanted = false;
    bool showRepeatTemplates = false;
    QString templatesTitle;
    // A dashboard list is short: of the occurrences before and after the
    // other rows, as many are kept as it shows rows at most (0: all).
    int rowLimit = 0;
};

// Where a review window puts the rows of its repeating tasks, worked out from
// those tasks alone: the same over the window's whole rows or its first ones.
struct ActionModel::RepeatPlacement
{
    // The tasks whose own rows go, in the order found.
    QStringList ownRowsOut;
    // The rows before every other row, in the order shown.
    QVector<RowValues> onTop;
    // The rows after the others (a task on its review day, when the repeat
    // templates show), then the templates section with its tasks.
    QVector<RowValues> after;
    bool templatesSection = false;
    QString templatesTitle;
    QVector<RowValues> templates;
    // Every task was looked at: false when only the first rows on top were wanted.
    bool complete = true;
};

// How far a placement looks: once so many rows are on top (0: no limit),
// only the tasks whose own rows were read (every task when null) are looked
// at, for their own rows, and once each of those was seen the read stops.
struct ActionModel::RepeatReach
{
    int onTopRows = 0;
    const QSet<QString> *ownRowsRead = nullptr;
};

namespace {
// A background read gives way to a load on this thread after so many tries
// that writes of the program overtook.
const int BackgroundReadsBeforeWaiting = 3;
// The first part of a long list read ahead of the rest: more rows than a
// screen and the margin around it hold, in a flat list and in a tree.
const int FirstRows = 100;
const int FirstTopLevelRows = 40;
// The rows after the first part are added a block of about so many rows
// (with the rows below them) in each turn of the event loop.
const int RowsAddedPerTurn = 2000;
// A read of so many rows leaves enough free pages in the heap to give back.
const int LongReadRows = 10000;

int rowsBelow(const ActionItem *item)
{
    int rows = 0;
    for (const ActionItem *child : item->childItems)
        rows += 1 + rowsBelow(child);
    return rows;
}

bool sameRows(const ActionItem *one, const ActionItem *other)
{
    if (one->values() != other->values() || one->childCount() != other->childCount())
        return false;
    for (int row = 0; row < one->childCount(); ++row) {
        if (!sameRows(one->childItems.at(row), other->childItems.at(row)))
            return false;
    }
    return true;
}

// A review list has no subfolders: the occurrences of its repeating tasks
// are placed as its rows are read, before the sections that follow them.
bool occurrencesPlacedAsRead(const ActionModelQuery::Level &level)
{
    return level.selectedProjectUID.startsWith(ReservedUID::ReviewPrefix);
}
} // namespace

// The rows a background read built, below a root of their own.
struct ActionModel::ReadRows
{
    bool connected = false;
    std::shared_ptr<ActionItem> root;
    // A first part: so many of its rows come first in the whole read too
    // (every row when negative).
    int leadingRows = -1;
    std::optional<QVector<RowValues>> recentlyCompleted;
    // The subfolder sections below a root of their own.
    std::shared_ptr<ActionItem> subfolderSections;
    // What the rows show of their projects, read with them.
    QHash<QString, ProjectLabel> projectLabels;

    // Reads the labels of the projects of every row read.
    void readProjectLabels(QSqlDatabase db)
    {
        QSet<QString> uids;
        const auto note = [&uids](const QVariant &projectUID) {
            const QString uid = projectUID.toString();
            if (!uid.isEmpty())
                uids.insert(uid);
        };
        for (const ActionItem *tree : {root.get(), subfolderSections.get()}) {
            if (tree)
                forEachNode(tree, [&note](ActionItem *node, int) { note(node->data(ProjectUIDColumn)); });
        }
        for (const RowValues &row : recentlyCompleted.value_or(QVector<RowValues>()))
            note(row.value(ProjectUIDColumn));
        projectLabels = storedProjectLabels(db, QStringList(uids.cbegin(), uids.cend()));
    }
};

ActionModel::ReadRows ActionModel::readTaskRows(QSqlDatabase db, const SqlStatement &statement, const TaskRowsAsk &ask,
                                                const std::atomic_bool &dropped)
{
    ReadRows read;
    read.connected = db.isOpen();
    // A load dropped while it waited for the reader is not run.
    if (read.connected && !dropped.load()) {
        read.root = std::make_shared<ActionItem>(RowValues());
        TaskRowsAsk part = ask;
        part.statement = statement;
        appendTaskRowsOf(db, part, read.root.get());
    }
    return read;
}

void ActionModel::reloadItems()
{
    qCDebug(lcData) << "ActionModel::reloadItems()";
    // Kept edits are not in the database yet, and a lost server shows
    // nothing: rows on show stay as they are until the keeper is done.
    if (m_loaded && WriteKeeper::holdsBackReloads(loadDb)) {
        qCDebug(lcData) << "Reload held back while writes wait";
        return;
    }
    dropBackgroundLoad();
    m_loaded = true;
    m_readStamp = DataStamp::of(db);
    beginResetModel();
    retireRows();
    setupModelDataFromDatabase(loadDb, rootItem, topLevel());
    endResetModel();
}

void ActionModel::retireRows()
{
    m_retiredNodes.clear();
    m_retiredNodes.swap(m_detachedNodes);
    for (ActionItem *child : qAsConst(rootItem->childItems))
        m_detachedNodes.emplace_back(child);
    rootItem->childItems.clear();
}

int ActionModel::reviewScopeFromSettings()
{
    int scope = 0;
    if (PreferenceStore::intValue(QStringLiteral("reviewScopeOnNextReviewDate"), 1) > 0)
        scope += 1;
    if (PreferenceStore::intValue(QStringLiteral("reviewScopeOnStartDate"), 0) > 0)
        scope += 2;
    if (PreferenceStore::intValue(QStringLiteral("reviewScopeOnDueDate"), 0) > 0)
        scope += 4;
    return scope;
}

void ActionModel::loadInBackground(BackgroundReader &reader)
{
    dropBackgroundLoad();
    m_firstRowsAnnounced = false;
    readInBackground(reader, 1);
}

void ActionModel::announceLoaded()
{
    if (!std::exchange(m_firstRowsAnnounced, true))
        emit firstRowsLoaded();
    if (rowsBelow(rootItem) >= LongReadRows)
        OffThreadDisposal::giveBackFreePages();
    emit loaded();
}

void ActionModel::dropBackgroundLoad()
{
    if (m_loadDropped)
        m_loadDropped->store(true);
    m_loadDropped.reset();
    m_loading = false;
    m_firstRows = 0;
    m_rowsToAdd.reset();
    m_recentlyCompletedRead.reset();
    m_subfolderSectionsRead.reset();
    m_firstRowsTaken = true;
    m_wholeReadAfterFirstRows = {};
}

void ActionModel::readInBackground(BackgroundReader &reader, int reads)
{
    const ActionModelQuery::Level level = levelToRead(topLevel());
    const TaskRowsAsk ask = taskRowsAsk(level);
    const RepeatAsk repeats = occurrencesPlacedAsRead(level) ? repeatAsk(level) : RepeatAsk();
    // The recently completed rows after the list's come with them, read on the worker too.
    const SqlStatement recentlyCompleted =
        showsRecentlyCompleted(level) ? queryComposer().recentlyCompletedSQL(level.selectedProjectUID,
                                                                             level.searchstring,
                                                                             level.authenticationLevel)
                                      : SqlStatement();
    // And so do its subfolder sections.
    const std::optional<SubfolderAsk> subfolders =
        showsSubfolderSections(inPlaceSubfoldersFilter, level) ? std::make_optional(subfolderAsk()) : std::nullopt;
    m_readStamp = DataStamp::of(db);
    const quint64 askedAtGeneration = SqlRunner::writeGeneration();
    const auto dropped = std::make_shared<std::atomic_bool>(false);
    m_loadDropped = dropped;
    m_loading = true;
    // A list read again after a write comes whole.
    m_firstRows = 0;
    // Worked out by the read of the first rows, when there is one, and used
    // again by the whole read after it on the same thread.
    const auto placement = std::make_shared<std::optional<RepeatPlacement>>();
    if (reads == 1)
        readFirstRowsInBackground(reader, ask, repeats, placement, level, askedAtGeneration, dropped);
    reader.read<ReadRows>(
        [ask, repeats, placement, recentlyCompleted, subfolders, level, dropped](QSqlDatabase db) {
            ReadRows read = readTaskRows(db, ask.statement, ask, *dropped);
            if (read.root && !recentlyCompleted.text.isEmpty())
                read.recentlyCompleted = readRecentlyCompleted(db, recentlyCompleted);
            if (read.root && subfolders) {
                read.subfolderSections = std::make_shared<ActionItem>(RowValues());
                QSet<QString> visited{level.selectedProjectUID};
                appendSubfolderSectionsOf(db, *subfolders, read.subfolderSections.get(), level, visited);
            }
            if (read.root && repeats.wanted) {
                if (!*placement || !(*placement)->complete) {
                    const QSet<QString> ownRows = repeatingUIDsBelow(read.root.get());
                    *placement = repeatPlacement(db, repeats, wholeListReach(repeats, ownRows));
                }
                // No view knows the rows of this tree: those taken out go now.
                std::vector<std::unique_ptr<ActionItem>> takenOut;
                placeRepeatRowsFirst(**placement, read.root.get(), takenOut);
                placeRepeatRowsAfter(**placement, read.root.get());
            }
            if (read.root)
                read.readProjectLabels(db);
            return read;
        },
        this,
        [this, &reader, reads, level, firstRows = ask.tree ? FirstTopLevelRows : FirstRows, askedAtGeneration,
         dropped](const ReadRows &read) {
            const auto take = [this, reader = QPointer<BackgroundReader>(&reader), reads, read, firstRows, level,
                               askedAtGeneration, dropped] {
                if (reader)
                    takeWholeRead(*reader, reads, read, firstRows, level, askedAtGeneration, dropped);
            };
            if (m_firstRowsTaken)
                take();
            else
                m_wholeReadAfterFirstRows = take;
        });
}

void ActionModel::takeWholeRead(BackgroundReader &reader, int reads, const ReadRows &read, int firstRows,
                                const ActionModelQuery::Level &level, quint64 askedAtGeneration,
                                const std::shared_ptr<std::atomic_bool> &dropped)
{
    if (dropped->load())
        return;
    if (!read.connected || !read.root) {
        qCWarning(lcData) << "The list is read on the program's own connection";
        reloadItems();
        announceLoaded();
        return;
    }
    if (askedAtGeneration != SqlRunner::writeGeneration()) {
        if (reads < BackgroundReadsBeforeWaiting) {
            readInBackground(reader, reads + 1);
        } else {
            reloadItems();
            announceLoaded();
        }
        return;
    }
    m_recentlyCompletedRead = read.recentlyCompleted;
    m_subfolderSectionsRead = read.subfolderSections;
    takeProjectLabels(read.projectLabels);
    if (addRowsAfterFirst(reader, reads, read.root, level, askedAtGeneration, dropped)
        || showWholeReadInParts(reader, reads, read.root, firstRows, level, askedAtGeneration, dropped))
        return;
    m_loadDropped.reset();
    m_loading = false;
    takeAllRows(read.root.get(), level);
    announceLoaded();
}

void ActionModel::readFirstRowsInBackground(BackgroundReader &reader, const TaskRowsAsk &ask,
                                            const RepeatAsk &repeats,
                                            const std::shared_ptr<std::optional<RepeatPlacement>> &placement,
                                            const ActionModelQuery::Level &level, quint64 askedAtGeneration,
                                            const std::shared_ptr<std::atomic_bool> &dropped)
{
    if (!level.superUID.isEmpty())
        return;
    const int rows = ask.tree ? FirstTopLevelRows : FirstRows;
    const SqlStatement first = queryComposer().firstTaskRowsSQL(ask.level, ask.tree, rows);
    if (first.text.isEmpty())
        return;
    reader.read<ReadRows>(
        [ask, first, rows, repeats, placement, dropped](QSqlDatabase db) {
            if (!repeats.wanted) {
                ReadRows read = readTaskRows(db, first, ask, *dropped);
                if (read.root)
                    read.readProjectLabels(db);
                return read;
            }
            ReadRows read;
            read.connected = db.isOpen();
            if (!read.connected || dropped->load())
                return read;
            // The first part needs the rows on top it shows and no other.
            const QSet<QString> noRowsRead;
            *placement = repeatPlacement(db, repeats, RepeatReach{rows, &noRowsRead});
            const RepeatPlacement &placed = **placement;
            if (placed.onTop.size() >= rows) {
                // The occurrences fill the first part: no other row is read for it.
                read.root = std::make_shared<ActionItem>(RowValues());
                for (int row = 0; row < rows; ++row)
                    appendNode(read.root.get(), placed.onTop.at(row));
            } else {
                read = readTaskRows(db, first, ask, *dropped);
                std::vector<std::unique_ptr<ActionItem>> takenOut;
                if (read.root)
                    placeRepeatRowsFirst(placed, read.root.get(), takenOut);
            }
            // The rows after the others come with the whole read.
            if (read.root) {
                read.leadingRows = std::min(read.root->childCount(), rows);
                read.readProjectLabels(db);
            }
            return read;
        },
        this,
        [this, askedAtGeneration, dropped](const ReadRows &read) {
            // Rows the program wrote since wait for the whole read, and so
            // does a list with no first rows (it may have sections).
            if (dropped->load() || !read.root || read.root->childCount() == 0
                || askedAtGeneration != SqlRunner::writeGeneration())
                return;
            takeProjectLabels(read.projectLabels);
            showFirstRows(read.root.get(), read.leadingRows < 0 ? read.root->childCount() : read.leadingRows);
        });
}

void ActionModel::showFirstRows(ActionItem *from, int count)
{
    m_loaded = true;
    beginResetModel();
    retireRows();
    moveTopLevelRows(from, count);
    _isFlatModelCheck();
    endResetModel();
    m_firstRows = rootItem->childCount();
    if (std::exchange(m_firstRowsAnnounced, true))
        return;
    m_firstRowsTaken = false;
    emit firstRowsLoaded();
    // Posted after what the signal's receivers posted to take the rows.
    QMetaObject::invokeMethod(this, [this, shown = ++m_firstRowsShown] { takeWholeReadAfterFirstRows(shown); },
                              Qt::QueuedConnection);
}

void ActionModel::takeWholeReadAfterFirstRows(quint64 shown)
{
    if (shown != m_firstRowsShown || m_firstRowsTaken)
        return;
    m_firstRowsTaken = true;
    if (const auto take = std::exchange(m_wholeReadAfterFirstRows, {}))
        take();
}

bool ActionModel::showWholeReadInParts(BackgroundReader &reader, int reads, const std::shared_ptr<ActionItem> &readRoot,
                                       int firstRows, const ActionModelQuery::Level &level, quint64 askedAtGeneration,
                                       const std::shared_ptr<std::atomic_bool> &dropped)
{
    if (m_firstRowsAnnounced || readRoot->childCount() <= firstRows)
        return false;
    showFirstRows(readRoot.get(), firstRows);
    m_rowsToAdd = readRoot;
    addNextRowsLater(&reader, reads, level, askedAtGeneration, dropped);
    return true;
}

bool ActionModel::addRowsAfterFirst(BackgroundReader &reader, int reads, const std::shared_ptr<ActionItem> &readRoot,
                                    const ActionModelQuery::Level &level, quint64 askedAtGeneration,
                                    const std::shared_ptr<std::atomic_bool> &dropped)
{
    const int first = m_firstRows;
    if (first <= 0 || rootItem->childCount() != first || readRoot->childCount() < first)
        return false;
    for (int row = 0; row < first; ++row) {
        if (!sameRows(rootItem->childItems.at(row), readRoot->childItems.at(row)))
            return false;
    }
    // The whole read's copy of the rows on show goes.
    for (int row = 0; row < first; ++row)
        delete readRoot->childItems.at(row);
    readRoot->childItems.erase(readRoot->childItems.begin(), readRoot->childItems.begin() + first);
    m_rowsToAdd = readRoot;
    addNextRows(&reader, reads, level, askedAtGeneration, dropped);
    return true;
}

void ActionModel::addNextRows(const QPointer<BackgroundReader> &reader, int reads,
                              const ActionModelQuery::Level &level, quint64 askedAtGeneration,
                              const std::shared_ptr<std::atomic_bool> &dropped)
{
    if (dropped->load() || !m_rowsToAdd)
        return;
    // A write since the read: the list is read again, whole.
    if (askedAtGeneration != SqlRunner::writeGeneration()) {
        m_rowsToAdd.reset();
        if (reader) {
            readInBackground(*reader, reads + 1);
        } else {
            reloadItems();
            announceLoaded();
        }
        return;
    }
    int count = 0;
    for (int rows = 0; count < m_rowsToAdd->childCount() && rows < RowsAddedPerTurn; ++count)
        rows += 1 + rowsBelow(m_rowsToAdd->childItems.at(count));
    if (count > 0) {
        appendTopLevelRowsOf(m_rowsToAdd.get(), count);
        addNextRowsLater(reader, reads, level, askedAtGeneration, dropped);
        return;
    }
    m_rowsToAdd.reset();
    // Sections and recently completed tasks follow the task rows, as in a whole read.
    ActionItem extras((RowValues()));
    LoadRun run = runOfBackgroundRead(level);
    appendLevelExtras(run, &extras, level, occurrencesPlacedAsRead(level));
    appendTopLevelRowsOf(&extras, extras.childCount());
    m_loadDropped.reset();
    m_loading = false;
    m_firstRows = 0;
    _isFlatModelCheck();
    announceLoaded();
}

void ActionModel::addNextRowsLater(const QPointer<BackgroundReader> &reader, int reads,
                                   const ActionModelQuery::Level &level, quint64 askedAtGeneration,
                                   const std::shared_ptr<std::atomic_bool> &dropped)
{
    // Each block in a turn of its own, after the turns waiting already.
    QTimer::singleShot(0, this, [this, reader, reads, level, askedAtGeneration, dropped] {
        addNextRows(reader, reads, level, askedAtGeneration, dropped);
    });
}

void ActionModel::appendTopLevelRowsOf(ActionItem *from, int count)
{
    if (count <= 0)
        return;
    const int at = rootItem->childCount();
    beginInsertRows(QModelIndex(), at, at + count - 1);
    moveTopLevelRows(from, count);
    endInsertRows();
}

void ActionModel::moveTopLevelRows(ActionItem *from, int count)
{
    moveRows(from, count, rootItem);
}

void ActionModel::moveRows(ActionItem *from, int count, ActionItem *to)
{
    for (int row = 0; row < count; ++row) {
        ActionItem *child = from->childItems.at(row);
        child->parentNode = to;
        to->childItems.append(child);
    }
    from->childItems.erase(from->childItems.begin(), from->childItems.begin() + count);
}

void ActionModel::takeAllRows(ActionItem *readRoot, const ActionModelQuery::Level &level)
{
    m_loaded = true;
    m_firstRows = 0;
    beginResetModel();
    retireRows();
    moveTopLevelRows(readRoot, readRoot->childCount());
    LoadRun run = runOfBackgroundRead(level);
    appendLevelExtras(run, rootItem, level, occurrencesPlacedAsRead(level));
    _isFlatModelCheck();
    endResetModel();
}

ActionModel::LoadRun ActionModel::runOfBackgroundRead(const ActionModelQuery::Level &level)
{
    LoadRun run{loadDb, {level.selectedProjectUID}};
    run.recentlyCompleted = std::exchange(m_recentlyCompletedRead, std::nullopt);
    run.recentlyCompletedOf = level.selectedProjectUID;
    run.subfolderSections = std::exchange(m_subfolderSectionsRead, nullptr);
    return run;
}

void ActionModel::setupModelDataFromDatabase(QSqlDatabase db, ActionItem *parent, const ActionModelQuery::Level &level)
{
    LoadRun run{db, {level.selectedProjectUID}};
    appendLevel(run, parent, level);
    _isFlatModelCheck();
    qCDebug(lcData) << "ActionModel::setupModelDataFromDatabase done.";
}

ActionModelQuery::Level ActionModel::levelToRead(const ActionModelQuery::Level &requested)
{
    qCDebug(lcData) << "ActionModel::setupModelDataFromDatabase with super_uid=" << requested.superUID
                    << " and selectedProjectUID=" << requested.selectedProjectUID;
    ActionModelQuery::Level level = flatForScopeBar(requested);
    if (level.loadflag == LoadDashboardList && (inPlaceSubfoldersFilter & 1))
        level.subprojectUIDs = getSubprojectsUIDListForProjectUID(level.selectedProjectUID, false);
    return level;
}

ActionModelQuery::Level ActionModel::flatForScopeBar(const ActionModelQuery::Level &requested)
{
    ActionModelQuery::Level level = requested;
    // A scope-bar context makes the view flat.
    if (!level.scopebarContextUID.isEmpty())
        level.showTaskStructureFlag = 1;
    return level;
}

ActionModel::TaskRowsAsk ActionModel::taskRowsAsk(const ActionModelQuery::Level &level) const
{
    return taskRowsAsk(queryComposer(), level);
}

ActionModel::TaskRowsAsk ActionModel::taskRowsAsk(const ActionModelQuery &composer, const ActionModelQuery::Level &level)
{
    TaskRowsAsk ask;
    ask.tree = ActionModelQuery::loadsSubtasks(level);
    ask.superUID = level.superUID;
    // A tree reads every level of the project in one statement; each level
    // keeps the statement's order.
    ask.level = level;
    if (ask.tree)
        ask.level.showTaskStructureFlag = 1;
    ask.statement = composer.composeModelSQL(false, ask.level);
    return ask;
}

// The rows go straight from the statement into the items, one copy of each value.
void ActionModel::appendTaskRowsOf(QSqlDatabase db, const TaskRowsAsk &ask, ActionItem *parent)
{
    if (!ask.tree) {
        SqlRunner::readEach(db, ask.statement, [parent](SqlTextRow &row) {
            PackedRow values = taskRow(row);
            qCDebug(lcData) << "FOUND: " << values.at(UIDColumn) << values.at(NameColumn);
            appendNode(parent, std::move(values));
        });
        return;
    }
    TaskTreeRows rows(UIDColumn, columnForFieldName(QStringLiteral("super_uid")));
    if (SqlRunner::readEach(db, ask.statement, [&rows](SqlTextRow &row) { rows.append(taskRow(row)); }))
        rows.appendTo(parent, ask.superUID);
}

void ActionModel::appendLevel(LoadRun &run, ActionItem *parent, const ActionModelQuery::Level &requested)
{
    const ActionModelQuery::Level level = levelToRead(requested);
    appendTaskRowsOf(run.db, taskRowsAsk(level), parent);
    appendLevelExtras(run, parent, level);
}

void ActionModel::appendLevelExtras(LoadRun &run, ActionItem *parent, const ActionModelQuery::Level &level,
                                    bool occurrencesPlaced)
{
    if (showsSubfolderSections(inPlaceSubfoldersFilter, level))
        appendSubfolderSections(run, parent, level);
    if (!occurrencesPlaced)
        placeRepeatOccurrences(run.db, repeatAsk(level), rootItem, parent, m_detachedNodes);
    if (showsRecentlyCompleted(level))
        appendRecentlyCompletedSection(run, parent, level);
}

bool ActionModel::showsRecentlyCompleted(const ActionModelQuery::Level &level) const
{
    return showsRecentlyCompleted(showRecentlyCompleted, level);
}

bool ActionModel::showsRecentlyCompleted(bool shown, const ActionModelQuery::Level &level)
{
    return shown && level.loadflag != LoadDashboardList && level.superUID.isEmpty();
}

bool ActionModel::showsSubfolderSections(int inPlaceSubfoldersFilter, const ActionModelQuery::Level &level)
{
    return level.superUID.isEmpty() && level.searchstring.isEmpty() && !occurrencesPlacedAsRead(level)
        && (((inPlaceSubfoldersFilter & 1) && (level.loadflag == LoadByProjectUID || level.loadflag == LoadBySharedProjectUID))
            || ((inPlaceSubfoldersFilter & 2) && level.loadflag == LoadByContextUID));
}

void ActionModel::appendSubfolderSections(LoadRun &run, ActionItem *parent, const ActionModelQuery::Level &level)
{
    if (const std::shared_ptr<ActionItem> sections = std::exchange(run.subfolderSections, nullptr)) {
        moveRows(sections.get(), sections->childCount(), parent);
        return;
    }
    appendSubfolderSectionsOf(run.db, subfolderAsk(), parent, level, run.visitedFolders);
}

ActionModel::SubfolderAsk ActionModel::subfolderAsk() const
{
    return SubfolderAsk{queryComposer(), inPlaceSubfoldersFilter, showRecentlyCompleted, tr("Recently Completed")};
}

void ActionModel::appendSubfolderSectionsOf(QSqlDatabase db, const SubfolderAsk &ask, ActionItem *parent,
                                            const ActionModelQuery::Level &level, QSet<QString> &visited)
{
    const bool projects = level.loadflag != LoadByContextUID;
    const QStringList folders = subfolderUIDs(db, projects, level.selectedProjectUID, true);
    qCDebug(lcData) << "FOUND SUBS [" << level.selectedProjectUID << "]: " << folders;
    const bool withHeaders = level.scopebarProjectUID.isEmpty() && level.scopebarContextUID.isEmpty();
    for (const QString &folder : folders) {
        if (visited.contains(folder))
            continue;
        visited.insert(folder);
        ActionModelQuery::Level folderLevel = level;
        folderLevel.superUID.clear();
        folderLevel.selectedProjectUID = folder;
        folderLevel.durationMin = -1;
        folderLevel.durationMax = -1;
        folderLevel.subprojectUIDs.clear();
        folderLevel = flatForScopeBar(folderLevel);
        ActionItem *target = parent;
        if (withHeaders) {
            // A section's title is its folder's own name: a list with subfolder
            // sections is neither searched nor filtered.
            QString title = builtInListName(folder, true);
            if (title.isEmpty())
                title = lastTextOn(db, projects ? byUID("select name from aiprojects where uid=?", folder)
                                                : byUID("select subject from aicontexts where uid=?", folder));
            target = appendSectionRow(parent, title, ReservedUID::SectionHeader, folder);
        }
        appendTaskRowsOf(db, taskRowsAsk(ask.composer, folderLevel), target);
        if (showsSubfolderSections(ask.inPlaceSubfoldersFilter, folderLevel))
            appendSubfolderSectionsOf(db, ask, target, folderLevel, visited);
        // A folder's list places no repeat occurrences: only a review window does.
        if (showsRecentlyCompleted(ask.showRecentlyCompleted, folderLevel)) {
            std::vector<std::unique_ptr<ActionItem>> empty;
            appendRecentlyCompletedRows(
                target, ask.recentlyCompletedTitle, folder,
                readRecentlyCompleted(db, ask.composer.recentlyCompletedSQL(folder, folderLevel.searchstring,
                                                                           folderLevel.authenticationLevel)),
                empty);
        }
    }
}

ActionModel::RepeatAsk ActionModel::repeatAsk(const ActionModelQuery::Level &level) const
{
    RepeatAsk ask;
    const QString uid = level.selectedProjectUID;
    const bool review = level.loadflag == LoadDashboardList && ActionModelQuery::isReviewWindowUID(uid);
    ask.from = level.fromDate;
    ask.till = level.tillDate;
    if (review) {
        ask.from = ActionModelQuery::reviewStartDateForReviewUID(uid);
        ask.till = ActionModelQuery::reviewEndDateForReviewUID(uid);
        ask.rowLimit = ActionModelQuery::DashboardListRows;
    }
    if (!review
        && !(uid == ReservedUID::ReviewNextSteps && ask.from.isValid() && ask.till.isValid() && (m_reviewScope & 1)))
        return ask;

    ask.wanted = true;
    const ActionModelQuery composer = queryComposer();
    ask.repeating =
        composer.repeatingTasksSQL(ask.from, ask.till, level.completedflag, level.authenticationLevel, level.searchstring);
    qCDebug(lcData).noquote() << ReservedUID::ReviewNextSteps << ": " << ask.repeating.text;
    // Occurrences that already exist as tasks, read once for the whole window.
    ask.materialised = composer.materialisedOccurrencesSQL(ask.from, ask.till);
    ask.scopeProjectUID = level.scopebarProjectUID;
    ask.scopeContext = level.scopebarProjectUID.isEmpty() && !level.scopebarContextUID.isEmpty();
    if (ask.scopeContext)
        ask.linkedToScopeContext = composer.tasksLinkedToContextSQL(level.scopebarContextUID);
    ask.templatesWanted = uid == ReservedUID::ReviewNextSteps && showRepeatTemplates != 0;
    ask.showRepeatTemplates = showRepeatTemplates != 0;
    ask.templatesTitle = tr("Repeat Templates");
    return ask;
}

void ActionModel::placeRepeatOccurrences(QSqlDatabase db, const RepeatAsk &ask, ActionItem *root, ActionItem *parent,
                                         std::vector<std::unique_ptr<ActionItem>> &detached)
{
    if (!ask.wanted)
        return;
    const QSet<QString> ownRows = repeatingUIDsBelow(root);
    const RepeatPlacement placement = repeatPlacement(db, ask, wholeListReach(ask, ownRows));
    placeRepeatRowsFirst(placement, root, detached);
    placeRepeatRowsAfter(placement, parent);
}

ActionModel::RepeatReach ActionModel::wholeListReach(const RepeatAsk &ask, const QSet<QString> &ownRowsRead)
{
    // A short list shows only its first rows on top; the rows after its own
    // need every task.
    if (ask.rowLimit <= 0 || ask.showRepeatTemplates)
        return RepeatReach();
    return RepeatReach{ask.rowLimit, &ownRowsRead};
}

QSet<QString> ActionModel::repeatingUIDsBelow(const ActionItem *root)
{
    // Only a task that repeats has occurrences that stand for its own row.
    QSet<QString> uids;
    forEachNode(root, [&uids](ActionItem *node, int) {
        if (!node->data(RepeatColumn).toString().isEmpty())
            uids.insert(node->data(UIDColumn).toString());
    });
    return uids;
}

ActionModel::RepeatPlacement ActionModel::repeatPlacement(QSqlDatabase db, const RepeatAsk &ask, const RepeatReach &reach)
{
    RepeatPlacement placement;
    placement.templatesTitle = ask.templatesTitle;
    if (!ask.wanted)
        return placement;

    // Occurrences that exist as tasks, by task and stored time. A short list
    // that stops looking after its first rows reads those of each task it
    // looks at; the others, those of the whole window at once.
    const bool eachTasksOwn = ask.rowLimit > 0 && reach.onTopRows > 0;
    QSet<QString> materialised;
    const auto readMaterialised = [&db, &materialised](const SqlStatement &statement) {
        SqlRunner::readEach(db, statement, [&materialised](const SqlTextRow &row) {
            materialised.insert(row.text(0).toString() + QLatin1Char('\n') + row.text(1).toString());
        });
    };
    if (!eachTasksOwn)
        readMaterialised(ask.materialised);
    QSet<QString> linkedToScopeContext;
    if (ask.scopeContext) {
        const QStringList linked = SqlRunner::column(db, ask.linkedToScopeContext);
        linkedToScopeContext = QSet<QString>(linked.begin(), linked.end());
    }

    // Compared in UTC: comparing local times converts both sides on every call.
    const QDateTime fromUtc = ask.from.toUTC();
    const QDateTime tillUtc = ask.till.toUTC();
    RepeatWindow window(ask.from, ask.till);
    // The tasks come last first: each task's rows go on top of those of the
    // tasks before it, so the rows found so far are the ones the list begins
    // with, and a list that shows only its first rows can stop looking.
    const int onTopWanted = reach.onTopRows > 0 ? reach.onTopRows : ask.rowLimit;
    const auto onTopFull = [&] { return onTopWanted > 0 && placement.onTop.size() >= onTopWanted; };
    QVector<RowValues> afterLastFirst;
    QVector<RowValues> templatesLastFirst;
    int ownRowsUnseen = reach.ownRowsRead ? reach.ownRowsRead->size() : 0;
    const auto placeTask = [&](SqlTextRow &row) {
        // Past the rows wanted, a task matters only for its own row read
        // (the statement reads the uid first); with each of those seen, no
        // other task is read.
        const bool ownRowRead = reach.ownRowsRead && reach.ownRowsRead->contains(row.text(0).toString());
        if (ownRowRead)
            --ownRowsUnseen;
        const bool full = onTopFull();
        if (full) {
            placement.complete = false;
            if (reach.ownRowsRead && !ownRowRead) {
                if (ownRowsUnseen <= 0)
                    row.stopReading();
                return;
            }
        }
        const RowValues values = taskRowValues(row);
        const QString taskUID = values.at(UIDColumn).toString();
        qCDebug(lcData) << "CHECKING REPEATING ENTRY FOR:" << values.at(NameColumn);
        if (!ask.scopeProjectUID.isEmpty()) {
            if (values.at(ProjectUIDColumn).toString() != ask.scopeProjectUID)
                return;
        } else if (ask.scopeContext && !linkedToScopeContext.contains(taskUID)) {
            return;
        }
        bool ownRowOut = false;
        const QString repeat = values.at(RepeatColumn).toString();
        bool movedToTemplates = false;
        QStringList occurrences;
        // The days that have a row of the task already, stored or not.
        QSet<QDate> occurrenceDays;
        // The task's rows on top, in the order found.
        QVector<RowValues> onTop;
        if (window.occurrences(values.at(StartColumn).toString(), values.at(EndColumn).toString(), repeat,
                               &occurrences)) {
            if (ask.templatesWanted) {
                placement.templatesSection = true;
                templatesLastFirst << values;
                ownRowOut = true;
                movedToTemplates = true;
            }
            qCDebug(lcData) << "LOOPING FOR REPETITIONS:" << values.at(NameColumn);
            if (eachTasksOwn && !occurrences.isEmpty())
                readMaterialised(ActionModelQuery::materialisedOccurrencesSQL(ask.from, ask.till, taskUID));
            for (const QString &occurrenceText : qAsConst(occurrences)) {
                QDate occurrenceDay;
                QTime occurrenceTime;
                XAHelper::localDateAndTimeFromSQLString(occurrenceText, &occurrenceDay, &occurrenceTime);
                occurrenceDays.insert(occurrenceDay);
                const bool exists = materialised.contains(taskUID + QLatin1Char('\n') + occurrenceText);
                qCDebug(lcData) << "CHECKING REPEATING ENTRY FOR:" << values.at(NameColumn)
                                << " calc repeat on:" << occurrenceText << "FOUND INSTANCES: " << int(exists);
                if (!exists) {
                    ownRowOut = true;
                    if (!full)
                        onTop << occurrenceRowValues(values, occurrenceText);
                }
            }
        }

        const QString reviewText = values.at(ReviewColumn).toString();
        if (!movedToTemplates && !reviewText.isEmpty()) {
            const QDateTime reviewDate = XAHelper::utcDateTimeFromSQLString(reviewText);
            // One row per task and day: an occurrence on the review's day,
            // stored or not, stands for the task there.
            if (fromUtc <= reviewDate && reviewDate <= tillUtc) {
                ownRowOut = true;
                if (!occurrenceDays.contains(reviewDate.toLocalTime().date())) {
                    if (!full)
                        onTop << values;
                    if (ask.showRepeatTemplates)
                        afterLastFirst << values;
                    qCDebug(lcData) << "ADDED REPEATING ENTRY FOR REVIEW " << reviewDate;
                }
            }
        }
        if (ownRowOut)
            placement.ownRowsOut << taskUID;
        std::copy(onTop.crbegin(), onTop.crend(), std::back_inserter(placement.onTop));
    };
    if (eachTasksOwn) {
        // A task's stored occurrences are read while no other statement is
        // (a server's connection reads one at a time): the tasks come first.
        QVector<SqlTextRow> tasks;
        SqlRunner::readEach(db, ask.repeating, [&tasks](const SqlTextRow &row) { tasks << row; });
        for (SqlTextRow &row : tasks) {
            placeTask(row);
            if (row.readingStopped())
                break;
        }
    } else {
        SqlRunner::readEach(db, ask.repeating, placeTask);
    }
    std::copy(afterLastFirst.crbegin(), afterLastFirst.crend(), std::back_inserter(placement.after));
    std::copy(templatesLastFirst.crbegin(), templatesLastFirst.crend(), std::back_inserter(placement.templates));
    // A short list keeps the rows it begins with (the occurrences on top),
    // and as many after its own: the rows shown are the same.
    if (ask.rowLimit > 0) {
        if (placement.onTop.size() > ask.rowLimit)
            placement.onTop.resize(ask.rowLimit);
        if (placement.after.size() > ask.rowLimit)
            placement.after.resize(ask.rowLimit);
    }
    return placement;
}

void ActionModel::placeRepeatRowsFirst(const RepeatPlacement &placement, ActionItem *root,
                                       std::vector<std::unique_ptr<ActionItem>> &detached)
{
    if (!placement.ownRowsOut.isEmpty()) {
        // The first node of each uid in the tree as read.
        QHash<QString, ActionItem *> readNodes;
        forEachNode(root, [&](ActionItem *node, int) {
            const QString nodeUID = node->data(UIDColumn).toString();
            if (!readNodes.contains(nodeUID))
                readNodes.insert(nodeUID, node);
        });
        for (const QString &uid : placement.ownRowsOut) {
            if (ActionItem *ownNode = readNodes.take(uid))
                detachNodeInto(ownNode, detached);
        }
    }
    for (auto values = placement.onTop.crbegin(); values != placement.onTop.crend(); ++values)
        insertNode(root, 0, *values);
}

void ActionModel::placeRepeatRowsAfter(const RepeatPlacement &placement, ActionItem *parent)
{
    for (const RowValues &values : placement.after)
        appendNode(parent, values);
    if (!placement.templatesSection)
        return;
    ActionItem *section =
        appendSectionRow(parent, placement.templatesTitle, ReservedUID::RepeatingTasks, QStringLiteral("NOPROJECTUID"));
    for (const RowValues &values : placement.templates)
        appendNode(section, values);
}

void ActionModel::appendRecentlyCompletedSection(LoadRun &run, ActionItem *parent,
                                                 const ActionModelQuery::Level &level)
{
    const bool readAlready = run.recentlyCompleted && run.recentlyCompletedOf == level.selectedProjectUID;
    const std::optional<QVector<RowValues>> rows =
        readAlready ? run.recentlyCompleted
                    : readRecentlyCompleted(run.db, queryComposer().recentlyCompletedSQL(level.selectedProjectUID,
                                                                                         level.searchstring,
                                                                                         level.authenticationLevel));
    appendRecentlyCompletedRows(parent, tr("Recently Completed"), level.selectedProjectUID, rows, m_detachedNodes);
}

void ActionModel::appendRecentlyCompletedRows(ActionItem *parent, const QString &title, const QString &ownerUID,
                                              const std::optional<QVector<RowValues>> &rows,
                                              std::vector<std::unique_ptr<ActionItem>> &detached)
{
    ActionItem *section = appendSectionRow(parent, title, ReservedUID::RecentlyCompleted, ownerUID);
    for (const RowValues &values : rows.value_or(QVector<RowValues>()))
        appendNode(section, values);
    if (section->childCount() == 0)
        detachNodeInto(section, detached);
}

std::optional<QVector<RowValues>> ActionModel::readRecentlyCompleted(QSqlDatabase db, const SqlStatement &statement)
{
    SqlRows query;
    if (!SqlRunner::exec(db, statement, &query))
        return std::nullopt;
    QVector<RowValues> rows;
    while (rows.size() < RecentlyCompletedLimit && query.next())
        rows << itemDataFromQuery(query, QString());
    return rows;
}

// An occurrence shows what its task will hold once stored (see
// createRepeatPatternInstance): its own date as review date, and neither the
// start nor the due date of the series.
RowValues ActionModel::occurrenceRowValues(const RowValues &taskValues, const QString &occurrenceText)
{
    RowValues values = taskValues;
    values[RepeatDateColumn] = occurrenceText;
    values[ReviewColumn] = occurrenceText;
    values[StartColumn] = QString();
    values[EndColumn] = QString();
    return values;
}

RowValues ActionModel::itemDataFromQuery(const SqlRows &query, const QString &repeatDate)
{
    RowValues texts;
    texts.reserve(query.columnNames().size());
    for (int column = 0; column < query.columnNames().size(); ++column)
        texts << SqlTextRow::textOf(query.value(column));
    RowValues values = taskRowValues(texts);
    if (!repeatDate.isEmpty())
        values[RepeatDateColumn] = repeatDate;
    return values;
}

ActionItem *ActionModel::appendNode(ActionItem *parent, PackedRow values)
{
    auto *node = new ActionItem(std::move(values), parent);
    parent->appendChild(node);
    return node;
}

ActionItem *ActionModel::insertNode(ActionItem *parent, int row, const RowValues &values)
{
    auto *node = new ActionItem(values, parent);
    parent->childItems.insert(row, node);
    return node;
}

ActionItem *ActionModel::appendSectionRow(ActionItem *parent, const QString &title, const QString &sectionUID,
                                          const QString &ownerUID)
{
    RowValues values = {title, QStringLiteral("I"), sectionUID, ownerUID};
    values.reserve(ColumnCount);
    for (int column = 4; column < ColumnCount; ++column)
        values << fieldNameForColumn(column);
    return appendNode(parent, values);
}

void ActionModel::detachNode(ActionItem *node)
{
    detachNodeInto(node, m_detachedNodes);
}

void ActionModel::detachNodeInto(ActionItem *node, std::vector<std::unique_ptr<ActionItem>> &detached)
{
    if (ActionItem *parent = node->parentItem())
        parent->childItems.removeOne(node);
    detached.emplace_back(node);
}

bool ActionModel::isSectionUID(const QString &uid)
{
    return uid == ReservedUID::SectionHeader || uid == ReservedUID::RepeatingTasks
        || uid == ReservedUID::RecentlyCompleted;
}

QModelIndex ActionModel::indexForNode(ActionItem *node) const
{
    if (!node || node == rootItem)
        return QModelIndex();
    return createIndex(node->row(), 0, node);
}

void ActionModel::reloadIndex(const QModelIndex &index)
{
    qCDebug(lcData) << "void ActionModel::reloadIndex(const QModelIndex &index)" << index.isValid();
    if (!index.isValid())
        return;
    emit dataChanged(this->index(index.row(), 0, index.parent()),
                     this->index(index.row(), ColumnCount - 1, index.parent()));
}

void ActionModel::reloadItemAtIndex(const QModelIndex &index)
{
    qCDebug(lcData) << "void ActionModel::reloadItemAtIndex(QModelIndex index)";
    if (!index.isValid())
        return;
    ActionItem *node = itemForIndex(index);
    SqlRows query;
    // As a whole reload is, while writes wait in the keeper.
    if (!WriteKeeper::holdsBackReloads(db)
        && SqlRunner::exec(db, ActionModelQuery::taskByUIDSQL(node->data(UIDColumn).toString()), &query)) {
        while (query.next()) {
            const RowValues values = itemDataFromQuery(query, QString());
            for (int column = 0; column < values.size(); ++column)
                node->setData(column, values.at(column));
        }
    }
    reloadIndex(index);
}

void ActionModel::reloadItemWithUID(const QString &uid, bool fullReloadIfNotFound)
{
    qCDebug(lcData) << "void ActionModel::reloadItemWithUID(QString uid)" << uid << fullReloadIfNotFound;
    if (uid.isEmpty())
        return;
    const QModelIndex found = indexForUID(uid, QString());
    if (found.isValid()) {
        reloadItemAtIndex(found);
    } else if (fullReloadIfNotFound) {
        reloadItems();
        emit layoutAboutToBeChanged();
        emit layoutChanged();
    }
}

bool ActionModel::removeRowFromView(int row, const QModelIndex &parent)
{
    ActionItem *parentNode = nodeForIndex(parent);
    ActionItem *node = parentNode ? parentNode->child(row) : nullptr;
    if (!node)
        return false;
    qCDebug(lcData) << "ActionModel::removeRowFromView: delete id " << node->data(UIDColumn) << "from parent "
                    << parent.row() << "/" << parent.column();
    beginRemoveRows(parent, row, row);
    detachNode(node);
    endRemoveRows();
    return true;
}

QModelIndex ActionModel::sectionHeaderForIndex(const QModelIndex &index) const
{
    qCDebug(lcData) << "QModelIndex ActionModel::sectionHeaderForIndex(const QModelIndex &index)";
    for (QModelIndex current = index; current.isValid(); current = current.parent()) {
        const ActionItem *node = itemForIndex(current);
        qCDebug(lcData) << "PARSING: " << node->data(UIDColumn) << " / " << node->data(ProjectUIDColumn);
        if (isSectionUID(node->data(UIDColumn).toString()))
            return current;
    }
    return QModelIndex();
}

bool ActionModel::isFlatModel() const
{
    qCDebug(lcData) << "bool ActionModel::isFlatModel()";
    return flatModel;
}

void ActionModel::_isFlatModelCheck()
{
    qCDebug(lcData) << "void ActionModel::_isFlatModelCheck()";
    flatModel = true;
    for (const ActionItem *child : qAsConst(rootItem->childItems)) {
        if (child->data(UIDColumn).toString() != ReservedUID::RecentlyCompleted && child->childCount() > 0) {
            flatModel = false;
            return;
        }
    }
}
