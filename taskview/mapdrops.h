#pragma once

#include <QDateTime>
#include <QRect>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>
#include <memory>

#include "shownmodel.h"

class ActionModel;
class QDropEvent;
class QMimeData;
class QModelIndex;
class QPoint;
class QPointF;
class QQuickItem;
class RowRecords;
class TaskViewSceneAccess;
class TaskViewSceneMetrics;
class UndoRedoObject;
class XAWinHelper;

// What the drops ask of the task view whose rows they land on: where its rows
// are, what it shows, and the commands that show a drop's outcome.
class MapDropsView
{
public:
    virtual ~MapDropsView() = default;

    // The shown list's records, brought up to date with the model's moves first.
    virtual RowRecords &freshRecords() = 0;
    // The record at, above or below a point of the map (container
    // coordinates), other than `ignore`; -1 when none.
    virtual int recordAtPos(const QPoint &pos, int ignore) const = 0;
    virtual int recordAbovePos(const QPoint &pos, int ignore) const = 0;
    virtual int recordBelowPos(const QPoint &pos, int ignore) const = 0;
    // The record of a row scene, -1 for none.
    virtual int recordOf(const QQuickItem *node) const = 0;
    // The first record that hit tests see: the hidden root of a list is never hit.
    virtual int firstHitRecord() const = 0;
    // The row scene on show at a point of the map, other than `ignore`; null when none.
    virtual QQuickItem *nodeAtPos(const QPoint &pos, QQuickItem *ignore) const = 0;
    // The style lists full-width rows, whose drop targets lie between them.
    virtual bool listsRows() const = 0;
    // The dashboard's panels show rows that have no records.
    virtual bool showsPanelRows() const = 0;
    virtual QList<QQuickItem *> rowScenesOnShow() const = 0;
    // The list on show takes no changes (a read-only share, say).
    virtual bool listIsReadOnly() const = 0;
    // The list on show is one of those the review filter's date bars filter.
    virtual bool showsDateFilteredList() const = 0;
    virtual QStringList selectedItemUIDs() const = 0;
    virtual QString currentUID() const = 0;

    // A computed repeat occurrence is stored as a task of its own; false when the row may not change.
    virtual bool makeEditable(const QModelIndex &index) = 0;
    // The task is the one selected, in the rows where they are now.
    virtual void selectTaskInPlace(const QString &uid) = 0;
    // The next rebuild of the list selects this task alone.
    virtual void selectTaskAfterRebuild(const QString &uid) = 0;
    virtual void deselectAll() = 0;
    // The selected task's inspector and row show the field's new value.
    virtual void selectionSetFieldToValue(const QString &field, const QVariant &value) = 0;
    virtual void reloadNode(const QString &uid) = 0;
    virtual void reloadTask(const QString &uid) = 0;
    virtual void update(const QModelIndex &index) = 0;
    // The list is built again now, or once shortly for any number of asks.
    virtual void reload() = 0;
    virtual void rebuildSoon() = 0;
    // An undo record of a task's field, as the task commands keep them.
    virtual void recordFieldUndo(const QString &uid, const QString &field, const QString &oldValue,
                                 const QString &newValue) = 0;
    virtual void addProjectToDashboard(const QString &uid) = 0;
};

// Drags and drops of the task view: drops of tasks on the list, the map, the
// filter bar and the library rows (their new parent, place and project, and
// the undo record), drops of outside data rebuilt as a pending drop the dock
// finishes, the data of a multi-selection drag, the drop marker and the
// scrolling near the edges. Every dragged uid and every target project is
// checked here: drag data can come from any program. The task view owns it,
// keeps the calls the scenes make and passes on what it reports.
class MapDrops : public QObject
{
    Q_OBJECT

public:
    MapDrops(std::unique_ptr<MapDropsView> view, TaskViewSceneAccess &scene, const TaskViewSceneMetrics &metrics,
             ShownModel shownList);
    ~MapDrops() override;

