#include "rowsonshow.h"

#include "turnbudget.h"

#include <QAbstractItemModel>
#include <QQuickItem>
#include <QScopedValueRollback>
#include <algorithm>
#include <utility>

namespace {
// The scenes bound while the caller waits, and in each later turn: short
// enough that a key press or a frame between two slices feels immediate.
// Counted in the GUI thread's own work, so that a busy machine, which only
// stretches the turn, does not leave the view's rows to later turns. The
// slices of the timers take what is left of their turn (see TurnBudget).
constexpr qint64 FirstSliceMs = 15;
constexpr qint64 SliceMs = 12;
// The area shown when there is no view to ask (no scroll view in the scene).
constexpr double AreaWithoutView = 1000;
// What rows about to be bound need is read for whole blocks of records: the
// reads for a view then follow the rows it ends up showing, not the steps in
// which it grew or scrolled to them, nor when the records came.
constexpr int PrepareBlock = 64;
// The lists whose records are kept for a return to them.
constexpr std::size_t KeptRecordLists = 2;
int s_rowsPerSlice = 0;
} // namespace

// A slice's share of the GUI thread's own work, or the rows a test fixed for every slice.
class RowsOnShow::Slice
{
public:
    explicit Slice(const ThreadWorkBudget &time, int rows = s_rowsPerSlice)
        : m_time(time)
        , m_rows(rows)
    {
    }
    bool spent() const { return m_rows > 0 ? m_bound >= m_rows : m_time.isSpent(); }
    void rowBound() { ++m_bound; }

private:
    ThreadWorkBudget m_time;
    int m_rows;
    int m_bound = 0;
};

void RowsOnShow::setRowsPerSlice(int rows)
{
    s_rowsPerSlice = rows;
}

RowsOnShow::RowsOnShow(Owner owner, QObject *parent)
    : QObject(parent)
    , m_owner(std::move(owner))
    , m_rows(RowScenePool::Scenes{
          [this](quint64 kind) {
              QQuickItem *scene = m_owner.createRow(kind);
              if (scene)
                  watchHeight(scene);
              return scene;
          },
          [this](int record) { return m_owner.rowKind(m_records.at(record)); },
          [this](QQuickItem *scene, int record, bool fresh) {
              const QPointer<QQuickItem> bound = scene;
              const quint64 generation = m_generation;
              m_owner.bindRow(scene, m_records.at(record), fresh);
              // The scene's script may have let it go, or changed the records.
              if (bound && generation == m_generation)
                  m_owner.placeRow(scene, m_records.at(record));
          },
          m_owner.rowBusy, m_owner.parkRow})
    , m_lines(RowScenePool::Scenes{
          [this](quint64) { return m_owner.createLine ? m_owner.createLine() : nullptr; },
          [](int) { return quint64(0); },
          [this](QQuickItem *line, int record, bool) { m_owner.placeLine(line, m_records.at(record)); },
          [](const QQuickItem *) { return false; },
          [](QQuickItem *line) { line->setVisible(false); }})
{
    m_slices.setSingleShot(false);
    m_slices.setInterval(0);
    connect(&m_slices, &QTimer::timeout, this, &RowsOnShow::showSlice);
    // After the turn that resized them: a bind measures its scene itself.
    m_resized.setSingleShot(true);
    m_resized.setInterval(0);
    connect(&m_resized, &QTimer::timeout, this, &RowsOnShow::measureResized);
}

RowsOnShow::~RowsOnShow()
{
    letScenesGo();
}

void RowsOnShow::letScenesGo()
{
    clear();
    m_rows.clear();
    m_lines.clear();
}

void RowsOnShow::letSparesGo()
{
    m_rows.trimSpares(0);
}

void RowsOnShow::letSparesGo(int count)
{
    const int rows = qMin(count, m_rows.spareCount());
    m_rows.trimSpares(m_rows.spareCount() - rows);
    m_lines.trimSpares(qMax(0, m_lines.spareCount() - (count - rows)));
}

