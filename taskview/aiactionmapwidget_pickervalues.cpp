// The values the pop-over pickers write into the current task or the shown
// project, and the reloads that follow a context or project pick. A picked
// day means 09:00 local time; every date is stored in UTC.
#include "aiactionmapwidget.h"

#include "actionmodel.h"
#include "clock.h"
#include "dialogpresenter.h"
#include "repeatruletext.h"
#include "reserveduids.h"
#include "taskviewlogging.h"
#include "xahelper.h"

#include <QDate>
#include <QLocale>
#include <QTime>

namespace {
const QString ReviewDateField = QStringLiteral("review_dt");
const QString StartDateField = QStringLiteral("start_dt");
const QString EndDateField = QStringLiteral("end_dt");
constexpr int PickedDayHour = 9;
// The review-date tumbler's day index of today, and its number of days.
constexpr int TumblerToday = 700;
constexpr int TumblerDays = 2 * TumblerToday;
constexpr int MinProtectionLevel = 0;
constexpr int MaxProtectionLevel = 5;

// The day a calendar reports, its month counted from 0, at 09:00 local time;
// invalid for a day that does not exist.
QDateTime pickedDay(int year, int monthFromZero, int day)
{
    const QDate date(year, monthFromZero + 1, day);
    return date.isValid() ? QDateTime(date, QTime(PickedDayHour, 0), Qt::LocalTime) : QDateTime();
}
} // namespace

QString AIActionMapWidget::editableCurrentUID()
{
    const QString uid = currentUID();
    const QModelIndex index = _model && !uid.isEmpty() ? _model->indexForUID(uid, QString()) : QModelIndex();
    if (!makeEditable(index))
        return QString();
    // Storing a computed occurrence has given the row a uid of its own.
    return uidForIndex(index);
}

// One write of a date column of the current task (an invalid date clears
// it); the row and its node then show the stored value.
void AIActionMapWidget::writeCurrentTaskDate(const QString &field, const QDateTime &dateTime)
{
    const QString uid = editableCurrentUID();
    if (uid.isEmpty())
        return;
    const QString stored = XAHelper::sqlStringFromDateTime(dateTime);
    bool written = false;
    if (field == ReviewDateField)
        written = _model->setReviewDateForUID(stored, uid);
    else if (field == StartDateField)
        written = _model->setStartDateForUID(stored, uid);
    else if (field == EndDateField)
        written = _model->setEndDateForUID(stored, uid);
    if (!written)
        return;
    qCDebug(lcTaskView) << "date written" << field << stored;
    _model->reloadItemWithUID(uid, false);
    reloadNode(uid);
    emit itemDateChanged();
}

void AIActionMapWidget::writeShownProjectDate(const QString &field, const QDateTime &dateTime)
{
    if (_currentProjectUID.isEmpty() || _projectIsReadOnly || shownProjectIsReadOnly())
        return;
    bool written = false;
    if (field == StartDateField)
        written = _model->setProjectStartDTSForProjectUID(_currentProjectUID, XAHelper::sqlStringFromDateTime(dateTime));
    else if (field == EndDateField)
        written = _model->setProjectEndDTSForProjectUID(_currentProjectUID, XAHelper::sqlStringFromDateTime(dateTime));
    if (written)
        reloadValuesForCurrentSettingsInspector();
}

void AIActionMapWidget::calendarPickerSetDate(const QString &fieldIndex, int dateYear, int dateMonth, int dateDay)
{
    const QDateTime day = pickedDay(dateYear, dateMonth, dateDay);
    if (day.isValid())
        writeCurrentTaskDate(fieldIndex, day);
}

void AIActionMapWidget::calendarPickerClearDate(const QString &fieldIndex)
{
    writeCurrentTaskDate(fieldIndex, QDateTime());
}

void AIActionMapWidget::calendarPickerProjectSetDate(const QString &fieldIndex, int dateYear, int dateMonth,
                                                     int dateDay)
{
    const QDateTime day = pickedDay(dateYear, dateMonth, dateDay);
    if (day.isValid())
        writeShownProjectDate(fieldIndex, day);
}

void AIActionMapWidget::calendarPickerProjectClearDate(const QString &fieldIndex)
{
    writeShownProjectDate(fieldIndex, QDateTime());
}

// A picked review date and time in local time. A time the clocks skip on
// that day (the hour a daylight-saving change leaves out) is refused with a
// word to the user: stored, it would clear the review date.
void AIActionMapWidget::writeReviewDate(const QDate &date, const QTime &time)
{
    if (!date.isValid() || !time.isValid())
        return;
    const QDateTime picked(date, time, Qt::LocalTime);
    if (!picked.isValid()) {
        qCDebug(lcTaskView) << "review time skipped by the clocks refused" << date << time;
        DialogPresenter::current()->showMessage(
            tr("This time does not exist"),
            tr("The clocks are put forward on that day, so %1 is left out. Choose another time.")
                .arg(QLocale().toString(time, QLocale::ShortFormat)),
            tr("Close"));
        return;
    }
    writeCurrentTaskDate(ReviewDateField, picked);
}