    // Where on a row of that place a drop at y lands (an ActionModel::DroppedOnNodeSegment value).
    int dropSegmentForPlace(const QRect &place, int y) const;
    int dropSegmentForNode(const QQuickItem *node, int y) const;
    // A project that may receive tasks: a real, writable project within the access level.
    bool projectAcceptsDrops(const QString &projectUID) const;

    // Drops of tasks (mapdrops.cpp).
    void dropItemOnMap(int x, int y, QQuickItem *dragNode, const QString &itemUID, const QString &projectUID,
                       int modelType);
    void dropMultiSelectionUIDsOnMap(int x, int y, const QString &count, const QStringList &uids,
                                     const QString &projectUID, int modelType);
    void dropNodeAt(QQuickItem *node, int x, int y);
    // Moves the loaded row of the task before the row of nextUID (last of
    // its level for none) and keeps it selected, without a read of the
    // list; false when either is not loaded.
    bool showTaskBefore(const QString &uid, const QString &nextUID);
    // Moves it to the end of the rows below the parent's loaded row, the same
    // way; false without a parent task.
    bool showTaskLastBelow(const QString &uid, const QString &parentUID);
    void dropItemOnSidebar(const QDateTime &start, const QDateTime &end, int duration, int durationEnd,
                           const QString &itemUID, const QString &projectUID);
    // Moves wait for their delay, oldest first.
    void moveAIItemToAIProject(const QString &rowuid, const QString &projectuid, const QString &oldprojectuid);
    void moveNextTaskToProject();
    void reloadAfterDrag();

    // Drops of outside data (mapoutsidedrops.cpp).
    void dropURLOnMap(int x, int y, const QString &uri, const QString &urlname, const QString &projectUID,
                      int modelType, const QString &comment);
    void dropPromisedFileOnMap(int x, int y, const QString &urlcount, const QString &contenttype,
                               const QString &encodedurls, const QString &projectUID, int modelType);
    void dropURLOnSidebar(const QDateTime &start, const QDateTime &end, int duration, int durationEnd,
                          const QString &url, const QString &urlname, const QString &comment);
    void dropPromisedFileOnSidebar(const QDateTime &start, const QDateTime &end, int duration, int durationEnd,
                                   const QString &urlcount, const QString &contenttype, const QString &encodedurls);
    void dropOutlookMailOnMap(int x, int y, const QString &projectUID, int modelType);
    void dropXACALOnMap(int x, int y, const QString &uri, const QString &urlname, const QString &projectUID,
                        int modelType);
    void dropContextOnMap(int x, int y, const QString &uri);
    void dropProjectOnMap(int x, int y, const QString &uri);
    // The Outlook integration that reads the mails of an Outlook drop; made on first use.
    XAWinHelper *outlookHelper();

