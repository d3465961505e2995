// The filter bar of the review lists: the date and duration bars, the day
// picked in its calendar, and the ranges the dock reads back.
#include "aiactionmapwidget.h"

#include "actionmodel.h"
#include "calendarbarlist.h"
#include "reserveduids.h"
#include "taskviewlogging.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

#include <memory>
#include <utility>

namespace {
// Length of the date part "yyyy-MM-dd". The date getters also use it as the least length at which
// a picked day counts.
constexpr int PickedDayLength = 10;

// Only the first ten characters are read, so "2024-03-05T18:30" with 23:59 gives 5 March 2024 at
// 23:59. Text that is no date gives a null QDateTime.
QDateTime pickedDayAt(const QString &dts, const QTime &time)
{
    const QDate day = QDate::fromString(dts.left(PickedDayLength), QStringLiteral("yyyy-MM-dd"));
    return day.isValid() ? QDateTime(day, time) : QDateTime();
}
} // namespace

// A replaced bar list may still be the one the scenes hold; it is freed once
// another list has been published in its place. A list with the bars of the
// one there takes their new values instead: its buttons need not be made again.
void AIActionMapWidget::replaceBarList(CalendarBarList *&list, int kind)
{
    auto fresh = std::make_unique<CalendarBarList>(kind, this);
    // When the current list takes the new values, its pointer stays the same and the fresh list is
    // destroyed on return.
    if (list && list->takeValuesOf(*fresh))
        return;
    CalendarBarList *previous = std::exchange(list, fresh.release());
    // A list that is still published outlives this call; publishBarList then frees it once its
    // successor has been set on the context.
    if (previous && previous != _publishedDateBarList && previous != _publishedDurationBarList)
        delete previous;
}

void AIActionMapWidget::publishBarList(const char *contextName, CalendarBarList *list,
                                       QPointer<CalendarBarList> &published)
{
    // A list that took its new values in place is already published, so the context property is
    // not set again.
    if (published == list)
        return;
    CalendarBarList *previous = published;
    published = list;
    if (_engine)
        _engine->rootContext()->setContextProperty(QString::fromLatin1(contextName),
                                                   QVariant::fromValue<QObject *>(list));
    // A list that is still a current member must survive losing its place here. Otherwise deletion
    // waits for the event loop.
    if (previous && previous != _dateBarList && previous != _durationBarList)
        previous->deleteLater();
}

// Builds both lists without publishing either, so the scenes see nothing of them until
// publishBarList runs.
void AIActionMapWidget::initPickerBarList()
{
    replaceBarList(_dateBarList, CalendarBarList::DateRanges);
    replaceBarList(_durationBarList, CalendarBarList::DurationRanges);
}

// The order matters: the old published list stays alive through the replacement and is released
// only after the new one has taken its context property.
void AIActionMapWidget::reloadCalendarBar()
{
    replaceBarList(_dateBarList, CalendarBarList::DateRanges);
    publishBarList("sideBarFilterCalendarButtonModel", _dateBarList, _publishedDateBarList);
}

bool AIActionMapWidget::showsDateFilteredList() const
{
    const QString list = _model ? _model->selectedProjectUID() : QString();
    return list == ReservedUID::ReviewNextSteps || list == ReservedUID::ReviewSomeday;
}

// Neither argument decides the filter: the getters read the selected index back from the scene.
// The picked day is cleared before the signal because the date getters would prefer it to the bar.
void AIActionMapWidget::pickerbarSelectionChanged(const QString &action, int index)
{
    qCDebug(lcTaskView) << "pickerbarSelectionChanged" << action << index;
    _pickerBarCalendarDTS.clear();
    const QString list = _model ? _model->selectedProjectUID() : QString();
    if (list == ReservedUID::ReviewDuration)
        emit reloadByDurationBarSelection();
    else if (showsDateFilteredList())
        emit reloadByDateBarSelection();
}

void AIActionMapWidget::pickerbarCalendarSelectionChanged(const QString &dts)
{
    qCDebug(lcTaskView) << "pickerbarCalendarSelectionChanged" << dts;
    // Stored before the signal, so that a slot called directly already gets the new day from
    // getStartDateFilter and getEndDateFilter.
    _pickerBarCalendarDTS = dts;
    emit reloadByDateBarSelection();
}

