// Task nodes and connection lines: creation from the cached node components,
// the row values copied into a node or the side inspector, and their pills.
#include "aiactionmapwidget.h"

#include "actionmodel.h"
#include "notepreview.h"
#include "pixelscale.h"
#include "progressmodel.h"
#include "rowfields.h"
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
// The pills a task row is made with, hidden until a task has contexts:
// most tasks have fewer, and a bind then makes none.
constexpr int PillsMadeWithARow = 4;

// Model columns read for a node.
enum Column {
    // These numbers are column positions in the model's rows, handed to sibling() by cellText(),
    // so they follow the model and not the order of this list. The gaps, such as 9 or 11 to 13,
    // are columns not read here.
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

// Gives the cell's stored value as text. An invalid index or an empty cell gives an empty string,
// and toInt() on that gives 0, so the callers below read such cells without checking first.
QString cellText(const QModelIndex &index, int column)
{
    return index.sibling(index.row(), column).data(Qt::EditRole).toString();
}

// Whether the row's pills on show are those of the entries, in their order:
// a row filled again keeps them.
bool pillsShow(const QList<QQuickItem *> &pills, const QList<QStringList> &entries, const QString &uid, bool forItem,
               bool actionEdit)
{
    // With fewer pills than entries at least one has to be made, so the row can't be showing them
    // all.
    if (pills.size() < entries.size())
        return false;
    for (int shown = 0; shown < pills.size(); ++shown) {
        const QQuickItem *pill = pills.at(shown);
        // Pills past the entries are spares and must be hidden. With four pills and two entries,
        // the first two have to match in order and the last two have to be out of sight.
        if (shown >= entries.size()) {
            if (pill->isVisible())
                return false;
            continue;
        }
        const QStringList &entry = entries.at(shown);
        using SceneProperties::read;
        // A pill also carries the uid it was filled for and whether a click edits. The same
        // contexts on a row now bound to another task therefore count as different, as the pill
        // would otherwise act for the old task.
        if (!pill->isVisible() || read(pill, "pillUID").toString() != entry.value(0)
            || read(pill, "pillType").toString() != entry.value(1) || read(pill, "pillSubject").toString() != entry.value(2)
            || read(pill, "itemUID").toString() != uid || read(pill, "displayForItemUID").toBool() != forItem
            || read(pill, "pillActionEdit").toBool() != actionEdit)
            return false;
    }
    return true;
}

// Only reports: the callers still have to test the component or the created item themselves.
void logComponentErrors(const char *heading, const QQmlComponent *component)
{
    if (!component->isError())
        return;
    qCDebug(lcTaskView) << heading;
    for (const QQmlError &error : component->errors())
        qCDebug(lcTaskView).noquote() << "ERROR: " + error.toString();
}

using SceneProperties::setIfChanged;
using F = RowFields::Field;

// Year, month, day of a stored date-time into the three fields from `year`
// on; the month 0-based for the scene's date functions.
void setDateParts(RowFields::Values &values, RowFields::Field year, const QString &stored)
{
    // An empty or unreadable text leaves all three fields unset, so no half a date is written.
    QDate date;
    QTime time;
    if (stored.isEmpty() || !XAHelper::localDateAndTimeFromSQLString(stored, &date, &time))
        return;
    // The casts count on the year, month and day fields standing next to each other in
    // RowFields::Field. A stored 5 March 2024 gives 2024, 2 and 5.
    values.set(year, date.year());
    values.set(RowFields::Field(year + 1), date.month() - 1);
    values.set(RowFields::Field(year + 2), date.day());
}

// A review at the day's beginning stands for its day (a repeat's occurrence
// without a clock time is stored at it): overdue once that day is over, not
// from its first minute.
int reviewDateState(const QString &review, const QDate &day, const QTime &time, const QDate &today)
{
    // A review on 5 March at 00:00 gives 0 all through 5 March and 1 from 6 March on. One at
    // 09:30, or a text that gave no valid day, is left to the general comparison.
    if (day.isValid() && time == QTime(0, 0))
        return day < today ? 1 : 0;
    return XAHelper::dateStateForSQLDates(review, QString());
}
} // namespace

