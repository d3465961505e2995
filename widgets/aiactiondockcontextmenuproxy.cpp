/*
 * Builds the context menu for a clicked task row and carries out the entry picked, by writing to
 * the model or by emitting a signal. createContextMenuForIndex has to run first: it stores the
 * model, the clicked UID and the selected UIDs, and the slots work from these, not from the
 * selection at the time of the pick. Field changes for the selection go through
 * writableSelectedRows, which drops tasks of read-only projects, and then writeField. Toggling one
 * task's flag has its own check and write. Review dates are not written here but sent out in a
 * signal.
 */
#include "aiactiondockcontextmenuproxy.h"

#include "actionmodel.h"
#include "clock.h"
#include "taskvalues.h"
#include "widgetslogging.h"
#include "xahelper.h"

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QLocale>
#include <QMenu>
#include <QTimer>
#include <functional>

namespace {
// Must equal the context given in the QT_TRANSLATE_NOOP entries below. With another name the
// lookup finds no translation and the menu shows the source text.
constexpr char Context[] = "AIActionDockContextMenuProxy";

// Task columns the menu writes, by field name.
const QString PriorityField = QStringLiteral("priority");
const QString TaskTypeField = QStringLiteral("task_type");
const QString FlaggedField = QStringLiteral("flagged");
// The color marker is kept in the column named "consulted". addColorMenu reads it and
// colorMarkerSelected writes it, so both have to use this constant.
const QString ColorMarkerField = QStringLiteral("consulted");
using TaskValues::DurationField;
const QString ProgressField = QStringLiteral("progresspercent");

// These numbers are stored in the task as they are and also give the order of PriorityEntries, so
// neither can be renumbered or reordered alone.
enum Priority { PriorityLow = 0, PriorityNormal = 1, PriorityMedium = 2, PriorityHigh = 3 };
// Stored unchanged in the task_type column by selectedItemAIDChanged.
enum AidType { AidAction = 0, AidInformation = 1, AidDecision = 2 };
// "None" to "Magenta"; the names and swatches are XAHelper's.
using TaskValues::ColorMarkerCount;

// The first four values double as day offsets: SegmentPlus3Days is 3 and means three days ahead.
// From SegmentOneWeek on they are plain codes, so 4 stands for seven days and not for four.
enum ReviewSegment {
    SegmentToday = 0,
    SegmentTomorrow = 1,
    SegmentPlus2Days = 2,
    SegmentPlus3Days = 3,
    SegmentOneWeek = 4,
    SegmentTwoWeeks = 5,
    SegmentOneMonth = 6,
};
constexpr int HoursPerDay = 24;
// The entries count from +1, so the day list reaches two weeks ahead, the week list 14 * 7 = 98
// days and the month list a full year.
constexpr int DayEntries = 14;
constexpr int WeekEntries = 14;
constexpr int MonthEntries = 12;
constexpr int DaysPerWeek = 7;
// Wait in milliseconds between picking an add entry and emitting its signal.
constexpr int AddItemDelayMs = 10;

// Position h stands for hour h.
const char *const HourTexts[HoursPerDay] = {
    QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "12 AM"),
    QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "01 AM"),
    QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "02 AM"),
    QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "03 AM"),
    QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "04 AM"),
    QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "05 AM"),
    QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "06 AM"),
    QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "07 AM"),
    QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "08 AM"),
    QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "09 AM"),
    QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "10 AM"),
    QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "11 AM"),
    QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "12 PM"),
    QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "01 PM"),
    QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "02 PM"),
    QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "03 PM"),
    QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "04 PM"),
    QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "05 PM"),
    QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "06 PM"),
    QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "07 PM"),
    QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "08 PM"),
    QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "09 PM"),
    QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "10 PM"),
    QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "11 PM"),
};

// Ties a menu text to the number it stands for. The menu action carries no number itself;
// entryForText finds it again through the text.
struct ValueEntry
{
    // Source text, translated at each use, so the tables can stay constant while the language is
    // chosen at run time.
    const char *text;
    int value;
};

