#include "aiactiondockwidget.h"

#include "actionmodel.h"
#include "aiactionmapwidget.h"
#include "preferencestore.h"
#include "xahelper.h"

#include <QDateTime>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>

namespace {
constexpr int AllAIDTypes = 7;
constexpr int ManualSortOrder = 5;
constexpr int AllInPlaceSubfolders = 3;
constexpr int LevelBelow = 0;
constexpr int LevelBeside = 1;
constexpr int LevelTop = 2;
const QString Inbox = QStringLiteral("GLOBAL INBOX");
const QString NextSteps = QStringLiteral("INTERNAL REVIEW NEXT STEPS");
const QString UrlNameListFormat = QStringLiteral("application/x-zanderwick-url-name-list");

// The uid of a row of the task model.
QString uidOfRow(const QModelIndex &index)
{
    return index.isValid() ? index.sibling(index.row(), ActionModel::UIDColumn).data(Qt::EditRole).toString()
                           : QString();
}

// Tasks are placed relative to the selected one only in a project list.
bool levelRuleApplies(const ActionModel *model, const QModelIndex &current)
{
    const QString list = model->selectedProjectUID();
    return current.isValid() && (model->loadflag() == ActionModel::LoadByProjectUID
                                 || model->loadflag() == ActionModel::LoadBySharedProjectUID)
        && list.size() >= 9 && !list.startsWith(QLatin1String("INTERNAL"))
        && list != QLatin1String("GLOBAL COMPLETED") && list != QLatin1String("GLOBAL DELETED");
}
} // namespace

AIActionDockWidget::AIActionDockWidget(QSqlDatabase db, QObject *parent)
    : QObject(parent)
    , _mapWidget(new AIActionMapWidget(parent))
    , _contextMenuProxy(new AIActionDockContextMenuProxy(_mapWidget, this))
{
    _mapWidget->setContextMenuProxy(_contextMenuProxy);
    connect(_mapWidget, &AIActionMapWidget::addAndEditButtonPressed, this, &AIActionDockWidget::addAndEdit);
    connect(_mapWidget, &AIActionMapWidget::addPlainButtonPressed, this, [this] { addPlain(); });
    connect(_mapWidget, &AIActionMapWidget::addTopLevelButtonPressed, this, &AIActionDockWidget::addTopLevelAndEdit);
    connect(_mapWidget, SIGNAL(newItemDropped(QDropEvent*,bool,QString,QDateTime,QString)), this,
            SLOT(addNewDropItem(QDropEvent*,bool,QString,QDateTime,QString)));
    _mapWidget->setAIDFilter(AllAIDTypes);
    _mapWidget->setModel(new ActionModel(db, QStringLiteral("GLOBAL INBOX"), 0, QString(), QDateTime(), QDateTime(),
                                         AllAIDTypes, 0, 1, QString(), QString(), ManualSortOrder, 0,
                                         AllInPlaceSubfolders, 0, 0, 0, 0, false, this));
}

AIActionMapWidget *AIActionDockWidget::mapWidget() const
{
    return _mapWidget;
}

ActionModel *AIActionDockWidget::actionModel() const
{
    return _mapWidget->model();
}

void AIActionDockWidget::setCloudSyncController(XAPrivateCloudSyncController *controller)
{
    _cloudSyncController = controller;
}

QString AIActionDockWidget::currentListUID() const
{
    return _currentListUID;
}

AIActionDockContextMenuProxy *AIActionDockWidget::contextMenuProxy() const
{
    return _contextMenuProxy;
}

QString AIActionDockWidget::addNewItem(const QUrl &, const QString &)
{
    return QString();
}

QModelIndex AIActionDockWidget::currentIndex() const
{
    return _mapWidget->currentIndex();
}

QString AIActionDockWidget::currentUID() const
{
    return _mapWidget->currentUID();
}

