// Drags and drops on the task view, which its part MapDrops (mapdrops.cpp,
// mapoutsidedrops.cpp, mapdragsources.cpp) serves; here what of this view
// it works on.
#include "aiactionmapwidget.h"

#include "actionmodel.h"
#include "mapdrops.h"
#include "reviewfilterbar.h"
#include "rows/rowsonshow.h"
#include "taskcommands.h"
#include "undoredoobject.h"
#include "taskviewlogging.h"
#include "viewstyles.h"

#include <QQuickItem>

// The rows, the state and the commands of this view that the drops use.
class AIActionMapWidget::DropsView final : public MapDropsView
{
public:
    // Keeps a plain reference, so the view has to outlive this object. As a class nested in the
    // view it may use the view's private members.
    explicit DropsView(AIActionMapWidget &view)
        : m_view(view)
    {
    }

    RowRecords &freshRecords() override
    {
        // Refreshed first, so the caller does not work on rows that are out of date. The result is
        // a reference to the view's own records, not a copy: a change made through it is a change
        // to the list on show.
        m_view.refreshRowsIfStale();
        return m_view.rows().records();
    }
    // Positions are answered with record numbers. Fetch freshRecords() before asking for one: a
    // refresh in between may renumber the rows, and a number kept from before could then mean
    // another task.
    int recordAtPos(const QPoint &pos, int ignore) const override { return m_view.recordAtPos(pos, ignore); }
    int recordAbovePos(const QPoint &pos, int ignore) const override { return m_view.recordAbovePos(pos, ignore); }
    int recordBelowPos(const QPoint &pos, int ignore) const override { return m_view.recordBelowPos(pos, ignore); }
    int recordOf(const QQuickItem *node) const override { return m_view.recordOf(node); }
    int firstHitRecord() const override { return m_view.firstHitRecord(); }
    QQuickItem *nodeAtPos(const QPoint &pos, QQuickItem *ignore) const override
    {
        return m_view.nodeAtPos(pos, false, ignore);
    }
    bool listsRows() const override { return m_view.viewStyle().listsRows; }
    bool showsPanelRows() const override { return m_view.showsPanelRows(); }
    QList<QQuickItem *> rowScenesOnShow() const override { return m_view.rowScenesOnShow(); }
    // The flag of the list as a whole; whether one particular task may be changed is asked through
    // makeEditable().
    bool listIsReadOnly() const override { return m_view._projectIsReadOnly; }
    bool showsDateFilteredList() const override { return m_view._filterBar->showsDateFilteredList(); }
    QStringList selectedItemUIDs() const override { return m_view.selectedItemUIDs(); }
    QString currentUID() const override { return m_view.currentUID(); }

    bool makeEditable(const QModelIndex &index) override { return m_view.makeEditable(index); }
    void selectTaskInPlace(const QString &uid) override
    {
        // The refresh comes first, so that the index from reselectTask() belongs to the current
        // rows. The signal goes out last, when the display already matches the selection; sent
        // earlier, it would let listeners see the old highlight.
        m_view.refreshRowsIfStale();
        const QModelIndex row = m_view.reselectTask(uid);
        m_view.syncDisplayWithSelectionModel();
        emit m_view.selectionChanged(row);
    }
    // For a list about to be rebuilt. Unlike selectTaskInPlace() it neither refreshes the rows nor
    // emits selectionChanged itself.
    void selectTaskAfterRebuild(const QString &uid) override { m_view.selectTaskAfterRebuild(uid); }
    void deselectAll() override { m_view.deselectAll(QString()); }
    void selectionSetFieldToValue(const QString &field, const QVariant &value) override
    {
        m_view.selectionSetFieldToValue(field, value);
    }
    void reloadNode(const QString &uid) override { m_view.reloadNode(uid); }
    void reloadTask(const QString &uid) override { m_view.reloadTask(uid); }
    void update(const QModelIndex &index) override { m_view.update(index); }
    void reload() override { m_view.reload(); }
    // Starts a timer and returns: the caller still has the present rows afterwards and must not
    // count on rebuilt ones.
    void rebuildSoon() override { m_view._staleRebuildTimer.start(); }
    void recordFieldUndo(const QString &uid, const QString &field, const QString &oldValue,
                         const QString &newValue) override
    {
        // The kind is fixed to a field edit of one task. The caller supplies both values, so it
        // has to read the old one before it writes the new one.
        m_view._commands->recordUndo(UndoRedoObject::KindField, uid, field, oldValue, newValue);
    }
    // Index 0 puts the project first among the tiles, as setProjectDashboard() does.
    void addProjectToDashboard(const QString &uid) override { m_view.addProjectToDashboard(uid, 0); }

private:
    AIActionMapWidget &m_view;
};

