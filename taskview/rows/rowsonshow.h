#pragma once

#include "rowheights.h"
#include "rowlayouts.h"
#include "rowrecords.h"
#include "rowscenepool.h"
#include "threadclock.h"

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QTimer>
#include <deque>
#include <functional>

class QAbstractItemModel;
class QQuickItem;

// The row lifecycle of the task view: every row of the shown list is a
// record laid out without a scene; scenes exist only for the records inside
// the view and a margin of half a view on each side, taken from a pool and
// bound again as the view moves. The rows inside the view are bound first,
// the margin's over the next turns of the event loop, a slice at a time. A
// height a scene turns out to have, when it is bound or later (a selected
// row taking lines for its pills), corrects the rows below it, and the row
// at the top of the view stays where it is.
class RowsOnShow : public QObject
{
    Q_OBJECT

public:
    // What the rows ask of the view that shows them.
    struct Owner
    {
        std::function<QQuickItem *(quint64 kind)> createRow;
        std::function<quint64(const RowRecord &)> rowKind;
        // Shows the record's values in the scene (`fresh`: it showed another record before).
        std::function<void(QQuickItem *scene, const RowRecord &record, bool fresh)> bindRow;
        // Moves the scene to its record's place.
        std::function<void(QQuickItem *scene, const RowRecord &record)> placeRow;
        std::function<bool(const QQuickItem *scene)> rowBusy;
        std::function<void(QQuickItem *scene)> parkRow;
        // What decided the height of a bound scene, and what will decide a record's.
        std::function<RowHeights::Key(const QQuickItem *scene, const RowRecord &record)> shownHeightKey;
        std::function<RowHeights::Key(const RowRecord &record)> expectedHeightKey;
        // Reads at once what these records need before they are bound; a record
        // read before costs nothing (may be null).
        std::function<void(const QVector<const RowRecord *> &records)> prepareRows;
        // Lines from parents to children in a map; null functions when there are none.
        std::function<QQuickItem *()> createLine;
        std::function<void(QQuickItem *line, const RowRecord &record)> placeLine;
        // The part of the map the view shows, and scrolling it up or down.
        std::function<QRectF()> viewport;
        std::function<void(double top)> scrollToTop;
        // The laid-out size changed after a row was measured.
        std::function<void(const QSize &size)> sizeChanged;
        // Rows that scroll get scenes half a view around the view ahead;
        // rows that never move past it (a panel's), only those inside it.
        bool scrolls = true;
        // The root record shows in a scene of its own.
        bool showsRoot = true;
        // The owner hands every change of the model's rows to the records,
        // followed in place or marked out of date: a rebuild keeps records
        // that still follow the model instead of building them again.
        bool keepsFollowedRecords = false;
    };
    // Rows stacked in a list (found by a search down the list) or placed anywhere on a map.
    enum class Arrangement { List, Map };
    using Layout = QSize (*)(RowRecords &records, const RowMetrics &metrics, const RowHeightOf &heightOf);

    explicit RowsOnShow(Owner owner, QObject *parent = nullptr);
    ~RowsOnShow() override;

