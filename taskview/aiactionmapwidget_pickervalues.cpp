// The values the date pickers write into the current task or the shown
// project, and the reloads that follow a context or project pick. A picked
// day means 09:00 local time; every date is stored in UTC.
#include "aiactionmapwidget.h"

#include "actionmodel.h"
#include "clock.h"
#include "taskviewlogging.h"
#include "xahelper.h"

#include <QDate>
#include <QTime>

namespace {
const QString ReviewDateField = QStringLiteral("review_dt");
const QString StartDateField = QStringLiteral("start_dt");
const QString EndDateField = QStringLiteral("end_dt");
constexpr int PickedDayHour = 9;
// The review-date tumbler's day index of today, and its number of days.
constexpr int TumblerToday = 700;
constexpr int TumblerDays = 2 * TumblerToday;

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

void AIActionMapWidget::reviewDatePickerSetDate(int year, int month, int day, int hour, int minutes)
{
    const QDate date(year, month, day);
    const QTime time(hour, minutes);
    if (date.isValid() && time.isValid())
        writeCurrentTaskDate(ReviewDateField, QDateTime(date, time, Qt::LocalTime));
}

// The day column counts from 700 days ago; the hour and minute columns are
// the hour and the minute.
void AIActionMapWidget::reviewDatePickerTumblerSetDate(int dateIndex, int hourIndex, int minuteIndex)
{
    const QTime time(hourIndex, minuteIndex);
    if (dateIndex < 0 || dateIndex >= TumblerDays || !time.isValid())
        return;
    const QDate date = Clock::current()->now().date().addDays(dateIndex - TumblerToday);
    writeCurrentTaskDate(ReviewDateField, QDateTime(date, time, Qt::LocalTime));
}

void AIActionMapWidget::reviewDatePickerClearDate()
{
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
