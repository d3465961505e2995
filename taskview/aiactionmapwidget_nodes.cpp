// Task nodes and connection lines: creation from the cached node components,
// the row values copied into a node or the side inspector, and their pills.
#include "aiactionmapwidget.h"

#include "actionmodel.h"
#include "notepreview.h"
#include "pixelscale.h"
#include "progressmodel.h"
#include "reserveduids.h"
#include "sceneproperties.h"
#include "taskviewlogging.h"
#include "viewstyles.h"
#include "xadbhelper.h"
#include "xahelper.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace {
// Model columns read for a node.
enum Column {
    Name = 0,
    Type = 1,
    UID = 2,
    ProjectUID = 3,
    Priority = 4,
    Start = 5,
    End = 6,
    Completed = 7,
    Flagged = 8,
    AIDType = 10,
    Note = 14,
    Review = 15,
    ColorMarker = 16,
    DeletedFlag = 19,
    Repeat = 20,
    Duration = 21,
    SuperUID = 22,
    ProtectionLevel = 23,
    Progress = 24,
    RepeatMasterUID = 25,
    RepeatDate = 26,
};

// Without a review date the scene's pickers start on these positions.
constexpr int ReviewDayIndexToday = 700;
constexpr int ReviewHourIndexDefault = 14;
constexpr int ReviewMinuteIndexDefault = 7;

QString cellText(const QModelIndex &index, int column)
{
    return index.sibling(index.row(), column).data(Qt::EditRole).toString();
}

// Whether the row's pills are those of the entries, in their order: a row
// filled again keeps them.
bool pillsShow(const QQuickItem *container, const QList<QStringList> &entries, const QString &uid, bool forItem,
               bool actionEdit)
{
    int shown = 0;
    for (const QQuickItem *pill : container->childItems()) {
        const QStringList entry = entries.value(shown);
        if (shown >= entries.size() || pill->property("pillUID").toString() != entry.value(0)
            || pill->property("pillType").toString() != entry.value(1)
            || pill->property("pillSubject").toString() != entry.value(2)
            || pill->property("itemUID").toString() != uid || pill->property("displayForItemUID").toBool() != forItem
            || pill->property("pillActionEdit").toBool() != actionEdit)
            return false;
        ++shown;
    }
    return shown == entries.size();
}

void logComponentErrors(const char *heading, const QQmlComponent *component)
{
    if (!component->isError())
        return;
    qCDebug(lcTaskView) << heading;
    for (const QQmlError &error : component->errors())
        qCDebug(lcTaskView).noquote() << "ERROR: " + error.toString();
}

using SceneProperties::setIfChanged;

// The scene properties of one date's parts, named in full: a name put
// together per row would be looked up anew on every write.
struct DatePartNames
{
    const char *year;
    const char *month;
    const char *day;
};
constexpr DatePartNames StartParts{"itemStartYear", "itemStartMonth", "itemStartDay"};
constexpr DatePartNames EndParts{"itemEndYear", "itemEndMonth", "itemEndDay"};

// Year, month, day of a stored date-time; the month 0-based for the scene's date functions.
void setDateParts(QQuickItem *node, const DatePartNames &names, const QString &stored)
{
    QDate date;
    QTime time;
    const bool valid = !stored.isEmpty() && XAHelper::localDateAndTimeFromSQLString(stored, &date, &time);
    setIfChanged(node, names.year, valid ? date.year() : 0);
    setIfChanged(node, names.month, valid ? date.month() - 1 : 0);
    setIfChanged(node, names.day, valid ? date.day() : 0);
}
} // namespace

AIActionMapWidget::ProjectFacts AIActionMapWidget::projectFacts(const QString &projectUID)
{
    // Outside a build the answers may have changed since the last one.
    if (_documentIsLoading) {
        const auto cached = _buildProjectFacts.constFind(projectUID);
        if (cached != _buildProjectFacts.constEnd())
            return *cached;
    }
    ProjectFacts facts;
    facts.readOnly = XAHelper::isProjectReadOnly(_model, false, projectUID);
    // A found or filtered task names its own project, not the search's title.
    facts.name = _model->getOwnProjectNameForProjectUID(projectUID, true);
    facts.category = _model->getProjectCategoryForProjectUID(projectUID);
    if (_documentIsLoading)
        _buildProjectFacts.insert(projectUID, facts);
    return facts;
}

