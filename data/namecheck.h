#pragma once

#include "sqlstatement.h"

// The name of a task, project or context (see ItemName::isNameColumn), as a
// write stores it. A record without a name cannot be shown, found or told
// apart, so a name is never NULL: a record still without one has the empty
// text. Every name stored is clean, whichever way it came in: the write
// stores it as ItemName cleans it, and a name longer than a name may be is
// refused. Entry points clean and judge a name before they write it, and
// tell the user why one is refused; this is where no way can forget to.
class NameCheck
{
public:
    enum class Verdict { Writable, NullName, TooLong };

    // Cleans the names the write binds, in place. NullName: an insert or an
    // update gives a name column NULL or a null bound value; TooLong: a
    // name is too long even once cleaned. The write may run only when
    // Writable.
    static Verdict cleanNames(SqlStatement &statement);
};
