/*
 * Keeps a flat run of records in step with the tree model of the list on show, and drives
 * selection, folding, drop marks and row nodes from it. Showing a list replaces the model and
 * loads it: the model's reset builds the records, later row signals patch them, and a patch that
 * cannot be followed falls back to a full rebuild. Record numbers shift as rows come and go, so
 * selection and folding are remembered by uid and project instead. Rows are marked as selected
 * before they are placed, and an awaited task is selected only once the places are known.
 */
#include "editiontasklist.h"

#include "actionmodel.h"
#include "backgroundreader.h"
#include "dbhandler.h"
#include "editionlogging.h"
#include "editiontaskmap.h"
#include "preferencestore.h"
#include "reserveduids.h"
#include "rows/rowlayouts.h"

#include <QQuickItem>
#include <utility>

namespace {
// The first of the records below the list's own row.
constexpr int FirstRow = 1;

// The list as the task view's dock reads it by default: open tasks with the
// recently completed ones in a section of their own, the task tree, the
// user's order.
std::unique_ptr<ActionModel> listModel(const QSqlDatabase &db, const QString &listUID)
{
    constexpr int OpenTasks = 1;
    constexpr int TaskTree = 0;
    constexpr int InPlaceSubfolders = 3;
    const int sortOrder = PreferenceStore::intValue(QStringLiteral("itemSortOrder2"), 5);
    const int repeatTemplates = PreferenceStore::intValue(QStringLiteral("reviewShowRepeatTemplates"), 0);
    return std::make_unique<ActionModel>(db, listUID, ActionModel::LoadByProjectUID, QString(), QDateTime(),
                                         QDateTime(), 0, OpenTasks, TaskTree, QString(), QString(), sortOrder, 0,
                                         InPlaceSubfolders, ActionModel::reviewScopeFromSettings(), -1, -1,
                                         repeatTemplates, true, nullptr, ActionModel::LoadTime::Later);
}

// A database in memory is its connection's own: a reader's copy would read another, empty one.
bool readsInBackground(const QSqlDatabase &db)
{
    // A connection without a database name is answered with false as well, so its list is read at
    // once.
    const QString name = db.databaseName();
    return !name.isEmpty() && name != QLatin1String(":memory:") && !name.startsWith(QLatin1String("file::memory:"));
}
} // namespace

EditionTaskList::EditionTaskList(EditionTaskMap &map, QObject *parent)
    : QObject(parent)
    , m_map(map)
{
    // Both helpers fill in the callbacks before RowsOnShow is built from them. The size handler is
    // assigned last, so it replaces one that either helper may have set.
    RowsOnShow::Owner owner;
    m_nodes.serve(owner);
    map.serve(owner);
    // The map is as wide as its column: the rows are indented inside it.
    owner.sizeChanged = [this](const QSize &size) { m_map.setContentSize(QSize(m_nodes.columnWidth(), size.height())); };
    m_rows = std::make_unique<RowsOnShow>(owner);
    m_nodes.setRows(m_rows.get());
    // Looked up by key rather than by record number, so the answer holds after rows were inserted
    // or removed above.
    m_nodes.setSelection([this](const RowRecord &record) {
        return m_selectedKeys.contains({record.uid, record.projectUID});
    });
    m_map.setLayout([this](int width) { return layOut(width); });
    connect(&m_map, &EditionTaskMap::laidOut, m_rows.get(), &RowsOnShow::show);
    connect(&m_map, &EditionTaskMap::viewMoved, m_rows.get(), &RowsOnShow::show);
    // Single shot with no delay: several requests within one turn of the event loop end in one
    // measuring pass.
    m_measure.setSingleShot(true);
    m_measure.setInterval(0);
    connect(&m_measure, &QTimer::timeout, this, &EditionTaskList::measureShown);
}

EditionTaskList::~EditionTaskList()
{
    // The nodes go before the model whose rows they show.
    m_rows->letScenesGo();
}

void EditionTaskList::setEngine(QQmlEngine *engine, double pixelScale)
{
    // Nodes made with the former engine go before the new one is set. The heights are reset last,
    // because the default row height is asked of the nodes after they got the new scale.
    m_rows->letScenesGo();
    m_nodes.setEngine(engine, pixelScale);
    m_nodes.setContainer(m_map.nodeParent());
    m_rows->resetHeights(m_nodes.rowHeight());
}

