/*
 * Points HOME and the XDG variables at folders in a temporary directory.
 */
#include "privatehome.h"

#include <QDir>
#include <QFile>

PrivateHome::PrivateHome()
{
    const QString home = m_home.path();
    qputenv("HOME", home.toUtf8());
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        const QString path = home + QLatin1Char('/') + QString::fromLatin1(name).toLower();
        QDir().mkpath(path);
        // The XDG rules demand a runtime folder that only its owner can access; the others get the
        // same mode.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(name, path.toUtf8());
    }
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
}