QStringList AIActionDockWidget::selectedUIDs() const
{
    return _mapWidget->selectedItemUIDs();
}

QString AIActionDockWidget::addNewItem(int aidType, int addAtLevel, bool autoEdit)
{
    ActionModel *model = actionModel();
    if (!model)
        return QString();
    const QString list = model->selectedProjectUID();
    const QModelIndex current = currentIndex();
    QString uid;
    if (list == NextSteps) {
        if (!acceptsNewTasksIn(Inbox))
            return QString();
        uid = model->appendRowAsSibling(-1, model->index(0, 0), aidType, QString(), QString(), QString(), Inbox, true);
        // This list always opens the new task for editing.
        autoEdit = true;
    } else if (levelRuleApplies(model, current)) {
        const QString selectedUID = uidOfRow(current);
        if (!AIActionMapWidget::taskAllowsChanges(model, selectedUID))
            return QString();
        const int level =
            addAtLevel < 0 ? PreferenceStore::value(QStringLiteral("displayTaskListAddTaskBehaviour"), 0).toInt()
                           : addAtLevel;
        if (level == LevelBelow)
            uid = model->appendRowAsChild(1, current, aidType, QString(), QString(), QString(), QString(), true);
        else if (level == LevelBeside)
            uid = model->appendRowAsSibling(-1, current, aidType, QString(), QString(), QString(), QString(), true);
        else if (level == LevelTop)
            uid = model->appendRowAsSibling(-1, model->sectionHeaderForIndex(current), aidType, QString(), QString(),
                                            QString(), QString(), true);
    } else {
        if (!acceptsNewTasksIn(list))
            return QString();
        const QModelIndex reference =
            model->loadflag() == ActionModel::LoadByContextUID ? model->sectionHeaderForIndex(current) : QModelIndex();
        uid = model->appendRowAsSibling(-1, reference, aidType, QString(), QString(), QString(), QString(), true);
        if (!uid.isEmpty() && list == QLatin1String("INTERNAL REVIEW FLAGGED"))
            model->setFlagForUID(uid, true);
        else if (!uid.isEmpty() && list == QLatin1String("INTERNAL REVIEW PRIORITY"))
            model->setPriorityForUID(uid, 3);
    }
    if (uid.isEmpty())
        return QString();
    emit itemCountInListChanged(uid, model->getProjectUIDForUID(uid));
    emit deactivateFirstRun();
    updateAndSelect(model->indexForUID(uid, QString()), autoEdit);
    return uid;
}

void AIActionDockWidget::addAndEdit()
{
    addNewItem(-1, -1, true);
}

void AIActionDockWidget::addPlain(bool autoEditInInspector)
{
    Q_UNUSED(autoEditInInspector)
    addNewItem(-1, -1, false);
}

void AIActionDockWidget::addTopLevelAndEdit()
{
    addNewItem(-1, LevelTop, true);
}

void AIActionDockWidget::updateAndSelect(const QModelIndex &index, bool enableEdit)
{
    const QString uid = uidOfRow(index);
    _mapWidget->reload(true);
    // The rebuild may have replaced the rows: the task is found again by uid.
    const QModelIndex row = actionModel() ? actionModel()->indexForUID(uid, QString()) : QModelIndex();
    if (!row.isValid())
        return;
    _mapWidget->changeSelectionByIndex(QString(), row, 0);
    if (enableEdit)
        _mapWidget->edit();
}

void AIActionDockWidget::deselectAll()
{
    _mapWidget->clearSelection();
}

void AIActionDockWidget::delSelectedItem()
{
    _mapWidget->delSelectedItem();
}

void AIActionDockWidget::editCurrentSelection()
{
    _mapWidget->edit();
}

bool AIActionDockWidget::acceptsNewTasksIn(const QString &projectUID) const
{
    return actionModel() && !XAHelper::isProjectReadOnly(actionModel(), false, projectUID);
}

