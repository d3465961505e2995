#pragma once

#include "rows/rowheights.h"
#include "rows/rowsetups.h"
#include "rows/rowsonshow.h"

#include <QPointer>
#include <QString>
#include <QVector>

class AIActionMapWidget;
class QQmlContext;
class QQuickItem;
struct RowRecord;

// What the task view's rows ask of their scenes: the setup and the one
// context every row scene is made with, the kind a row's scene is made for
// (its locks, a header's or a task's), and binding, placing and measuring
// row and line scenes for RowsOnShow. The task view owns it; its rows on
// show, the dashboard's panels and the nodes made alone go through it.
class RowScenes
{
public:
    explicit RowScenes(AIActionMapWidget &view);

    // Edit, drag and drop switched off at a scene's creation, by row.
    enum RowLock : quint64 { EditLocked = 1, DragLocked = 2, DropLocked = 4 };
    // What a row scene is made for: its locks, and whether it shows headers
    // (a list's, a section's) or tasks; a scene never changes from one to the other.
    enum RowKindBit : quint64 { HeaderRow = 8 };

    // New row scenes take the setup of the view's style and the settings
    // from now on, in a context with the values of now.
    RowSetups::Change adoptSetup();
    const RowSetup &setup() const { return m_setups.current(); }
    quint64 sceneKind(const QString &nodeType, const QString &projectUID) const;
    // The one context of every row scene, with the values they share.
    QQmlContext *context();
    // The rows' scripts reach the view no more: it is going.
    void forgetHandler();
    // What RowsOnShow asks of the view's rows.
    RowsOnShow::Owner owner();
    void bind(QQuickItem *scene, const RowRecord &record, bool fresh);
    // Set while a row scene is bound: it may take what prepare() read.
    bool binding() const { return m_binding; }

private:
    RowSetup currentSetup() const;
    quint64 locks(const QString &nodeType, const QString &projectUID) const;
    void updateContext();
    quint64 kind(const RowRecord &record) const;
    void place(QQuickItem *scene, const RowRecord &record);
    static bool busy(const QQuickItem *scene);
    RowHeights::Key shownHeightKey(const QQuickItem *scene, const RowRecord &record) const;
    RowHeights::Key expectedHeightKey(const RowRecord &record) const;
    static void placeLine(QQuickItem *line, const RowRecord &record);
    // Reads what the rows about to be shown need of the database, at once.
    void prepare(const QVector<const RowRecord *> &records);

    AIActionMapWidget &m_view;
    QPointer<QQmlContext> m_context;
    RowSetups m_setups;
    bool m_binding = false;
};