// Makes an empty, hidden row for a kind of row; the caller gives it its values. It is built in two
// steps, beginCreate() and completeCreate(), so that properties can be set before the bindings
// first run. Returns null when the component, its context or the item isn't available.
QQuickItem *AIActionMapWidget::createRowScene(quint64 kind)
{
    QQmlComponent *component = _components.component(_scene.engine(), nodeComponentPath());
    QQmlContext *context = _rowScenes.context();
    if (!component || !context)
        return nullptr;
    logComponentErrors("ERRORS LOADING NODE", component);
    auto *node = qobject_cast<QQuickItem *>(component->beginCreate(context));
    if (!node) {
        qCDebug(lcTaskView).noquote() << "ERROR CREATING MAP NODE: " + component->errorString();
        return nullptr;
    }
    // What the scene's bindings read first is set before they run.
    node->setProperty("isFlatModel", !_model || _model->isFlatModel());
    // Font rendering, scale, node style and marker style come from the setup kept by _rowScenes
    // and not from the widget, so that setup has to be up to date beforehand; createMapNode() sees
    // to it with adoptSetup().
    node->setProperty("_globalFontRenderType", _rowScenes.setup().fontRenderType);
    node->setProperty("pixelScaleFactor", _rowScenes.setup().pixelScale);
    // A header's parts are made with the scene, never by a bind.
    if (kind & RowScenes::HeaderRow)
        node->setProperty("itemType", QStringLiteral("I"));
    // Hidden until it has values, so that a row without content is never drawn.
    node->setVisible(false);
    if (QQuickItem *container = sceneItem(QStringLiteral("mapContainer"))) {
        // Both parents are needed: the QObject parent owns the node and deletes it with the
        // container, the parent item makes it appear in the scene.
        node->setParent(container);
        node->setParentItem(container);
    }
    // Ends the creation begun above. The bindings are evaluated here, so a property they depend on
    // has to be set before this line.
    component->completeCreate();
    // Its first pills are made with it: a bind sets values only.
    if (!(kind & RowScenes::HeaderRow)) {
        // A pill that can't be made is no failure of the row: reloadContextsForNode() makes
        // whatever pills are lacking when entries need them.
        if (QQuickItem *pills = pillContainer(node, QStringLiteral("contextPillRect"))) {
            for (int made = 0; made < PillsMadeWithARow; ++made) {
                if (QQuickItem *pill = makePill(pills))
                    pill->setVisible(false);
            }
        }
    }

    callScene(node, "setMapStyle", {int(mapStyle())});
    callScene(node, "setNodeStyle", {_rowScenes.setup().nodeStyle});
    callScene(node, "setColorMarkerStyle", {_rowScenes.setup().colorMarkerStyle});
    if (viewStyle().drawsMap)
        callScene(node, "setCollapsedIndicatorStyle", {1});
    applyNotesFontToNode(node);
    // The locks work one way: nothing here turns a mode on again. A scene made with a lock
    // therefore suits only rows of that kind, and the kind has to be known before the scene is
    // made.
    if (kind & RowScenes::EditLocked)
        callScene(node, "disableEditMode");
    if (kind & RowScenes::DragLocked)
        callScene(node, "disableDragMode");
    if (kind & RowScenes::DropLocked)
        callScene(node, "disableDropMode");
    return node;
}

// Makes a single node outside the binding of a list: scene first, then identity, position and
// values. Returns null when the scene can't be made.
QQuickItem *AIActionMapWidget::createMapNode(const QModelIndex &index, const QString &uid, const QString &projectUID,
                                             const QString &nodeType, const QString &title, int x, int y)
{
    // A node made on its own has the setup of the list on show.
    _rowScenes.adoptSetup();
    QQuickItem *node = createRowScene(_rowScenes.sceneKind(nodeType, projectUID));
    if (!node)
        return nullptr;
    node->setObjectName(uid);
    // The identity goes in before fillNode(), because headerValues() reads itemUID back from the
    // node rather than from the model.
    node->setProperty("itemUID", uid);
    node->setProperty("itemType", nodeType);
    node->setProperty("itemProjectUID", projectUID);
    node->setProperty("itemModelIndex", RowFields::sceneIndex(index));
    callScene(node, "setTitle", {title});
    node->setX(x);
    node->setY(y);
    // Shown before the fill because reloadContextsForNode() compares pills by isVisible(), and in
    // Qt Quick that is false for an item whose parent is hidden, whatever its own setting.
    node->setVisible(true);
    fillNode(node, nodeType, index, projectUID);
    return node;
}