void EditionTaskList::showList(const QString &listUID)
{
    // Goes before the old model does, since the records hold indexes into it. Selection, folding
    // and the awaited task belong to the old list and are dropped with it.
    m_rows->clear();
    m_selected.clear();
    m_selectedKeys.clear();
    m_current = m_anchor = RowKey();
    m_awaitedTask.clear();
    m_dropTarget = -1;
    m_collapsedKeys.clear();
    m_sectionsSeen.clear();
    const QSqlDatabase db = QSqlDatabase::database(QString::fromLatin1(DBHandler::MasterConnectionName));
    // Created to load later: the signals below must be connected before the first rows are read,
    // or the records would miss them.
    std::unique_ptr<ActionModel> model = listModel(db, listUID);
    // Rows read anew may bring a section of recently completed tasks.
    connect(model.get(), &QAbstractItemModel::modelReset, this, [this] {
        // Folding comes first, because rebuild() walks the model with a copy of the folded keys as
        // they are then.
        collapseNewSections(QModelIndex());
        rebuild();
    });
    // A drag's target is named by its record: it is let go before the records change.
    const auto letTargetGo = [this] { markDropTarget(-1); };
    connect(model.get(), &QAbstractItemModel::rowsAboutToBeInserted, this, letTargetGo);
    connect(model.get(), &QAbstractItemModel::rowsAboutToBeRemoved, this, letTargetGo);
    connect(model.get(), &QAbstractItemModel::rowsAboutToBeMoved, this, letTargetGo);
    connect(model.get(), &QAbstractItemModel::layoutAboutToBeChanged, this, letTargetGo);
    connect(model.get(), &QAbstractItemModel::rowsInserted, this, &EditionTaskList::rowsArrived);
    connect(model.get(), &QAbstractItemModel::rowsRemoved, this, &EditionTaskList::rowsLeft);
    connect(model.get(), &QAbstractItemModel::rowsMoved, this, &EditionTaskList::rowsMoved);
    connect(model.get(), &QAbstractItemModel::layoutChanged, this, &EditionTaskList::layoutChanged);
    connect(model.get(), &QAbstractItemModel::dataChanged, m_rows.get(), &RowsOnShow::rowsChanged);
    // The nodes turn to the new model before the assignment below destroys the old one.
    m_nodes.setModel(model.get());
    m_model = std::move(model);
    qCDebug(lcEdition) << "showing the list" << listUID;
    if (!readsInBackground(db)) {
        m_model->reloadItems();
        return;
    }
    // Made once and kept for later lists. readAgain() takes a missing reader as the sign to load
    // in the foreground.
    if (!m_reader)
        m_reader = std::make_unique<BackgroundReader>(QString::fromLatin1(DBHandler::MasterConnectionName));
    m_model->loadInBackground(*m_reader);
}

void EditionTaskList::readAgain(const QString &taskToSelect)
{
    if (!m_model)
        return;
    // Set before the load, which may rebuild the rows before it returns. Unlike showList(), this
    // keeps the model, the selection and the folded rows; an empty uid asks for no new selection.
    m_awaitedTask = taskToSelect;
    if (!m_reader) {
        m_model->reloadItems();
        return;
    }
    m_model->loadInBackground(*m_reader);
}

void EditionTaskList::selectAwaitedTask()
{
    const int record = m_awaitedTask.isEmpty() ? -1 : recordOfTask(m_awaitedTask);
    // A task not among the records yet stays awaited, and is tried again after the next rebuild or
    // followed row change.
    if (record < FirstRow)
        return;
    m_awaitedTask.clear();
    select(record, Pick::Only);
    bringOnShow(record);
}

RowRecords::Walk EditionTaskList::walk() const
{
    // The folded keys are copied here, so a caller has to change m_collapsedKeys before it asks
    // for a walk.
    RowRecords::Walk walk;
    walk.columns.type = ActionModel::TypeColumn;
    walk.columns.uid = ActionModel::UIDColumn;
    walk.columns.projectUID = ActionModel::ProjectUIDColumn;
    walk.columns.note = ActionModel::CommentColumn;
    walk.collapsedKeys = m_collapsedKeys;
    return walk;
}

