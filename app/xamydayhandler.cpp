/*
 * Feeds the task list of the My Day window and carries out what the user does in it.
 * updateModelForMyDay() makes a list for the selected tab and reads it in the background where it
 * can, and showModel() hands it to the scene's task panel. _model is the current list and
 * _pendingModel the one still being read; a newer request discards the pending one. The tab and
 * the panel come from the scene, so setRootObject() has to be called before lists can be shown or
 * tasks added.
 */
#include "xamydayhandler.h"

#include "actionmodel.h"
#include "applogging.h"
#include "backgroundreader.h"
#include "clock.h"
#include "dbhandler.h"
#include "pixelscale.h"
#include "preferencestore.h"
#include "reserveduids.h"
#include "scenefonts.h"
#include "typedname.h"
#include "xahelper.h"

#include <QLocale>
#include <QQuickItem>
#include <QSqlDatabase>

namespace {
const QString MyDayWidthKey = QStringLiteral("XAMyDayHandlerWindowWidth");
const QString MyDayHeightKey = QStringLiteral("XAMyDayHandlerWindowHeight");
const QString QuoteIndexKey = QStringLiteral("lastQOTDIndex");
const QString QuoteServiceKey = QStringLiteral("quoteServiceAddress");
const QString DefaultQuoteService = QStringLiteral("http://quotes.zanderwick.example/qotd");
// More rows than a My Day window shows at once.
constexpr int RowsCountedAhead = 64;

// Default and minimum are scaled, the stored size is taken as it is. At a factor of 2 the height
// defaults to 920 and is at least 520, so a stored 400 becomes 520.
int storedWindowSize(const QString &key, int defaultSize, int minimum)
{
    const double factor = pixelScaleFactor();
    return qMax(int(minimum * factor), PreferenceStore::intValue(key, int(defaultSize * factor)));
}
} // namespace

XAMyDayHandler::XAMyDayHandler(QObject *parent)
    : QObject(parent)
{
}

XAMyDayHandler::~XAMyDayHandler()
{
    // A list still being read goes before its reader.
    dropPendingModel();
}

// Gives a new task a review date that suits the tab it was typed in: none for the Inbox, yesterday
// at 9:00 for Overdue. Otherwise it is the first of the listed hours strictly after the current
// hour, so 8:59 gives 9:00 and 12:00 gives 17:00. From 20:00 on it is 22:00 of the same day, even
// at 23:10.
QDateTime XAMyDayHandler::nextReviewForTab(int tab, const QDateTime &now)
{
    if (tab == InboxTab)
        return QDateTime();
    if (tab == OverdueTab)
        return QDateTime(now.date().addDays(-1), QTime(9, 0));
    for (int hour : {9, 12, 17, 20}) {
        if (hour > now.time().hour())
            return QDateTime(now.date(), QTime(hour, 0));
    }
    return QDateTime(now.date(), QTime(22, 0));
}

int XAMyDayHandler::windowPrefsWidth() const
{
    return storedWindowSize(MyDayWidthKey, 320, 320);
}

int XAMyDayHandler::windowPrefsHeight() const
{
    return storedWindowSize(MyDayHeightKey, 460, 260);
}

void XAMyDayHandler::windowPrefsWidthChanged(int width)
{
    PreferenceStore::setValue(MyDayWidthKey, width);
}

void XAMyDayHandler::windowPrefsHeightChanged(int height)
{
    PreferenceStore::setValue(MyDayHeightKey, height);
}

void XAMyDayHandler::setRootObject(QQuickItem *item)
{
    _rootObject = item;
}

// Kept for the models createModel() makes later, and passed at once to the current one.
void XAMyDayHandler::setPrivateCloudSyncController(SyncDispatcher *client)
{
    _syncClient = client;
    if (_model)
        _model->setSyncController(client);
}

bool XAMyDayHandler::isWindowVisible() const
{
    if (!_rootObject) {
        qCDebug(lcApp) << "NO ROOT OBJECT - BAILING OUT";
        return false;
    }
    return _rootObject->property("visible").toBool();
}

// Null without a root object or when the scene has no such panel; callers have to check.
QObject *XAMyDayHandler::taskPanel() const
{
    return _rootObject ? _rootObject->findChild<QObject *>(QStringLiteral("taskPanel_")) : nullptr;
}

// The handler is the model's parent, so a list not deleted earlier goes with it.
ActionModel *XAMyDayHandler::createModel(const QString &listUID, int sortOrder, int showTaskStructure,
                                         bool showRecentlyCompleted)
{
    const QSqlDatabase database = QSqlDatabase::database(QString::fromLatin1(DBHandler::MasterConnectionName), false);
    // Only tasks without protection are listed (authentication level 0); the
    // rows are read by the caller.
    auto *model = new ActionModel(database, listUID, ActionModel::LoadByProjectUID, QString(), QDateTime(), QDateTime(),
                                  7, 1, showTaskStructure, QString(), QString(), sortOrder, 0, 0, 7, -1, -1, 0,
                                  showRecentlyCompleted, this, ActionModel::LoadTime::Later);
    model->setSyncController(_syncClient);
    return model;
}