void AIActionMapWidget::fillNode(QQuickItem *node, const QString &nodeType, const QModelIndex &index,
                                 const QString &projectUID)
{
    // The project handed in here decides a header's read-only state in headerValues(); for a task
    // row it has no effect, as taskValues() reads the project from the row.
    writeValues(node, nodeType, index, false, projectUID);
}

void AIActionMapWidget::applyNotesFontToNode(QQuickItem *node)
{
    // Font weights as QFont counted them up to Qt 5, where normal is 50 and bold is 75.
    constexpr int Bold = 75;
    constexpr int Normal = 50;
    // The size is scaled here, so 12 at a factor of 1.5 is passed as 18. Only the lowest bit of
    // the flag means bold: 1 and 3 give bold, 0 and 2 normal.
    callScene(node, "setNotesFont",
              {XAHelper::taskNotesFontName(), double(XAHelper::taskNotesFontSize()) * pixelScaleFactor(),
               (XAHelper::taskNotesFontFlag() & 1) ? Bold : Normal});
}

// Puts the model's title back in place of text typed into the node. The values are loaded first,
// so that itemTitle holds the stored title when it is passed to setTitle.
void AIActionMapWidget::showStoredTitle(const QModelIndex &index)
{
    QQuickItem *node = nodeForIndex(index);
    if (!node)
        return;
    loadValuesInNode(node, node->property("itemType").toString(), index, false);
    // The fill leaves an unchanged title alone; the edited text must go.
    callScene(node, "setTitle", {node->property("itemTitle")});
}

// Makes the pills in one container match the contexts of a task, or of a project when forItem is
// false, and returns how many are shown. The pills are reused from fill to fill. A missing node,
// container or model gives 0 and changes nothing.
int AIActionMapWidget::reloadContextsForNode(QQuickItem *node, const QString &uid, const QString &containerName,
                                             const QString &typeFilter, bool forItem, bool pillActionEdit)
{
    QQuickItem *container = node ? pillContainer(node, containerName) : nullptr;
    if (!container || !_model)
        return 0;

    // Each entry: context uid, role letter, context name. A row being bound
    // takes the lists read for the rows coming on show; any other fill reads anew.
    const QList<QStringList> *prepared
        = _rowScenes.binding() && forItem && typeFilter == QLatin1String("ALL") ? _rowFacts.contexts(uid) : nullptr;
    // When contexts() has no list for the uid its null leads to the model as well, so a row bound
    // without prepared facts still gets its pills.
    const QList<QStringList> entries = prepared ? *prepared
                                       : forItem ? _model->getContextRACIUIDListForUID(uid, typeFilter)
                                                 : _model->getContextRACIUIDListForProjectUID(uid, typeFilter);
    // Every child item of the container counts as a pill, hidden ones included, so nothing else
    // may be placed in it. The list is a copy: pills made in the loop below don't lengthen it, and
    // the index test there stays right.
    const QList<QQuickItem *> pills = container->childItems();
    if (pillsShow(pills, entries, uid, forItem, pillActionEdit))
        return entries.size();
    // The pills the row has take the entries' values, and those past them
    // are hidden: a row bound to another task makes a pill only for an entry
    // past every pill it ever had.
    int count = 0;
    for (const QStringList &entry : entries) {
        // A row with four pills and six entries reuses four and makes two. Bound next to a task
        // with one entry, it writes the first pill and hides the other five.
        QQuickItem *pill = count < pills.size() ? pills.at(count) : makePill(container);
        if (!pill)
            break;
        // A pill of the row shown before often shows the same context: only
        // what differs is written, as every string written becomes script garbage.
        pill->setObjectName(entry.value(0));
        setIfChanged(pill, "pixelScaleFactor", pixelScaleFactor());
        setIfChanged(pill, "pillUID", entry.value(0));
        setIfChanged(pill, "pillType", entry.value(1));
        setIfChanged(pill, "pillSubject", entry.value(2));
        setIfChanged(pill, "displayForItemUID", forItem);
        setIfChanged(pill, "itemUID", uid);
        setIfChanged(pill, "pillActionEdit", pillActionEdit);
        // Shown only after its values are written, so a reused pill doesn't reappear with the
        // context of the former task.
        pill->setVisible(true);
        ++count;
    }
    for (int hidden = count; hidden < pills.size(); ++hidden)
        callScene(pills.at(hidden), "remove");
    // Less than the number of entries if a pill could not be made, so that the count fits what is
    // on show.
    return count;
}