    // How the records are placed from now on.
    void setLayout(Layout layout, Arrangement arrangement, const RowMetrics &metrics);
    // Forgets the measured heights (a new setup): `estimate` stands for them.
    void resetHeights(int estimate);
    // New records for the model's rows; a scene stays with its row (by uid
    // and project), the others go to the spares. The records of the model
    // shown before go aside, unless they are out of date; those of a model
    // shown again, from the same root and walk, come back instead of a build,
    // and so do those of the model on show while they still follow its rows
    // (for an owner that keeps them so).
    void rebuild(const QAbstractItemModel &model, const RowRecord &root, const RowRecords::Walk &walk);
    // The records no longer follow their model's rows (a rebuild is due).
    void markRecordsOutOfDate() { m_recordsCurrent = false; }
    // The model's rows were freed (a reset): until the next rebuild or
    // clear no scene is bound or shown again from the records, which name
    // rows that are gone.
    void markRowsGone();
    // Forgets the records put aside: their heights are those of another look.
    void forgetKeptRecords() { m_kept.clear(); }
    // The lists whose records are kept for a return to them.
    int keptRecordLists() const { return int(m_kept.size()); }
    // Records for the root's rows the model added from `first` on, after
    // every row recorded, placed with the others; false (nothing changed)
    // when they do not follow the records (see RowRecords::appendTopLevel).
    bool append(const QAbstractItemModel &model, int first, const RowRecords::Walk &walk);
    // The model's rows came, went or moved (see RowRecords): the records of
    // the rows around them stay as they are, each scene stays with its row
    // and the rows are placed again; false (nothing changed) when the
    // records cannot follow and a rebuild is due.
    bool insertRows(const QAbstractItemModel &model, const QModelIndex &parent, int first, int last,
                    const RowRecords::Walk &walk);
    bool removeRows(const QAbstractItemModel &model, const QModelIndex &parent, int first, int last,
                    const RowRecords::Walk &walk);
    bool moveRows(const QAbstractItemModel &model, const QModelIndex &from, int first, int last,
                  const QModelIndex &to, int row, const RowRecords::Walk &walk);
    // No records; every scene goes to the spares.
    void clear();
    // No records, and every scene goes (deleted in the event loop).
    void letScenesGo();
    // The spare scenes go (deleted in the event loop): they are of no use any more.
    void letSparesGo();
    // So many of them go, rows before lines.
    void letSparesGo(int count);
    int spareScenes() const { return m_rows.spareCount() + m_lines.spareCount(); }
    // A spare row scene of the kind leaves these rows, for rows elsewhere; null when there is none.
    QQuickItem *giveSpareRow(quint64 kind);
    // A row scene of other rows joins the spares.
    void takeSpareRow(QQuickItem *scene, quint64 kind);
    // No records; every row scene leaves these rows for `take`, with its
    // kind (those busy with the user go), and every line goes.
    void handRowScenesOver(const std::function<void(QQuickItem *scene, quint64 kind)> &take);
    // Takes the rows below `record` out of the list and places the rest.
    void collapse(int record);
    // Puts the model's rows below `record` into the list and places them.
    void expand(int record, const QAbstractItemModel &model, const RowRecords::Walk &walk);
    // Lays out the records and moves the bound scenes; the laid-out size.
    QSize place();
    QSize size() const { return m_size; }

public slots:
    // Binds scenes for the view now and for the margin over the next turns
    // (called again before the next of them, it binds nothing now: one
    // slice per turn); scenes outside both go to the spares.
    void show();

public:
    // Binds the rest of the view's rows now.
    void completeView();
    // Rows of the view or the margin still wait for a scene.
    bool pending() const { return m_slices.isActive(); }
    // Every slice binds this many rows, whatever its time (0: as many as its
    // time allows): tests fix the size of a slice with it.
    static void setRowsPerSlice(int rows);

