/*
 * Builds the display texts from the application name and version, except for the product label,
 * which is made of two constants and does not follow the application version.
 */
#include "productidentity.h"

#include <QCoreApplication>
#include <QStringList>

namespace {
const QString ProductName = QStringLiteral("Quorvane:Me");
const QString MajorVersion = QStringLiteral("4");
} // namespace

QString ProductIdentity::shortVersionString()
{
    const QStringList parts = QCoreApplication::applicationVersion().split(QLatin1Char('.'));
    // Version 4.0.2 gives 4.0, and a version of 4 stays 4.
    QString version = QCoreApplication::applicationName() + QLatin1Char(' ') + parts.value(0);
    if (parts.size() >= 2)
        version += QLatin1Char('.') + parts.at(1);
    return version;
}

QString ProductIdentity::fullVersionString()
{
    return QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion();
}

QString ProductIdentity::fullProductLabel()
{
    return ProductName + QLatin1Char(' ') + MajorVersion;
}
