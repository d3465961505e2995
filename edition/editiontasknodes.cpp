/*
 * Makes the scene nodes of the task map and fills them from row records. The callbacks set by
 * serve() carry the work: create() builds a hidden node, prepare() reads the facts of many tasks
 * in one go, bind() writes a record's values, selection and pills into a node, and place()
 * positions it. Nodes are bound again to other rows, so binding also overwrites whatever the last
 * row left behind. Task facts and the read-only state of projects are cached until setModel()
 * clears them; forget() drops the facts of a single task.
 */
#include "editiontasknodes.h"

#include "actionmodel.h"
#include "editionlogging.h"
#include "modeltreeitem.h"
#include "namedcalls.h"
#include "preferencestore.h"
#include "sceneproperties.h"
#include "xahelper.h"

#include <QColor>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <cmath>

namespace {
const QUrl NodeScene(QStringLiteral("qrc:///Zan/Zanwick/Container/Map/ItemViewZan.qml"));
const QUrl PillScene(QStringLiteral("qrc:///Zan/Zanwick/Container/Map/ItemContextPill.qml"));
const char *const PillRow = "itemContextPills";

// How every node of the map looks: a dark frame in the node's first style
// (whose border shows the selection), the colour marker as a bar, the title
// strip as tall as the row, and the longer action strip with the review
// date and note tabs.
const QColor BaseColor(QStringLiteral("#4a4a4a"));
constexpr int MapStyle = 2;
constexpr int ColorMarkerStyle = 1;
constexpr int NodeVersion = 2;
const QString TitleFont = QStringLiteral("Open Sans");
constexpr int TitleFontSize = 17;
constexpr int TitleFontWeight = 25;
// A row's height, and that of a selected open task with its action strip.
constexpr int RowHeight = 49;
constexpr int RowWithStripHeight = 81;
// Subtasks are indented by this much below their task; the top level too,
// so that the expand mark left of a row shows.
constexpr int Indent = 16;
// Between two rows, and above the first.
constexpr int RowGap = 2;

// Rounds up, so a scaled size never falls below its exact value: 49 at a scale of 1.5 is 73.5 and
// becomes 74.
int scaled(double pixelScale, int size)
{
    return int(std::ceil(size * pixelScale));
}

// An index without an item, or a column past the item's last, gives an invalid QVariant, which
// callers read as an empty text or 0.
QVariant cell(const RowRecord &record, int column)
{
    const ModelTreeItem *item = TreeItemModel::itemForIndex(record.index);
    return item && column < item->columnCount() ? item->data(column) : QVariant();
}

QString cellText(const RowRecord &record, int column)
{
    return cell(record, column).toString();
}

// Judges by what the node holds now; stripExpected() answers the same question from the record,
// before a node is bound.
bool showsStrip(const QQuickItem *node)
{
    return SceneProperties::read(node, "isSelected").toBool()
        && SceneProperties::read(node, "itemType").toString().isEmpty()
        && !SceneProperties::read(node, "itemCompleted").toBool();
}

// The order counts too: the same contexts in another order do not match. An entry with fewer than
// three parts compares as if the rest were empty.
bool pillsMatch(const QList<QQuickItem *> &pills, const QList<QStringList> &contexts)
{
    if (pills.size() != contexts.size())
        return false;
    for (int i = 0; i < pills.size(); ++i) {
        const QStringList &entry = contexts.at(i);
        if (pills.at(i)->property("pillUID").toString() != entry.value(0)
            || pills.at(i)->property("pillType").toString() != entry.value(1)
            || pills.at(i)->property("pillSubject").toString() != entry.value(2))
            return false;
    }
    return true;
}
} // namespace

