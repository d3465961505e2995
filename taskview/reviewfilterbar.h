#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>

#include "shownmodel.h"

class CalendarBarList;
class CalendarBarObject;
class TaskViewSceneAccess;

// The filter bar of the review lists: the date and duration bars the scenes
// show, the day picked in its calendar, and the ranges the dock reads back
// to load the list. The task view owns it; the scenes' reports of a picked
// bar or day stay calls on the task view, which hands them on, and passes on
// its requests to read the list again.
class ReviewFilterBar : public QObject
{
    Q_OBJECT

public:
    ReviewFilterBar(TaskViewSceneAccess &scene, ShownModel shownList);
    ~ReviewFilterBar() override;

    // New bars for the present time; those the scenes show take the new
    // values where they have the same bars.
    void initPickerBarList();
    void reloadCalendarBar();
    // Both bar lists go to a new engine's root context.
    void publishBarLists();
    void pickerbarSelectionChanged(const QString &action, int index);
    void pickerbarCalendarSelectionChanged(const QString &dts);
    // The day picked in the calendar (SQL text); empty when a bar was picked since.
    QString pickedDay() const { return m_pickedDay; }
    void setPickerbarSelection(int selection);
    void setPickerBarSelectionByDate(const QDateTime &startfilter, const QDateTime &endfilter);
    void setPickerBarSelectionByDuration(int durationstartfilter, int durationendfilter);
    int pickerbarSelectionIndex() const;
    // The shown list is one of those the date bars filter.
    bool showsDateFilteredList() const;

    QDateTime getStartDateFilter() const;
    QDateTime getEndDateFilter() const;
    QDateTime getDefaultReviewDate() const;
    int getStartDurationFilter() const;
    int getEndDurationFilter() const;
    QString getDurationFilterText() const;
    QString humanReadableDurationFilter() const;

signals:
    // The list on show is to be read again for the bar or day picked.
    void reloadByDateBarSelection();
    void reloadByDurationBarSelection();

private:
    // The uid of the list on show; empty before one is.
    QString shownListUID() const;
    void replaceBarList(CalendarBarList *&list, int kind);
    void publishBarList(const char *contextName, CalendarBarList *list, QPointer<CalendarBarList> &published);
    CalendarBarObject *selectedBar(const CalendarBarList *list) const;

    TaskViewSceneAccess &m_scene;
    ShownModel m_shownList;
    CalendarBarList *m_dateBars = nullptr;
    CalendarBarList *m_durationBars = nullptr;
    QPointer<CalendarBarList> m_publishedDateBars;
    QPointer<CalendarBarList> m_publishedDurationBars;
    QString m_pickedDay;
};