// The counts in _openSubtasks describe the old list and are cleared with it, because
// hasOpenSubtasks() trusts them before it asks the model.
void XAMyDayHandler::replaceModel(ActionModel *model)
{
    // The scene may still read the old model until it has switched.
    if (_model)
        _model->deleteLater();
    _model = model;
    _openSubtasks.clear();
}

// Reads its rows before returning, for a caller that needs a model now. It does not set the model
// on the panel.
void XAMyDayHandler::instantiateModel()
{
    dropPendingModel();
    ActionModel *model = createModel(QString(), 0, 0, true);
    model->reloadItems();
    replaceModel(model);
}

// Deleted at once and not by deleteLater(): a queued call to show the list has the model as its
// context, and Qt drops the call with it.
void XAMyDayHandler::dropPendingModel()
{
    // No one else holds a model still being read.
    delete _pendingModel.data();
    _pendingModel = nullptr;
}

// The counts are stored before the panel gets the model, because its rows then ask
// hasOpenSubtasks().
void XAMyDayHandler::showModel(ActionModel *model)
{
    replaceModel(model);
    // The rows a window shows at first ask for their open subtasks at once:
    // one statement for them, none for the rows further down.
    QStringList uids;
    // A list of 200 rows asks for 64 uids, one of 10 rows for 10.
    for (int row = 0; row < model->rowCount() && row < RowsCountedAhead; ++row)
        uids << model->index(row, 0).data(ActionModel::UIDRole).toString();
    const QHash<QString, int> openSubtasks = model->getOpenSubtaskCountsForUIDs(uids);
    // A uid missing from the answer is stored as 0, so it too counts as known and causes no query
    // of its own.
    for (const QString &uid : qAsConst(uids))
        _openSubtasks.insert(uid, openSubtasks.value(uid));
    if (QObject *panel = taskPanel())
        panel->setProperty("model", QVariant::fromValue<QObject *>(model));
    qCDebug(lcApp) << "MODEL UPDATED";
}

void XAMyDayHandler::updateModelForMyDay()
{
    if (!_rootObject) {
        qCDebug(lcApp) << "NO ROOT OBJECT - BAILING OUT";
        return;
    }
    QObject *panel = taskPanel();
    if (!panel)
        return;
    ActionModel *model = nullptr;
    switch (panel->property("selectedTab").toInt()) {
    case InboxTab:
        model = createModel(ReservedUID::Inbox, 0, 1, false);
        break;
    case OverdueTab:
        model = createModel(ReservedUID::ReviewOverdue, 6, 1, true);
        break;
    default:
        model = createModel(ReservedUID::ReviewToday, 0, 0, true);
        break;
    }
    // When the user changes tabs quickly, only the last list asked for may still arrive.
    dropPendingModel();
    const QSqlDatabase database = QSqlDatabase::database(QString::fromLatin1(DBHandler::MasterConnectionName), false);
    // The reader is made at the first need and kept for later lists. Where it would not read the
    // same data, the rows are read right here.
    if (!_reader && BackgroundReader::readsSameData(database))
        _reader = std::make_unique<BackgroundReader>(QString::fromLatin1(DBHandler::MasterConnectionName));
    if (!_reader) {
        model->reloadItems();
        showModel(model);
        return;
    }
    // The list goes on show with its first rows, the others follow; in a
    // turn of its own, not in the one that brought the rows.
    _pendingModel = model;
    // Connected before loading begins, so the first rows cannot be missed. By the time the queued
    // call runs, another list may be pending, or this one may already be on show; the comparison
    // ends the call in both cases.
    connect(model, &ActionModel::firstRowsLoaded, this, [this, model] {
        QMetaObject::invokeMethod(
            model,
            [this, model] {
                if (_pendingModel != model)
                    return;
                // Cleared before the list is shown, or the next dropPendingModel() would delete
                // the list on show.
                _pendingModel = nullptr;
                showModel(model);
            },
            Qt::QueuedConnection);
    });
    model->loadInBackground(*_reader);
}

// The argument is ignored: the whole list is read again.
void XAMyDayHandler::reloadModelRequested(const QString &)
{
    updateModelForMyDay();
}