// Values are minutes of elapsed time, not of working time: one day is 24 * 60 = 1440 and one week
// 7 * 1440 = 10080.
const ValueEntry DurationEntries[] = {
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "10 min"), 10},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "15 min"), 15},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "20 min"), 20},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "30 min"), 30},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "45 min"), 45},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "1 hour"), 60},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "1,5 hours"), 90},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "2 hours"), 120},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "3 hours"), 180},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "4 hours"), 240},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "6 hours"), 360},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "1 day"), 1440},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "2 days"), 2880},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "3 days"), 4320},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "1 week"), 10080},
};

// Values are percentages. Several texts differ only in their leading number, and a translation has
// to keep that number, because the pick is recognised by its text.
const ValueEntry ProgressEntries[] = {
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "00% - Not started"), 0},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "05% - Started"), 5},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "10% - Ongoing"), 10},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "20% - Ongoing"), 20},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "30% - Ongoing"), 30},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "40% - Ongoing"), 40},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "50% - Half done"), 50},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "60% - Ongoing"), 60},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "70% - Ongoing"), 70},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "80% - Ongoing"), 80},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "90% - Nearly completed"), 90},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "95% - Finishing"), 95},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "100% - Completed"), 100},
};

using Slot = void (AIActionDockContextMenuProxy::*)();

// Ties a menu text to the slot that handles it. Here each action is connected by itself, so no
// lookup by text is needed after the pick.
struct SlotEntry
{
    const char *text;
    Slot slot;
};

// Position = priority value.
const SlotEntry PriorityEntries[] = {
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "Low"),
     &AIActionDockContextMenuProxy::selectedItemMakePriorityLow},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "Normal"),
     &AIActionDockContextMenuProxy::selectedItemMakePriorityNormal},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "Medium"),
     &AIActionDockContextMenuProxy::selectedItemMakePriorityMedium},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "High"),
     &AIActionDockContextMenuProxy::selectedItemMakePriorityHigh},
};

QString translated(const char *text)
{
    return QCoreApplication::translate(Context, text);
}

// The entry whose translated text is the action's; nullptr when none is.
template<std::size_t N>
const ValueEntry *entryForText(const ValueEntry (&table)[N], const QAction *action)
{
    // A null action gives an empty text and so ends in the same "not found" answer as an unknown
    // one.
    const QString text = action ? action->text() : QString();
    for (const ValueEntry &entry : table) {
        // Compares with the translation in force now, so a language switch between building the
        // menu and picking can leave no match. If two entries translate to the same text, the
        // first wins.
        if (translated(entry.text) == text)
            return &entry;
    }
    return nullptr;
}

// Returns the submenu so that the caller can connect its triggered signal once for all entries.
// The parent menu owns it. The table size N is deduced from the array, so adding an entry needs no
// change here.
template<std::size_t N>
QMenu *addValueMenu(QMenu *menu, const QString &title, const char *objectName, const ValueEntry (&table)[N])
{
    QMenu *submenu = menu->addMenu(title);
    submenu->setObjectName(QLatin1String(objectName));
    for (const ValueEntry &entry : table)
        submenu->addAction(translated(entry.text));
    return submenu;
}

// Takes any cell of the row and moves to the field's column. An invalid row gives an empty
// QVariant, which toInt reads as 0.
QVariant rowValue(const QModelIndex &row, const QString &field)
{
    return row.sibling(row.row(), ActionModel::columnForFieldName(field)).data(Qt::EditRole);
}

// Works from any column, so it does not matter which cell was clicked. The UID is what the proxy
// keeps, since a model index may no longer hold once the model changes.
QString uidOfRow(const QModelIndex &row)
{
    return row.sibling(row.row(), ActionModel::UIDColumn).data(Qt::EditRole).toString();
}

// Pads with a leading zero to at least two digits: 3 becomes "03" and 14 stays "14".
QString twoDigits(int number)
{
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}
} // namespace

