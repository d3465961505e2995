#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// One mail as Outlook's explorer selection reports it.
struct OutlookMail
{
    QString entryId;
    QString subject;
    QString body;
};

// Outlook's mail side (COM automation on the Windows desktop): the mails the
// user has selected in Outlook, read when they are dropped on the program.
class OutlookStore
{
public:
    virtual ~OutlookStore() = default;

    virtual bool isAvailable() = 0;
    // The selected mails in selection order; empty when none or unavailable.
    virtual QList<OutlookMail> currentSelection() = 0;
    // Opens Outlook's calendar at that moment; false when there is no Outlook.
    virtual bool showCalendarAt(const QDateTime &when) = 0;

    // The clipboard formats of mails dragged out of Outlook; a drop carrying
    // all of them is a mail drop.
    static const QStringList &mailDragFormats();

    static OutlookStore *current();
    // Takes no ownership; nullptr restores the system store.
    static void install(OutlookStore *store);
};

// This build has no Outlook to automate: nothing is ever selected.
class UnavailableOutlookStore : public OutlookStore
{
public:
    bool isAvailable() override { return false; }
    QList<OutlookMail> currentSelection() override { return {}; }
    bool showCalendarAt(const QDateTime &) override { return false; }
};

// A selection kept in memory: tests, and runs that supply their own mails.
class InMemoryOutlookStore : public OutlookStore
{
public:
    bool isAvailable() override { return available; }
    QList<OutlookMail> currentSelection() override { return available ? selection : QList<OutlookMail>(); }
    bool showCalendarAt(const QDateTime &when) override
    {
        if (available)
            calendarShownAt << when;
        return available;
    }

    bool available = true;
    QList<OutlookMail> selection;
    QList<QDateTime> calendarShownAt;
};