bool XAMyDayHandler::hasOpenSubtasks(const QString &uid)
{
    if (!_model)
        return false;
    // Asked by the rows as they come on show: only those are counted.
    const auto counted = _openSubtasks.constFind(uid);
    // Rows beyond those counted ahead are not in the table and ask the model one by one.
    if (counted != _openSubtasks.constEnd())
        return counted.value() > 0;
    return _model->hasOpenSubtasks(uid);
}

// The title is checked first, so a refused one neither makes a model nor reloads the list.
void XAMyDayHandler::addTaskFromMyDay(const QString &typed)
{
    if (!_rootObject)
        return;
    // A title that cannot be stored adds nothing, and the user is told why.
    const QString task = TypedName::take(typed, TypedName::Use::NewEntry);
    if (task.isEmpty())
        return;
    // The first list may still be on its way. instantiateModel() discards that reading, and
    // updateModelForMyDay() below starts a new one.
    if (!_model)
        instantiateModel();
    QObject *panel = taskPanel();
    if (!_model || !panel)
        return;
    const QDateTime review = nextReviewForTab(panel->property("selectedTab").toInt(), Clock::current()->now());
    // Into the Inbox whatever list is on show: a review list is no project.
    const QString uid = _model->appendRowAsSibling(-1, QModelIndex(), 0, task, QString(),
                                                   XAHelper::sqlStringFromDateTime(review), ReservedUID::Inbox, true);
    // The list is read again even when nothing was added; the signals go out only for a task that
    // got a uid.
    updateModelForMyDay();
    if (uid.isEmpty())
        return;
    emit invalidateProject(ReservedUID::Inbox);
    emit invalidateTask(uid, true);
}

// True only when the task was completed: a refusal and a successful reopening both return false.
// The open subtasks are asked of the model and not of _openSubtasks, whose counts date from when
// the list was shown.
bool XAMyDayHandler::setCompletedStateForUID(bool completed, const QString &uid)
{
    // Only a task of the list on show, outside read-only shared projects, is changed.
    if (!_model || !_model->indexForUID(uid, QString()).isValid() || _model->hasOpenSubtasks(uid)
        || XAHelper::isTaskInReadOnlyProject(_model, false, uid))
        return false;
    if (completed)
        _model->completeItem(uid, QString());
    else
        _model->uncompleteItem(uid);
    emit invalidateProject(ReservedUID::Inbox);
    emit invalidateTask(uid, false);
    return completed;
}

// The time for today, the date for other days, nothing for an invalid value. Days are compared in
// local time: Monday 23:30 UTC is Tuesday 01:30 at UTC+2, so on Tuesday it shows as a time.
QString XAMyDayHandler::dayMarkupFromDateTime(const QDateTime &dt) const
{
    if (!dt.isValid())
        return QString();
    const QDateTime local = dt.toLocalTime();
    if (local.date() == Clock::current()->now().date())
        return QLocale::system().toString(local.time(), QLocale::ShortFormat);
    return QLocale::system().toString(local.date(), QLocale::ShortFormat);
}

// As in XAGlobalsHandler, thin, ultra light and light give the same font.
QFont XAMyDayHandler::thinFont(int pixelSize) const
{
    return SceneFonts::light(pixelSize);
}

QFont XAMyDayHandler::ultraLightFont(int pixelSize) const
{
    return SceneFonts::light(pixelSize);
}

QFont XAMyDayHandler::lightFont(int pixelSize) const
{
    return SceneFonts::light(pixelSize);
}

QFont XAMyDayHandler::baseFont(int pixelSize, bool capitalize) const
{
    QFont font = SceneFonts::base(pixelSize);
    if (capitalize)
        font.setCapitalization(QFont::AllUppercase);
    return font;
}

// Bold replaces the weight of the semi-light font.
QFont XAMyDayHandler::regularFont(int pixelSize) const
{
    QFont font = SceneFonts::semiLight(pixelSize);
    font.setWeight(QFont::Bold);
    return font;
}

QFont XAMyDayHandler::semiBoldFont(int pixelSize) const
{
    return SceneFonts::semiBold(pixelSize);
}

// 0 when no index was stored.
int XAMyDayHandler::lastQOTDIndex() const
{
    return PreferenceStore::intValue(QuoteIndexKey, 0);
}

void XAMyDayHandler::setLastQOTDIndex(int index)
{
    PreferenceStore::setValue(QuoteIndexKey, index);
}

// The same clock that sets review dates and decides what today is, so the scene agrees with both.
QDateTime XAMyDayHandler::currentDateTime() const
{
    return Clock::current()->now();
}

// A stored address takes the place of the built-in one.
QString XAMyDayHandler::quoteServiceAddress() const
{
    return PreferenceStore::stringValue(QuoteServiceKey, DefaultQuoteService);
}

QColor XAMyDayHandler::addAlphaToColor(const QColor &color, int alpha) const
{
    QColor result = color;
    result.setAlpha(alpha);
    return result;
}