AIActionDockContextMenuProxy::AIActionDockContextMenuProxy(QObject *parent)
    : QObject(parent)
{
}

// Rebuilds the stored state on each call, so a menu built earlier would act on the newer click and
// selection. The menu returned has no parent; deleting it is up to the caller, and its submenus go
// with it.
QMenu *AIActionDockContextMenuProxy::createContextMenuForIndex(const QModelIndex &index,
                                                               QItemSelectionModel *selectionModel)
{
    // A QModelIndex hands out its model as const, but the slots have to write to it. The result is
    // null for an invalid index or for a model of another class, and then the entries that change
    // a task are left out.
    _model = qobject_cast<ActionModel *>(const_cast<QAbstractItemModel *>(index.model()));
    _indexUID = index.isValid() ? uidOfRow(index) : QString();
    _selectedUIDs.clear();
    if (selectionModel) {
        for (const QModelIndex &row : selectionModel->selectedRows())
            _selectedUIDs << uidOfRow(row);
    }
    // In a list loaded by shared project, the selected project settles the matter for the whole
    // list, whichever row was clicked.
    const bool listReadOnly = _model && _model->loadflag() == ActionModel::LoadBySharedProjectUID
        && XAHelper::isProjectReadOnly(_model, false, _model->selectedProjectUID());
    // Review and context lists show tasks of any project: the clicked task's
    // own project counts too.
    const bool readOnly = listReadOnly
        || (_model && !_indexUID.isEmpty() && XAHelper::isTaskInReadOnlyProject(_model, false, _indexUID));
    if (readOnly)
        qCDebug(lcWidgets) << "PROJECT IS READ ONLY";
    // Counts selected rows, not the clicked one. Entries that make sense for one task only depend
    // on it.
    const bool single = _selectedUIDs.size() == 1;
    // Guards the helpers below, which use the model and the clicked row without testing them. The
    // check covers the clicked task only; other selected tasks may still be read-only and are
    // sorted out when a value is written.
    const bool writableTask = index.isValid() && _model && !readOnly;
    qCDebug(lcWidgets) << "createContextMenuForIndex" << _indexUID << "selected" << _selectedUIDs.size();

    auto *menu = new QMenu;
    // The proxy is the receiver, so the connections end by themselves if it is destroyed before
    // the menu.
    auto addEntry = [this](QMenu *to, const QString &text, Slot slot) {
        connect(to->addAction(text), &QAction::triggered, this, slot);
    };
    if (!readOnly && single)
        addEntry(menu, tr("Edit"), &AIActionDockContextMenuProxy::edit);
    addEntry(menu, tr("Task Inspector"), &AIActionDockContextMenuProxy::showTaskInspector);
    if (single)
        addEntry(menu, tr("Note Editor"), &AIActionDockContextMenuProxy::showCommentInspector);
    if (!readOnly)
        menu->addSeparator();
    if (writableTask) {
        addReviewMenu(menu);
        addPriorityMenu(menu, index, single);
        addTypeMenu(menu, index, single);
        addColorMenu(menu, index);
        // One connection serves the whole submenu: QMenu::triggered passes the picked action, and
        // the slot works out its value from the text.
        connect(addValueMenu(menu, tr("Set Duration"), "itemDurationMenu", DurationEntries), &QMenu::triggered, this,
                &AIActionDockContextMenuProxy::durationSelected);
        connect(addValueMenu(menu, tr("Set Progress"), "itemProgressMenu", ProgressEntries), &QMenu::triggered, this,
                &AIActionDockContextMenuProxy::progressSelected);
        if (single)
            addEntry(menu, tr("Add Attachment..."), &AIActionDockContextMenuProxy::contextMenuAddAttachment);
        // Asked only inside this branch, because selectionHasAttachments uses the model without a
        // null check.
        if (selectionHasAttachments()) {
            menu->addSeparator();
            addEntry(menu, tr("Save Attachments..."), &AIActionDockContextMenuProxy::contextMenuSaveAttachments);
        }
        menu->addSeparator();
        if (single) {
            addEntry(menu, tr("Go to Project"), &AIActionDockContextMenuProxy::gotoSelectedItemsProject);
            menu->addSeparator();
            addEntry(menu, tr("Convert to Project..."), &AIActionDockContextMenuProxy::convertSelectedItemToProject);
            menu->addSeparator();
        }
    }
    // Needs no clicked task, so it is also offered for a click on empty space, where the model
    // pointer is null and nothing counts as read-only.
    if (!readOnly)
        addEntry(menu, tr("Add Action"), &AIActionDockContextMenuProxy::contextMenuAddAction);
    if (writableTask) {
        menu->addSeparator();
        addEntry(menu, tr("Delete"), &AIActionDockContextMenuProxy::contextMenuDeleteSelectedItem);
    }
    return menu;
}