// The context is shared by all the nodes and pills, so these are only starting values that a scene
// can find while it is created. What belongs to one row is written to the node's own properties in
// bind(), since a change here would reach every node.
void EditionTaskNodes::shareValues(QQmlContext *context, double pixelScale)
{
    const QList<QPair<const char *, QVariant>> values = {
        {"qtPixelScaleFactor", pixelScale},
        {"qtLayoutExpanded", false},
        {"qtLayoutDisplayNotePreviewLines", 0},
        {"qtCurrentProjectType", int(ActionModel::LoadByProjectUID)},
        {"qtInputDisplayDateSetting", PreferenceStore::intValue(QStringLiteral("itemListDisplayDate"), 0)},
        // The row's own values, blank until a row is bound.
        {"qtItemType", QString()},
        {"qtItemUID", QString()},
        {"qtItemProjectUID", QString()},
        {"qtItemTitle", QString()},
        {"qtItemBaseColor", BaseColor},
        {"qtItemBackgroundColor", 0},
        {"qtItemCompleted", false},
        {"qtInputFlagged", 0},
        {"qtInputPriority", 0},
        {"qtItemAttachmentCount", 0},
        {"qtItemHasNote", false},
        {"qtInputDTSCompleted", QString()},
        {"qtInputDTSReview", QString()},
        {"qtInputDTSStart", QString()},
        {"qtInputDTSEnd", QString()},
        {"qtInputDTSReviewOverdue", false},
        {"qtItemStatus", 0},
        {"qtItemRunstatus", 0},
        {"qtItemSuperUID", QString()},
        {"qtItemAIDType", 0},
        {"qtItemNote", QString()},
        {"qtItemProgress", 0},
        {"qtItemDuration", QString()},
        {"qtInputDTSRepeatReview", QString()},
        {"qtInputDTSRepeatReviewIcon", 0},
    };
    for (const auto &value : values)
        context->setContextProperty(QLatin1String(value.first), value.second);
}

EditionTaskNodes::EditionTaskNodes() = default;

EditionTaskNodes::~EditionTaskNodes() = default;

// Components and context belong to one engine, so a new engine replaces them all. With a null
// engine they stay empty and create() returns null.
void EditionTaskNodes::setEngine(QQmlEngine *engine, double pixelScale)
{
    m_engine = engine;
    m_pixelScale = pixelScale;
    m_nodeComponent.reset();
    m_pillComponent.reset();
    m_context = nullptr;
    if (!engine)
        return;
    // It lives as long as the engine, so no node outlives it.
    m_context = new QQmlContext(engine->rootContext(), engine);
    shareValues(m_context, pixelScale);
    // The scenes are in the resources and load synchronously, so the error check below already
    // sees the result.
    m_nodeComponent = std::make_unique<QQmlComponent>(engine, NodeScene, QQmlComponent::PreferSynchronous);
    m_pillComponent = std::make_unique<QQmlComponent>(engine, PillScene, QQmlComponent::PreferSynchronous);
    for (const QQmlComponent *component : {m_nodeComponent.get(), m_pillComponent.get()}) {
        if (component->isError())
            qCWarning(lcEdition).noquote() << "The task map's scene did not load:" << component->errorString();
    }
}

// Both caches hold what was read for the previous model's rows; emptied, they fill again as rows
// are prepared or bound.
void EditionTaskNodes::setModel(ActionModel *model)
{
    m_model = model;
    m_facts.clear();
    m_readOnlyProjects.clear();
}

// Call this on an owner that does not outlive this object: most of the callbacks keep a pointer to
// it.
void EditionTaskNodes::serve(RowsOnShow::Owner &owner)
{
    owner.createRow = [this](quint64) { return create(); };
    // One kind for all rows: a node that showed a task may be bound to a row of another type next,
    // which is why bindValues() writes blanks as well as values.
    owner.rowKind = [](const RowRecord &) { return quint64(1); };
    owner.bindRow = [this](QQuickItem *node, const RowRecord &record, bool fresh) { bind(node, record, fresh); };
    owner.placeRow = [this](QQuickItem *node, const RowRecord &record) { place(node, record); };
    // A node whose title is being edited, or which is held, reports itself busy.
    owner.rowBusy = [](const QQuickItem *node) {
        return SceneProperties::read(node, "isEditing").toBool() || SceneProperties::read(node, "itemIsHeld").toBool();
    };
    owner.parkRow = [](QQuickItem *node) { node->setVisible(false); };
    // The nodes show no note preview: the key's second half is the action
    // strip a selected open task shows below its title.
    owner.shownHeightKey = [](const QQuickItem *node, const RowRecord &record) {
        return RowHeights::Key{!record.isTask(), showsStrip(node)};
    };
    // Needs no node, so it can be asked for rows far from the view.
    owner.expectedHeightKey = [this](const RowRecord &record) {
        return RowHeights::Key{!record.isTask(), stripExpected(record)};
    };
    owner.prepareRows = [this](const QVector<const RowRecord *> &records) { prepare(records); };
}