RowRecord EditionTaskList::rootRecord() const
{
    // Record 0 stands for the list itself, which is why the rows start at FirstRow and the lookups
    // treat 0 as no row.
    RowRecord root;
    root.index = m_model->index(-1, 0);
    root.uid = ReservedUID::SectionHeader;
    root.projectUID = m_model->selectedProjectUID();
    root.type = QStringLiteral("I");
    // The rows start a gap below the map's top.
    root.place = QRect(0, m_nodes.metrics(0).rowInset, 0, 0);
    return root;
}

QSize EditionTaskList::layOut(int columnWidth)
{
    // The column width is set before the metrics are read. The height returned comes from placing
    // all records, with or without a node.
    m_nodes.setColumnWidth(columnWidth);
    m_rows->setLayout(&RowLayouts::placeList, RowsOnShow::Arrangement::List, m_nodes.metrics(columnWidth));
    return QSize(columnWidth, m_rows->place().height());
}

void EditionTaskList::placeRows()
{
    // Before the window first asks for a width, the part on show gives it.
    const int width = m_map.columnWidth() > 0 ? m_map.columnWidth() : int(m_map.viewport().width());
    m_map.setContentSize(layOut(width));
    m_rows->show();
}

void EditionTaskList::rebuild()
{
    if (!m_model)
        return;
    // Reset without markDropTarget(): the marked record is about to be replaced, so there is no
    // marker to take off.
    m_dropTarget = -1;
    m_rows->rebuild(*m_model, rootRecord(), walk());
    markSelected();
    placeRows();
    selectAwaitedTask();
    emit recordsChanged();
}

void EditionTaskList::rowsArrived(const QModelIndex &parent, int first, int last)
{
    // Without records there is no root to insert below, so the whole list is built instead.
    if (records().isEmpty()) {
        rebuild();
        return;
    }
    // Only rows arriving at the top level are searched for new sections, and before walk() copies
    // the folded keys below.
    if (!parent.isValid()) {
        for (int row = first; row <= last; ++row)
            collapseNewSections(m_model->index(row, 0));
    }
    rowsFollowed(m_rows->insertRows(*m_model, parent, first, last, walk()));
}

void EditionTaskList::rowsLeft(const QModelIndex &parent, int first, int last)
{
    rowsFollowed(m_rows->removeRows(*m_model, parent, first, last, walk()));
}

void EditionTaskList::rowsMoved(const QModelIndex &from, int first, int last, const QModelIndex &to, int row)
{
    rowsFollowed(m_rows->moveRows(*m_model, from, first, last, to, row, walk()));
}

void EditionTaskList::layoutChanged()
{
    // When the records can follow the model's new order, nothing is placed again here; otherwise
    // all are rebuilt.
    if (!records().followModel(*m_model, walk()))
        rebuild();
}

void EditionTaskList::rowsFollowed(bool followed)
{
    // False means the records could not be patched for this change and no longer match the model.
    if (!followed) {
        rebuild();
        return;
    }
    markSelected();
    renumberNodes();
    placeRows();
    selectAwaitedTask();
    emit recordsChanged();
}

void EditionTaskList::collapseNewSections(const QModelIndex &from)
{
    // The recently completed tasks come folded, as in the task view; a
    // section the user unfolded stays so.
    for (const QModelIndex &section : m_model->listOfAllRecentlyCompletedIndexes(from)) {
        // The project is part of the key, so the sections of two projects fold independently.
        const QString key = RowRecords::collapsedKey(
            ReservedUID::RecentlyCompleted,
            section.sibling(section.row(), ActionModel::ProjectUIDColumn).data(Qt::EditRole).toString());
        if (!m_sectionsSeen.contains(key)) {
            m_sectionsSeen.insert(key);
            m_collapsedKeys.insert(key);
        }
    }
}

int EditionTaskList::recordOf(const QString &type, const QString &uid) const
{
    if (type.isEmpty())
        return recordOfTask(uid);
    // A row of another kind names its project.
    for (int record = FirstRow; record < records().size(); ++record) {
        const RowRecord &row = records().at(record);
        if (row.type == type && row.projectUID == uid)
            return record;
    }
    return -1;
}

int EditionTaskList::recordOfTask(const QString &uid) const
{
    // The lookup may hit the list's own record or a row that is no task; both count as not found.
    const int record = records().find(uid);
    return record >= FirstRow && records().at(record).isTask() ? record : -1;
}

