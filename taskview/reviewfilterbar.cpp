/*
 * Keeps a list of date bars and a list of duration bars for the side bar scene, and turns the
 * selected bar or a picked calendar day into the bounds that filter the review lists. The scenes
 * reach the lists through context properties, so a list is first built, then published. The
 * selected index is asked of the side bar each time; only the picked day is stored here. A change
 * of selection updates the picked day first and then emits a reload signal. initPickerBarList must
 * have run before a selection is matched or read, since the lists are used without a null check.
 */
#include "reviewfilterbar.h"

#include "actionmodel.h"
#include "calendarbarlist.h"
#include "reserveduids.h"
#include "taskviewlogging.h"
#include "taskviewsceneaccess.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

#include <memory>
#include <utility>

namespace {
constexpr int PickedDayLength = 10;

QDateTime pickedDayAt(const QString &dts, const QTime &time)
{
    // Only the first ten characters count, so a time after the day is ignored. Text that is no
    // real day gives an invalid QDateTime, which means no bound.
    const QDate day = QDate::fromString(dts.left(PickedDayLength), QStringLiteral("yyyy-MM-dd"));
    return day.isValid() ? QDateTime(day, time) : QDateTime();
}
} // namespace

ReviewFilterBar::ReviewFilterBar(TaskViewSceneAccess &scene, ShownModel shownList)
    : m_scene(scene)
    , m_shownList(std::move(shownList))
{
}

ReviewFilterBar::~ReviewFilterBar() = default;

// A replaced bar list may still be the one the scenes hold; it is freed once
// another list has been published in its place. A list with the bars of the
// one there takes their new values instead: its buttons need not be made again.
void ReviewFilterBar::replaceBarList(CalendarBarList *&list, int kind)
{
    auto fresh = std::make_unique<CalendarBarList>(kind, this);
    // When the present list takes the new values, its pointer stays the same and the fresh list is
    // freed on return.
    if (list && list->takeValuesOf(*fresh))
        return;
    CalendarBarList *previous = std::exchange(list, fresh.release());
    // A list the scenes never got can go at once; a published one is left for publishBarList to
    // free.
    if (previous && previous != m_publishedDateBars && previous != m_publishedDurationBars)
        delete previous;
}

void ReviewFilterBar::publishBarList(const char *contextName, CalendarBarList *list,
                                     QPointer<CalendarBarList> &published)
{
    if (published == list)
        return;
    CalendarBarList *previous = published;
    published = list;
    if (QQmlEngine *engine = m_scene.engine())
        engine->rootContext()->setContextProperty(QString::fromLatin1(contextName),
                                                   QVariant::fromValue<QObject *>(list));
    // A list that is still current stays alive. Others are deleted from the event loop, after the
    // scenes have been given the new one.
    if (previous && previous != m_dateBars && previous != m_durationBars)
        previous->deleteLater();
}

void ReviewFilterBar::publishBarLists()
{
    // A new engine has none of the lists yet.
    m_publishedDateBars = nullptr;
    // With the old pointers left in place, publishBarList would take the lists for published and
    // return before setting the properties.
    m_publishedDurationBars = nullptr;
    publishBarList("sideBarFilterCalendarButtonModel", m_dateBars, m_publishedDateBars);
    publishBarList("sideBarFilterDurationButtonModel", m_durationBars, m_publishedDurationBars);
}

void ReviewFilterBar::initPickerBarList()
{
    replaceBarList(m_dateBars, CalendarBarList::DateRanges);
    replaceBarList(m_durationBars, CalendarBarList::DurationRanges);
}

void ReviewFilterBar::reloadCalendarBar()
{
    replaceBarList(m_dateBars, CalendarBarList::DateRanges);
    // Does nothing when replaceBarList kept the list, as that one is published already.
    publishBarList("sideBarFilterCalendarButtonModel", m_dateBars, m_publishedDateBars);
}

QString ReviewFilterBar::shownListUID() const
{
    const ActionModel *list = m_shownList();
    return list ? list->selectedProjectUID() : QString();
}

bool ReviewFilterBar::showsDateFilteredList() const
{
    const QString list = shownListUID();
    return list == ReservedUID::ReviewNextSteps || list == ReservedUID::ReviewSomeday;
}

void ReviewFilterBar::pickerbarSelectionChanged(const QString &action, int index)
{
    qCDebug(lcTaskView) << "pickerbarSelectionChanged" << action << index;
    // Cleared before the signals, so that a slot asking for the bounds gets those of the bar and
    // not of the day picked earlier.
    m_pickedDay.clear();
    if (shownListUID() == ReservedUID::ReviewDuration)
        emit reloadByDurationBarSelection();
    else if (showsDateFilteredList())
        emit reloadByDateBarSelection();
}

