#pragma once

#include "rows/rowsonshow.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>

class ActionModel;
class QQmlComponent;
class QQmlContext;
class QQmlEngine;
class QQuickItem;

// The task nodes (Container/Map/ItemViewZan) of the edition's map, as the row
// lifecycle asks for them: made in one context they all share, which holds
// the values common to every node; bound to a record by writing the row's
// own values into the node's properties; placed in the map's column, subtasks
// indented below their task; each task's node with the pills of its
// contexts and people. What a row shows besides its model cells (attachment
// counts, pills, read-only projects) is read for many rows at once.
class EditionTaskNodes
{
public:
    // A node's own values the shared context holds blank: each node binds
    // them until the bind step writes its row's values.
    static void shareValues(QQmlContext *context, double pixelScale);

    EditionTaskNodes();
    ~EditionTaskNodes();
    EditionTaskNodes(const EditionTaskNodes &) = delete;
    EditionTaskNodes &operator=(const EditionTaskNodes &) = delete;

    // Nodes are made in a context below the engine's root context.
    void setEngine(QQmlEngine *engine, double pixelScale);
    // The item the nodes go into.
    void setContainer(QQuickItem *container) { m_container = container; }
    void setModel(ActionModel *model);
    // The records the nodes show (their place in the list is a node's ordinal).
    void setRows(const RowsOnShow *rows) { m_rows = rows; }
    // Whether a record's row is selected, as the node is to show it (the
    // records' own marks may still be those of an earlier build).
    void setSelection(std::function<bool(const RowRecord &)> selected) { m_selected = std::move(selected); }
    void setColumnWidth(int width) { m_columnWidth = width; }
    int columnWidth() const { return m_columnWidth; }

    // Fills in the row side of what the row lifecycle asks.
    void serve(RowsOnShow::Owner &owner);
    // How the records are laid out for a column of this width.
    RowMetrics metrics(int columnWidth) const;
    int rowHeight() const;

    // The node shows a record at another place in the list.
    static void renumber(QQuickItem *node, int record);
    // What the task's row shows besides its cells is read again when its node is bound next.
    void forget(const QString &uid);
    // The node's pills, read again now.
    void refreshPills(QQuickItem *node, const QString &uid);
    // The user may change the task (its project is not read-only, its
    // protection within the unlocked level); false for a row of another kind.
    bool mayChange(const RowRecord &record) const;

private:
    struct TaskFacts
    {
        int attachments = 0;
        // Each: context uid, role letter, name.
        QList<QStringList> contexts;
    };

    QQuickItem *create();
    void bind(QQuickItem *node, const RowRecord &record, bool fresh);
    void bindValues(QQuickItem *node, const RowRecord &record);
    void place(QQuickItem *node, const RowRecord &record) const;
    void prepare(const QVector<const RowRecord *> &records);
    void showPills(QQuickItem *node, const QString &uid, const QList<QStringList> &contexts);
    bool isSelected(const RowRecord &record) const;
    bool stripExpected(const RowRecord &record) const;

    QPointer<QQmlEngine> m_engine;
    QQmlContext *m_context = nullptr;
    std::unique_ptr<QQmlComponent> m_nodeComponent;
    std::unique_ptr<QQmlComponent> m_pillComponent;
    QPointer<QQuickItem> m_container;
    QPointer<ActionModel> m_model;
    const RowsOnShow *m_rows = nullptr;
    std::function<bool(const RowRecord &)> m_selected;
    double m_pixelScale = 1;
    int m_columnWidth = 0;
    QHash<QString, TaskFacts> m_facts;
    QHash<QString, bool> m_readOnlyProjects;
};