void AIActionMapWidget::readBuildTaskFacts()
{
    const QStringList uids = _model ? _model->getUIDListForModel() : QStringList();
    _buildAttachmentCounts = _model ? _model->getAttachmentCountsForUIDs(uids) : QHash<QString, int>();
    _buildCreatedDates = _model ? _model->getCreatedDatesForUIDs(uids) : QHash<QString, QString>();
    _buildContextLists = _model ? _model->getContextRACIUIDListsForUIDs(uids) : QHash<QString, QList<QStringList>>();
    // Every task of this list has its entries, so that a row of another list
    // placed meanwhile (a dashboard panel) reads its own.
    for (const QString &uid : uids) {
        if (!_buildContextLists.contains(uid))
            _buildContextLists.insert(uid, {});
        if (!_buildAttachmentCounts.contains(uid))
            _buildAttachmentCounts.insert(uid, 0);
        if (!_buildCreatedDates.contains(uid))
            _buildCreatedDates.insert(uid, QString());
    }
    // What the rows show of their projects, for all of the list's projects at once.
    const QStringList projects = _model ? _model->getProjectUIDListForModel() : QStringList();
    const QSet<QString> readOnly = XAHelper::readOnlyProjectsAmong(projects);
    const QHash<QString, ActionModel::ProjectLabel> labels =
        _model ? _model->getProjectLabelsForProjectUIDs(projects, true) : QHash<QString, ActionModel::ProjectLabel>();
    for (auto label = labels.cbegin(); label != labels.cend(); ++label)
        _buildProjectFacts.insert(label.key(), {readOnly.contains(label.key()), label->name, label->category});
}

// A build knows the values of its list's tasks; a task of another list (a
// dashboard panel's) reads its own.
int AIActionMapWidget::attachmentCountForTask(const QString &uid)
{
    const auto known = _buildAttachmentCounts.constFind(uid);
    return _documentIsLoading && known != _buildAttachmentCounts.constEnd() ? *known
                                                                             : _model->getAttachmentCountForUID(uid);
}

QString AIActionMapWidget::createdDateForTask(const QString &uid)
{
    const auto known = _buildCreatedDates.constFind(uid);
    return _documentIsLoading && known != _buildCreatedDates.constEnd() ? *known : _model->getCreatedDateForUID(uid);
}

QQmlComponent *AIActionMapWidget::componentForPath(const QString &path)
{
    if (!_engine)
        return nullptr;
    QQmlComponent *component = _componentCache.value(path);
    if (!component) {
        component = new QQmlComponent(_engine, QUrl(path), QQmlComponent::PreferSynchronous, this);
        _componentCache.insert(path, component);
    }
    return component;
}