void ReviewFilterBar::pickerbarCalendarSelectionChanged(const QString &dts)
{
    qCDebug(lcTaskView) << "pickerbarCalendarSelectionChanged" << dts;
    m_pickedDay = dts;
    emit reloadByDateBarSelection();
}

void ReviewFilterBar::setPickerbarSelection(int selection)
{
    m_pickedDay.clear();
    if (QQuickItem *sideBar = m_scene.sceneItem(QStringLiteral("mapSideBarLeft")))
        TaskViewSceneAccess::callScene(sideBar, "setSideBarPickerSelection", {selection});
}

void ReviewFilterBar::setPickerBarSelectionByDate(const QDateTime &startfilter, const QDateTime &endfilter)
{
    const QList<CalendarBarObject *> &bars = m_dateBars->bars();
    for (int i = 0; i < bars.size(); ++i) {
        // Both ends must match exactly, and the first such bar wins. Its position is the index the
        // side bar works with; -1 stands for no bar.
        if (bars.at(i)->start() == startfilter && bars.at(i)->end() == endfilter) {
            setPickerbarSelection(i);
            return;
        }
    }
    setPickerbarSelection(-1);
}

void ReviewFilterBar::setPickerBarSelectionByDuration(int durationstartfilter, int durationendfilter)
{
    const QList<CalendarBarObject *> &bars = m_durationBars->bars();
    for (int i = 0; i < bars.size(); ++i) {
        if (bars.at(i)->duration() == durationstartfilter && bars.at(i)->durationEnd() == durationendfilter) {
            setPickerbarSelection(i);
            return;
        }
    }
    setPickerbarSelection(-1);
}

int ReviewFilterBar::pickerbarSelectionIndex() const
{
    QQuickItem *sideBar = m_scene.sceneItem(QStringLiteral("mapSideBarLeft"));
    return sideBar ? TaskViewSceneAccess::callSceneInt(sideBar, "sideBarPickerSelection") : -1;
}

CalendarBarObject *ReviewFilterBar::selectedBar(const CalendarBarList *list) const
{
    const int index = pickerbarSelectionIndex();
    // Both lists share the side bar's one index, so it is checked against the list at hand: index
    // 5 in a list of 4 bars gives null, as does -1.
    return index >= 0 && index < list->bars().size() ? list->bars().at(index) : nullptr;
}

QDateTime ReviewFilterBar::getStartDateFilter() const
{
    // In the two date filtered lists a picked day outranks the bar, even when its text turns out
    // unreadable. It runs from 0:00 here to 23:59 in getEndDateFilter.
    if (showsDateFilteredList() && m_pickedDay.size() >= PickedDayLength)
        return pickedDayAt(m_pickedDay, QTime(0, 0));
    const CalendarBarObject *bar = selectedBar(m_dateBars);
    return bar ? bar->start() : QDateTime();
}

QDateTime ReviewFilterBar::getEndDateFilter() const
{
    if (showsDateFilteredList() && m_pickedDay.size() >= PickedDayLength)
        return pickedDayAt(m_pickedDay, QTime(23, 59));
    const CalendarBarObject *bar = selectedBar(m_dateBars);
    return bar ? bar->end() : QDateTime();
}

QDateTime ReviewFilterBar::getDefaultReviewDate() const
{
    // The last day of the range at 9:00: a picked day ending at 23:59 gives 9:00 of that same day.
    // Without an end the result stays invalid.
    QDateTime review = getEndDateFilter();
    if (review.isValid())
        review.setTime(QTime(9, 0));
    return review;
}

int ReviewFilterBar::getStartDurationFilter() const
{
    const CalendarBarObject *bar = selectedBar(m_durationBars);
    return bar ? bar->duration() : 0;
}

int ReviewFilterBar::getEndDurationFilter() const
{
    // No selected bar gives 0, which the texts below show as "0" and "0 Mins".
    const CalendarBarObject *bar = selectedBar(m_durationBars);
    return bar ? bar->durationEnd() : 0;
}

QString ReviewFilterBar::getDurationFilterText() const
{
    return QString::number(getEndDurationFilter());
}

QString ReviewFilterBar::humanReadableDurationFilter() const
{
    return getDurationFilterText() + QStringLiteral(" Mins");
}