// Makes one pill without values and appends it to the container, which owns it. Returns null if
// the component is missing or has errors.
QQuickItem *AIActionMapWidget::makePill(QQuickItem *container)
{
    QQmlComponent *component = _components.component(_scene.engine(), _components.pillScene());
    if (!component)
        return nullptr;
    logComponentErrors("ERRORS LOADING CONTEXT PILL", component);
    if (component->isError())
        return nullptr;
    // Created in the container's own QML context, so the pill's bindings can reach the names known
    // there.
    auto *pill = qobject_cast<QQuickItem *>(component->create(qmlContext(container)));
    if (!pill)
        return nullptr;
    pill->setParent(container);
    pill->setParentItem(container);
    return pill;
}

// Finds a named container inside a node and remembers it, since findChild() searches the node's
// whole object tree and this is asked at each fill. The result is null if the node has no such
// child.
QQuickItem *AIActionMapWidget::pillContainer(QQuickItem *node, const QString &name)
{
    // The key holds the node's bare address, which a later node may get again. The QPointer has
    // gone null by then, as the container died with its node, so the search is made anew and no
    // stale item is returned.
    const QPair<const QObject *, QString> key(node, name);
    QPointer<QQuickItem> &known = _pillContainers[key];
    // A node gone takes its containers along, so a known one belongs to this node.
    if (!known) {
        known = node->findChild<QQuickItem *>(name);
        // Entries of deleted nodes are dropped only once the table has outgrown the rows alive.
        // With 30 rows and 2 panel scenes the limit is 2 * 32 + 64 = 128 entries, so the sweep
        // doesn't run at each new node.
        if (_pillContainers.size() > 2 * (rowScenesAlive() + int(panelRowScenes().size())) + 64) {
            for (auto it = _pillContainers.begin(); it != _pillContainers.end();)
                it = it.value() ? std::next(it) : _pillContainers.erase(it);
        }
    }
    // Read again by key and not through `known`: the sweep may have erased that very entry, when
    // the child was not found and its pointer is null, and the reference would then dangle.
    return _pillContainers.value(key);
}

// Makes a line from the first point to the second inside the map container, which owns it. Returns
// null when the line can't be created.
QQuickItem *AIActionMapWidget::createMapConnection(int x1, int y1, int x2, int y2, int lineStyle)
{
    QQmlComponent *component = _components.component(_scene.engine(), _components.lineScene());
    if (!component)
        return nullptr;
    logComponentErrors("ERRORS LOADING CONNECTION", component);

    auto *line = qobject_cast<QQuickItem *>(component->create(_rowScenes.context()));
    if (!line) {
        qCDebug(lcTaskView).noquote() << "ERROR CREATING MAP CONNECTION: " + component->errorString();
        return nullptr;
    }
    if (QQuickItem *container = sceneItem(QStringLiteral("mapContainer"))) {
        line->setParent(container);
        line->setParentItem(container);
    }
    line->setX(x1);
    line->setY(y1);
    // The signed distance, not a length: a line from x 200 to x 150 gets the width -50, so the
    // direction is kept for the line's scene.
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
    // Deleted only when control is back in the event loop, so the script that led here can finish.
    // Until then the item still exists, merely hidden.
    node->deleteLater();
}

// The empty project uid makes headerValues() judge the read-only state by the project it finds
// itself, from the index or the selected list.
void AIActionMapWidget::loadValuesInNode(QQuickItem *node, const QString &nodetype, const QModelIndex &index,
                                         bool loadInspector)
{
    writeValues(node, nodetype, index, loadInspector, QString());
}

