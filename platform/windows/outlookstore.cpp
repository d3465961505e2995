#include "outlookstore.h"

namespace {
const OutlookFolder *findFolder(const OutlookFolder &folder, const QString &entryId)
{
    if (folder.entryId == entryId)
        return &folder;
    for (const OutlookFolder &child : folder.folders) {
        if (const OutlookFolder *found = findFolder(child, entryId))
            return found;
    }
    return nullptr;
}

OutlookStore *&installedOutlookStore()
{
    static OutlookStore *store = nullptr;
    return store;
}
} // namespace

const QStringList &OutlookStore::mailDragFormats()
{
    static const QStringList formats = {
        QStringLiteral("RenPrivateSourceFolder"), QStringLiteral("RenPrivateMessages"),
        QStringLiteral("RenPrivateItem"),         QStringLiteral("FileGroupDescriptor"),
        QStringLiteral("FileGroupDescriptorW"),   QStringLiteral("FileContents"),
        QStringLiteral("Object Descriptor")};
    return formats;
}

OutlookStore *OutlookStore::current()
{
    static UnavailableOutlookStore systemStore;
    OutlookStore *store = installedOutlookStore();
    return store ? store : &systemStore;
}

void OutlookStore::install(OutlookStore *store)
{
    installedOutlookStore() = store;
}

const OutlookFolder *InMemoryOutlookStore::folderFromId(const QString &entryId)
{
    if (!available || entryId.isEmpty())
        return nullptr;
    return findFolder(tasksFolder, entryId);
}
