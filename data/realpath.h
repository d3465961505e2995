#pragma once

#include <QString>

// The path with every link on the way resolved, or, where it does not exist
// (yet), made absolute as it is: one name for each file the path reaches.
QString realOrAbsolutePath(const QString &path);