// The one way values reach a row, a header or the side inspector: they are gathered in a
// RowFields::Values, written in one go, and followed by what only the inspector has. An empty
// nodetype stands for a task.
void AIActionMapWidget::writeValues(QQuickItem *node, const QString &nodetype, const QModelIndex &index,
                                    bool loadInspector, const QString &rowProjectUID)
{
    if (!node || !_model)
        return;
    // Marks the span in which the inspector's fields change by loading and not by the user. It is
    // cleared at the end of this function, so no return may be added in between.
    if (loadInspector)
        node->setProperty("itemIsLoading", true);
    RowFields::Values values;
    if (nodetype.isEmpty())
        values = taskValues(node, index, loadInspector);
    else
        values = headerValues(node, nodetype, index, rowProjectUID);
    values.set(RowFields::ModelIndex, RowFields::sceneIndex(index));
    RowFields::write(node, values, !loadInspector);
    // A list's or a section's title goes into its editor too.
    if (nodetype == QLatin1String("I"))
        callScene(node, "setTitle", {values[F::Title]});
    // The order matters: initUIFromValues sets up the inspector from its properties, so the pills,
    // protection level and history have to be there first, and the loading mark goes last.
    if (loadInspector) {
        loadInspectorOnlyValues(node, cellText(index, UID), index);
        callScene(node, "initUIFromValues");
        node->setProperty("itemIsLoading", false);
    }
}

// Collects the values of a row that isn't a task. The uid always comes from the node, and so does
// the title unless the type is "I"; the rest is looked up in the model.
RowFields::Values AIActionMapWidget::headerValues(const QQuickItem *node, const QString &nodetype,
                                                  const QModelIndex &index, const QString &rowProjectUID)
{
    RowFields::Values values;
    const QString uid = cellText(index, UID);
    // A header may have no row in the model; its index is then invalid and the selected list
    // stands in for the project.
    const QString projectUID = index.isValid() ? cellText(index, ProjectUID) : _model->selectedProjectUID();
    values.set(F::UID, node->property("itemUID"));
    values.set(F::Type, nodetype);
    values.set(F::ProjectUID, projectUID);
    values.set(F::IsReadOnly, _rowFacts.project(*_model, rowProjectUID.isEmpty() ? projectUID : rowProjectUID).readOnly);
    // A context's header shows its title only.
    if (nodetype != QLatin1String("I")) {
        values.set(F::Title, node->property("itemTitle"));
        return values;
    }
    QString title;
    // This section has a reserved uid and no project of its own, so its title is in the row itself
    // and it gets no icon.
    if (uid == ReservedUID::RecentlyCompleted) {
        title = cellText(index, Name);
    } else {
        const int loadflag = _model->loadflag();
        // An empty kind, for the lists loaded in other ways, takes the project branch below and is
        // passed on to the icon lookup as it is.
        const QString kind = loadflag == ActionModel::LoadByProjectUID || loadflag == ActionModel::LoadBySharedProjectUID
                                 ? QStringLiteral("P")
                                 : loadflag == ActionModel::LoadByContextUID ? QStringLiteral("C") : QString();
        QString category;
        QString flagged;
        if (kind == QLatin1String("C")) {
            // In a list loaded by context, projectUID holds the uid of a context, so the name and
            // type have to be asked from the contexts.
            title = _model->getContextNameForContextUID(projectUID);
            category = QString::number(_model->getContextTypeForContextUID(projectUID));
        } else {
            title = _model->getProjectNameForProjectUID(projectUID, true);
            values.set(F::Status, _model->getProjectStatusForProjectUID(projectUID));
            values.set(F::Runstatus, _model->getProjectRunstatusForProjectUID(projectUID));
            category = _model->getProjectCategoryForProjectUID(projectUID);
            flagged = _model->getProjectFlaggedForProjectUID(projectUID);
        }
        values.set(F::IconPathSelected, XAHelper::iconPathForNode(projectUID, kind, category, flagged, false, true));
    }
    values.set(F::Title, title);
    return values;
}

