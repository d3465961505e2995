#pragma once

#include "modeltreeitem.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QStringList>

// Reads the user's calendar for the calendar sidebar through the installed
// CalendarEventStore.
class XAWinHelper : public QObject
{
    Q_OBJECT

public:
    explicit XAWinHelper(QObject *parent = nullptr);

    // False when the sidebar's calendar scope is switched off
    // ("calsidebarScopeSelection" other than 0) or no store can be reached.
    bool hasEventStore();
    // One record of 13 values per appointment of the span, in start order:
    // subject, categories, entry id (twice), body, location, URL, all-day flag,
    // start and end as stored UTC texts, alarms, time-zone bias, colour.
    // The caller owns the returned items.
    QList<CalendarItem *> calendarEventList(const QDateTime &start, const QDateTime &end);
    // The mails selected in Outlook, each as entry id, subject and body, in
    // selection order; empty when Outlook is not available.
    QList<QStringList> currentOutlookSelection();
    // Opens Outlook's calendar at that moment; false when Outlook is not available.
    bool eventShowInCalendar(const QDateTime &when);
};
