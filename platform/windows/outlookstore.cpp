#include "outlookstore.h"

namespace {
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