QQuickItem *AIActionMapWidget::createMapNode(const QModelIndex &index, const QString &uid, const QString &projectUID,
                                             const QString &nodeType, const QString &title, int x, int y)
{
    if (QQuickItem *node = takeReusableNode(nodeType, uid, projectUID, x, y)) {
        // A row shows a changed title by itself; an unchanged one costs no script call.
        setIfChanged(node, "itemTitle", title);
        fillNode(node, nodeType, index, projectUID);
        return node;
    }
    QQmlComponent *component = componentForPath(_nodeComponentPath);
    if (!component)
        return nullptr;
    logComponentErrors("ERRORS LOADING NODE", component);
    const NodeSetup setup = nodeSetupForCreation();

    QQuickItem *container = sceneItem(QStringLiteral("mapContainer"));
    auto *context = new QQmlContext(_engine->rootContext());
    const QList<QPair<QString, QVariant>> properties = {
        {QStringLiteral("XAGlobalsHandler"), QVariant::fromValue(globalsHandlerObject())},
        {QStringLiteral("QtHandler"), QVariant::fromValue<QObject *>(this)},
        {QStringLiteral("QtWindow"), QVariant::fromValue<QObject *>(_sceneRoot ? _sceneRoot->window() : nullptr)},
        {QStringLiteral("qtLayoutExpanded"), _notePreviewLines > 0},
        {QStringLiteral("qtLayoutDisplayNotePreviewLines"), _notePreviewLines},
        {QStringLiteral("qtPlatformID"), QStringLiteral("WIN")},
        {QStringLiteral("qtCurrentProjectType"), _model ? _model->loadflag() : 0},
        {QStringLiteral("qtItemType"), nodeType},
        {QStringLiteral("qtItemUID"), uid},
        {QStringLiteral("qtItemProjectUID"), projectUID},
        {QStringLiteral("qtInputDisplayDateSetting"), setup.displayDateSetting},
        {QStringLiteral("mapContainer"), QVariant::fromValue<QObject *>(container)},
    };
    for (const auto &property : properties)
        context->setContextProperty(property.first, property.second);

    auto *node = qobject_cast<QQuickItem *>(component->create(context));
    if (!node) {
        qCDebug(lcTaskView).noquote() << "ERROR CREATING MAP NODE: " + component->errorString();
        delete context;
        return nullptr;
    }
    // The context lives exactly as long as its node.
    context->setParent(node);

    node->setObjectName(uid);
    node->setProperty("itemUID", uid);
    node->setProperty("itemModelIndex", QVariant::fromValue(index));
    node->setProperty("isFlatModel", setup.flatModel);
    node->setProperty("_globalFontRenderType", setup.fontRenderType);
    if (container) {
        node->setParent(container);
        node->setParentItem(container);
    }
    node->setProperty("pixelScaleFactor", pixelScaleFactor());

    callScene(node, "setMapStyle", {int(mapStyle())});
    callScene(node, "setNodeStyle", {_nodeStyle});
    callScene(node, "setColorMarkerStyle", {_colorMarkerStyle});
    // Map nodes take no drops of their own: only list rows switch drops off.
    const bool mapNode = viewStyle().drawsMap;
    if (mapNode)
        callScene(node, "setCollapsedIndicatorStyle", {1});
    callScene(node, "setTitle", {title});

    if (_projectIsReadOnly) {
        callScene(node, "disableEditMode");
        callScene(node, "disableDragMode");
        if (!mapNode)
            callScene(node, "disableDropMode");
    } else if (!nodeType.isEmpty()) {
        if (ReservedUID::isReserved(projectUID))
            callScene(node, "disableEditMode");
    } else if (!mapNode && _currentProjectUID.startsWith(ReservedUID::GlobalPrefix)
               && _currentProjectUID != ReservedUID::Inbox) {
        // The trash and the completed list accept no drops on tasks.
        callScene(node, "disableDropMode");
    }
    node->setX(x);
    node->setY(y);
    fillNode(node, nodeType, index, projectUID);
    return node;
}

void AIActionMapWidget::fillNode(QQuickItem *node, const QString &nodeType, const QModelIndex &index,
                                 const QString &projectUID)
{
    setIfChanged(node, "itemIsReadOnly", _model && projectFacts(projectUID).readOnly);
    _nodeHeight = int(node->height());
    _nodeWidth = int(node->width());
    loadValuesInNode(node, nodeType, index, false);
}

void AIActionMapWidget::applyNotesFontToNode(QQuickItem *node)
{
    constexpr int Bold = 75;
    constexpr int Normal = 50;
    callScene(node, "setNotesFont",
              {XAHelper::taskNotesFontName(), double(XAHelper::taskNotesFontSize()) * pixelScaleFactor(),
               (XAHelper::taskNotesFontFlag() & 1) ? Bold : Normal});
}

void AIActionMapWidget::showStoredTitle(const QModelIndex &index)
{
    QQuickItem *node = nodeForIndex(index);
    if (!node)
        return;
    loadValuesInNode(node, node->property("itemType").toString(), index, false);
    // The fill leaves an unchanged title alone; the edited text must go.
    callScene(node, "setTitle", {node->property("itemTitle")});
}

