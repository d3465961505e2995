#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// One item as Outlook's explorer selection reports it: a mail unless its
// class says otherwise.
struct OutlookMail
{
    // Outlook's item classes; the other classes are never taken over.
    enum Class { Contact = 40, Mail = 43, Note = 44, Appointment = 26, Task = 48, Report = 46 };

    QString entryId;
    QString subject;
    QString body;
    int itemClass = Mail;
};

// One task of a task folder.
struct OutlookTask
{
    QString subject;
    QString body;
    QString entryId;
    // Invalid when the task has none.
    QDateTime startDate;
    QDateTime dueDate;
    bool complete = false;
    bool reminderSet = false;
};

// A folder of Outlook's folder tree with its subfolders; task folders have
// the message class "IPM.Task".
struct OutlookFolder
{
    QString name;
    QString entryId;
    QString folderPath;
    QString fullFolderPath;
    int defaultItemType = 3;
    QString defaultMessageClass = QStringLiteral("IPM.Task");
    QList<OutlookFolder> folders;
    QList<OutlookTask> tasks;
};

// Outlook's mail and task side (COM automation on the Windows desktop): the
// items the user has selected in Outlook, read when they are dropped on the
// program, and the task folders the Outlook import reads.
class OutlookStore
{
public:
    virtual ~OutlookStore() = default;

    virtual bool isAvailable() = 0;
    // The selected items in selection order; empty when none or unavailable.
    virtual QList<OutlookMail> currentSelection() = 0;
    // Null when there is none, when the user cancels Outlook's folder
    // picker, when no folder has the id. Valid until the store changes.
    virtual const OutlookFolder *defaultTasksFolder() = 0;
    virtual const OutlookFolder *pickFolder() = 0;
    virtual const OutlookFolder *folderFromId(const QString &entryId) = 0;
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
    const OutlookFolder *defaultTasksFolder() override { return nullptr; }
    const OutlookFolder *pickFolder() override { return nullptr; }
    const OutlookFolder *folderFromId(const QString &) override { return nullptr; }
    bool showCalendarAt(const QDateTime &) override { return false; }
};

// A selection and a folder tree kept in memory: tests, and runs that supply
// their own mails and tasks.
class InMemoryOutlookStore : public OutlookStore
{
public:
    bool isAvailable() override { return available; }
    QList<OutlookMail> currentSelection() override { return available ? selection : QList<OutlookMail>(); }
    const OutlookFolder *defaultTasksFolder() override { return available && hasTasksFolder ? &tasksFolder : nullptr; }
    // The folder of pickedFolderId; an empty id is a cancelled picker.
    const OutlookFolder *pickFolder() override { return folderFromId(pickedFolderId); }
    const OutlookFolder *folderFromId(const QString &entryId) override;
    bool showCalendarAt(const QDateTime &when) override
    {
        if (available)
            calendarShownAt << when;
        return available;
    }

    bool available = true;
    QList<OutlookMail> selection;
    QList<QDateTime> calendarShownAt;
    bool hasTasksFolder = true;
    OutlookFolder tasksFolder;
    QString pickedFolderId;
};
