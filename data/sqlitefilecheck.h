#pragma once

#include <QString>

// What the header of an SQLite file says about the file, read without
// SQLite: SQLite itself opens a cut-off file and fails only where a missing
// page is read, perhaps long after the start.
class SqliteFileCheck
{
public:
    enum class Verdict {
        Missing,   // no file, or an empty one: a new database
        NotSQLite, // some other kind of file
        Whole,
        Truncated, // shorter than the pages its header counts
    };

    static Verdict of(const QString &path);
};