void AIActionDockContextMenuProxy::addReviewMenu(QMenu *menu)
{
    QMenu *reviewMenu = menu->addMenu(tr("Set Next Review"));
    reviewMenu->setObjectName(QStringLiteral("nextReviewMenu"));
    const QLocale locale;
    const QDate today = Clock::current()->now().date();
    addHourMenu(reviewMenu, tr("Today"), "nextReviewTodayMenu", SegmentToday);
    addHourMenu(reviewMenu, tr("Tomorrow"), "nextReviewTomorrowMenu", SegmentTomorrow);
    // Days further off than tomorrow are titled by weekday: on a Monday these two menus read
    // Wednesday and Thursday in the user's language.
    addHourMenu(reviewMenu, locale.dayName(today.addDays(SegmentPlus2Days).dayOfWeek()), "nextReviewPlus2DaysMenu",
                SegmentPlus2Days);
    addHourMenu(reviewMenu, locale.dayName(today.addDays(SegmentPlus3Days).dayOfWeek()), "nextReviewPlus3DaysMenu",
                SegmentPlus3Days);

    // Each entry's date is fixed now; the hour is taken when it is picked.
    auto addDateMenu = [this, reviewMenu](const QString &title, const char *objectName, int count,
                                          const std::function<QDateTime(int)> &dateOf,
                                          const std::function<QString(int, const QDateTime &)> &textOf) {
        QMenu *dates = reviewMenu->addMenu(title);
        dates->setObjectName(QLatin1String(objectName));
        for (int n = 1; n <= count; ++n) {
            const QDateTime date = dateOf(n);
            // The date travels in the action's data, so the slot does not have to parse the
            // localized text.
            dates->addAction(textOf(n, date))->setData(date);
        }
        connect(dates, &QMenu::triggered, this,
                &AIActionDockContextMenuProxy::clickedReviewSegmentRescheduleToDateMenu);
    };
    const QDateTime now = Clock::current()->now();
    auto shortDate = [locale](const QDateTime &date) { return locale.toString(date.date(), QLocale::ShortFormat); };
    addDateMenu(tr("By Days"), "nextReviewByDaysMenu", DayEntries, [now](int n) { return now.addDays(n); },
                [locale, shortDate](int n, const QDateTime &date) {
                    const QString day = locale.toString(date.date(), QStringLiteral("ddd")) + QLatin1Char(' ')
                        + shortDate(date);
                    // Both values go into a single arg call, so a percent sign in the date text
                    // could not be taken for a placeholder. The first entry reads "+01 Day - " and
                    // the others use the plural form.
                    return (n == 1 ? tr("+%1 Day - %2") : tr("+%1 Days - %2")).arg(twoDigits(n), day);
                });
    addDateMenu(tr("By Weeks"), "nextReviewByWeeksMenu", WeekEntries,
                [now](int n) { return now.addDays(qint64(DaysPerWeek) * n); },
                [shortDate](int n, const QDateTime &date) {
                    return (n == 1 ? tr("+%1 Week - %2") : tr("+%1 Weeks - %2")).arg(twoDigits(n), shortDate(date));
                });
    // addMonths keeps the day within the month: 31 January + 1 is the last
    // day of February.
    addDateMenu(tr("By Months"), "nextReviewByMonthsMenu", MonthEntries, [now](int n) { return now.addMonths(n); },
                [shortDate](int n, const QDateTime &date) {
                    return (n == 1 ? tr("+%1 Month - %2") : tr("+%1 Months - %2")).arg(twoDigits(n), shortDate(date));
                });
    connect(reviewMenu->addAction(tr("Someday")), &QAction::triggered, this,
            &AIActionDockContextMenuProxy::clickedReviewSegmentRescheduleToSomeday);
}