int AIActionMapWidget::reloadContextsForNode(QQuickItem *node, const QString &uid, const QString &containerName,
                                             const QString &typeFilter, bool forItem, bool pillActionEdit)
{
    QQuickItem *container = node ? pillContainer(node, containerName) : nullptr;
    if (!container || !_model)
        return 0;

    // Each entry: context uid, role letter, context name. A row made by the
    // build takes the lists read with the model; any later fill reads anew.
    const bool fromBuild = _documentIsLoading && _placingRows && forItem && typeFilter == QLatin1String("ALL")
                           && _buildContextLists.contains(uid);
    const QList<QStringList> entries = fromBuild ? _buildContextLists.value(uid)
                                       : forItem ? _model->getContextRACIUIDListForUID(uid, typeFilter)
                                                 : _model->getContextRACIUIDListForProjectUID(uid, typeFilter);
    if (pillsShow(container, entries, uid, forItem, pillActionEdit))
        return entries.size();
    for (QQuickItem *old : container->childItems()) {
        callScene(old, "remove");
        // Out of the row at once, so that the row's pills are those on show.
        old->setParentItem(nullptr);
        old->deleteLater();
    }
    QQmlComponent *component = componentForPath(_contextPillComponentPath);
    if (!component)
        return 0;
    logComponentErrors("ERRORS LOADING CONTEXT PILL", component);
    if (component->isError())
        return 0;

    int count = 0;
    for (const QStringList &entry : entries) {
        auto *pill = qobject_cast<QQuickItem *>(component->create(qmlContext(container)));
        if (!pill)
            continue;
        pill->setObjectName(entry.value(0));
        pill->setParent(container);
        pill->setParentItem(container);
        pill->setProperty("pixelScaleFactor", pixelScaleFactor());
        pill->setProperty("pillUID", entry.value(0));
        pill->setProperty("pillType", entry.value(1));
        pill->setProperty("pillSubject", entry.value(2));
        pill->setProperty("displayForItemUID", forItem);
        pill->setProperty("itemUID", uid);
        pill->setProperty("pillActionEdit", pillActionEdit);
        ++count;
    }
    return count;
}

QQuickItem *AIActionMapWidget::pillContainer(QQuickItem *node, const QString &name)
{
    const QPair<const QObject *, QString> key(node, name);
    QPointer<QQuickItem> &known = _pillContainers[key];
    // A node gone takes its containers along, so a known one belongs to this node.
    if (!known) {
        known = node->findChild<QQuickItem *>(name);
        if (_pillContainers.size() > 2 * _nodeList.size() + 64) {
            for (auto it = _pillContainers.begin(); it != _pillContainers.end();)
                it = it.value() ? std::next(it) : _pillContainers.erase(it);
        }
    }
    return _pillContainers.value(key);
}

QQuickItem *AIActionMapWidget::createMapConnection(int x1, int y1, int x2, int y2, int lineStyle)
{
    QQmlComponent *component = componentForPath(_connectionComponentPath);
    if (!component)
        return nullptr;
    logComponentErrors("ERRORS LOADING CONNECTION", component);

    auto *context = new QQmlContext(_engine->rootContext());
    auto *line = qobject_cast<QQuickItem *>(component->create(context));
    if (!line) {
        qCDebug(lcTaskView).noquote() << "ERROR CREATING MAP CONNECTION: " + component->errorString();
        delete context;
        return nullptr;
    }
    context->setParent(line);
    if (QQuickItem *container = sceneItem(QStringLiteral("mapContainer"))) {
        line->setParent(container);
        line->setParentItem(container);
    }
    line->setX(x1);
    line->setY(y1);
    line->setWidth(x2 - x1);
    line->setHeight(y2 - y1);
    line->setProperty("lineStyle", lineStyle);
    return line;
}

void AIActionMapWidget::retireNode(QQuickItem *node)
{
    if (!node)
        return;
    // The call may come from script running inside this very node.
    node->setVisible(false);
    node->deleteLater();
}

void AIActionMapWidget::loadValuesInNode(QQuickItem *node, const QString &nodetype, const QModelIndex &index,
                                         bool loadInspector)
{
    if (!node || !_model)
        return;
    if (loadInspector)
        node->setProperty("itemIsLoading", true);
    setIfChanged(node, "itemModelIndex", QVariant::fromValue(index));
    if (nodetype == QLatin1String("I"))
        loadRootValuesInNode(node, index);
    else if (nodetype.isEmpty())
        loadTaskValuesInNode(node, index, loadInspector);
    if (loadInspector) {
        callScene(node, "initUIFromValues");
        node->setProperty("itemIsLoading", false);
    }
}

