#pragma once

#include "recorduidtable.h"
#include "rowrecord.h"

#include <QHash>
#include <QSet>
#include <QVector>

class QAbstractItemModel;

// The rows of the shown list in display order: the list's own row first,
// then every row the tree shows (a depth-first walk of the model that stops
// at collapsed rows), each with its parent's record. Built from the model in
// one pass, without a scene; found again by uid.
class RowRecords
{
public:
    // The model columns a record is read from.
    struct Columns
    {
        int type = 1;
        int uid = 2;
        int projectUID = 3;
        int note = 14;
    };
    // How the walk reads the model.
    struct Walk
    {
        Columns columns;
        // Keys (uid ";" project uid) of rows whose children are not shown.
        QSet<QString> collapsedKeys;
        // Rows of this uid are left out with their subtree (empty: none is).
        QString leftOutUID;
        // The top level only, without the rows below it.
        bool topLevelOnly = false;

        bool operator==(const Walk &other) const
        {
            return collapsedKeys == other.collapsedKeys && sameBesidesCollapsed(other);
        }
        // The same walk, whichever rows it leaves collapsed.
        bool sameBesidesCollapsed(const Walk &other) const
        {
            return leftOutUID == other.leftOutUID && topLevelOnly == other.topLevelOnly
                && columns.type == other.columns.type && columns.uid == other.columns.uid
                && columns.projectUID == other.columns.projectUID && columns.note == other.columns.note;
        }
    };

    // The key of a collapsed row.
    static QString collapsedKey(const QString &uid, const QString &projectUID);

    // Records `root` (the list's own row, its index the model's root) and the
    // rows below it. A model without top-level rows gives no records at all.
    void build(const QAbstractItemModel &model, RowRecord root, const Walk &walk);
    // Records the root's rows from `first` on (rows the model added after
    // every row recorded) and the rows below them, after the records there
    // are; false (nothing recorded) when the rows do not follow them.
    bool appendTopLevel(const QAbstractItemModel &model, int first, const Walk &walk);
    // The model's rows [first, last] below `parent` came: their records, and
    // those of the rows below them as a build walks them, go in at their
    // place; rows below a parent not recorded or folded put none in. False
    // (nothing changed) without records to put them among.
    bool insertRows(const QAbstractItemModel &model, const QModelIndex &parent, int first, int last,
                    const Walk &walk);
    // The model's rows [first, last] below `parent` went: their records and
    // those of their subtrees go. False (nothing changed) when no records
    // would be left, as a build of a model without rows gives none.
    bool removeRows(const QAbstractItemModel &model, const QModelIndex &parent, int first, int last,
                    const Walk &walk);
    // The model moved its rows [first, last] below `from` to `to`, before
    // the row that was `row` there: their records follow them.
    bool moveRows(const QAbstractItemModel &model, const QModelIndex &from, int first, int last,
                  const QModelIndex &to, int row, const Walk &walk);
    // Whether the records still name the model's rows as a build with this
    // walk would: each at its row below its parent's record, every row of a
    // parent that shows its children recorded. A layout change that moved
    // no row leaves them so.
    bool followModel(const QAbstractItemModel &model, const Walk &walk) const;
    // The model's row `row` of `record` changed its values: the record
    // reads its type and whether it has a note again; true when one of them changed.
    bool readFacts(int record, const QModelIndex &row);
    void clear();

    // Records let go, or replaced by others (a list's kept records among
    // them), are freed as clear() frees them.
    RowRecords() = default;
    RowRecords(const RowRecords &) = default;
    RowRecords(RowRecords &&) = default;
    RowRecords &operator=(const RowRecords &other);
    RowRecords &operator=(RowRecords &&other);
    ~RowRecords() { clear(); }

    int size() const { return int(m_records.size()); }
    bool isEmpty() const { return m_records.isEmpty(); }
    const RowRecord &at(int record) const { return m_records.at(record); }
    RowRecord &operator[](int record) { return m_records[record]; }
    const QVector<RowRecord> &all() const { return m_records; }
    // Where the root was placed when the records were built: the corner the
    // layouts place every row from, whatever place a layout gave the root.
    QPoint origin() const { return m_origin; }

    // The record of a task, or of a header of a project (a header's uid
    // names several rows, one per project); -1 when the list has none.
    int find(const QString &uid, const QString &projectUID = QString()) const;
    // The record of the model row the index names: by its uid, else by its
    // place in the model.
    int find(const QModelIndex &index) const;
    // Records made by walks of a model since these records began, whatever
    // records they were assigned later.
    quint64 walkedCount() const { return m_walked; }
    // The last record of the subtree shown below `record` (itself when it shows no children).
    int subtreeEnd(int record) const;
    // Whether `record` shows children right below it.
    bool showsChildren(int record) const;
    // Whether a row with children (one that a walk shows collapsed or not)
    // has one of these collapsed keys: a walk with other keys than these
    // records were built with gives other records.
    bool hasParentKeyedBy(const QSet<QString> &keys) const;
    // Marks `record` collapsed and takes the records of its subtree out;
    // the number of records taken out.
    int collapse(int record);
    // Marks `record` expanded and puts the records of its subtree (the
    // model's rows below it, as a build walks them) in below it; the number
    // of records put in.
    int expand(const QAbstractItemModel &model, int record, const Walk &walk);

private:
    // The rows of one parent still to walk.
    struct Level
    {
        QModelIndex parent;
        int record;
        int next;
        // The last row to walk; -1: every row from `next` on.
        int last = -1;
    };
    void walkFrom(const QAbstractItemModel &model, QVector<Level> levels, const Walk &walk);
    // Walks the rows of `level` and the rows below them into the records
    // at `at`; the number of records put in.
    int walkInto(const QAbstractItemModel &model, const Level &level, int at, const Walk &walk);
    // Takes the records [from, from + count) out.
    void takeOut(int from, int count);
    // The record of a model row given as a parent (the root for the
    // model's root); -1 when the row is not recorded, -2 when the records
    // cannot tell (there are none, or it is named as the root is, though it
    // is another row).
    int recordOfParent(const QModelIndex &parent) const;
    // Records for the parent's rows [first, last] that came; the first record changed.
    int putRowsIn(const QAbstractItemModel &model, int parent, int first, int last, const Walk &walk);
    // The records of the parent's rows [first, last] go.
    void takeRowsOut(const QAbstractItemModel &model, int parent, int first, int last, const Walk &walk);
    // The parent shows its subtree as a build would after its rows changed;
    // the first record changed (the end when none did).
    int settleChildren(const QAbstractItemModel &model, int parent, const Walk &walk);
    // The model's rows [from, to) of the parent are rows a walk leaves out.
    bool leftOut(const QAbstractItemModel &model, int parent, int from, int to, const Walk &walk) const;
    // Where the records of `parent`'s rows from `row` on begin: after
    // the subtrees of its rows before it.
    int placeOfRow(int parent, int row) const;
    // The recorded rows of `parent` from `row` on moved by `by` in the model.
    void shiftRows(const QAbstractItemModel &model, int parent, int row, int by);
    // Finds the records from `from` on by uid (from 1: every record, anew).
    void index(int from);

    QVector<RowRecord> m_records;
    QPoint m_origin;
    RecordUIDTable m_byUID;
    // Headers by uid and project uid.
    QHash<QString, int> m_headers;
    Columns m_columns;
    quint64 m_walked = 0;
};