// The hour entries are built on a menu of their own, which owns them and
// reports the pick, and are shown in the visible submenu.
void AIActionDockContextMenuProxy::addHourMenu(QMenu *reviewMenu, const QString &title, const char *objectName,
                                               int dayOffset)
{
    QMenu *visible = reviewMenu->addMenu(title);
    visible->setObjectName(QLatin1String(objectName));
    // A child of the visible submenu, so it lives exactly as long, and the actions it owns stay
    // valid while they are shown there.
    auto *builder = new QMenu(visible);
    connect(builder, &QMenu::triggered, this, &AIActionDockContextMenuProxy::clickedReviewSegmentRescheduleToHourMenu);
    for (int hour = 0; hour < HoursPerDay; ++hour) {
        QAction *action = builder->addAction(translated(HourTexts[hour]));
        // Encoded as offset, colon, hour: tomorrow at 9 AM is "1:9". The slot reads the offset
        // from the first character alone, so offsets must stay below 10.
        action->setData(QStringLiteral("%1:%2").arg(dayOffset).arg(hour));
        visible->addAction(action);
    }
}

void AIActionDockContextMenuProxy::addPriorityMenu(QMenu *menu, const QModelIndex &clicked, bool exactlyOneSelected)
{
    QMenu *priorities = menu->addMenu(tr("Item Priority"));
    priorities->setObjectName(QStringLiteral("itemPriorityMenu"));
    // With several tasks or none selected, -1 matches no entry and nothing is checked.
    const int current = exactlyOneSelected ? rowValue(clicked, PriorityField).toInt() : -1;
    int value = PriorityLow;
    for (const SlotEntry &entry : PriorityEntries) {
        QAction *action = priorities->addAction(translated(entry.text));
        action->setCheckable(true);
        // The counter runs along with the table, so an entry is checked by its position: a stored
        // priority of 2 checks the third one, Medium.
        action->setChecked(value++ == current);
        connect(action, &QAction::triggered, this, entry.slot);
    }
}

void AIActionDockContextMenuProxy::addTypeMenu(QMenu *menu, const QModelIndex &clicked, bool exactlyOneSelected)
{
    QMenu *types = menu->addMenu(tr("Item Type"));
    types->setObjectName(QStringLiteral("itemTypeMenu"));
    QAction *flagged = types->addAction(tr("Flagged"));
    flagged->setCheckable(true);
    // Only the lowest bit counts as the flag: a stored 3 shows as flagged, a stored 2 does not.
    // The slot reads the model again and does not use the check mark.
    flagged->setChecked(exactlyOneSelected && (rowValue(clicked, FlaggedField).toInt() & 1));
    connect(flagged, &QAction::triggered, this, &AIActionDockContextMenuProxy::selectedItemToggleFlagging);
}

void AIActionDockContextMenuProxy::addColorMenu(QMenu *menu, const QModelIndex &clicked)
{
    QMenu *colors = menu->addMenu(tr("Color Marker"));
    colors->setObjectName(QStringLiteral("colormenu"));
    // Differs from the priority menu when nothing is selected: the clicked row's marker is still
    // used as the current one. With several tasks, -1 keeps any marker from counting as current.
    const int current = _selectedUIDs.size() > 1 ? -1 : rowValue(clicked, ColorMarkerField).toInt();
    for (int value = 0; value < ColorMarkerCount; ++value) {
        QAction *action = colors->addAction(
            XAHelper::colorMarkerIcon(XAHelper::colorMarkerColorCode(value), value == current),
            XAHelper::colorMarkerName(value));
        action->setIconVisibleInMenu(true);
    }
    connect(colors, &QMenu::triggered, this, &AIActionDockContextMenuProxy::colorMarkerSelected);
}