// Collects a task's values for a row or the inspector. It doesn't only read: for a row it also
// refills the context pills in the node, because their count is one of the values.
RowFields::Values AIActionMapWidget::taskValues(QQuickItem *node, const QModelIndex &index, bool loadInspector)
{
    RowFields::Values values;
    const QString uid = cellText(index, UID);
    const QString projectUID = cellText(index, ProjectUID);
    const QString note = cellText(index, Note);
    const QString review = cellText(index, Review);
    const QString duration = cellText(index, Duration);
    const QString repeat = cellText(index, Repeat);

    const RowFacts::Project project = _rowFacts.project(*_model, projectUID);
    values.set(F::IsReadOnly, project.readOnly);
    values.set(F::UID, uid);
    values.set(F::Title, cellText(index, Name));
    // The column holds the completion date, and any text in it means completed; the same text is
    // formatted for display further down.
    values.set(F::Completed, !cellText(index, Completed).isEmpty());
    values.set(F::Deleted, cellText(index, DeletedFlag) == QLatin1String("1"));
    values.set(F::SuperUID, cellText(index, SuperUID));
    values.set(F::ProjectUID, projectUID);
    values.set(F::ProjectName, project.name);
    values.set(F::Type, cellText(index, Type));
    values.set(F::IsFlagged, cellText(index, Flagged).toInt());
    values.set(F::Priority, cellText(index, Priority).toInt());
    values.set(F::AIDType, cellText(index, AIDType).toInt());
    values.set(F::AttachmentCount, _rowFacts.attachmentCount(*_model, uid, _rowScenes.binding()));
    values.set(F::HasNote, !note.isEmpty());
    values.set(F::Note, loadInspector ? noteWithOwnPicturesOnly(notePreviewHead(note)) : note);
    values.set(F::BackgroundColor, cellText(index, ColorMarker).toInt());
    values.set(F::Progress, cellText(index, Progress).toInt());
    values.set(F::Duration, XAHelper::durationText(duration, true));
    values.set(F::DurationInMinutes, duration.toInt(nullptr, 10));

    values.set(F::ReviewDTS, XAHelper::localeStringFromSQLString(review, false, false));
    values.set(F::ReviewSQLDTS, review);
    QDate reviewDay;
    QTime reviewTime;
    // While rows are bound, the day of the build is used, so that rows bound just before and just
    // after midnight agree on what today is.
    const QDate today = _rowScenes.binding() && _rowFacts.buildDay().isValid() ? _rowFacts.buildDay() : QDate::currentDate();
    if (!review.isEmpty() && XAHelper::localDateAndTimeFromSQLString(review, &reviewDay, &reviewTime)) {
        // The field's blank value is the index of today. A review in three days becomes blank + 3,
        // one from yesterday blank - 1.
        values.set(F::ReviewDayIndex, RowFields::blank(F::ReviewDayIndex).toInt() + int(today.daysTo(reviewDay)));
        values.set(F::ReviewHourIndex, reviewTime.hour());
        values.set(F::ReviewMinuteIndex, reviewTime.minute());
        values.set(F::ReviewYear, reviewDay.year());
        values.set(F::ReviewMonth, reviewDay.month());
        values.set(F::ReviewDay, reviewDay.day());
        values.set(F::ReviewHour, reviewTime.hour());
        values.set(F::ReviewMinutes, reviewTime.minute());
    }
    // Without a readable review, reviewDay is still invalid here, which sends reviewDateState() to
    // its general comparison.
    values.set(F::ReviewDTSIsOverdue, reviewDateState(review, reviewDay, reviewTime, today));

    const QString start = cellText(index, Start);
    values.set(F::StartDTS, XAHelper::localeStringFromSQLString(start, false, true));
    values.set(F::StartSQLDTS, start);
    setDateParts(values, F::StartYear, start);
    const QString end = cellText(index, End);
    values.set(F::EndDTS, XAHelper::localeStringFromSQLString(end, false, true));
    values.set(F::EndSQLDTS, end);
    setDateParts(values, F::EndYear, end);

    values.set(F::RepeatPattern, repeat);
    // A task with a pattern gets icon 2, or 3 if it also has a repeat date, and shows the pattern
    // as text. One without a pattern but with a master is an occurrence: icon 1 and its review
    // date. A task with neither leaves both fields unset.
    if (repeat.isEmpty()) {
        if (!cellText(index, RepeatMasterUID).isEmpty()) {
            values.set(F::RepeatReviewIcon, 1);
            values.set(F::RepeatReviewDTS, XAHelper::localeStringFromSQLString(review, false, false));
        }
    } else {
        values.set(F::RepeatReviewIcon, cellText(index, RepeatDate).isEmpty() ? 2 : 3);
        values.set(F::RepeatReviewDTS, XAHelper::repeatPatternText(repeat));
    }
    values.set(F::CompletedDTS, XAHelper::localeStringFromSQLString(cellText(index, Completed), false, false));
    values.set(F::CreatedDTS, XAHelper::localeStringFromSQLString(_rowFacts.createdDate(*_model, uid, _rowScenes.binding()), false, false));
    // The inspector's pills go into other containers, filled by loadInspectorOnlyValues(), so it
    // needs nothing from here on.
    if (loadInspector)
        return values;

    // What only the task rows and nodes show. The preview of an unchanged
    // note is on show already.
    values.set(F::CurrentListUID, _currentProjectUID);
    // The new values are written only after this function returns, so the node still holds the
    // note of its last fill. If the text is the same, the preview is taken over and the HTML isn't
    // converted again.
    const bool notePreviewShown = SceneProperties::read(node, "itemNote").toString() == note;
    values.set(F::NotePreview, notePreviewShown ? SceneProperties::read(node, "itemNotePreview")
                                             : QVariant(XADBHelper::htmlToPlainText(notePreviewHead(note), true)));
    values.set(F::ProjectType, project.category);
    values.set(F::StartDTSIsOverdue, XAHelper::dateStateForSQLDates(start, QString()));
    values.set(F::EndDTSIsOverdue, XAHelper::dateStateForSQLDates(end, QString()));
    values.set(F::ContextPillCount, reloadContextsForNode(node, uid, QStringLiteral("contextPillRect"),
                                                       QStringLiteral("ALL"), true, false));
    return values;
}