QString AIActionDockWidget::addTaskToProject(const QString &projectUID, const QString &title, const QString &url,
                                             const QDateTime &review, const QString &duration)
{
    ActionModel *model = actionModel();
    const QString uid =
        model->appendRowAsSibling(-1, QModelIndex(), -1, title, url, QString(), projectUID, false);
    if (uid.isEmpty())
        return uid;
    if (review.isValid())
        model->setReviewDateForUID(review, uid);
    if (!duration.isEmpty())
        model->setDurationForUID(duration, uid);
    return uid;
}

void AIActionDockWidget::addItemByOSService(const QString &title, const QString &note, const QString &targetUID,
                                            int option, bool parseNoteAsFilepath)
{
    Q_UNUSED(option)
    ActionModel *model = actionModel();
    const QString target = targetUID.isEmpty() ? Inbox : targetUID;
    if (!model || XAHelper::isProjectReadOnly(model, true, target))
        return;
    const bool shown = target == model->selectedProjectUID();
    const QString uid = model->appendRowAsSibling(-1, QModelIndex(), -1, title, QString(), QString(), target, shown);
    if (uid.isEmpty())
        return;
    if (parseNoteAsFilepath)
        model->addAttachmentToUID(QUrl::fromLocalFile(note).toString(), uid, false);
    else if (!note.isEmpty())
        model->setCommentForUID(uid, note);
    if (shown) {
        _mapWidget->reload(true);
        const QModelIndex row = model->indexForUID(uid, QString());
        if (row.isValid())
            _mapWidget->selectIndex(row);
    }
    emit itemCountInListChanged(QString(), shown ? target : Inbox);
}

void AIActionDockWidget::addNewDropItem(QDropEvent *event, bool dropOnTopView, const QString &overrideProject,
                                        const QDateTime &overrideReview, const QString &overrideDuration)
{
    Q_UNUSED(dropOnTopView)
    ActionModel *model = actionModel();
    const QMimeData *data = event ? event->mimeData() : nullptr;
    const QString project = overrideProject.isEmpty() ? (model ? model->selectedProjectUID() : QString())
                                                      : overrideProject;
    if (!data || !acceptsNewTasksIn(project)) {
        if (event)
            event->ignore();
        return;
    }
    if (data->hasUrls()) {
        const QStringList names = QString::fromUtf8(data->data(UrlNameListFormat)).split(QLatin1Char('\n'));
        const QList<QUrl> urls = data->urls();
        for (int i = 0; i < urls.size(); ++i) {
            const QString link = urls.at(i).toString();
            const QString name = names.value(i).trimmed();
            addTaskToProject(project, name.isEmpty() ? link : name, link, overrideReview, overrideDuration);
        }
    } else if (data->hasText()) {
        for (const QString &line : data->text().split(QLatin1Char('\n'))) {
            const QString title = line.trimmed();
            if (!title.isEmpty())
                addTaskToProject(project, title, QString(), overrideReview, overrideDuration);
        }
    }
    model->reloadItems();
    emit itemCountInListChanged(QString(), project);
}

bool AIActionDockWidget::displaysAsList() const
{
    return _displayStyle == DisplayStyle::List;
}

bool AIActionDockWidget::displaysAsListWithPreview() const
{
    return _displayStyle == DisplayStyle::ListWithPreview;
}

bool AIActionDockWidget::displaysAsMap() const
{
    return _displayStyle == DisplayStyle::Map;
}

bool AIActionDockWidget::displaysAsMapWithPreview() const
{
    return _displayStyle == DisplayStyle::MapWithPreview;
}

bool AIActionDockWidget::displaysAsWBS() const
{
    return _displayStyle == DisplayStyle::WBS;
}

bool AIActionDockWidget::displaysAsWBSWithPreview() const
{
    return _displayStyle == DisplayStyle::WBSWithPreview;
}

bool AIActionDockWidget::completedFilterMenuEnabled() const
{
    return true;
}