// Stops at the first selected task with an attachment.
bool AIActionDockContextMenuProxy::selectionHasAttachments() const
{
    for (const QString &uid : _selectedUIDs) {
        if (!_model->getAttachmentListForUID(uid, false).isEmpty())
            return true;
    }
    return false;
}

// Turns a segment into a point in time that keeps the current time of day; the hour slot then
// replaces the time. An unknown segment gives an invalid QDateTime, which that slot relies on when
// it passes -1.
QDateTime AIActionDockContextMenuProxy::reviewDTSForSegment(int segment)
{
    const QDateTime now = Clock::current()->now();
    switch (segment) {
    case SegmentToday:
        return now;
    case SegmentTomorrow:
    case SegmentPlus2Days:
    case SegmentPlus3Days:
        return now.addDays(segment);
    case SegmentOneWeek:
        return now.addDays(DaysPerWeek);
    case SegmentTwoWeeks:
        return now.addDays(2 * DaysPerWeek);
    case SegmentOneMonth:
        return now.addMonths(1);
    default:
        return QDateTime();
    }
}

// Looks the row up anew at each call, since rows may have moved or gone while the menu was open. A
// valid result also implies that the model is set, and selectedItemToggleFlagging depends on that.
QModelIndex AIActionDockContextMenuProxy::clickedRow() const
{
    return _model && !_indexUID.isEmpty() ? _model->indexForUID(_indexUID, QString()) : QModelIndex();
}

// Turns the stored UIDs into current rows, in the order of the selection. Tasks that no longer
// exist are left out silently. An empty list means there is nothing to change, and callers then
// emit no request.
QModelIndexList AIActionDockContextMenuProxy::writableSelectedRows() const
{
    QModelIndexList rows;
    if (!_model)
        return rows;
    bool warned = false;
    for (const QString &uid : _selectedUIDs) {
        // The flag passed is true until the first read-only task has been met and false after it,
        // so several such tasks in one selection do not each ask with true.
        if (XAHelper::isTaskInReadOnlyProject(_model, !warned, uid)) {
            qCDebug(lcWidgets) << "left out, its project is read-only:" << uid;
            warned = true;
            continue;
        }
        const QModelIndex row = _model->indexForUID(uid, QString());
        if (row.isValid())
            rows << row;
    }
    return rows;
}

void AIActionDockContextMenuProxy::writeField(const QModelIndexList &rows, const QString &field, const QVariant &value,
                                              bool emitUpdateSignal)
{
    // Resolved once for all rows. A negative column means an unknown field, and nothing is
    // written.
    const int column = ActionModel::columnForFieldName(field);
    if (!_model || column < 0)
        return;
    for (const QModelIndex &row : rows) {
        _model->setData(row.sibling(row.row(), column), value, Qt::EditRole);
        // The display signal follows each write, so a receiver that reads the row sees the new
        // value.
        if (emitUpdateSignal)
            emit updateItemDisplay(row);
    }
}

void AIActionDockContextMenuProxy::selectionSetFieldToValue(const QString &field, const QVariant &value,
                                                           bool emitUpdateSignal)
{
    qCDebug(lcWidgets) << "selectionSetFieldToValue" << field << value;
    writeField(writableSelectedRows(), field, value, emitUpdateSignal);
}

void AIActionDockContextMenuProxy::edit()
{
    emit editSelectedItemRequested();
}

void AIActionDockContextMenuProxy::showTaskInspector()
{
    emit showTaskInspectorRequested();
}

void AIActionDockContextMenuProxy::showCommentInspector()
{
    // Uses the clicked task, and only if it can still be found; otherwise the pick does nothing.
    if (clickedRow().isValid())
        emit showCommentInspectorRequested(_indexUID);
}