QQuickItem *RowsOnShow::giveSpareRow(quint64 kind)
{
    QQuickItem *scene = m_rows.giveSpare(kind);
    if (scene)
        unwatchHeight(scene);
    return scene;
}

void RowsOnShow::takeSpareRow(QQuickItem *scene, quint64 kind)
{
    if (!scene)
        return;
    watchHeight(scene);
    m_rows.takeSpare(scene, kind);
}

void RowsOnShow::handRowScenesOver(const std::function<void(QQuickItem *scene, quint64 kind)> &take)
{
    clear();
    m_rows.handOver([this, &take](QQuickItem *scene, quint64 kind) {
        unwatchHeight(scene);
        take(scene, kind);
    });
    m_lines.clear();
}

void RowsOnShow::watchHeight(QQuickItem *scene)
{
    connect(scene, &QQuickItem::heightChanged, this, [this, scene] { sceneResized(scene); });
}

void RowsOnShow::unwatchHeight(QQuickItem *scene)
{
    disconnect(scene, &QQuickItem::heightChanged, this, nullptr);
}

void RowsOnShow::setLayout(Layout layout, Arrangement arrangement, const RowMetrics &metrics)
{
    m_layout = layout;
    m_arrangement = arrangement;
    m_metrics = metrics;
}

void RowsOnShow::resetHeights(int estimate)
{
    m_heights.reset(estimate);
}

void RowsOnShow::markRowsGone()
{
    m_recordsCurrent = false;
    m_rowsGone = true;
    stopSlices();
}

void RowsOnShow::rebuild(const QAbstractItemModel &model, const RowRecord &root, const RowRecords::Walk &walk)
{
    stopSlices();
    ++m_generation;
    // Each scene's row, to find it again among the new records.
    QHash<int, QPair<QString, QString>> shown;
    for (const int record : m_rows.boundRecords())
        shown.insert(record, {m_records.at(record).uid, m_records.at(record).projectUID});
    if (m_built.model != &model)
        keepRecordsAside();
    if (followsModel(model, root, walk))
        clearMarks();
    else if (!takeKeptRecords(model, root, walk))
        m_records.build(model, root, walk);
    m_built.model = const_cast<QAbstractItemModel *>(&model);
    m_built.root = root;
    m_built.walk = walk;
    m_recordsCurrent = true;
    m_rowsGone = false;
    m_preparedEnd.clear();
    m_rows.remap([this, &shown](int record) {
        const QPair<QString, QString> row = shown.value(record);
        return m_records.find(row.first, row.second);
    });
    m_lines.releaseWhere([](int) { return false; });
    // The rows bound again may show other values: their heights count.
    for (const int record : m_rows.boundRecords())
        measure(record);
}

bool RowsOnShow::append(const QAbstractItemModel &model, int first, const RowRecords::Walk &walk)
{
    if (m_rowsGone || !m_records.appendTopLevel(model, first, walk))
        return false;
    // The records are now those of that walk (it may collapse the rows that came).
    m_built.walk = walk;
    place();
    // Rows of them that reach the view get their scenes in the next turns.
    if (!m_showing)
        m_slices.start();
    return true;
}

bool RowsOnShow::insertRows(const QAbstractItemModel &model, const QModelIndex &parent, int first, int last,
                            const RowRecords::Walk &walk)
{
    return followRows(model, walk, [&] { return m_records.insertRows(model, parent, first, last, walk); });
}

bool RowsOnShow::removeRows(const QAbstractItemModel &model, const QModelIndex &parent, int first, int last,
                            const RowRecords::Walk &walk)
{
    return followRows(model, walk, [&] { return m_records.removeRows(model, parent, first, last, walk); });
}

