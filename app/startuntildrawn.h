#pragma once

#include <QString>

// The program's start in this process, as main makes it, on the home and
// settings the environment gives (a user's first start, on a home of its
// own), until every window on show has drawn its frames after the start
// finished; the program is then taken down again. Needs the application
// object. False, with the reason, when the program did not start or its
// windows did not draw in time.
bool runStartUntilDrawn(QString *error);