void AIActionMapWidget::reviewDatePickerSetDate(int year, int month, int day, int hour, int minutes)
{
    qCDebug(lcTaskView) << "void AIActionMapWidget::reviewDatePickerSetDate(int year, int month, int day, int hour, "
                           "int minutes)"
                        << year << month << day << hour << minutes;
    writeReviewDate(QDate(year, month, day), QTime(hour, minutes));
}

// The day column counts from 700 days ago; the hour and minute columns are
// the hour and the minute.
void AIActionMapWidget::reviewDatePickerTumblerSetDate(int dateIndex, int hourIndex, int minuteIndex)
{
    if (dateIndex < 0 || dateIndex >= TumblerDays)
        return;
    const QDate date = Clock::current()->now().date().addDays(dateIndex - TumblerToday);
    writeReviewDate(date, QTime(hourIndex, minuteIndex));
}

void AIActionMapWidget::reviewDatePickerClearDate()
{
    qCDebug(lcTaskView) << "void AIActionMapWidget::reviewDatePickerClearDate()";
    writeCurrentTaskDate(ReviewDateField, QDateTime());
}

// The scene moves its own tumbler to today.
void AIActionMapWidget::reviewDatePickerGoToToday()
{
}

void AIActionMapWidget::contextAssignmentChanged(const QString &uid)
{
    if (_model)
        _model->reloadIndex(_model->indexForUID(currentUID(), QString()));
    emit itemCountForContextUIDChanged(uid);
}

void AIActionMapWidget::contextAssignmentForCurrentProjectChanged(const QString &contextType)
{
    Q_UNUSED(contextType)
    reloadValuesForCurrentSettingsInspector();
}

void AIActionMapWidget::projectAssignmentChanged(const QString &uid)
{
    emit itemCountInListChanged(uid, QString());
}

bool AIActionMapWidget::showsDashboard() const
{
    return _model && _model->selectedProjectUID() == ReservedUID::ProjectDashboard;
}

bool AIActionMapWidget::shownProjectIsReadOnly() const
{
    return !_model || XAHelper::isProjectReadOnly(_model, false, currentProjectUID());
}

// A picked value goes to the current task only, and only when the user may
// change it (a stored copy of a repeat occurrence is made first).
void AIActionMapWidget::writeFieldOfCurrentTask(const QString &field, const QVariant &value)
{
    setTaskField(editableCurrentUID(), field, value);
}

void AIActionMapWidget::selectedItemAIDChanged(int aid)
{
    writeFieldOfCurrentTask(QStringLiteral("task_type"), aid);
}

void AIActionMapWidget::selectedItemPriorityChanged(int priority)
{
    writeFieldOfCurrentTask(QStringLiteral("priority"), priority);
}

void AIActionMapWidget::selectedItemDurationChanged(int minutes)
{
    writeFieldOfCurrentTask(QStringLiteral("duration"), minutes);
}

void AIActionMapWidget::selectedItemProgressChanged(int progress)
{
    writeFieldOfCurrentTask(QStringLiteral("progresspercent"), progress);
}

// A level outside L0 to L5 would hide the task from every level but the
// universal one: it is ignored.
void AIActionMapWidget::selectedItemProtectionLevelChanged(int level)
{
    if (level < MinProtectionLevel || level > MaxProtectionLevel)
        return;
    writeFieldOfCurrentTask(QStringLiteral("protectionlevel"), level);
}

// Only whole rules are stored: the pickers also hand over rules whose day is
// not chosen yet, which the repeat logic would read wrongly.
void AIActionMapWidget::repeatStringChanged(const QString &repeatString)
{
    if (_documentIsLoading)
        return;
    if (!RepeatRuleText::isStorable(repeatString)) {
        qCDebug(lcTaskView) << "repeat rule not stored, it is not whole:" << repeatString;
        return;
    }
    const QModelIndex index = currentIndex();
    if (!index.isValid() || !makeEditable(index))
        return;
    const QModelIndex cell = index.sibling(index.row(), ActionModel::columnForFieldName(QStringLiteral("repeat")));
    if (cell.data(Qt::EditRole).toString() == repeatString)
        return;
    _model->setData(cell, repeatString.isEmpty() ? QVariant(QString()) : QVariant(repeatString), Qt::EditRole);
    reloadNode(index);
}
