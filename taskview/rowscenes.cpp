// The row scenes' side of the rows on show: the setup and context they
// are made with, and their binding, placing and measuring.
#include "rowscenes.h"

#include "actionmodel.h"
#include "pixelscale.h"
#include "preferencestore.h"
#include "reserveduids.h"
#include "rowfields.h"
#include "sceneproperties.h"
#include "taskviewsceneaccess.h"
#include "xahelper.h"
#include "xaquickitemclickbase.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopedValueRollback>

namespace {
// The lock and header bits sit below the setup's generation in a row's kind.
constexpr int KindBits = 4;

bool flagSet(const QQuickItem *node, const char *name)
{
    return SceneProperties::read(node, name).toBool();
}

// Writes the default of a state the row may have taken while it showed another record.
void resetState(QQuickItem *node, const char *name, const QVariant &value)
{
    if (SceneProperties::indexOf(node->metaObject(), name) >= 0)
        SceneProperties::setIfChanged(node, name, value);
}
} // namespace

RowScenes::RowScenes(std::unique_ptr<RowScenesView> view, TaskViewSceneAccess &scene, QObject &sceneHandler,
                     ShownModel shownList)
    : m_view(std::move(view))
    , m_scene(scene)
    , m_sceneHandler(sceneHandler)
    , m_shownList(std::move(shownList))
{
}

RowSetups::Change RowScenes::adoptSetup()
{
    const RowSetups::Change change = m_setups.adopt(currentSetup());
    updateContext();
    return change;
}

void RowScenes::forgetHandler()
{
    if (m_context)
        m_context->setContextProperty(QStringLiteral("QtHandler"), QVariant::fromValue<QObject *>(nullptr));
}

RowSetup RowScenes::currentSetup() const
{
    RowSetup setup;
    setup.componentPath = m_view->nodeComponentPath();
    // A dashboard panel's rows take scenes of the list's setup: a bind
    // gives each scene the style of the row it shows.
    setup.mapStyle = m_view->rowSetupStyle();
    setup.nodeStyle = m_view->nodeStyle();
    setup.colorMarkerStyle = m_view->colorMarkerStyle();
    setup.notePreviewLines = m_view->notePreviewLines();
    setup.pixelScale = pixelScaleFactor();
    setup.fontRenderType = m_scene.globalFontRenderType();
    setup.notesFontName = XAHelper::taskNotesFontName();
    setup.notesFontSize = XAHelper::taskNotesFontSize();
    setup.notesFontFlag = XAHelper::taskNotesFontFlag();
    return setup;
}

quint64 RowScenes::locks(const QString &nodeType, const QString &projectUID) const
{
    const bool mapNode = m_view->drawsMap();
    if (m_view->listIsReadOnly())
        return EditLocked | DragLocked | (mapNode ? 0 : DropLocked);
    if (!nodeType.isEmpty())
        return ReservedUID::isReserved(projectUID) ? EditLocked : 0;
    // The trash and the completed list accept no drops on tasks; map nodes take no drops of their own.
    const QString list = m_view->currentListUID();
    if (!mapNode && list.startsWith(ReservedUID::GlobalPrefix) && list != ReservedUID::Inbox)
        return DropLocked;
    return 0;
}