int EditionTaskList::recordAt(double y) const
{
    return RowLayouts::listRowAt(records(), y);
}

QQuickItem *EditionTaskList::nodeOf(int record) const
{
    // Null for a record of -1, so a failed lookup can be passed straight in.
    return record >= FirstRow ? m_rows->sceneOf(record) : nullptr;
}

QQuickItem *EditionTaskList::bringOnShow(int record)
{
    if (record < FirstRow || record >= records().size())
        return nullptr;
    // Scrolls no further than needed. With a view from 0 to 400, a row at 380 of height 40 has its
    // bottom at 419, so the view moves to 419 + 1 - 400 = 20. A row of height 500 there would give
    // 480; the smaller 380 keeps its top in sight.
    const QRect place = records().at(record).place;
    const QRectF view = m_map.viewport();
    if (place.top() < view.top())
        m_map.scrollToTop(place.top());
    else if (place.bottom() > view.bottom())
        m_map.scrollToTop(qMin(double(place.top()), place.bottom() + 1 - view.height()));
    // The view's nodes are brought up to date first, then this record is bound, so the caller can
    // use its node at once.
    m_rows->show();
    return m_rows->bind(record);
}

EditionTaskList::RowKey EditionTaskList::keyOf(int record) const
{
    const RowRecord &row = records().at(record);
    return {row.uid, row.projectUID};
}

void EditionTaskList::select(int record, Pick pick)
{
    if (record < FirstRow || record >= records().size())
        return;
    const RowKey key = keyOf(record);
    QVector<RowKey> keys;
    switch (pick) {
    case Pick::Only:
        keys = {key};
        m_anchor = key;
        break;
    case Pick::Toggle:
        keys = m_selected;
        if (keys.contains(key))
            keys.removeAll(key);
        else
            keys.append(key);
        // The anchor and the current row move even when the row was just deselected;
        // currentRecord() then answers -1.
        m_anchor = key;
        break;
    case Pick::Range: {
        // The anchor is left where it is, so a later range spreads from the same row: anchor 3 and
        // record 6 select 3 to 6, then record 2 selects 2 to 3. An anchor no longer on record
        // gives way to the picked row.
        int anchor = records().find(m_anchor.first, m_anchor.second);
        if (anchor < FirstRow)
            anchor = record;
        for (int row = qMin(anchor, record); row <= qMax(anchor, record); ++row)
            keys.append(keyOf(row));
        break;
    }
    }
    m_current = key;
    applySelection(keys);
}

void EditionTaskList::deselectAll()
{
    // The anchor stays, so a range picked next still starts from it.
    applySelection({});
}

QStringList EditionTaskList::selectedTaskUIDs() const
{
    QStringList uids;
    for (const RowKey &key : m_selected) {
        // Leaves out headings and tasks without a record, such as those below a folded row. The
        // order is that of picking, not of the list.
        if (recordOfTask(key.first) >= FirstRow)
            uids << key.first;
    }
    return uids;
}

void EditionTaskList::applySelection(const QVector<RowKey> &keys)
{
    const QSet<RowKey> before = m_selectedKeys;
    m_selected = keys;
    m_selectedKeys = QSet<RowKey>(keys.cbegin(), keys.cend());
    // Only rows whose state differs are touched: from A, B to B, C the union is A, B, C, and
    // without the shared B just A and C remain.
    QSet<RowKey> changed = before;
    changed.unite(m_selectedKeys);
    changed.subtract(before & m_selectedKeys);
    bool estimated = false;
    for (const RowKey &key : qAsConst(changed)) {
        const int record = records().find(key.first, key.second);
        if (record < FirstRow)
            continue;
        // A selected key without a record stays selected; markSelected() marks its row when it
        // returns.
        m_rows->records()[record].selected = m_selectedKeys.contains(key);
        if (m_rows->sceneOf(record)) {
            // The node is told and measured; the rows below move with it.
            m_rows->refresh(record);
        } else if (records().at(record).heightMeasured) {
            // A row out of sight takes the height its selection gives it.
            m_rows->records()[record].heightMeasured = false;
            estimated = true;
        }
    }
    // One layout after the loop serves all rows whose height became an estimate again.
    if (estimated)
        m_map.setContentSize(layOut(m_nodes.columnWidth()));
}