// Sets what the inspector has beyond a row's values: protection level, context pills, one group of
// pills per role and the progress history. It writes to the node directly, not through RowFields.
void AIActionMapWidget::loadInspectorOnlyValues(QQuickItem *node, const QString &uid, const QModelIndex &index)
{
    const int level = cellText(index, ProtectionLevel).toInt();
    node->setProperty("protectionLevel", level);
    node->setProperty("protectionLevelHR", tr("L%1: %2").arg(level).arg(XAHelper::protectionLevelName(level)));
    // Pills remove their assignment on a click only where the task may change.
    const bool pillsEdit = !_projectIsReadOnly && taskAllowsChanges(uid);
    node->setProperty("contextPillCount",
                      reloadContextsForNode(node, uid, QStringLiteral("extInspectorContextPillRect"), QString(), true,
                                            pillsEdit));
    // Object and property names are built from the letter and must match the scene's: "A" fills
    // extInspectorRACI_A_PillRect and sets raci_A_PillCount.
    for (const char *role : {"R", "A", "C", "I"}) {
        const QString letter = QString::fromLatin1(role);
        node->setProperty(qPrintable(QStringLiteral("raci_%1_PillCount").arg(letter)),
                          reloadContextsForNode(node, uid, QStringLiteral("extInspectorRACI_%1_PillRect").arg(letter),
                                                letter, true, pillsEdit));
    }
    // The inspector keeps one history model: the previous one goes with the next load.
    const QVariant previous = node->property("progressHistoryModel");
    // The model has the node as parent and so goes with it at the latest. The property gets the
    // new model before the old one is released, so the scene is never left pointing at a deleted
    // object.
    node->setProperty("progressHistoryModel",
                      QVariant::fromValue<QObject *>(
                          new ProgressModel(QSqlDatabase::database(QStringLiteral("MASTER")), uid, node)));
    if (QObject *old = previous.value<QObject *>())
        old->deleteLater();
}
