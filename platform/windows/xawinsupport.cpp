#include "xawinsupport.h"

#include "desktopentryfiles.h"
#include "calendareventstore.h"
#include "desktopregistration.h"
#include "outlookstore.h"
#include "windowslogging.h"
#include "xahelper.h"
#include "xawinhelper.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>

#include <memory>

namespace {
// The process's atom table: a name keeps its atom for the whole run.
quint16 addAtom(const QString &name)
{
    static QHash<QString, quint16> atoms;
    constexpr quint16 FirstAtom = 0xC000;
    auto found = atoms.constFind(name);
    if (found != atoms.constEnd())
        return *found;
    const auto atom = quint16(FirstAtom + atoms.size());
    atoms.insert(name, atom);
    return atom;
}
const QString TaskMessageClass = QStringLiteral("IPM.Task");

// The calendar watch is one for the whole process, whichever object turned it on.
std::unique_ptr<CalendarWatch> &calendarWatch()
{
    static std::unique_ptr<CalendarWatch> watch;
    return watch;
}

QStringList folderEntry(const OutlookFolder &folder)
{
    return {folder.name, folder.entryId};
}

void traceFolder(const char *what, const OutlookFolder &folder)
{
    qCDebug(lcWindows).noquote() << what << folder.name << folder.defaultItemType << folder.defaultMessageClass
                                 << folder.fullFolderPath << folder.folderPath << folder.entryId;
}
} // namespace

XAWinSupport::XAWinSupport(QObject *parent)
    : QObject(parent)
    , m_ddeApplicationName(QFileInfo(QCoreApplication::applicationFilePath()).baseName())
{
    // A new integration object starts without a calendar watch.
    calendarWatch().reset();
}

QList<QStringList> XAWinSupport::outlookTasksStoreList(bool enableManualFolderSelection)
{
    qCDebug(lcWindows) << "QList<QStringList> XAWinSupport::outlookTasksStoreList(bool enableManualFolderSelection)";
    OutlookStore *outlook = OutlookStore::current();
    if (!outlook->isAvailable())
        return {};
    const OutlookFolder *root = enableManualFolderSelection ? outlook->pickFolder() : outlook->defaultTasksFolder();
    if (!root) {
        qCDebug(lcWindows) << "NO Outlook Tasks Folder found.";
        return {};
    }
    traceFolder("FOUND ROOT: ", *root);
    QList<QStringList> folders;
    if (root->defaultMessageClass == TaskMessageClass)
        folders << folderEntry(*root);
    qCDebug(lcWindows) << "FOUND SUBFOLDERS: " << root->folders.size();
    if (!root->folders.isEmpty())
        folders << outlookTasksStoreListForParent(root);
    return folders;
}

QList<QStringList> XAWinSupport::outlookTasksStoreListForParent(const OutlookFolder *parent)
{
    if (!parent)
        return {};
    traceFolder("XAWinSupport::outlookTasksStoreListForParent: ", *parent);
    QList<QStringList> folders;
    for (const OutlookFolder &folder : parent->folders) {
        qCDebug(lcWindows).noquote() << "FOUND SUBFOLDER: " << folder.name;
        // A folder of other items gives no entry, its subfolders are searched all the same.
        if (folder.defaultMessageClass == TaskMessageClass)
            folders << folderEntry(folder);
        if (!folder.folders.isEmpty())
            folders << outlookTasksStoreListForParent(&folder);
    }
    return folders;
}

QList<CalendarItem *> XAWinSupport::outlookTaskListFromFolderId(const QString &folderId)
{
    qCDebug(lcWindows) << "QList<CalendarItem *>outlookTaskListFromFolderId(QString folderId)" << folderId;
    const OutlookFolder *folder = OutlookStore::current()->folderFromId(folderId);
    if (!folder) {
        qCDebug(lcWindows) << "SPECIFIED OUTLOOK FOLDER NOT FOUND.";
        return {};
    }
    traceFolder("OPENED: ", *folder);
    qCDebug(lcWindows) << "FOUND TASK ENTRIES: " << folder->tasks.size();
    QList<CalendarItem *> tasks;
    for (const OutlookTask &task : folder->tasks) {
        tasks << new CalendarItem({task.subject, folder->name, task.entryId, task.entryId, task.body, QString(),
                                   QString(), task.complete ? QStringLiteral("1") : QStringLiteral("0"),
                                   XAHelper::sqlStringFromDateTime(task.startDate),
                                   XAHelper::sqlStringFromDateTime(task.dueDate),
                                   task.reminderSet ? QStringLiteral("1") : QStringLiteral("0"), QStringLiteral("0000"),
                                   QColor()});
    }
    return tasks;
}

void XAWinSupport::registerEventStoreChangeHandler(bool enable)
{
    qCDebug(lcWindows) << "void XAWinSupport::registerEventStoreChangeHandler()" << (enable ? "YES" : "NO");
    std::unique_ptr<CalendarWatch> &watch = calendarWatch();
    if (!enable) {
        watch.reset();
        return;
    }
    if (!watch)
        watch = CalendarEventStore::current()->watch();
    if (!watch) {
        qCDebug(lcWindows) << "NO Outlook ActiveX Control found.";
        return;
    }
    // Turned on again, the same calendar stays connected once.
    for (auto change : {&CalendarWatch::itemAdded, &CalendarWatch::itemChanged, &CalendarWatch::itemRemoved})
        connect(watch.get(), change, this, &XAWinSupport::eventStoreHasChanged, Qt::UniqueConnection);
}

bool XAWinSupport::isWatchingEventStore() const
{
    return calendarWatch() != nullptr;
}

void XAWinSupport::eventStoreHasChanged()
{
    qCDebug(lcWindows) << "void XAWinSupport::eventStoreHasChanged()";
    emit eventStoreDidChange();
}

void XAWinSupport::dumpOutlookSelection()
{
    XAWinHelper::currentOutlookSelection();
}

bool XAWinSupport::offersOpen(const QString &registered, int commands) const
{
    if (commands & ~Open)
        qCDebug(lcWindows) << "only the Open verb is offered on this desktop for" << registered;
    return commands & Open;
}

void XAWinSupport::registerDocumentType(const QString &documentId, const QString &fileTypeName,
                                        const QString &extension, int, bool, int commands)
{
    if (!offersOpen(documentId, commands))
        return;
    if (!DesktopRegistration::forThisProgram().registerDocumentType(
            DesktopEntryFiles::mimeTypeForDocument(documentId), fileTypeName, extension))
        qCWarning(lcWindows) << "the document type" << documentId << "is not registered";
}

void XAWinSupport::registerUrlScheme(const QString &scheme, const QString &, int, bool, int commands)
{
    if (!offersOpen(scheme, commands))
        return;
    if (!DesktopRegistration::forThisProgram().registerUrlScheme(scheme))
        qCWarning(lcWindows) << "the link scheme" << scheme << "is not registered";
}

void XAWinSupport::initDdeAtoms()
{
    if (m_applicationAtom != 0 || m_topicAtom != 0)
        return;
    m_applicationAtom = addAtom(m_ddeApplicationName);
    m_topicAtom = addAtom(m_ddeTopic);
}
