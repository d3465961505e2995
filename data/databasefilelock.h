#pragma once

#include <QString>

// Keeps a second program from writing the database file that this one uses:
// a lock file beside the database, held while it is this program's
// database. A lock left by a program that is gone (killed, crashed) is
// taken over; one held on another computer (a shared folder) is not.
class DatabaseFileLock
{
public:
    // The program that holds a lock.
    struct Holder
    {
        qint64 processId = 0;
        QString hostName;
    };
    enum class Result {
        Held,                 // this program's now
        HeldByAnotherProgram, // see the holder
        NotPossible,          // the folder takes no lock file: nothing can be written there anyway
    };

    // The lock of that database file for this program, in place of the one
    // it held before.
    static Result holdFor(const QString &databaseFile, Holder *holder = nullptr);
    // The program's database is no longer a file of its own (a database server), or it is done with it.
    static void release();
    static QString lockFileFor(const QString &databaseFile);
};