// At a scale of 1.5, a column of 600 gives an indent of 24, a node width of 576, a row height of
// 74 and a gap of 3. The width stays at least 1 in a column narrower than the indent.
RowMetrics EditionTaskNodes::metrics(int columnWidth) const
{
    RowMetrics metrics;
    metrics.pixelScale = m_pixelScale;
    metrics.treeIndent = scaled(m_pixelScale, Indent);
    metrics.nodeWidth = qMax(1, columnWidth - metrics.treeIndent);
    metrics.nodeHeight = rowHeight();
    metrics.rowInset = scaled(m_pixelScale, RowGap);
    return metrics;
}

int EditionTaskNodes::rowHeight() const
{
    return scaled(m_pixelScale, RowHeight);
}

// False as long as no selection test is set.
bool EditionTaskNodes::isSelected(const RowRecord &record) const
{
    return m_selected && m_selected(record);
}

bool EditionTaskNodes::stripExpected(const RowRecord &record) const
{
    // The record's own mark: read for every record the list lays out.
    return record.selected && record.isTask() && cellText(record, ActionModel::CompletedColumn).isEmpty();
}

// Returns null when the component is not ready, when there is no container, or when the scene's
// root is not an item. The caller gets a hidden node, which bind() shows.
QQuickItem *EditionTaskNodes::create()
{
    if (!m_nodeComponent || !m_nodeComponent->isReady() || !m_container)
        return nullptr;
    QObject *object = m_nodeComponent->beginCreate(m_context);
    auto *node = qobject_cast<QQuickItem *>(object);
    // Covers both a failed creation, where the delete does nothing, and an object that is no
    // QQuickItem.
    if (!node) {
        delete object;
        qCWarning(lcEdition).noquote() << "No task node was made:" << m_nodeComponent->errorString();
        return nullptr;
    }
    // Parents and version are set between beginCreate() and completeCreate(), so that handlers run
    // on completion already find them. The QObject parent ties the node's lifetime to the
    // container, the parent item puts it into the scene.
    node->setParent(m_container);
    node->setParentItem(m_container);
    node->setProperty("version", NodeVersion);
    m_nodeComponent->completeCreate();
    invokeSceneFunction(node, "setMapStyle", {MapStyle});
    invokeSceneFunction(node, "setColorMarkerStyle", {ColorMarkerStyle});
    invokeSceneFunction(node, "setNodeFont", {TitleFont, TitleFontSize, TitleFontWeight});
    node->setVisible(false);
    return node;
}

// With `fresh` the node is treated as new to this row: click state is reset, and title and
// background colour are loaded even if they look unchanged. Without it only differences are
// written, so binding a row again leaves an edit in progress alone unless the row has lost its
// selection.
void EditionTaskNodes::bind(QQuickItem *node, const RowRecord &record, bool fresh)
{
    using SceneProperties::read;
    using SceneProperties::setIfChanged;
    if (fresh) {
        // A tap on the row it showed before makes no double tap on this one.
        setIfChanged(node, "lastClickTimer", 0.0);
        setIfChanged(node, "ignoreNextClicked", false);
        setIfChanged(node, "isModified", false);
    }
    setIfChanged(node, "itemType", record.type);
    setIfChanged(node, "itemUID", record.uid);
    setIfChanged(node, "itemProjectUID", record.projectUID);
    // The row number is the record's distance from the start of the records, so `record` must be a
    // reference into that very vector, not a copy. The fourth record gets 3.
    if (m_rows)
        renumber(node, int(&record - m_rows->records().all().constData()));
    setIfChanged(node, "itemHasChildren", record.hasChildren);
    setIfChanged(node, "itemIsCollapsed", record.collapsed);
    setIfChanged(node, "showDragOverMarker", record.dropMarker != RowRecord::NoDropMarker);
    const bool root = record.parent < 0;
    if (!root) {
        // A title being typed stays; the controller gives a stored one back by setTitle.
        const QString title = cellText(record, ActionModel::NameColumn);
        if (fresh || (title != read(node, "itemTitle").toString() && !read(node, "isEditing").toBool()))
            invokeSceneFunction(node, "setTitle", {title});
    }
    // Comes before loadBackgroundColor, so that itemBackgroundColor already holds this row's value
    // when the scene function runs.
    bindValues(node, record);
    if (fresh)
        invokeSceneFunction(node, "loadBackgroundColor");
    // The scene functions are called only on a change, so binding a selected row again does not
    // select it a second time.
    const bool selected = isSelected(record);
    if (read(node, "isSelected").toBool() != selected) {
        if (selected) {
            invokeSceneFunction(node, "select");
        } else {
            // An open edit is ended while the node is still selected, and only then is the
            // selection taken away.
            if (read(node, "isEditing").toBool())
                invokeSceneFunction(node, "endEdit", {true, true});
            invokeSceneFunction(node, "deselect");
        }
    }
    // The list's own row is not shown.
    node->setVisible(!root);
}

