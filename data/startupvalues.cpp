/*
 * Holds two process-wide strings in function-local statics, each built on first use and empty
 * until its setter runs.
 */
#include "startupvalues.h"

#include <QFontDatabase>

namespace {
QString &storedApplicationDirectory()
{
    static QString path;
    return path;
}

QString &storedFontFamily()
{
    static QString family;
    return family;
}
} // namespace

QString applicationDirectory()
{
    return storedApplicationDirectory();
}

void setApplicationDirectory(const QString &path)
{
    storedApplicationDirectory() = path;
}

QString defaultFontFamily()
{
    return storedFontFamily();
}

void chooseDefaultFontFamily()
{
    const QStringList families = QFontDatabase().families();
    // The first installed candidate wins, in list order: with both present Segoe UI is taken; with
    // neither, Arial is stored whether or not families lists it.
    for (const QString &candidate : {QStringLiteral("Segoe UI"), QStringLiteral("Calibri")}) {
        if (families.contains(candidate)) {
            storedFontFamily() = candidate;
            return;
        }
    }
    storedFontFamily() = QStringLiteral("Arial");
}
