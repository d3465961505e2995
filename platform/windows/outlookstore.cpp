#include "outlookstore.h"

namespace {
OutlookStore *&installedStore()
{
    static OutlookStore *store = nullptr;
    return store;
}
} // namespace

OutlookStore *OutlookStore::current()
{
    static UnavailableOutlookStore systemStore;
    OutlookStore *store = installedStore();
    return store ? store : &systemStore;
}

void OutlookStore::install(OutlookStore *store)
{
    installedStore() = store;
}