// Separate from bind(), so that a row whose place in the list shifted can get its new number
// without being bound again.
void EditionTaskNodes::renumber(QQuickItem *node, int record)
{
    SceneProperties::setIfChanged(node, "ordinalInList", record);
}

// Rows that are no task, and the list's own row, get zeros, empty texts and no pills, so nothing
// of a task shown earlier in this node remains.
void EditionTaskNodes::bindValues(QQuickItem *node, const RowRecord &record)
{
    using SceneProperties::setIfChanged;
    const bool task = record.isTask() && record.parent >= 0;
    // Facts that prepare() has not read yet, or that forget() dropped, are read here for this one
    // task.
    if (task && !m_facts.contains(record.uid))
        prepare({&record});
    const TaskFacts facts = task ? m_facts.value(record.uid) : TaskFacts();
    const QString review = task ? cellText(record, ActionModel::ReviewColumn) : QString();
    const QString completed = task ? cellText(record, ActionModel::CompletedColumn) : QString();
    setIfChanged(node, "itemBackgroundColor", task ? cell(record, ActionModel::ConsultedColumn).toInt() : 0);
    // Any text in the completed column counts as completed.
    setIfChanged(node, "itemCompleted", !completed.isEmpty());
    setIfChanged(node, "itemIsFlagged", task ? cell(record, ActionModel::FlaggedColumn).toInt() : 0);
    setIfChanged(node, "itemPriority", task ? cell(record, ActionModel::PriorityColumn).toInt() : 0);
    setIfChanged(node, "itemAttachmentCount", facts.attachments);
    setIfChanged(node, "itemHasNote", task && record.hasNote);
    setIfChanged(node, "itemCompletedDTS", XAHelper::localeStringFromSQLString(completed, false, false));
    setIfChanged(node, "itemReviewDTS", XAHelper::localeStringFromSQLString(review, false, false));
    setIfChanged(node, "itemStartDTS",
                 task ? XAHelper::localeStringFromSQLString(cellText(record, ActionModel::StartColumn), false, true)
                      : QString());
    setIfChanged(node, "itemEndDTS",
                 task ? XAHelper::localeStringFromSQLString(cellText(record, ActionModel::EndColumn), false, true)
                      : QString());
    setIfChanged(node, "itemReviewDTSIsOverdue", XAHelper::dateStateForSQLDates(review, QString()) == 1);
    setIfChanged(node, "isEditable", mayChange(record));
    // For a row without contexts the list is empty, which clears the pills of the row shown
    // before.
    showPills(node, record.uid, facts.contexts);
}

// A task may be changed when its project is not read-only and its protection level is empty or no
// higher than the model's authentication level: at level 2, a task with protection 2 is editable
// and one with 3 is not.
bool EditionTaskNodes::mayChange(const RowRecord &record) const
{
    if (!m_model || !record.isTask() || record.parent < 0)
        return false;
    // A project missing from the cache is looked up for this call alone; only prepare() stores the
    // answer.
    auto readOnly = m_readOnlyProjects.constFind(record.projectUID);
    const bool projectReadOnly = readOnly != m_readOnlyProjects.constEnd()
        ? *readOnly
        : XAHelper::readOnlyProjectsAmong({record.projectUID}).contains(record.projectUID);
    const QString protection = cellText(record, ActionModel::ProtectionLevelColumn);
    return !projectReadOnly
        && (protection.isEmpty() || protection.toInt() <= m_model->topLevel().authenticationLevel);
}

// The width shrinks by as much as the row is indented: in a column of 600, a row at x 32 becomes
// 568 wide. The list's own row has no place in the map and is left alone.
void EditionTaskNodes::place(QQuickItem *node, const RowRecord &record) const
{
    if (record.parent < 0)
        return;
    node->setPosition(record.place.topLeft());
    // The row ends at the column's right edge, however deep it is indented.
    node->setWidth(qMax(1, m_columnWidth - record.place.x()));
}

