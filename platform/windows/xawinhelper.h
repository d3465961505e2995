#pragma once

#include "calendarstore.h"

#include <QObject>
#include <QStringList>
#include <QVariant>

struct CalendarEvent;

// Reads the user's calendar for the calendar sidebar through the installed
// CalendarEventStore, and Outlook's selection through the OutlookStore.
class XAWinHelper : public QObject, public CalendarStore
{
    Q_OBJECT

public:
    explicit XAWinHelper(QObject *parent = nullptr);

    // False when the sidebar's calendar scope is switched off
    // ("calsidebarScopeSelection" other than 0) or no store can be reached.
    bool hasEventStore() override;
    // The appointments already running at the start, then those that begin
    // within the range, each group in start order.
    QList<CalendarItem *> calendarEventList(const QDateTime &start, const QDateTime &end) override;
    // The 13 values of the calendar model's columns for one appointment.
    QList<QVariant> parseAppointmentItem(const CalendarEvent &event) const;
    // The items selected in Outlook, each as entry id, subject and body, in
    // selection order; only mails, appointments, tasks, notes and contacts.
    // Empty when Outlook is not available.
    static QList<QStringList> currentOutlookSelection();
    // Opens Outlook's calendar; false when Outlook is not available.
    static bool eventShowInCalendar(const QDateTime &when);

    // The two restrictions of a range, as Outlook takes them.
    static QString runningAtStartFilter(const QDateTime &start);
    static QString beginningWithinFilter(const QDateTime &start, const QDateTime &end);
};