void AIActionMapWidget::loadRootValuesInNode(QQuickItem *node, const QModelIndex &index)
{
    const QString uid = cellText(index, UID);
    const QString projectUID = index.isValid() ? cellText(index, ProjectUID) : _model->selectedProjectUID();
    node->setProperty("itemProjectUID", projectUID);

    QString title;
    int status = 0;
    int runstatus = 0;
    QString iconPath;
    if (uid == ReservedUID::RecentlyCompleted) {
        title = cellText(index, Name);
    } else {
        const int loadflag = _model->loadflag();
        const QString kind = loadflag == ActionModel::LoadByProjectUID || loadflag == ActionModel::LoadBySharedProjectUID
                                 ? QStringLiteral("P")
                                 : loadflag == ActionModel::LoadByContextUID ? QStringLiteral("C") : QString();
        QString category;
        QString flagged;
        if (kind == QLatin1String("C")) {
            title = _model->getContextNameForContextUID(projectUID);
            category = QString::number(_model->getContextTypeForContextUID(projectUID));
        } else {
            title = _model->getProjectNameForProjectUID(projectUID, true);
            status = _model->getProjectStatusForProjectUID(projectUID);
            runstatus = _model->getProjectRunstatusForProjectUID(projectUID);
            category = _model->getProjectCategoryForProjectUID(projectUID);
            flagged = _model->getProjectFlaggedForProjectUID(projectUID);
        }
        iconPath = XAHelper::iconPathForNode(projectUID, kind, category, flagged, false, true);
    }
    callScene(node, "setTitle", {title});
    callScene(node, "setStatus", {status});
    callScene(node, "setRunstatus", {runstatus});
    node->setProperty("itemIconPathSelected", iconPath);
}