// The result owns its DropsView, and the caller owns the result. Both the adapter and the lambda
// refer back to this view, so the drops must not outlive it. The model is passed as a function
// rather than a pointer: it is asked for when needed, so a model set later is found too.
std::unique_ptr<MapDrops> AIActionMapWidget::makeDrops()
{
    auto drops = std::make_unique<MapDrops>(std::make_unique<DropsView>(*this), _scene, _metrics, [this] { return model(); });
    // Signals are chained to signals of this view, so whoever listens to the view hears of a drop
    // without knowing the part that served it.
    connect(drops.get(), &MapDrops::undoableActionTriggered, this, &AIActionMapWidget::undoableActionTriggered);
    // qOverload picks the signature with two strings; for an overloaded signal the bare address
    // would be ambiguous and not compile.
    connect(drops.get(), &MapDrops::itemCountInListChanged, this,
            qOverload<QString, QString>(&AIActionMapWidget::itemCountInListChanged));
    connect(drops.get(), &MapDrops::itemCountForContextUIDChanged, this,
            &AIActionMapWidget::itemCountForContextUIDChanged);
    connect(drops.get(), &MapDrops::newItemDropped, this, &AIActionMapWidget::newItemDropped);
    connect(drops.get(), &MapDrops::scrollDragViewUpdated, this, &AIActionMapWidget::scrollDragViewUpdated);
    return drops;
}

// The segment is decided by the height alone; x is accepted but has no influence. This call and
// nearly all that follow go straight to _drops, which therefore has to be set before a scene makes
// them. Whatever _drops needs of the rows or the selection it asks back through DropsView.
int AIActionMapWidget::getDropSegmentForNode(QQuickItem *dropTargetNode, int x, int y) const
{
    Q_UNUSED(x)
    return _drops->dropSegmentForNode(dropTargetNode, y);
}

void AIActionMapWidget::dropItemOnMap(int x, int y, QQuickItem *dragNode, const QString &itemUID, const QString &projectUID, int modelType)
{
    _drops->dropItemOnMap(x, y, dragNode, itemUID, projectUID, modelType);
}

bool AIActionMapWidget::showTaskBefore(const QString &uid, const QString &nextUID)
{
    return _drops->showTaskBefore(uid, nextUID);
}

bool AIActionMapWidget::showTaskLastBelow(const QString &uid, const QString &parentUID)
{
    return _drops->showTaskLastBelow(uid, parentUID);
}

void AIActionMapWidget::dropMultiSelectionUIDsOnMap(int x, int y, const QString &count, const QStringList &uids, const QString &projectUID, int modelType)
{
    _drops->dropMultiSelectionUIDsOnMap(x, y, count, uids, projectUID, modelType);
}

void AIActionMapWidget::dropNodeAt(QQuickItem *node, int x, int y)
{
    _drops->dropNodeAt(node, x, y);
}

// A drop here is placed by time, not by a point: start, end and the two durations stand where
// dropItemOnMap() has x and y.
void AIActionMapWidget::dropItemOnSidebar(const QDateTime &start, const QDateTime &end, int duration, int durationEnd, const QString &itemUID, const QString &projectUID)
{
    _drops->dropItemOnSidebar(start, end, duration, durationEnd, itemUID, projectUID);
}

void AIActionMapWidget::moveAIItemToAIProject(const QString &rowuid, const QString &projectuid, const QString &oldprojectuid)
{
    _drops->moveAIItemToAIProject(rowuid, projectuid, oldprojectuid);
}

// Passes no task and no project, so what is to be moved has to be known to _drops before this
// call.
void AIActionMapWidget::_moveAIItemToAIProject()
{
    _drops->moveNextTaskToProject();
}

void AIActionMapWidget::reloadAfterDrag()
{
    _drops->reloadAfterDrag();
}

void AIActionMapWidget::dropURLOnMap(int x, int y, const QString &uri, const QString &urlname, const QString &projectUID, int modelType, const QString &comment)
{
    _drops->dropURLOnMap(x, y, uri, urlname, projectUID, modelType, comment);
}

// Count, content type and the encoded URLs come as text and are handed on unchanged; nothing is
// parsed or decoded at this level.
void AIActionMapWidget::dropPromisedFileOnMap(int x, int y, const QString &urlcount, const QString &contenttype, const QString &encodedurls, const QString &projectUID, int modelType)
{
    _drops->dropPromisedFileOnMap(x, y, urlcount, contenttype, encodedurls, projectUID, modelType);
}