void EditionTaskList::markSelected()
{
    // Only sets marks and clears none: it is meant for records made anew, which carry no selection
    // yet.
    for (const RowKey &key : qAsConst(m_selected)) {
        const int record = records().find(key.first, key.second);
        if (record >= FirstRow)
            m_rows->records()[record].selected = true;
    }
}

int EditionTaskList::currentRecord() const
{
    if (!m_selectedKeys.contains(m_current))
        return -1;
    const int record = records().find(m_current.first, m_current.second);
    return record >= FirstRow ? record : -1;
}

int EditionTaskList::nextTaskRecord(bool down) const
{
    const int current = currentRecord();
    const int step = down ? 1 : -1;
    // With nothing current, down starts at the first row and up at the last: with 5 records, at 1
    // or 4. Headings are stepped over, and the ends do not wrap round.
    int record = current >= FirstRow ? current + step : down ? FirstRow : records().size() - 1;
    for (; record >= FirstRow && record < records().size(); record += step) {
        if (records().at(record).isTask())
            return record;
    }
    return -1;
}

QQuickItem *EditionTaskList::editingNode() const
{
    for (QQuickItem *node : m_rows->rowScenes()) {
        if (node->property("isEditing").toBool())
            return node;
    }
    return nullptr;
}

void EditionTaskList::markDropTarget(int record)
{
    if (record == m_dropTarget)
        return;
    // The new target is stored before any node is refreshed. A record past the end counts as no
    // target.
    const int before = std::exchange(m_dropTarget, record < records().size() ? record : -1);
    if (before >= FirstRow && before < records().size()) {
        m_rows->records()[before].dropMarker = RowRecord::NoDropMarker;
        m_rows->refresh(before);
    }
    if (m_dropTarget >= FirstRow) {
        m_rows->records()[m_dropTarget].dropMarker = RowRecord::DropOnTop;
        m_rows->refresh(m_dropTarget);
    }
}

void EditionTaskList::collapse(int record)
{
    if (record < FirstRow || !records().at(record).hasChildren)
        return;
    const RowRecord &row = records().at(record);
    // The key is taken while the reference is valid; folding below changes the records it points
    // into.
    m_collapsedKeys.insert(RowRecords::collapsedKey(row.uid, row.projectUID));
    m_dropTarget = -1;
    m_rows->collapse(record);
    renumberNodes();
    placeRows();
}

void EditionTaskList::expand(int record)
{
    if (record < FirstRow || !records().at(record).collapsed)
        return;
    const RowRecord &row = records().at(record);
    // Removed before walk() is called, or the walk would still treat this row as folded.
    m_collapsedKeys.remove(RowRecords::collapsedKey(row.uid, row.projectUID));
    m_dropTarget = -1;
    m_rows->expand(record, *m_model, walk());
    // The records that came back are new and have lost their selection marks.
    markSelected();
    renumberNodes();
    placeRows();
}

void EditionTaskList::renumberNodes()
{
    // The rows below the folded one moved in the list: their nodes' ordinals follow.
    for (QQuickItem *node : m_rows->rowScenes())
        m_nodes.renumber(node, m_rows->recordOf(node));
}

void EditionTaskList::measureSoon()
{
    m_measure.start();
}

void EditionTaskList::measureShown()
{
    // A refresh runs the node's script, which may let other nodes go.
    const QList<QQuickItem *> shown = m_rows->rowScenes();
    // Guarded pointers turn null when a node is destroyed during the loop, and such a node is
    // skipped.
    const QVector<QPointer<QQuickItem>> nodes(shown.cbegin(), shown.cend());
    for (const QPointer<QQuickItem> &node : nodes) {
        const int record = node ? m_rows->recordOf(node) : -1;
        // Whole pixels are compared: a node 41.6 high matches a place of 41 and is not refreshed
        // again.
        if (record >= FirstRow && int(node->height()) != records().at(record).place.height())
            m_rows->refresh(record);
    }
}

void EditionTaskList::refreshPills(const QString &uid)
{
    m_nodes.refreshPills(nodeOf(recordOfTask(uid)), uid);
}

void EditionTaskList::refreshTask(const QString &uid)
{
    // Done even when the task has no row, and before the refresh of one that has.
    m_nodes.forget(uid);
    const int record = recordOfTask(uid);
    if (record >= FirstRow)
        m_rows->refresh(record);
}
