#include "preferencestore.h"

#include "logging.h"
#include "secretstore.h"

#include <QSettings>

namespace {
// Marks that a secret key has been given a value, without holding it.
QString presenceKey(const QString &key)
{
    return QStringLiteral("secretStored/") + key;
}

// A value left in the settings file by an older version moves to the secret store.
void migrateLegacySecret(const QString &key)
{
    QSettings settings;
    if (!settings.contains(key))
        return;
    const QString legacy = settings.value(key).toString();
    if (SecretStore::current()->writeSecret(key, legacy)) {
        settings.remove(key);
        settings.setValue(presenceKey(key), true);
        settings.sync();
    }
}
} // namespace

const QStringList &PreferenceStore::secretKeys()
{
    static const QStringList keys = {
        QStringLiteral("prefDBLoginPassword"),
        QStringLiteral("networkManualProxyConnectionPassword"),
        QStringLiteral("prefPrivateCloudToken"),
    };
    return keys;
}

bool PreferenceStore::isSecretKey(const QString &key)
{
    return secretKeys().contains(key);
}

bool PreferenceStore::contains(const QString &key)
{
    if (isSecretKey(key)) {
        migrateLegacySecret(key);
        return QSettings().contains(presenceKey(key));
    }
    return QSettings().contains(key);
}

QVariant PreferenceStore::value(const QString &key, const QVariant &defaultValue)
{
    if (isSecretKey(key)) {
        if (!contains(key))
            return defaultValue;
        bool ok = false;
        const QString secret = SecretStore::current()->readSecret(key, &ok);
        return ok ? QVariant(secret) : defaultValue;
    }
    return QSettings().value(key, defaultValue);
}

int PreferenceStore::intValue(const QString &key, int defaultValue)
{
    return value(key, defaultValue).toInt();
}

QString PreferenceStore::stringValue(const QString &key, const QString &defaultValue)
{
    return value(key, defaultValue).toString();
}

void PreferenceStore::setValue(const QString &key, const QVariant &value)
{
    QSettings settings;
    if (isSecretKey(key)) {
        settings.remove(key);
        if (SecretStore::current()->writeSecret(key, value.toString()))
            settings.setValue(presenceKey(key), true);
        else
            qCWarning(lcData) << "Could not store secret" << key;
    } else {
        settings.setValue(key, value);
    }
    settings.sync();
}

void PreferenceStore::remove(const QString &key)
{
    QSettings settings;
    if (isSecretKey(key)) {
        SecretStore::current()->removeSecret(key);
        settings.remove(presenceKey(key));
    }
    settings.remove(key);
    settings.sync();
}