bool RowsOnShow::moveRows(const QAbstractItemModel &model, const QModelIndex &from, int first, int last,
                          const QModelIndex &to, int row, const RowRecords::Walk &walk)
{
    return followRows(model, walk, [&] { return m_records.moveRows(model, from, first, last, to, row, walk); });
}

bool RowsOnShow::followRows(const QAbstractItemModel &model, const RowRecords::Walk &walk,
                            const std::function<bool()> &change)
{
    if (m_rowsGone || m_built.model.data() != &model)
        return false;
    // What each scene shows of its row besides its values: a row that came
    // anew, or changed its level or its children, is bound again.
    struct Shown
    {
        QPair<QString, QString> key;
        int level = -1;
        bool hasChildren = false;
        bool collapsed = false;
    };
    QHash<int, Shown> shown;
    for (const int record : m_rows.boundRecords()) {
        const RowRecord &row = m_records.at(record);
        shown.insert(record, {{row.uid, row.projectUID}, row.level, row.hasChildren, row.collapsed});
    }
    if (!change()) {
        m_recordsCurrent = false;
        return false;
    }
    ++m_generation;
    m_built.walk = walk;
    m_preparedEnd.clear();
    QHash<int, Shown> before;
    m_rows.remap(
        [this, &shown, &before](int record) {
            const Shown was = shown.value(record);
            const int now = m_records.find(was.key.first, was.key.second);
            if (now >= 0)
                before.insert(now, was);
            return now;
        },
        false);
    m_lines.releaseWhere([](int) { return false; });
    const quint64 generation = m_generation;
    for (const int record : m_rows.boundRecords()) {
        const RowRecord &row = m_records.at(record);
        const Shown was = before.value(record);
        QQuickItem *scene = m_rows.sceneOf(record);
        if (!scene || (was.level == row.level && was.hasChildren == row.hasChildren && was.collapsed == row.collapsed))
            continue;
        m_owner.bindRow(scene, row, false);
        // The scene's script changed the records: that change places the rows.
        if (generation != m_generation)
            return true;
        measure(record);
    }
    place();
    // Rows that came into the view get their scenes in the next turns.
    if (!m_showing)
        m_slices.start();
    return true;
}

void RowsOnShow::keepRecordsAside()
{
    if (!m_built.model || !m_recordsCurrent || m_records.isEmpty())
        return;
    KeptRecords kept = m_built;
    std::swap(kept.records, m_records);
    // Records of a model that is gone would never be taken again; those of
    // a model whose rows changed (read again by a sync, rows moved or let
    // go) name rows that may be freed.
    QAbstractItemModel *model = kept.model;
    disconnect(model, nullptr, this, nullptr);
    connect(model, &QObject::destroyed, this, &RowsOnShow::forgetRecordsOfGoneModels);
    const auto forget = [this, model] { forgetKeptRecordsOf(model); };
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, forget);
    connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this, forget);
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, forget);
    connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this, forget);
    connect(model, &QAbstractItemModel::rowsAboutToBeMoved, this, forget);
    m_kept.push_back(std::move(kept));
    while (m_kept.size() > KeptRecordLists)
        m_kept.pop_front();
}

void RowsOnShow::forgetKeptRecordsOf(const QAbstractItemModel *model)
{
    m_kept.erase(std::remove_if(m_kept.begin(), m_kept.end(),
                                [model](const KeptRecords &kept) { return !kept.model || kept.model == model; }),
                 m_kept.end());
    // The model's signals reach here only while records of it are kept.
    if (model != m_built.model)
        disconnect(model, nullptr, this, nullptr);
}

void RowsOnShow::forgetRecordsOfGoneModels()
{
    m_kept.erase(std::remove_if(m_kept.begin(), m_kept.end(), [](const KeptRecords &kept) { return !kept.model; }),
                 m_kept.end());
}