    // Drag sources, the drop marker and drag scrolling (mapdragsources.cpp).
    void prepareMultiSelectionDrag();
    void clearMultiSelectionDrag();
    QVariantMap multiSelectionDragData();
    QStringList multiSelectionDragKeys();
    int multiSelectionDragSupportedActions();
    int multiSelectionDragPreferredAction();
    void endSwipeForAllNodes(QQuickItem *except);
    QQuickItem *dropTargetNode() const;
    // The marker is gone with its scene: no row shows it any more.
    void forgetDropTarget() { m_targetNode = nullptr; }
    void setDropMarker(QQuickItem *node, int segment);
    void initDropTargetMarker(int x, int y, QQuickItem *dragNode);
    void updateDropTargetMarker(int x, int y, QQuickItem *dragNode);
    void removeDropTargetMarker();
    void initMapDragSource(QQuickItem *dragNode);
    void updateMapDropTargetMarker(int x, int y, QQuickItem *dragNode);
    void dragScrollTrigger(QQuickItem *node, int x, int y, QQuickItem *adjustDragNode);
    void dragScrollTreeTrigger();
    void updateDragNode(int x, int y, QQuickItem *dragNode);

signals:
    void undoableActionTriggered(UndoRedoObject *undoObject);
    void itemCountInListChanged(const QString &changedActionItemUID, const QString &sourceProjectUID);
    void itemCountForContextUIDChanged(const QString &contextUID);
    // A drop of outside data, for the dock to finish.
    void newItemDropped(QDropEvent *event, bool dropOnTopView, const QString &overrideProject,
                        const QDateTime &overrideReview, const QString &overrideDuration);
    void scrollDragViewUpdated();

private:
    ActionModel *model() const { return m_shownList(); }
    // A dragged uid names a task that exists, is not deleted, and whose
    // project and protection level let this user change it.
    bool draggedTaskIsUsable(const QString &uid) const;
    bool isFlatList() const;
    // The uid of the loaded row after the task's, among its siblings.
    QString nextRowUID(const QString &uid) const;
    // The task's loaded row moved to that place and selected there.
    bool showTaskAt(const QString &uid, const QModelIndex &row, const QModelIndex &parent, int position);
    // The rows follow a stored drop of a task onto targetUID (none: the
    // list's background) in the model, without a read of the whole list: a
    // drop that changed neither the task's parent or project (`moved`) nor
    // its place in the order moves nothing. The task is the selected one after it.
    void showDropInList(const QString &itemUID, const QString &targetUID, int segment, bool moved, bool reordered);
    // The pending drop the dock receives 10 ms later; replaces the previous one.
    void setPendingDrop(QMimeData *data, int x, int y, Qt::DropActions actions);
    // Hands the pending drop to the dock.
    void handOver();
    // The project and review overrides of a drop aimed at a library row or a filter bar.
    // False when the row may not receive the drop. An empty row uid sets no override.
    bool setLibraryRowOverride(const QString &projectUID, int modelType);
    void setSidebarOverride(const QDateTime &start, const QDateTime &end, int duration, int durationEnd);
    void dropMultiSelectionOnLibraryRow(const QStringList &uids, const QString &projectUID, int modelType);
    // A library row's project takes new tasks from outside data; a read-only share's refusal is said.
    bool rowTakesNewTasks(const QString &projectUID) const;
    // A task named after outside data, created on a library row; the empty uid when refused.
    QString createTaskOnLibraryRow(const QString &name, const QString &url, const QString &rowUID, int modelType);
    bool mapDragLeavesTaskArea(QQuickItem *dragNode, const QPointF &point) const;
    void handMapDragOver(QQuickItem *dragNode);
    void dragTaskOutOfTheMap(const QString &uid, const QString &projectUID, const QString &title);

    std::unique_ptr<MapDropsView> m_view;
    TaskViewSceneAccess &m_scene;
    const TaskViewSceneMetrics &m_metrics;
    ShownModel m_shownList;

    // The pending hand-over to the dock (event and its data owned here).
    std::shared_ptr<QDropEvent> m_event;
    std::shared_ptr<QMimeData> m_data;
    QString m_overrideProject;
    QDateTime m_overrideReview;
    int m_overrideDuration = 0;
    bool m_onTopView = false;
    QTimer m_handOverTimer;
    struct PendingProjectMove
    {
        QString taskUID;
        QString projectUID;
        QString oldProjectUID;
    };
    QList<PendingProjectMove> m_pendingProjectMoves;
    QPointer<XAWinHelper> m_outlookHelper;

    // Drag sources and the drop marker.
    QStringList m_dragKeys;
    QVariantMap m_dragData;
    int m_dragSupportedActions = 1;
    int m_dragPreferredAction = 1;
    QPointer<QQuickItem> m_targetNode;
    // The last drop of a task on the list was shown in place: the dragged
    // row's reload request that ends its drag reads nothing.
    bool m_shownInPlace = false;
    // A map node's drag that left the task area, waiting to go on as a task drag.
    bool m_mapDragHandOverPending = false;
};