// Drops the picked day even when there is no side bar to update. The setters below pass -1 when no
// bar matches.
void AIActionMapWidget::setPickerbarSelection(int selection)
{
    _pickerBarCalendarDTS.clear();
    if (QQuickItem *sideBar = sceneItem(QStringLiteral("mapSideBarLeft")))
        callScene(sideBar, "setSideBarPickerSelection", {selection});
}

// Both ends must equal those of a bar exactly; the first match wins. The date list must have been
// built before this is called.
void AIActionMapWidget::setPickerBarSelectionByDate(const QDateTime &startfilter, const QDateTime &endfilter)
{
    const QList<CalendarBarObject *> &bars = _dateBarList->bars();
    for (int i = 0; i < bars.size(); ++i) {
        if (bars.at(i)->start() == startfilter && bars.at(i)->end() == endfilter) {
            setPickerbarSelection(i);
            return;
        }
    }
    setPickerbarSelection(-1);
}

void AIActionMapWidget::setPickerBarSelectionByDuration(int durationstartfilter, int durationendfilter)
{
    const QList<CalendarBarObject *> &bars = _durationBarList->bars();
    for (int i = 0; i < bars.size(); ++i) {
        if (bars.at(i)->duration() == durationstartfilter && bars.at(i)->durationEnd() == durationendfilter) {
            setPickerbarSelection(i);
            return;
        }
    }
    setPickerbarSelection(-1);
}

int AIActionMapWidget::pickerbarSelectionIndex() const
{
    QQuickItem *sideBar = sceneItem(QStringLiteral("mapSideBarLeft"));
    return sideBar ? callSceneInt(sideBar, "sideBarPickerSelection") : -1;
}

// The scene holds one index, whichever list is asked about, so it is checked against this list:
// index 5 in a list of four bars gives nullptr, as does -1.
CalendarBarObject *AIActionMapWidget::selectedBar(const CalendarBarList *list) const
{
    const int index = pickerbarSelectionIndex();
    return index >= 0 && index < list->bars().size() ? list->bars().at(index) : nullptr;
}

QDateTime AIActionMapWidget::getStartDateFilter() const
{
    // A picked day goes before the bars. If its text is long enough but no date, the result is a
    // null QDateTime, not the start of the selected bar.
    if (showsDateFilteredList() && _pickerBarCalendarDTS.size() >= PickedDayLength)
        return pickedDayAt(_pickerBarCalendarDTS, QTime(0, 0));
    const CalendarBarObject *bar = selectedBar(_dateBarList);
    return bar ? bar->start() : QDateTime();
}

QDateTime AIActionMapWidget::getEndDateFilter() const
{
    // The end is the last minute of the same day, so picking 2024-03-05 filters from 00:00 to
    // 23:59.
    if (showsDateFilteredList() && _pickerBarCalendarDTS.size() >= PickedDayLength)
        return pickedDayAt(_pickerBarCalendarDTS, QTime(23, 59));
    const CalendarBarObject *bar = selectedBar(_dateBarList);
    return bar ? bar->end() : QDateTime();
}

// Nine o'clock on the last day of the filter: a range ending on 5 March at 23:59 gives 5 March at
// 09:00. Without an end date the result stays invalid.
QDateTime AIActionMapWidget::getDefaultReviewDate() const
{
    QDateTime review = getEndDateFilter();
    if (review.isValid())
        review.setTime(QTime(9, 0));
    return review;
}

// Zero means that no bar is selected, but a bar may also start at zero; the two cases look the
// same to the caller.
int AIActionMapWidget::getStartDurationFilter() const
{
    const CalendarBarObject *bar = selectedBar(_durationBarList);
    return bar ? bar->duration() : 0;
}

int AIActionMapWidget::getEndDurationFilter() const
{
    const CalendarBarObject *bar = selectedBar(_durationBarList);
    return bar ? bar->durationEnd() : 0;
}

// Only the upper end is shown: a bar from 15 to 30 gives "30", and no selected bar gives "0".
QString AIActionMapWidget::getDurationFilterText() const
{
    return QString::number(getEndDurationFilter());
}

QString AIActionMapWidget::humanReadableDurationFilter() const
{
    return getDurationFilterText() + QStringLiteral(" Mins");
}