bool RowsOnShow::takeKeptRecords(const QAbstractItemModel &model, const RowRecord &root, const RowRecords::Walk &walk)
{
    const auto found = std::find_if(m_kept.begin(), m_kept.end(), [&](const KeptRecords &kept) {
        // Rows collapsed since in other lists leave these records as they are.
        const QSet<QString> changed = (kept.walk.collapsedKeys - walk.collapsedKeys)
                                          .unite(walk.collapsedKeys - kept.walk.collapsedKeys);
        return kept.model == &model && kept.walk.sameBesidesCollapsed(walk) && !kept.records.hasParentKeyedBy(changed)
            && sameRoot(kept.root, root);
    });
    if (found == m_kept.end())
        return false;
    m_records.clear();
    std::swap(m_records, found->records);
    m_kept.erase(found);
    // The marks were those of the list's last showing.
    clearMarks();
    return true;
}

bool RowsOnShow::followsModel(const QAbstractItemModel &model, const RowRecord &root,
                              const RowRecords::Walk &walk) const
{
    return m_owner.keepsFollowedRecords && m_built.model == &model && m_recordsCurrent && !m_rowsGone
        && !m_records.isEmpty()
        && m_built.walk == walk && sameRoot(m_built.root, root);
}

bool RowsOnShow::sameRoot(const RowRecord &one, const RowRecord &other)
{
    return one.uid == other.uid && one.projectUID == other.projectUID && one.type == other.type
        && one.place == other.place;
}

void RowsOnShow::clearMarks()
{
    for (int record = 0; record < m_records.size(); ++record) {
        RowRecord &row = m_records[record];
        row.selected = false;
        row.inMultiSelection = false;
        row.dropMarker = RowRecord::NoDropMarker;
    }
}

void RowsOnShow::collapse(int record)
{
    if (m_rowsGone)
        return;
    ++m_generation;
    m_recordsCurrent = false;
    const int end = m_records.subtreeEnd(record);
    const int count = m_records.collapse(record);
    m_preparedEnd.clear();
    const auto moved = [record, end, count](int old) {
        return old <= record ? old : old <= end ? -1 : old - count;
    };
    m_rows.remap(moved, false);
    m_lines.remap(moved, false);
    if (QQuickItem *scene = m_rows.sceneOf(record))
        m_owner.bindRow(scene, m_records.at(record), false);
    place();
}

void RowsOnShow::expand(int record, const QAbstractItemModel &model, const RowRecords::Walk &walk)
{
    if (m_rowsGone)
        return;
    ++m_generation;
    const int count = m_records.expand(model, record, walk);
    m_preparedEnd.clear();
    const auto moved = [record, count](int old) { return old <= record ? old : old + count; };
    m_rows.remap(moved, false);
    m_lines.remap(moved, false);
    if (QQuickItem *scene = m_rows.sceneOf(record))
        m_owner.bindRow(scene, m_records.at(record), false);
    place();
}

void RowsOnShow::clear()
{
    stopSlices();
    ++m_generation;
    m_rowsGone = false;
    m_built.model = nullptr;
    m_records.clear();
    m_preparedEnd.clear();
    m_size = QSize();
    m_rows.remap([](int) { return -1; });
    m_lines.releaseWhere([](int) { return false; });
}

int RowsOnShow::heightOf(const RowRecord &record) const
{
    return record.heightMeasured ? record.place.height() : m_heights.height(m_owner.expectedHeightKey(record));
}

QSize RowsOnShow::place()
{
    if (!m_layout)
        return m_size;
    m_size = m_layout(m_records, m_metrics, [this](const RowRecord &record) { return heightOf(record); });
    for (const int record : m_rows.boundRecords()) {
        if (QQuickItem *scene = m_rows.sceneOf(record))
            m_owner.placeRow(scene, m_records.at(record));
    }
    for (const int record : m_lines.boundRecords()) {
        if (QQuickItem *line = m_lines.sceneOf(record))
            m_owner.placeLine(line, m_records.at(record));
    }
    return m_size;
}

