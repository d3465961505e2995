#include "launcherentry.h"

#include "desktopentryfiles.h"
#include "windowslogging.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariantMap>

QString LauncherEntry::applicationUri()
{
    return QStringLiteral("application://%1.desktop").arg(DesktopEntryFiles::entryName());
}

void LauncherEntry::setCount(int count)
{
    announce({{QStringLiteral("count"), qint64(count)}, {QStringLiteral("count-visible"), count != 0}});
}

void LauncherEntry::setProgress(int percent)
{
    announce({{QStringLiteral("progress"), percent / 100.0}, {QStringLiteral("progress-visible"), percent != 0}});
}

void LauncherEntry::announce(const QVariantMap &properties)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        qCDebug(lcWindows) << "launcher entry not available: no session bus";
        return;
    }
    QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/com/quorvane/Quorvane"),
                                                     QStringLiteral("com.canonical.Unity.LauncherEntry"),
                                                     QStringLiteral("Update"));
    signal << applicationUri() << properties;
    if (!bus.send(signal))
        qCWarning(lcWindows) << "launcher entry update could not be sent:" << bus.lastError().message();
}