// Gathers what is not cached yet for all the records first, then asks once per kind of fact
// instead of once per row. Rows that are no task are skipped, and without a model nothing is read.
void EditionTaskNodes::prepare(const QVector<const RowRecord *> &records)
{
    if (!m_model)
        return;
    QStringList uids;
    QStringList projects;
    for (const RowRecord *record : records) {
        if (!record->isTask() || record->parent < 0)
            continue;
        if (!m_facts.contains(record->uid))
            uids << record->uid;
        if (!m_readOnlyProjects.contains(record->projectUID) && !projects.contains(record->projectUID))
            projects << record->projectUID;
    }
    if (!projects.isEmpty()) {
        const QSet<QString> readOnly = XAHelper::readOnlyProjectsAmong(projects);
        // Projects that may be changed are stored too, as false, so that they are not looked up
        // again.
        for (const QString &project : qAsConst(projects))
            m_readOnlyProjects.insert(project, readOnly.contains(project));
    }
    if (uids.isEmpty())
        return;
    const QHash<QString, int> attachments = m_model->getAttachmentCountsForUIDs(uids);
    const QHash<QString, QList<QStringList>> contexts = m_model->getContextRACIUIDListsForUIDs(uids);
    // A task without attachments or contexts still gets an entry, with 0 and an empty list, which
    // marks it as read.
    for (const QString &uid : qAsConst(uids))
        m_facts.insert(uid, {attachments.value(uid), contexts.value(uid)});
}

// The next prepare() or bind of this task reads its facts again.
void EditionTaskNodes::forget(const QString &uid)
{
    m_facts.remove(uid);
}

// Without a node or a model the cached facts are just dropped. Otherwise the contexts are read
// now, and the node's pills follow at once.
void EditionTaskNodes::refreshPills(QQuickItem *node, const QString &uid)
{
    forget(uid);
    if (!node || !m_model)
        return;
    const QList<QStringList> contexts = m_model->getContextRACIUIDListsForUIDs({uid}).value(uid);
    m_facts[uid].contexts = contexts;
    showPills(node, uid, contexts);
}

// Keeps the pills when they already show these contexts, and otherwise replaces them all. A node
// without a pill row is left as it is.
void EditionTaskNodes::showPills(QQuickItem *node, const QString &uid, const QList<QStringList> &contexts)
{
    auto *row = node->findChild<QQuickItem *>(QLatin1String(PillRow));
    if (!row)
        return;
    const QList<QQuickItem *> shown = row->childItems();
    if (pillsMatch(shown, contexts)) {
        // The same contexts can belong to another task when the node was bound to a new row, so
        // the kept pills still need the new uid.
        for (QQuickItem *pill : shown)
            SceneProperties::setIfChanged(pill, "itemUID", uid);
        return;
    }
    // The loop runs over a copy of the child list, so taking pills out of the row does not disturb
    // it.
    for (QQuickItem *old : shown) {
        invokeSceneFunction(old, "remove");
        // Out of the row at once: the row's pills are those on show.
        old->setParentItem(nullptr);
    }
    // Checked after the old pills are gone: without a usable component the row stays empty rather
    // than showing another task's contexts.
    if (!m_pillComponent || !m_pillComponent->isReady())
        return;
    for (const QStringList &entry : contexts) {
        QObject *object = m_pillComponent->beginCreate(m_context);
        auto *pill = qobject_cast<QQuickItem *>(object);
        // A pill that could not be made is left out. The counts then differ, so the next
        // showPills() for these contexts builds the row anew.
        if (!pill) {
            delete object;
            continue;
        }
        // Set before completeCreate(), as for the nodes. The QObject parent also keeps the
        // JavaScript engine from collecting the pill once it owns it.
        pill->setParent(row);
        pill->setParentItem(row);
        pill->setProperty("pillUID", entry.value(0));
        pill->setProperty("pillType", entry.value(1));
        pill->setProperty("pillSubject", entry.value(2));
        pill->setProperty("itemUID", uid);
        m_pillComponent->completeCreate();
        // Its own remove() retires it, as the scene's script does for a pill it made.
        QQmlEngine::setObjectOwnership(pill, QQmlEngine::JavaScriptOwnership);
    }
}
