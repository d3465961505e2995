#pragma once

#include <QString>

// What the header of an SQLite file says about the file, read without
// SQLite: SQLite itself opens a cut-off file and fails only where a missing
// page is read, perhaps long after the start.
class SqliteFileCheck
{
public:
    enum class Verdict {
        Missing,   // no file: SQLite makes a new database
        Empty,     // a file of no bytes, which SQLite would take for an empty database
        NotSQLite, // some other kind of file
        Whole,
        Truncated, // shorter than the pages its header counts
    };

    static Verdict of(const QString &path);
};