    const RowRecords &records() const { return m_records; }
    RowRecords &records() { return m_records; }
    // The record's scene; null when the row is not on show.
    QQuickItem *sceneOf(int record) const { return m_rows.sceneOf(record); }
    // The record's scene, bound now when it has none.
    QQuickItem *bind(int record);
    // Shows the record's values again in its scene, when it has one; the
    // rows move only when its height changed.
    void refresh(int record);
    // The model's rows [topLeft, bottomRight] of one parent changed their
    // values: their records read their type and note again and their scenes
    // show the values; a row whose kind changed takes a scene of its kind,
    // and the rows are placed again where an estimated height changed.
    void rowsChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    int recordOf(const QQuickItem *scene) const { return m_rows.recordOf(scene); }
    // The scenes on show in record order, and the lines.
    QList<QQuickItem *> rowScenes() const;
    QList<QQuickItem *> lineScenes() const;
    // Row scenes made since the rows began.
    int rowScenesMade() const { return m_rows.madeCount(); }
    int rowScenesAlive() const { return m_rows.boundCount() + m_rows.spareCount(); }
    // The records inside `area`.
    QVector<int> recordsWithin(const QRectF &area) const;
    // The record's row lies in the part of the map on show.
    bool inView(int record) const;

private:
    // What one slice may still bind.
    class Slice;
    void showSlice();
    // No more slices: the scenes released meanwhile are parked.
    void stopSlices();
    // Parks the scenes released and not bound since: all of them, or only
    // those inside the view while slices still bind the margin's rows.
    void parkReleased(bool all);
    // Runs a change of the records that follows the model's rows (false:
    // none could) and keeps the scenes with their rows.
    bool followRows(const QAbstractItemModel &model, const RowRecords::Walk &walk,
                    const std::function<bool()> &change);
    // Binds the root and the records of the view (with the margin when
    // asked) until the slice is spent, a row at least; true when all are bound.
    bool bindAll(bool withMargin, Slice &slice);
    // Hands the owner the records of a block it was not handed yet, as a
    // row of them is bound.
    void prepareBlock(int block);
    // After a bind: remembers the scene's height; true when the layout must change.
    bool measure(int record);
    // A scene's height changed: its rows are measured again in the next turn.
    void sceneResized(QQuickItem *scene);
    // The rows hear of the scene's height changes while it is theirs.
    void watchHeight(QQuickItem *scene);
    void unwatchHeight(QQuickItem *scene);
    void measureResized();
    void placeKeepingTheTopRow();
    // The part of the map on show, and that with the margin around it.
    QRectF view() const;
    QRectF reach(const QRectF &view) const;
    int heightOf(const RowRecord &record) const;

    // Records put aside for the model they were built from, as that walk
    // from that root gave them.
    struct KeptRecords
    {
        QPointer<QAbstractItemModel> model;
        RowRecord root;
        RowRecords::Walk walk;
        RowRecords records;
    };
    void keepRecordsAside();
    void forgetRecordsOfGoneModels();
    void forgetKeptRecordsOf(const QAbstractItemModel *model);
    bool takeKeptRecords(const QAbstractItemModel &model, const RowRecord &root, const RowRecords::Walk &walk);
    // The records are those a build from this root and walk would give:
    // built from the model, and every change of its rows since followed.
    bool followsModel(const QAbstractItemModel &model, const RowRecord &root, const RowRecords::Walk &walk) const;
    static bool sameRoot(const RowRecord &one, const RowRecord &other);
    // No record is selected or marked as a drop's target.
    void clearMarks();

    Owner m_owner;
    RowRecords m_records;
    // What the records were built from, and whether they still follow it.
    KeptRecords m_built;
    bool m_recordsCurrent = false;
    bool m_rowsGone = false;
    // Counts the changes of the records (rebuilt, cleared, folded), so that
    // a step that ran a scene's script knows whether its records still hold.
    quint64 m_generation = 0;
    std::deque<KeptRecords> m_kept;
    RowHeights m_heights;
    RowMetrics m_metrics;
    Layout m_layout = nullptr;
    Arrangement m_arrangement = Arrangement::List;
    QSize m_size;
    RowScenePool m_rows;
    RowScenePool m_lines;
    QTimer m_slices;
    QTimer m_resized;
    QVector<QPointer<QQuickItem>> m_resizedScenes;
    bool m_showing = false;
    // Rows were bound before (by show() or a slice): from then on a show()
    // while slices are pending leaves the binding to the next slice, so that
    // no turn binds twice.
    bool m_boundBefore = false;
    // The turn of the event loop that bound a row last (see TurnBudget::turn).
    quint64 m_turnBound = 0;
    int m_mostBound = 0;
    // Per block of records, the end of those handed to the owner: records
    // added to a block later are handed over when a row of them is bound.
    QVector<int> m_preparedEnd;
};