bool AIActionDockWidget::taskStructureFilterMenuEnabled() const
{
    return true;
}

bool AIActionDockWidget::inPlaceSubfoldersFilterMenuEnabled() const
{
    return true;
}

bool AIActionDockWidget::shareProjectMenuEnabled() const
{
    return true;
}

bool AIActionDockWidget::shareListMenuEnabled() const
{
    return true;
}

void AIActionDockWidget::reloadItemsBySelection(const QString &uid, bool, int, int, int, const QString &)
{
    _currentListUID = uid;
}

void AIActionDockWidget::resetSearch(bool)
{
}

void AIActionDockWidget::reload()
{
}

void AIActionDockWidget::reloadWithFilterApplied(bool, bool)
{
}

void AIActionDockWidget::dayBreakUpdate(bool)
{
}

namespace {

// The appearance choices of one background style.
struct BackgroundStyle
{
    QColor color;  // used when image is empty or not installed
    QString image;
    bool repeats = false;
    QString barColor;
    bool darkText = false;
    int inspectorStyle = 1;
    int inspectorBackground = 0;
    int nodeStyle = 2;
    int markerStyle = 1;
};

QString photoWallpaper(int style)
{
    static const char *const names[] = {"boat01",       "forest01",    "london01",   "paisley01",    "rock01",
                                        "rock02",       "sphere01",    "blur01",     "blur02",       "blur03",
                                        "blur04",       "blur05",      "cherryblossom01", "desert01", "desk01",
                                        "desk02",       "gold01",      "gold02",     "hongkong01",   "lavender01",
                                        "manhattan01",  "mountain01",  "office01",   "paris01",      "raindrops01",
                                        "raindrops02",  "sea01",       "sea02",      "seoul01",      "snow01"};
    QString folder;
    if (style <= 13)
        folder = QStringLiteral("qrc:wallpapers/QMLUI/Wallpapers/Photos/");
    else if (style <= 18)
        folder = QStringLiteral("qrc:wallpapers/QMLUI/Wallpapers/c3/");
    else if (style == 19 || style >= 30)
        folder = QStringLiteral("qrc:wallpapers/QMLUI/Wallpapers/c5/");
    else
        folder = QStringLiteral("qrc:wallpapers/QMLUI/Wallpapers/c4/");
    return folder + QLatin1String(names[style - 7]) + QStringLiteral("@2x.jpg");
}

BackgroundStyle backgroundStyle(int style)
{
    BackgroundStyle look;
    look.color = QColor(0x25, 0x25, 0x25);
    look.barColor = QStringLiteral("#c0252525");
    switch (style) {
    case 0:
        return {QColor(128, 132, 143), QString(), false, QStringLiteral("#f6f6fa"), true, 0, 1, 0, 0};
    case 1:
        return {QColor(Qt::white),
                QStringLiteral("qrc:wallpapers/icons/white_paper_texture_background_seamless_pattern.jpg"),
                true, QStringLiteral("transparent"), true, 0, 2, 1, 1};
    case 2:
        return {QColor(Qt::white), QStringLiteral("qrc:wallpapers/icons/wallpapers/notebook_texture_pattern.jpg"),
                true, QStringLiteral("transparent"), true, 0, 2, 1, 1};
    case 3:
        return {QColor(0x46, 0x5a, 0x78), QStringLiteral("qrc:wallpapers/icons/wallpapers/vintage_steelblue_xs_pattern.jpeg"),
                true, QStringLiteral("#c0151650"), false, 1, 0, 0, 0};
    case 4:
        return {QColor(Qt::white), QString(), false, QStringLiteral("#f6f6fa"), true, 0, 1, 1, 1};
    case 5:
        return {QColor(0x6b, 0x4a, 0x2f), QStringLiteral("qrc:wallpapers/QMLUI/Wallpapers/Classic/wood2.jpg"), false,
                QStringLiteral("transparent"), false, 0, 1, 0, 1};
    case 6:
        look.image = QStringLiteral("qrc:wallpapers/QMLUI/Wallpapers/Classic/darkchocolate01.png");
        return look;
    default:
        break;
    }
    if (style >= 7 && style <= 36) {
        look.image = photoWallpaper(style);
        if (style == 7)
            look.barColor = QStringLiteral("#c0183677");
        else if (style == 9)
            look.barColor = QStringLiteral("#c0322317");
    }
    return look;
}

// The wallpaper pictures are not installed with this build: a style whose
// picture is missing shows its plain colour instead.
bool wallpaperInstalled(const QString &image)
{
    return !image.isEmpty() && QFile::exists(QStringLiteral(":/") + QUrl(image).path());
}

} // namespace