void AIActionDockContextMenuProxy::clickedReviewSegmentRescheduleToHourMenu(QAction *action)
{
    const QString data = action ? action->data().toString() : QString();
    bool isNumber = false;
    // For "2:15" this takes "2" as the offset, and mid(2) below takes "15" as the hour, giving 3
    // PM the day after tomorrow. Missing or unreadable data turns into segment -1 and so into an
    // invalid date.
    const int dayOffset = data.left(1).toInt(&isNumber);
    QDateTime review = reviewDTSForSegment(isNumber ? dayOffset : -1);
    const QTime time(data.mid(2).toInt(), 0);
    if (review.isValid() && time.isValid())
        review.setTime(time);
    else
        review = QDateTime();
    // The rows serve only as a check: at least one selected task must be writable for the signal
    // to go out. An invalid date is sent on as well and is the same value that Someday sends.
    if (!writableSelectedRows().isEmpty())
        emit setReviewDateForSelectionRequested(review);
}

void AIActionDockContextMenuProxy::clickedReviewSegmentRescheduleToDateMenu(QAction *action)
{
    QDateTime review = action ? action->data().toDateTime() : QDateTime();
    // Keeps the date fixed at building time but takes the hour of the pick, with minutes set to
    // zero. A menu opened at 9:50 and used at 10:05 gives 10:00 on the chosen day.
    if (review.isValid())
        review.setTime(QTime(Clock::current()->now().time().hour(), 0));
    else
        review = QDateTime();
    if (!writableSelectedRows().isEmpty())
        emit setReviewDateForSelectionRequested(review);
}

void AIActionDockContextMenuProxy::clickedReviewSegmentRescheduleToSomeday()
{
    // Someday is expressed as an invalid QDateTime, meaning no review date.
    if (!writableSelectedRows().isEmpty())
        emit setReviewDateForSelectionRequested(QDateTime());
}

void AIActionDockContextMenuProxy::selectedItemMakePriorityLow()
{
    // The priority slots differ only in the value they write. They take no argument because each
    // menu entry is connected to its own slot.
    selectionSetFieldToValue(PriorityField, PriorityLow);
}

void AIActionDockContextMenuProxy::selectedItemMakePriorityNormal()
{
    selectionSetFieldToValue(PriorityField, PriorityNormal);
}

void AIActionDockContextMenuProxy::selectedItemMakePriorityMedium()
{
    selectionSetFieldToValue(PriorityField, PriorityMedium);
}

void AIActionDockContextMenuProxy::selectedItemMakePriorityHigh()
{
    selectionSetFieldToValue(PriorityField, PriorityHigh);
}

void AIActionDockContextMenuProxy::selectedItemMakeAction()
{
    selectedItemAIDChanged(AidAction);
}

void AIActionDockContextMenuProxy::selectedItemMakeInformation()
{
    selectedItemAIDChanged(AidInformation);
}

void AIActionDockContextMenuProxy::selectedItemMakeDecision()
{
    selectedItemAIDChanged(AidDecision);
}

// Common end of the three type slots; writes the type to the writable tasks of the selection.
void AIActionDockContextMenuProxy::selectedItemAIDChanged(int aid)
{
    selectionSetFieldToValue(TaskTypeField, aid);
}

// One task toggles; several are all flagged, none unflagged.
void AIActionDockContextMenuProxy::selectedItemToggleFlagging()
{
    const QModelIndex clicked = clickedRow();
    if (!clicked.isValid())
        return;
    // This also covers an empty selection, for which the call finds no rows and writes nothing.
    // For several tasks the whole field becomes 1, whatever other bits it held.
    if (_selectedUIDs.size() != 1) {
        selectionSetFieldToValue(FlaggedField, 1);
        return;
    }
    // This path bypasses writableSelectedRows, so it has to test for a read-only project itself.
    if (XAHelper::isTaskInReadOnlyProject(_model, true, _indexUID))
        return;
    const int flagged = rowValue(clicked, FlaggedField).toInt();
    // The exclusive or flips the lowest bit and leaves the others alone: 0 becomes 1, and 3
    // becomes 2.
    _model->setData(clicked.sibling(clicked.row(), ActionModel::columnForFieldName(FlaggedField)), flagged ^ 1,
                    Qt::EditRole);
    emit updateItemDisplay(clicked);
}