QRectF RowsOnShow::view() const
{
    const QRectF shown = m_owner.viewport ? m_owner.viewport() : QRectF();
    if (shown.isEmpty())
        return QRectF(0, 0, AreaWithoutView, AreaWithoutView);
    // A view squeezed narrower or lower than a row (by side bars in a small
    // window) still counts as a row's size: the rows next to it are ready.
    return QRectF(shown.topLeft(), shown.size().expandedTo(QSizeF(m_metrics.nodeWidth, m_metrics.nodeHeight)));
}

QRectF RowsOnShow::reach(const QRectF &view) const
{
    if (!m_owner.scrolls)
        return view;
    return view.adjusted(-view.width() / 2, -view.height() / 2, view.width() / 2, view.height() / 2);
}

QVector<int> RowsOnShow::recordsWithin(const QRectF &area) const
{
    QVector<int> found;
    if (m_arrangement == Arrangement::List) {
        const RowLayouts::Range range = RowLayouts::listRowsWithin(m_records, area.top(), area.bottom());
        found.reserve(qMax(0, range.last - range.first + 1));
        for (int record = range.first; record <= range.last; ++record)
            found.append(record);
        return found;
    }
    for (int record = 1; record < m_records.size(); ++record) {
        if (area.intersects(m_records.at(record).place))
            found.append(record);
    }
    return found;
}

bool RowsOnShow::inView(int record) const
{
    return record >= 0 && record < m_records.size() && view().intersects(m_records.at(record).place);
}

void RowsOnShow::show()
{
    if (m_showing || !m_layout || m_rowsGone)
        return;
    const QScopedValueRollback<bool> showing(m_showing, true);
    const QRectF around = reach(view());
    const auto inReach = [this, &around](int record) {
        return record == 0 || record >= m_records.size() || around.intersects(m_records.at(record).place);
    };
    // The scenes that leave are hidden only when no row coming takes them.
    m_rows.releaseWhere([this, &inReach](int record) { return record < m_records.size() && inReach(record); },
                        RowScenePool::Release::ParkLater);
    if (m_owner.createLine) {
        m_lines.releaseWhere([this, &around](int record) {
            return record < m_records.size() && around.intersects(m_records.at(record).lineRect());
        });
        for (int record = 1; record < m_records.size(); ++record) {
            if (m_records.at(record).hasLine() && around.intersects(m_records.at(record).lineRect()))
                m_lines.bind(record);
        }
    }
    // The caller waits for one slice in a turn: a call while slices are
    // pending (a view that moved as the rows came) leaves the binding to them.
    const bool bindNow = !(m_slices.isActive() && m_boundBefore);
    // The caller's slice is its own, so that a list shows its view at once;
    // the slices of the timers due in the same turn take what is left of it.
    Slice slice{ThreadWorkBudget(FirstSliceMs)};
    const bool done = bindNow && bindAll(false, slice) && bindAll(true, slice);
    parkReleased(done);
    m_boundBefore = m_boundBefore || bindNow;
    m_mostBound = qMax(m_mostBound, m_rows.boundCount());
    m_rows.trimSpares(m_mostBound);
    if (!done)
        m_slices.start();
}

void RowsOnShow::showSlice()
{
    if (m_showing || m_rowsGone)
        return;
    const QScopedValueRollback<bool> showing(m_showing, true);
    Slice slice{TurnBudget::slice(SliceMs)};
    m_boundBefore = true;
    if (bindAll(false, slice) && bindAll(true, slice)) {
        stopSlices();
        m_mostBound = qMax(m_mostBound, m_rows.boundCount());
    } else {
        parkReleased(false);
    }
}

void RowsOnShow::stopSlices()
{
    m_slices.stop();
    m_rows.parkReleased();
}

