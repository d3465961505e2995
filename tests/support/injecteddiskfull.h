#pragma once

// SQLite's file layer for the whole process, with a switch that makes every
// database file refuse to grow, as a full disk does, while its journal still
// takes the pages it saves: a transaction's statements run, and its commit
// is refused with SQLITE_FULL. For machines where no small file system can
// be mounted; with the switch off, every call goes to SQLite's own layer.
class InjectedDiskFull
{
public:
    // Becomes SQLite's default file layer: connections opened afterwards use it.
    static void install();
    static void setFull(bool full);
    static bool isFull();
};