void AIActionDockContextMenuProxy::colorMarkerSelected(QAction *markerAction)
{
    const QString text = markerAction ? markerAction->text() : QString();
    // Text that matches no marker name leaves 0, so the tasks then get the first marker, "None".
    int marker = 0;
    for (int value = 0; value < ColorMarkerCount; ++value) {
        if (XAHelper::colorMarkerName(value) == text)
            marker = value;
    }
    selectionSetFieldToValue(ColorMarkerField, marker);
}

void AIActionDockContextMenuProxy::durationSelected(QAction *action)
{
    const ValueEntry *entry = entryForText(DurationEntries, action);
    // An unknown entry clears the duration.
    const QString minutes = entry ? QString::number(entry->value) : QString();
    const QModelIndexList rows = writableSelectedRows();
    if (rows.isEmpty())
        return;
    // Suppresses the display signal for each row; the single request below, sent after the writes,
    // carries the same minutes.
    writeField(rows, DurationField, minutes, false);
    emit setDurationForSelectionRequested(minutes);
}

void AIActionDockContextMenuProxy::progressSelected(QAction *action)
{
    const ValueEntry *entry = entryForText(ProgressEntries, action);
    // Unlike the duration, an unknown entry cannot clear the value; it sets progress to 0.
    const int percent = entry ? entry->value : 0;
    const QModelIndexList rows = writableSelectedRows();
    if (rows.isEmpty())
        return;
    // Each row reports its own display update here, before the one request for the whole
    // selection.
    writeField(rows, ProgressField, percent, true);
    emit setProgressForSelectionRequested(percent);
}

void AIActionDockContextMenuProxy::contextMenuAddAttachment()
{
    emit addAttachmentToSelection();
}

void AIActionDockContextMenuProxy::contextMenuSaveAttachments()
{
    emit saveAttachmentsForSelectionRequested();
}

// The new task is added once the menu's event loop has ended.
void AIActionDockContextMenuProxy::contextMenuAddAction()
{
    // With the proxy as the timer's receiver, the call is dropped if the proxy is destroyed during
    // the wait.
    QTimer::singleShot(AddItemDelayMs, this, &AIActionDockContextMenuProxy::_contextMenuAddAction);
}

void AIActionDockContextMenuProxy::contextMenuAddInformation()
{
    QTimer::singleShot(AddItemDelayMs, this, &AIActionDockContextMenuProxy::_contextMenuAddInformation);
}

void AIActionDockContextMenuProxy::contextMenuAddDecision()
{
    QTimer::singleShot(AddItemDelayMs, this, &AIActionDockContextMenuProxy::_contextMenuAddDecision);
}

void AIActionDockContextMenuProxy::_contextMenuAddAction()
{
    emit newItemAsAction();
}

void AIActionDockContextMenuProxy::_contextMenuAddInformation()
{
    emit newItemAsInformation();
}

void AIActionDockContextMenuProxy::_contextMenuAddDecision()
{
    emit newItemAsDecision();
}

void AIActionDockContextMenuProxy::contextMenuDeleteSelectedItem()
{
    emit delSelectedItemRequested();
}

void AIActionDockContextMenuProxy::gotoSelectedItemsProject()
{
    // The project is read from the clicked row at the time of the pick, so a task moved meanwhile
    // leads to its present project.
    const QModelIndex clicked = clickedRow();
    if (clicked.isValid())
        emit goToProjectRequested(
            clicked.sibling(clicked.row(), ActionModel::ProjectUIDColumn).data(Qt::EditRole).toString());
}

void AIActionDockContextMenuProxy::convertSelectedItemToProject()
{
    // Only the UID is passed on, and only while the task can still be found in the model.
    if (clickedRow().isValid())
        emit convertItemToProjectRequested(_indexUID);
}
