#pragma once

#include "rows/rowheights.h"
#include "rows/rowsetups.h"
#include "rows/rowsonshow.h"

#include <QPointer>
#include <QString>
#include <QVector>
#include <memory>

#include "shownmodel.h"

class QModelIndex;
class QQmlContext;
class QQuickItem;
class QRectF;
class QSize;
class TaskViewSceneAccess;
struct RowRecord;

// What the rows' scenes ask of the task view: the style and looks the rows
// are shown in, what the list on show allows, and the calls that make, fill
// and fit a row's scene.
class RowScenesView
{
public:
    virtual ~RowScenesView() = default;

    // The folder URL of the node scenes.
    virtual QString nodeComponentPath() const = 0;
    // The view style a bound scene shows, and the one new scenes are made
    // for: a dashboard panel's rows take the list's.
    virtual int mapStyle() const = 0;
    virtual int rowSetupStyle() const = 0;
    virtual int nodeStyle() const = 0;
    virtual int colorMarkerStyle() const = 0;
    virtual int notePreviewLines() const = 0;
    // The style draws a map with lines; it lists full-width rows.
    virtual bool drawsMap() const = 0;
    virtual bool listsRows() const = 0;
    // The list on show takes no changes (a read-only share, say), and its uid.
    virtual bool listIsReadOnly() const = 0;
    virtual QString currentListUID() const = 0;
    virtual bool documentIsLoading() const = 0;
    virtual int mapWidth() const = 0;
    // The title of the list's own row.
    virtual QString rootTitle() const = 0;
    // The part of the map the viewport shows.
    virtual QRectF visibleMapRect() const = 0;

    virtual QQuickItem *createRowScene(quint64 kind) = 0;
    virtual QQuickItem *createMapLine() = 0;
    // The values of the row a new or rebound scene shows.
    virtual void fillNode(QQuickItem *node, const QString &nodeType, const QModelIndex &index,
                          const QString &projectUID) = 0;
    virtual void applyTreeFontSettingsToNode(QQuickItem *node, bool isSectionHeader, bool isTopLevel,
                                             bool hasChildren, int level) = 0;
    virtual void adjustNodeToWidth(QQuickItem *node, int width) = 0;
    // Reads at once what these rows need of the database beyond the model's columns.
    virtual void prepareRows(const QVector<const RowRecord *> &records) = 0;
    // The map takes the laid-out size after a row was measured.
    virtual void takeLaidOutSize(const QSize &size) = 0;
};

// What the task view's rows ask of their scenes: the setup and the one
// context every row scene is made with, the kind a row's scene is made for
// (its locks, a header's or a task's), and binding, placing and measuring
// row and line scenes for RowsOnShow. The task view owns it; its rows on
// show, the dashboard's panels and the nodes made alone go through it. The
// rows' scripts call `sceneHandler` as their QtHandler.
class RowScenes
{
public:
    RowScenes(std::unique_ptr<RowScenesView> view, TaskViewSceneAccess &scene, QObject &sceneHandler,
              ShownModel shownList);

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

    std::unique_ptr<RowScenesView> m_view;
    TaskViewSceneAccess &m_scene;
    QObject &m_sceneHandler;
    ShownModel m_shownList;
    QPointer<QQmlContext> m_context;
    RowSetups m_setups;
    bool m_binding = false;
};
