/*
 * canonicalFilePath() gives empty text for a path that does not exist, which selects the absolute
 * path.
 */
#include "realpath.h"

#include <QFileInfo>

QString realOrAbsolutePath(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}