RowsOnShow::Owner RowScenes::owner()
{
    RowsOnShow::Owner owner;
    owner.createRow = [this](quint64 kind) { return m_view->createRowScene(kind); };
    owner.rowKind = [this](const RowRecord &record) { return kind(record); };
    owner.bindRow = [this](QQuickItem *scene, const RowRecord &record, bool fresh) { bind(scene, record, fresh); };
    owner.placeRow = [this](QQuickItem *scene, const RowRecord &record) { place(scene, record); };
    owner.rowBusy = &RowScenes::busy;
    owner.parkRow = [](QQuickItem *scene) {
        scene->setVisible(false);
        // A parked scene names no row nor task: a call its script makes now is refused.
        SceneProperties::setIfChanged(scene, RowFields::propertyName(RowFields::ModelIndex),
                                      RowFields::sceneIndex(QModelIndex()));
        SceneProperties::setIfChanged(scene, RowFields::propertyName(RowFields::UID), QString());
    };
    owner.shownHeightKey = [this](const QQuickItem *scene, const RowRecord &record) {
        return shownHeightKey(scene, record);
    };
    owner.expectedHeightKey = [this](const RowRecord &record) { return expectedHeightKey(record); };
    owner.prepareRows = [this](const QVector<const RowRecord *> &records) { prepare(records); };
    owner.createLine = [this]() -> QQuickItem * {
        return m_view->drawsMap() ? m_view->createMapLine() : nullptr;
    };
    owner.placeLine = &RowScenes::placeLine;
    owner.viewport = [this] { return m_view->visibleMapRect(); };
    owner.scrollToTop = [this](double top) {
        TaskViewSceneAccess::callScene(m_scene.sceneItem(QStringLiteral("mapScrollView")), "mapSetY", {int(top)});
    };
    owner.sizeChanged = [this](const QSize &size) { m_view->takeLaidOutSize(size); };
    return owner;
}

QQmlContext *RowScenes::context()
{
    QQmlEngine *engine = m_scene.engine();
    if (!engine)
        return nullptr;
    if (!m_context || m_context->engine() != engine) {
        // It lives as long as the engine, so the rows never outlive it.
        m_context = new QQmlContext(engine->rootContext(), engine);
        updateContext();
    }
    return m_context;
}

void RowScenes::updateContext()
{
    QQmlContext *context = this->context();
    if (!context)
        return;
    const QQuickItem *sceneRoot = m_scene.sceneRoot();
    const ActionModel *list = m_shownList();
    const QList<QPair<QString, QVariant>> properties = {
        {QStringLiteral("XAGlobalsHandler"), QVariant::fromValue(m_scene.globalsHandlerObject())},
        {QStringLiteral("QtHandler"), QVariant::fromValue<QObject *>(&m_sceneHandler)},
        {QStringLiteral("QtWindow"), QVariant::fromValue<QObject *>(sceneRoot ? sceneRoot->window() : nullptr)},
        {QStringLiteral("qtLayoutExpanded"), m_view->notePreviewLines() > 0},
        {QStringLiteral("qtLayoutDisplayNotePreviewLines"), m_view->notePreviewLines()},
        {QStringLiteral("qtPlatformID"), QStringLiteral("WIN")},
        {QStringLiteral("qtCurrentProjectType"), list ? list->loadflag() : 0},
        {QStringLiteral("qtInputDisplayDateSetting"),
         PreferenceStore::intValue(QStringLiteral("itemListDisplayDate"), 0)},
        {QStringLiteral("mapContainer"),
         QVariant::fromValue<QObject *>(m_scene.sceneItem(QStringLiteral("mapContainer")))},
    };
    for (const auto &property : properties) {
        // An unchanged value is not set again: every row's bindings would run.
        if (context->contextProperty(property.first) != property.second)
            context->setContextProperty(property.first, property.second);
    }
}

quint64 RowScenes::sceneKind(const QString &nodeType, const QString &projectUID) const
{
    return locks(nodeType, projectUID) | (nodeType.isEmpty() ? 0 : HeaderRow);
}

quint64 RowScenes::kind(const RowRecord &record) const
{
    return (m_setups.generation() << KindBits) | sceneKind(record.type, record.projectUID);
}

