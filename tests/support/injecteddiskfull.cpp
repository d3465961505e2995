/*
 * Puts a layer over SQLite's default file system that hands the calls on to it, except that, while
 * the switch is on, a write that would make a main database file longer fails with SQLITE_FULL.
 * The layer must be installed before a connection is opened, since a file gets its methods when it
 * opens. The switch works at any time after that, also on files already open.
 */
#include "injecteddiskfull.h"

#include <sqlite3.h>

#include <atomic>

namespace {
// A file of the layer: SQLite's own file object follows it in the same block.
struct LayerFile
{
    // Has to stay the first member: SQLite knows the block only as a sqlite3_file, and the casts
    // below rely on both having the same address.
    sqlite3_file base;
    sqlite3_file *own;
    // Journals and temporary files are not marked, so their writes pass even when the disk is
    // "full".
    bool database;
};

// Atomic, as the thread that sets it need not be the one that writes.
std::atomic<bool> s_full{false};
sqlite3_vfs *s_own = nullptr;
sqlite3_vfs s_layer;

sqlite3_file *ownOf(sqlite3_file *file)
{
    return reinterpret_cast<LayerFile *>(file)->own;
}

int closeFile(sqlite3_file *file)
{
    return ownOf(file)->pMethods->xClose(ownOf(file));
}

int readFile(sqlite3_file *file, void *buffer, int amount, sqlite3_int64 offset)
{
    return ownOf(file)->pMethods->xRead(ownOf(file), buffer, amount, offset);
}

int writeFile(sqlite3_file *file, const void *buffer, int amount, sqlite3_int64 offset)
{
    auto *layerFile = reinterpret_cast<LayerFile *>(file);
    if (layerFile->database && s_full.load()) {
        sqlite3_int64 size = 0;
        const int rc = ownOf(file)->pMethods->xFileSize(ownOf(file), &size);
        if (rc != SQLITE_OK)
            return rc;
        // Only growth fails. In a file of 8192 bytes, 4096 bytes at offset 4096 end at 8192 and
        // are written; at offset 8192 they would end at 12288 and are refused.
        if (offset + amount > size)
            return SQLITE_FULL;
    }
    return ownOf(file)->pMethods->xWrite(ownOf(file), buffer, amount, offset);
}

int truncateFile(sqlite3_file *file, sqlite3_int64 size)
{
    return ownOf(file)->pMethods->xTruncate(ownOf(file), size);
}

int syncFile(sqlite3_file *file, int flags)
{
    return ownOf(file)->pMethods->xSync(ownOf(file), flags);
}

int fileSize(sqlite3_file *file, sqlite3_int64 *size)
{
    return ownOf(file)->pMethods->xFileSize(ownOf(file), size);
}

int lockFile(sqlite3_file *file, int level)
{
    return ownOf(file)->pMethods->xLock(ownOf(file), level);
}

int unlockFile(sqlite3_file *file, int level)
{
    return ownOf(file)->pMethods->xUnlock(ownOf(file), level);
}

int checkReservedLock(sqlite3_file *file, int *reserved)
{
    return ownOf(file)->pMethods->xCheckReservedLock(ownOf(file), reserved);
}

int fileControl(sqlite3_file *file, int operation, void *argument)
{
    return ownOf(file)->pMethods->xFileControl(ownOf(file), operation, argument);
}

int sectorSize(sqlite3_file *file)
{
    return ownOf(file)->pMethods->xSectorSize(ownOf(file));
}

int deviceCharacteristics(sqlite3_file *file)
{
    return ownOf(file)->pMethods->xDeviceCharacteristics(ownOf(file));
}

int shmMap(sqlite3_file *file, int region, int size, int extend, void volatile **memory)
{
    return ownOf(file)->pMethods->xShmMap(ownOf(file), region, size, extend, memory);
}

int shmLock(sqlite3_file *file, int offset, int count, int flags)
{
    return ownOf(file)->pMethods->xShmLock(ownOf(file), offset, count, flags);
}

void shmBarrier(sqlite3_file *file)
{
    ownOf(file)->pMethods->xShmBarrier(ownOf(file));
}

int shmUnmap(sqlite3_file *file, int deleteFlag)
{
    return ownOf(file)->pMethods->xShmUnmap(ownOf(file), deleteFlag);
}

int fetch(sqlite3_file *file, sqlite3_int64 offset, int amount, void **pages)
{
    return ownOf(file)->pMethods->xFetch(ownOf(file), offset, amount, pages);
}

int unfetch(sqlite3_file *file, sqlite3_int64 offset, void *pages)
{
    return ownOf(file)->pMethods->xUnfetch(ownOf(file), offset, pages);
}

// SQLite's own Unix layer, whose file methods are of version 3.
const sqlite3_io_methods LayerMethods = {
    3,        closeFile,  readFile, writeFile, truncateFile, syncFile,   fileSize,
    lockFile, unlockFile, checkReservedLock, fileControl, sectorSize, deviceCharacteristics,
    shmMap,   shmLock,    shmBarrier, shmUnmap, fetch, unfetch,
};

int openFile(sqlite3_vfs *, const char *name, sqlite3_file *file, int flags, int *openedFlags)
{
    auto *layerFile = reinterpret_cast<LayerFile *>(file);
    // Points just behind this struct, into the room that install() adds to szOsFile.
    layerFile->own = reinterpret_cast<sqlite3_file *>(layerFile + 1);
    layerFile->database = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    const int rc = s_own->xOpen(s_own, name, layerFile->own, flags, openedFlags);
    // SQLite closes a file whose open failed only when it has methods.
    file->pMethods = layerFile->own->pMethods ? &LayerMethods : nullptr;
    return rc;
}
} // namespace

void InjectedDiskFull::install()
{
    // A second run would find this layer as the default and wrap it in itself, and openFile()
    // would then call itself without end.
    if (s_own)
        return;
    s_own = sqlite3_vfs_find(nullptr);
    // The own layer's other calls do not depend on the layer they are handed.
    s_layer = *s_own;
    s_layer.zName = "quorvane-injected-disk-full";
    // SQLite allocates this many bytes for each file, so it must hold both file objects.
    s_layer.szOsFile = int(sizeof(LayerFile)) + s_own->szOsFile;
    s_layer.xOpen = openFile;
    s_layer.pNext = nullptr;
    // The 1 makes the layer the default, so connections that name no other file system use it.
    sqlite3_vfs_register(&s_layer, 1);
}

void InjectedDiskFull::setFull(bool full)
{
    s_full.store(full);
}

bool InjectedDiskFull::isFull()
{
    return s_full.load();
}