void RowsOnShow::parkReleased(bool all)
{
    if (all) {
        m_rows.parkReleased();
        return;
    }
    // The scenes left over outside the view wait for the margin's rows that
    // the next slices bind: hidden now, each would be shown again then, which
    // runs every part's visibility bindings twice and blanks its task twice.
    // Those inside the view go now: they show another task's values there.
    const QRectF shown = view();
    m_rows.parkReleased([&shown](const QQuickItem *scene) {
        return !shown.intersects(QRectF(scene->position(), QSizeF(scene->width(), scene->height())));
    });
}

void RowsOnShow::completeView()
{
    if (m_showing || m_rowsGone)
        return;
    const QScopedValueRollback<bool> showing(m_showing, true);
    Slice whole{ThreadWorkBudget::unlimited(), 0};
    bindAll(false, whole);
}

bool RowsOnShow::bindAll(bool withMargin, Slice &slice)
{
    bool boundOne = m_turnBound == TurnBudget::turn() || TurnBudget::leastWaits();
    for (;;) {
        const QRectF shown = view();
        QVector<int> wanted;
        if (m_owner.showsRoot)
            wanted << 0;
        wanted << recordsWithin(withMargin ? reach(shown) : shown);
        bool relayout = false;
        bool allBound = true;
        const quint64 generation = m_generation;
        for (const int record : qAsConst(wanted)) {
            if (m_rowsGone)
                return true;
            if (record >= m_records.size() || m_rows.sceneOf(record))
                continue;
            // Each turn binds a row at least: a turn spent by other work
            // still brings the view's rows, one a turn, and a slice that
            // comes due in the turn of the call before it binds none, nor
            // one in a turn left to a window's first frame.
            if (boundOne && slice.spent()) {
                allBound = false;
                break;
            }
            // Records that came after their block was read are read when a
            // row of them is bound, not with a row read before them.
            if (record >= m_preparedEnd.value(record / PrepareBlock))
                prepareBlock(record / PrepareBlock);
            if (!m_rows.bind(record))
                continue;
            boundOne = true;
            m_turnBound = TurnBudget::turn();
            slice.rowBound();
            // A bind runs the scene's script, which may have changed the
            // records: the rows wanted are found again.
            if (generation != m_generation) {
                relayout = true;
                break;
            }
            if (measure(record)) {
                // The rows below moved: the view's rows are found again.
                relayout = true;
                break;
            }
        }
        if (relayout) {
            placeKeepingTheTopRow();
            continue;
        }
        return allBound;
    }
}

void RowsOnShow::prepareBlock(int block)
{
    if (!m_owner.prepareRows)
        return;
    if (m_preparedEnd.size() <= block)
        m_preparedEnd.resize(block + 1);
    const int end = qMin(int(m_records.size()), (block + 1) * PrepareBlock);
    QVector<const RowRecord *> coming;
    for (int record = qMax(block * PrepareBlock, m_preparedEnd.at(block)); record < end; ++record)
        coming.append(&m_records.at(record));
    m_preparedEnd[block] = end;
    m_owner.prepareRows(coming);
}

bool RowsOnShow::measure(int record)
{
    if (m_arrangement != Arrangement::List || record <= 0 || record >= m_records.size())
        return false;
    // Only a scene the pool still holds for the record is measured.
    QQuickItem *scene = m_rows.sceneOf(record);
    if (!scene)
        return false;
    RowRecord &row = m_records[record];
    const int height = int(scene->height());
    const bool estimateChanged = m_heights.remember(m_owner.shownHeightKey(scene, row), height);
    const bool moved = height != row.place.height();
    row.heightMeasured = true;
    row.place.setHeight(height);
    return moved || estimateChanged;
}

void RowsOnShow::sceneResized(QQuickItem *scene)
{
    if (m_arrangement != Arrangement::List || m_rows.recordOf(scene) < 0)
        return;
    if (!m_resizedScenes.contains(scene))
        m_resizedScenes.append(scene);
    m_resized.start();
}

