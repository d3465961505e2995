#pragma once

#include "sqlstatement.h"

// A task, project or context without a name cannot be shown, found or told
// apart, so its name (see ItemName::isNameColumn) is never stored as NULL: a
// record still without a name has the empty text, and a write that would
// store NULL there is refused before it runs.
class NullNameCheck
{
public:
    // The write gives a record's name column NULL: an insert or an update
    // that sets it to NULL or to a bound value that is null.
    static bool storesNullName(const SqlStatement &statement);
};