void RowScenes::bind(QQuickItem *scene, const RowRecord &record, bool fresh)
{
    using SceneProperties::setIfChanged;
    const QScopedValueRollback<bool> binding(m_binding, true);
    // A scene that showed another row, or this row before a new build of
    // the list, leaves what the user did with it there.
    if (fresh || m_view->documentIsLoading()) {
        if (flagSet(scene, "isSelected") || flagSet(scene, "isPartOfMultiselection"))
            TaskViewSceneAccess::callScene(scene, "deselect");
        if (flagSet(scene, "accessoryButtonVisible"))
            TaskViewSceneAccess::callScene(scene, "hideAccessoryButtons");
        resetState(scene, "itemCollapseIsTemporaryForDrag", false);
    }
    // A scene that showed a row of another style (a list's, in a dashboard
    // panel) takes the style of this one.
    const int style = m_view->mapStyle();
    if (SceneProperties::read(scene, "mapStyle").toInt() != style)
        TaskViewSceneAccess::callScene(scene, "setMapStyle", {style});
    // The values it gets now are the model's: a reset marked them loading.
    resetState(scene, "itemIsLoading", false);
    if (fresh) {
        scene->setObjectName(record.uid);
        // A click on the task it showed before makes no double click of the first on this one.
        for (XAQuickItemClickBase *clicks : scene->findChildren<XAQuickItemClickBase *>())
            clicks->forgetClicks();
    }
    // The list decides whether its rows leave room for a tree's marks.
    const ActionModel *list = m_shownList();
    setIfChanged(scene, "isFlatModel", !list || list->isFlatModel());
    setIfChanged(scene, "itemUID", record.uid);
    setIfChanged(scene, "itemType", record.type);
    setIfChanged(scene, "itemProjectUID", record.projectUID);
    const bool root = record.parent < 0;
    const QString title
        = root ? m_view->rootTitle()
               : record.index.sibling(record.index.row(), ActionModel::NameColumn).data(Qt::EditRole).toString();
    // A new row's editor shows its title; a row shown again shows a changed one by itself.
    if (fresh)
        TaskViewSceneAccess::callScene(scene, "setTitle", {title});
    else
        setIfChanged(scene, "itemTitle", title);
    m_view->fillNode(scene, record.type, record.index, record.projectUID);
    if (!root) {
        setIfChanged(scene, "itemHasChildren", record.hasChildren);
        setIfChanged(scene, "itemIsCollapsed", record.collapsed);
        if (m_view->listsRows())
            setIfChanged(scene, "_itemLevel", record.level);
        m_view->applyTreeFontSettingsToNode(scene, !record.type.isEmpty(), record.level == 1, record.hasChildren,
                                            record.level);
    }
    if (record.selected) {
        if (!flagSet(scene, "isSelected") || flagSet(scene, "isPartOfMultiselection") != record.inMultiSelection)
            TaskViewSceneAccess::callScene(scene, "select", {record.inMultiSelection});
    } else if (flagSet(scene, "isSelected")) {
        TaskViewSceneAccess::callScene(scene, "deselect");
    }
    resetState(scene, "showDragOverMarker", record.dropMarker != RowRecord::NoDropMarker);
    resetState(scene, "showDragOverMarkerInSegment", qMax(0, int(record.dropMarker) - 1));
    // The list's own row is hidden in the list.
    scene->setVisible(!(root && m_view->listsRows()));
}

void RowScenes::place(QQuickItem *scene, const RowRecord &record)
{
    scene->setX(record.place.x());
    scene->setY(record.place.y());
    const int width = m_view->mapWidth();
    if (m_view->listsRows() && width > 0)
        m_view->adjustNodeToWidth(scene, width);
}

bool RowScenes::busy(const QQuickItem *scene)
{
    return flagSet(scene, "isEditing") || flagSet(scene, "inDragOperation") || flagSet(scene, "inLongPressOperation")
           || flagSet(scene, "swipeOngoing");
}

RowHeights::Key RowScenes::shownHeightKey(const QQuickItem *scene, const RowRecord &record) const
{
    return {!record.isTask(),
            m_view->notePreviewLines() > 0 && !SceneProperties::read(scene, "itemNotePreview").toString().isEmpty(),
            SceneProperties::read(scene, "isSelected").toBool()};
}

RowHeights::Key RowScenes::expectedHeightKey(const RowRecord &record) const
{
    return {!record.isTask(), m_view->notePreviewLines() > 0 && record.hasNote};
}

void RowScenes::placeLine(QQuickItem *line, const RowRecord &record)
{
    line->setX(record.line.x1());
    line->setY(record.line.y1());
    line->setWidth(record.line.dx());
    line->setHeight(record.line.dy());
    line->setProperty("lineStyle", record.lineStyle);
    line->setVisible(true);
}

void RowScenes::prepare(const QVector<const RowRecord *> &records)
{
    m_view->prepareRows(records);
}