void AIActionMapWidget::loadTaskValuesInNode(QQuickItem *node, const QModelIndex &index, bool loadInspector)
{
    const QString uid = cellText(index, UID);
    const QString projectUID = cellText(index, ProjectUID);
    const QString note = cellText(index, Note);
    const QString review = cellText(index, Review);
    const QString duration = cellText(index, Duration);
    const QString repeat = cellText(index, Repeat);

    const ProjectFacts project = projectFacts(projectUID);
    setIfChanged(node, "itemIsReadOnly", project.readOnly);
    setIfChanged(node, "itemUID", uid);
    setIfChanged(node, "itemTitle", cellText(index, Name));
    setIfChanged(node, "itemCompleted", !cellText(index, Completed).isEmpty());
    setIfChanged(node, "itemDeleted", cellText(index, DeletedFlag) == QLatin1String("1"));
    setIfChanged(node, "itemSuperUID", cellText(index, SuperUID));
    setIfChanged(node, "itemProjectUID", projectUID);
    setIfChanged(node, "itemProjectName", project.name);
    setIfChanged(node, "itemType", cellText(index, Type));
    setIfChanged(node, "itemIsFlagged", cellText(index, Flagged).toInt());
    setIfChanged(node, "itemPriority", cellText(index, Priority).toInt());
    setIfChanged(node, "itemAIDType", cellText(index, AIDType).toInt());
    setIfChanged(node, "itemAttachmentCount", attachmentCountForTask(uid));
    // The preview of an unchanged note is on show already.
    const bool notePreviewShown = !loadInspector && SceneProperties::read(node, "itemNote").toString() == note;
    setIfChanged(node, "itemHasNote", !note.isEmpty());
    setIfChanged(node, "itemNote", loadInspector ? noteWithOwnPicturesOnly(note) : note);
    setIfChanged(node, "itemBackgroundColor", cellText(index, ColorMarker).toInt());
    setIfChanged(node, "itemProgress", cellText(index, Progress).toInt());
    setIfChanged(node, "itemDuration", XAHelper::durationText(duration, true));
    setIfChanged(node, "itemDurationInMinutes", duration.toInt(nullptr, 10));

    setIfChanged(node, "itemReviewDTS", XAHelper::localeStringFromSQLString(review, false, false));
    setIfChanged(node, "itemReviewSQLDTS", review);
    QDate reviewDay;
    QTime reviewTime;
    const bool hasReview = !review.isEmpty() && XAHelper::localDateAndTimeFromSQLString(review, &reviewDay, &reviewTime);
    const QDate today = _documentIsLoading ? _buildToday : QDate::currentDate();
    setIfChanged(node, "itemReviewDayIndex", ReviewDayIndexToday + (hasReview ? int(today.daysTo(reviewDay)) : 0));
    setIfChanged(node, "itemReviewHourIndex", hasReview ? reviewTime.hour() : ReviewHourIndexDefault);
    setIfChanged(node, "itemReviewMinuteIndex", hasReview ? reviewTime.minute() : ReviewMinuteIndexDefault);
    setIfChanged(node, "itemReviewDTSIsOverdue", XAHelper::dateStateForSQLDates(review, QString()));
    setIfChanged(node, "itemReviewYear", hasReview ? reviewDay.year() : 2016);
    setIfChanged(node, "itemReviewMonth", hasReview ? reviewDay.month() : 1);
    setIfChanged(node, "itemReviewDay", hasReview ? reviewDay.day() : 1);
    setIfChanged(node, "itemReviewHour", hasReview ? reviewTime.hour() : 9);
    setIfChanged(node, "itemReviewMinutes", hasReview ? reviewTime.minute() : 0);

    const QString start = cellText(index, Start);
    setIfChanged(node, "itemStartDTS", XAHelper::localeStringFromSQLString(start, false, true));
    setIfChanged(node, "itemStartSQLDTS", start);
    setDateParts(node, StartParts, start);
    const QString end = cellText(index, End);
    setIfChanged(node, "itemEndDTS", XAHelper::localeStringFromSQLString(end, false, true));
    setIfChanged(node, "itemEndSQLDTS", end);
    setDateParts(node, EndParts, end);

    setIfChanged(node, "itemRepeatPattern", repeat);
    int repeatIcon = 0;
    QString repeatText;
    if (repeat.isEmpty()) {
        if (!cellText(index, RepeatMasterUID).isEmpty()) {
            repeatIcon = 1;
            repeatText = XAHelper::localeStringFromSQLString(review, false, false);
        }
    } else {
        repeatIcon = cellText(index, RepeatDate).isEmpty() ? 2 : 3;
        repeatText = XAHelper::repeatPatternText(repeat);
    }
    setIfChanged(node, "itemRepeatReviewDTS", repeatText);
    setIfChanged(node, "itemRepeatReviewIcon", repeatIcon);
    setIfChanged(node, "itemCompletedDTS", XAHelper::localeStringFromSQLString(cellText(index, Completed), false, false));
    setIfChanged(node, "itemCreatedDTS",
                      XAHelper::localeStringFromSQLString(createdDateForTask(uid), false, false));

    if (!loadInspector) {
        // What only the task rows and nodes show.
        setIfChanged(node, "itemCurrentListUID", _currentProjectUID);
        if (!notePreviewShown)
            setIfChanged(node, "itemNotePreview", XADBHelper::htmlToPlainText(note, true));
        setIfChanged(node, "itemProjectType", project.category);
        setIfChanged(node, "itemStartDTSIsOverdue", XAHelper::dateStateForSQLDates(start, QString()));
        setIfChanged(node, "itemEndDTSIsOverdue", XAHelper::dateStateForSQLDates(end, QString()));
        setIfChanged(node, "contextPillCount",
                          reloadContextsForNode(node, uid, QStringLiteral("contextPillRect"), QStringLiteral("ALL"),
                                                true, false));
        return;
    }
    const int level = cellText(index, ProtectionLevel).toInt();
    node->setProperty("protectionLevel", level);
    node->setProperty("protectionLevelHR", tr("L%1: %2").arg(level).arg(XAHelper::protectionLevelName(level)));
    // Pills remove their assignment on a click only where the task may change.
    const bool pillsEdit = !_projectIsReadOnly && taskAllowsChanges(uid);
    node->setProperty("contextPillCount",
                      reloadContextsForNode(node, uid, QStringLiteral("extInspectorContextPillRect"), QString(), true,
                                            pillsEdit));
    for (const char *role : {"R", "A", "C", "I"}) {
        const QString letter = QString::fromLatin1(role);
        node->setProperty(qPrintable(QStringLiteral("raci_%1_PillCount").arg(letter)),
                          reloadContextsForNode(node, uid, QStringLiteral("extInspectorRACI_%1_PillRect").arg(letter),
                                                letter, true, pillsEdit));
    }
    // The inspector keeps one history model: the previous one goes with the next load.
    const QVariant previous = node->property("progressHistoryModel");
    node->setProperty("progressHistoryModel",
                      QVariant::fromValue<QObject *>(
                          new ProgressModel(QSqlDatabase::database(QStringLiteral("MASTER")), uid, node)));
    if (QObject *old = previous.value<QObject *>())
        old->deleteLater();
}
