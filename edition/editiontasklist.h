#pragma once

#include "editiontasknodes.h"

#include <QObject>
#include <QPair>
#include <QSet>
#include <QTimer>
#include <QVector>

#include <memory>

class ActionModel;
class BackgroundReader;
class EditionTaskMap;
class QQmlEngine;

// The list the edition's task map shows: its tasks read by the live
// background load into an ActionModel; a record for every row, laid out in
// the map's column with subtasks below their task; task nodes only for the
// records on show and a margin, taken from a pool and bound again as the
// map scrolls. The selection, a drag's target and the collapsed rows are
// kept on the records, so that a row far from the view answers as one on
// show does; whatever must show a row gets its node on demand.
class EditionTaskList : public QObject
{
    Q_OBJECT

public:
    // How a selection takes in the row picked.
    enum class Pick { Only, Toggle, Range };

    explicit EditionTaskList(EditionTaskMap &map, QObject *parent = nullptr);
    ~EditionTaskList() override;

    // The engine the nodes are made in, with the window's pixel scale.
    void setEngine(QQmlEngine *engine, double pixelScale);
    // Reads the list of this uid in the background and shows its rows as they come.
    void showList(const QString &listUID);
    // Reads the list on show again (a change stored behind its rows); the
    // folds and the selection stay, and a task named here is selected and
    // brought on show once its row is in.
    void readAgain(const QString &taskToSelect = QString());
    ActionModel *model() const { return m_model.get(); }
    const RowsOnShow &rows() const { return *m_rows; }
    const RowRecords &records() const { return m_rows->records(); }
    EditionTaskNodes &nodes() { return m_nodes; }

    // The record of a row as a node names it: a task by its uid, a row of
    // another kind by its kind and project; -1 when the list has none.
    int recordOf(const QString &type, const QString &uid) const;
    int recordOfTask(const QString &uid) const;
    // The record whose row covers y in the map, or the nearest above it; -1 past the rows.
    int recordAt(double y) const;
    QQuickItem *nodeOf(int record) const;
    // The record's node, scrolled into the view and bound now when it has none.
    QQuickItem *bringOnShow(int record);

    void select(int record, Pick pick);
    void deselectAll();
    // The selected tasks, in the order picked.
    QStringList selectedTaskUIDs() const;
    // The row picked last while it is selected; -1 without one.
    int currentRecord() const;
    // The task record next to the current one (down or up), or the first
    // or last task when none is current; -1 past the ends.
    int nextTaskRecord(bool down) const;
    // The node being edited; null when none is.
    QQuickItem *editingNode() const;

    // The row a drag hovers over shows the drop marker (-1: none does).
    void markDropTarget(int record);
    int dropTarget() const { return m_dropTarget; }
    void collapse(int record);
    void expand(int record);
    // Lays the records out again and moves the nodes to their rows.
    void placeRows();
    // A node changed its height: the nodes on show are measured again once this turn is over.
    void measureSoon();
    // The task's pills are read again.
    void refreshPills(const QString &uid);
    // What the task's row shows besides its cells (its attachments, its pills) is read again.
    void refreshTask(const QString &uid);

signals:
    // Records of the list were built anew, or more of them came.
    void recordsChanged();

private:
    using RowKey = QPair<QString, QString>;

    QSize layOut(int columnWidth);
    void rebuild();
    void rowsArrived(const QModelIndex &parent, int first, int last);
    void rowsLeft(const QModelIndex &parent, int first, int last);
    void rowsMoved(const QModelIndex &from, int first, int last, const QModelIndex &to, int row);
    // A layout change that moved no row keeps the records.
    void layoutChanged();
    // The records followed the model's rows in place, or are built anew when they could not.
    void rowsFollowed(bool followed);
    void collapseNewSections(const QModelIndex &from);
    RowRecords::Walk walk() const;
    RowRecord rootRecord() const;
    RowKey keyOf(int record) const;
    // The records of the selected keys marked, the nodes on show told.
    void applySelection(const QVector<RowKey> &keys);
    // The records of the selected rows marked, after the records were made anew.
    void markSelected();
    void measureShown();
    void renumberNodes();
    // The task readAgain named, selected once its row has come.
    void selectAwaitedTask();

    EditionTaskMap &m_map;
    std::unique_ptr<BackgroundReader> m_reader;
    std::unique_ptr<ActionModel> m_model;
    EditionTaskNodes m_nodes;
    std::unique_ptr<RowsOnShow> m_rows;
    QSet<QString> m_collapsedKeys;
    // The sections a list showed already: each is collapsed when it first comes.
    QSet<QString> m_sectionsSeen;
    // The selected rows in the order picked, and the same as a set.
    QVector<RowKey> m_selected;
    QSet<RowKey> m_selectedKeys;
    RowKey m_current;
    RowKey m_anchor;
    int m_dropTarget = -1;
    QString m_awaitedTask;
    QTimer m_measure;
};