void RowsOnShow::measureResized()
{
    const QVector<QPointer<QQuickItem>> scenes = std::exchange(m_resizedScenes, {});
    bool relayout = false;
    for (const QPointer<QQuickItem> &scene : scenes) {
        const int record = scene ? m_rows.recordOf(scene) : -1;
        if (record >= 0 && measure(record))
            relayout = true;
    }
    if (relayout)
        placeKeepingTheTopRow();
}

void RowsOnShow::placeKeepingTheTopRow()
{
    const QRectF before = view();
    const RowLayouts::Range top = RowLayouts::listRowsWithin(m_records, before.top(), before.top() + 1);
    const int anchor = top.first <= top.last ? top.first : -1;
    const double offset = anchor > 0 ? m_records.at(anchor).place.y() - before.top() : 0;
    const QSize oldSize = m_size;
    place();
    if (m_size != oldSize && m_owner.sizeChanged)
        m_owner.sizeChanged(m_size);
    // At the list's top the view stays there.
    if (anchor > 0 && before.top() > 0 && m_owner.scrollToTop) {
        const double top = m_records.at(anchor).place.y() - offset;
        if (!qFuzzyCompare(top, before.top()))
            m_owner.scrollToTop(top);
    }
}

QQuickItem *RowsOnShow::bind(int record)
{
    if (record < 0 || record >= m_records.size() || m_rowsGone)
        return nullptr;
    if (QQuickItem *scene = m_rows.sceneOf(record))
        return scene;
    const quint64 generation = m_generation;
    QQuickItem *scene = m_rows.bind(record);
    // The bind's script may have changed the records, or let the scene go.
    if (generation != m_generation)
        return m_rows.sceneOf(record) == scene ? scene : nullptr;
    if (scene && measure(record))
        placeKeepingTheTopRow();
    return scene;
}

void RowsOnShow::refresh(int record)
{
    if (record < 0 || record >= m_records.size() || m_rowsGone)
        return;
    QQuickItem *scene = m_rows.sceneOf(record);
    if (!scene)
        return;
    const quint64 generation = m_generation;
    // The values change, not the place: the rows move only when the height does.
    m_owner.bindRow(scene, m_records.at(record), false);
    // The bind's script may have changed the records (an edit it ended was
    // stored, a list was switched): the rows are measured by that change.
    if (generation != m_generation)
        return;
    if (measure(record))
        placeKeepingTheTopRow();
}

void RowsOnShow::rowsChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    if (m_rowsGone || !topLeft.isValid() || m_built.model.data() != topLeft.model())
        return;
    bool estimateChanged = false;
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        const QModelIndex changed = topLeft.sibling(row, 0);
        // The list's own row is not one of the model's.
        const int record = m_records.find(changed);
        if (record <= 0)
            continue;
        const quint64 kind = m_owner.rowKind(m_records.at(record));
        if (!m_records.readFacts(record, changed)) {
            refresh(record);
            continue;
        }
        QQuickItem *scene = m_rows.sceneOf(record);
        if (!scene) {
            // Its height is estimated again when the list is placed.
            m_records[record].heightMeasured = false;
            estimateChanged = true;
        } else if (m_owner.rowKind(m_records.at(record)) != kind) {
            m_rows.releaseWhere([record](int bound) { return bound != record; });
            bind(record);
        } else {
            refresh(record);
        }
    }
    if (estimateChanged)
        placeKeepingTheTopRow();
}

QList<QQuickItem *> RowsOnShow::rowScenes() const
{
    QList<QQuickItem *> scenes;
    for (const int record : m_rows.boundRecords()) {
        if (QQuickItem *scene = m_rows.sceneOf(record))
            scenes << scene;
    }
    return scenes;
}

QList<QQuickItem *> RowsOnShow::lineScenes() const
{
    QList<QQuickItem *> lines;
    for (const int record : m_lines.boundRecords()) {
        if (QQuickItem *line = m_lines.sceneOf(record))
            lines << line;
    }
    return lines;
}
