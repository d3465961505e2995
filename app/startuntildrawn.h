#pragma once

#include <QProcessEnvironment>
#include <QString>

// The program's start in this process, as main makes it, on the home and
// settings the environment gives (a user's first start, on a home of its
// own), until every window on show has drawn its frames after the start
// finished; the program is then taken down again. Needs the application
// object. False, with the reason, when the program did not start or its
// windows did not draw in time.
bool runStartUntilDrawn(QString *error);

// The environment of a first start in a process of its own: this one's, with
// a home, settings, data, caches and runtime folder below the home (made
// here), and no choice about the driver's cache taken over.
QProcessEnvironment firstStartEnvironment(const QString &home);

// The single-file database Mesa's driver wrote below the folder, without its
// suffix; empty when it wrote none.
QString writtenDriverDatabase(const QString &folder);