void AIActionMapWidget::dropURLOnSidebar(const QDateTime &start, const QDateTime &end, int duration, int durationEnd, const QString &url, const QString &urlname, const QString &comment)
{
    _drops->dropURLOnSidebar(start, end, duration, durationEnd, url, urlname, comment);
}

void AIActionMapWidget::dropPromisedFileOnSidebar(const QDateTime &start, const QDateTime &end, int duration, int durationEnd, const QString &urlcount, const QString &contenttype, const QString &encodedurls)
{
    _drops->dropPromisedFileOnSidebar(start, end, duration, durationEnd, urlcount, contenttype, encodedurls);
}

// Only the place and the project come in. Unlike dropURLOnMap() there is no address or name of
// what was dropped, so _drops has to fetch the mail itself.
void AIActionMapWidget::dropOutlookMailOnMap(int x, int y, const QString &projectUID, int modelType)
{
    _drops->dropOutlookMailOnMap(x, y, projectUID, modelType);
}

void AIActionMapWidget::dropXACALOnMap(int x, int y, const QString &uri, const QString &urlname, const QString &projectUID, int modelType)
{
    _drops->dropXACALOnMap(x, y, uri, urlname, projectUID, modelType);
}

void AIActionMapWidget::dropContextOnMap(int x, int y, const QString &uri)
{
    _drops->dropContextOnMap(x, y, uri);
}

void AIActionMapWidget::dropProjectOnMap(int x, int y, const QString &uri)
{
    _drops->dropProjectOnMap(x, y, uri);
}

void AIActionMapWidget::prepareMultiSelectionDrag()
{
    _drops->prepareMultiSelectionDrag();
}

void AIActionMapWidget::clearMultiSelectionDrag()
{
    _drops->clearMultiSelectionDrag();
}

// This and the three getters below take no arguments: their answers rest on what _drops holds or
// reads from the view at that moment, not on anything the calling scene says about the selection.
QVariantMap AIActionMapWidget::multiSelectionDragData()
{
    return _drops->multiSelectionDragData();
}

QStringList AIActionMapWidget::multiSelectionDragKeys()
{
    return _drops->multiSelectionDragKeys();
}

int AIActionMapWidget::multiSelectionDragSupportedActions()
{
    return _drops->multiSelectionDragSupportedActions();
}

int AIActionMapWidget::multiSelectionDragPreferredAction()
{
    return _drops->multiSelectionDragPreferredAction();
}

void AIActionMapWidget::endSwipeForAllNodes(QQuickItem *except)
{
    _drops->endSwipeForAllNodes(except);
}

// Ask again rather than keep the pointer: reloadDashboard(), for one, has the target forgotten
// before it clears the rows.
QQuickItem *AIActionMapWidget::dropTargetNode() const
{
    return _drops->dropTargetNode();
}

void AIActionMapWidget::setDropMarker(QQuickItem *node, int segment)
{
    _drops->setDropMarker(node, segment);
}

void AIActionMapWidget::initDropTargetMarker(int x, int y, QQuickItem *dragNode)
{
    _drops->initDropTargetMarker(x, y, dragNode);
}

void AIActionMapWidget::updateDropTargetMarker(int x, int y, QQuickItem *dragNode)
{
    _drops->updateDropTargetMarker(x, y, dragNode);
}

void AIActionMapWidget::removeDropTargetMarker()
{
    _drops->removeDropTargetMarker();
}

void AIActionMapWidget::initMapDragSource(QQuickItem *dragNode)
{
    _drops->initMapDragSource(dragNode);
}

void AIActionMapWidget::updateMapDropTargetMarker(int x, int y, QQuickItem *dragNode)
{
    _drops->updateMapDropTargetMarker(x, y, dragNode);
}

void AIActionMapWidget::dragScrollTrigger(QQuickItem *node, int x, int y, QQuickItem *adjustDragNode)
{
    _drops->dragScrollTrigger(node, x, y, adjustDragNode);
}

void AIActionMapWidget::dragScrollTreeTrigger()
{
    _drops->dragScrollTreeTrigger();
}

void AIActionMapWidget::updateDragNode(int x, int y, QQuickItem *dragNode)
{
    _drops->updateDragNode(x, y, dragNode);
}

// There is one way to remove a marker: those set through the map calls and those set through
// initDropTargetMarker() both end in removeDropTargetMarker().
void AIActionMapWidget::removeMapDropTargetMarker()
{
    removeDropTargetMarker();
}

// Only logs the call; no state of the view changes here.
void AIActionMapWidget::startQMLDrag()
{
    qCDebug(lcTaskView) << "void AIActionMapWidget::startQMLDrag()";
}