void AIActionDockWidget::setUIStyle(int style, bool saveAsDefault)
{
    const BackgroundStyle look = backgroundStyle(style);
    if (wallpaperInstalled(look.image))
        _mapWidget->setBackgroundImage(look.image, look.repeats);
    else
        _mapWidget->setBackgroundColor(look.color);
    _mapWidget->setTopBarBackgroundColor(look.barColor);
    _mapWidget->setTopBarDarkColorMode(look.darkText);
    _mapWidget->setInspectorUiStyle(look.inspectorStyle);
    _mapWidget->setInspectorUiBackgroundStyle(look.inspectorBackground);
    _mapWidget->setFilterBarUiStyle(look.inspectorStyle);
    _mapWidget->setFilterBarUiBackgroundStyle(look.inspectorBackground);
    _mapWidget->setNodeStyle(look.nodeStyle);
    _mapWidget->setColorMarkerStyle(look.markerStyle);
    _mapWidget->setUiStyle(style);
    if (!saveAsDefault)
        return;
    PreferenceStore::setValue(QStringLiteral("displayTaskUIStyle2Selection"), style);
    reload();
}

void AIActionDockWidget::setLibraryVisible(bool visible)
{
    _mapWidget->setProjectDockVisible(visible);
}

void AIActionDockWidget::setCalendarDockVisible(bool visible)
{
    _mapWidget->setCalendarDockVisible(visible);
}

void AIActionDockWidget::setRescheduleDisplayBarType(int)
{
}

void AIActionDockWidget::updateTopView()
{
}

void AIActionDockWidget::closeAllPicker()
{
}

void AIActionDockWidget::showStartHerePicker()
{
}

void AIActionDockWidget::viewAsList()
{
    _displayStyle = DisplayStyle::List;
}

void AIActionDockWidget::viewAsListWithPreview()
{
    _displayStyle = DisplayStyle::ListWithPreview;
}

void AIActionDockWidget::viewAsMap(int style)
{
    _displayStyle = style == 1 ? DisplayStyle::WBS : style == 0 ? DisplayStyle::Map : DisplayStyle::List;
}

void AIActionDockWidget::viewAsMapWithPreview(int style)
{
    _displayStyle = style == 1 ? DisplayStyle::WBSWithPreview
                    : style == 0 ? DisplayStyle::MapWithPreview
                                 : DisplayStyle::ListWithPreview;
}

void AIActionDockWidget::updateAIDByMenuSelection(bool actions, bool information, bool decisions, bool intelligent)
{
    _mapWidget->setAIDFilter((actions ? 1 : 0) | (information ? 2 : 0) | (decisions ? 4 : 0) | (intelligent ? 8 : 0));
}

void AIActionDockWidget::updateCompletedByMenuSelection(bool)
{
}

void AIActionDockWidget::updateTaskStructureByMenuSelection(bool)
{
}

void AIActionDockWidget::updateInPlaceSubfoldersByMenuSelection(bool, bool)
{
}

void AIActionDockWidget::updateDashboardScopeByMenuSelection(int)
{
}
