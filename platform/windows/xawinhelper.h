#pragma once

#include "calendarstore.h"

#include <QObject>
#include <QStringList>

// Reads the user's calendar for the calendar sidebar through the installed
// CalendarEventStore.
class XAWinHelper : public QObject, public CalendarStore
{
    Q_OBJECT

public:
    explicit XAWinHelper(QObject *parent = nullptr);

    // False when the sidebar's calendar scope is switched off
    // ("calsidebarScopeSelection" other than 0) or no store can be reached.
    bool hasEventStore() override;
    QList<CalendarItem *> calendarEventList(const QDateTime &start, const QDateTime &end) override;
    // The mails selected in Outlook, each as entry id, subject and body, in
    // selection order; empty when Outlook is not available.
    QList<QStringList> currentOutlookSelection();
    // Opens Outlook's calendar at that moment; false when Outlook is not available.
    bool eventShowInCalendar(const QDateTime &when);
};
