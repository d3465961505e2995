#include "preferencestore.h"

#include "dialogpresenter.h"
#include "logging.h"
#include "secretstore.h"

#include <QSettings>

#include <memory>

namespace {
// One settings object per thread and application name: building a QSettings
// for every read cost most of a list rebuild. Settings objects of one process
// share what any of them writes, so writes made elsewhere are seen at once.
QSettings &settingsFile()
{
    thread_local std::unique_ptr<QSettings> settings;
    thread_local QString owner;
    const QString application = QCoreApplication::organizationName() + QLatin1Char('/')
        + QCoreApplication::applicationName();
    if (!settings || owner != application) {
        settings = std::make_unique<QSettings>();
        owner = application;
    }
    return *settings;
}

// Set once the user has heard that secrets stay in the settings file.
const QString ClearSecretNoticeKey = QStringLiteral("secretsInClearNoticeShown");

// Marks that a secret key has been given a value, without holding it.
QString presenceKey(const QString &key)
{
    return QStringLiteral("secretStored/") + key;
}

void tellOnceAboutClearSecrets()
{
    QSettings &settings = settingsFile();
    if (settings.value(ClearSecretNoticeKey).toBool())
        return;
    settings.setValue(ClearSecretNoticeKey, true);
    settings.sync();
    DialogPresenter::current()->showMessage(
        PreferenceStore::tr("Password Stored Without Protection"),
        PreferenceStore::tr("A password or access token saved by an earlier version is still stored unprotected "
                            "in the settings file, because no secret service (such as GNOME Keyring or KWallet) is "
                            "running. It is used as before. As soon as a secret service is available, it is moved "
                            "there and removed from the settings file."),
        PreferenceStore::tr("OK"));
}

// A value left in the settings file by an older version moves to the secret
// store. False when it has to stay there: no secret service took it.
bool migrateLegacySecret(const QString &key)
{
    QSettings &settings = settingsFile();
    if (!settings.contains(key))
        return true;
    if (!SecretStore::current()->writeSecret(key, settings.value(key).toString())) {
        qCWarning(lcData) << "Secret left in the settings file, no secret service:" << key;
        tellOnceAboutClearSecrets();
        return false;
    }
    settings.remove(key);
    settings.setValue(presenceKey(key), true);
    settings.sync();
    return true;
}
} // namespace

const QStringList &PreferenceStore::secretKeys()
{
    static const QStringList keys = {
        QStringLiteral("prefDBLoginPassword"),
        QStringLiteral("networkManualProxyConnectionPassword"),
        QStringLiteral("prefPrivateCloudToken"),
        QStringLiteral("googleTasksClientSecret"),
    };
    return keys;
}

bool PreferenceStore::isSecretKey(const QString &key)
{
    return secretKeys().contains(key);
}

bool PreferenceStore::contains(const QString &key)
{
    if (isSecretKey(key) && migrateLegacySecret(key))
        return settingsFile().contains(presenceKey(key));
    return settingsFile().contains(key);
}

QVariant PreferenceStore::value(const QString &key, const QVariant &defaultValue)
{
    if (isSecretKey(key) && migrateLegacySecret(key)) {
        if (!settingsFile().contains(presenceKey(key)))
            return defaultValue;
        bool ok = false;
        const QString secret = SecretStore::current()->readSecret(key, &ok);
        return ok ? QVariant(secret) : defaultValue;
    }
    // Also a secret that has to stay where an older version left it.
    return settingsFile().value(key, defaultValue);
}

int PreferenceStore::intValue(const QString &key, int defaultValue)
{
    return value(key, defaultValue).toInt();
}

QString PreferenceStore::stringValue(const QString &key, const QString &defaultValue)
{
    return value(key, defaultValue).toString();
}

bool PreferenceStore::setValue(const QString &key, const QVariant &value)
{
    QSettings &settings = settingsFile();
    bool stored = true;
    if (isSecretKey(key)) {
        settings.remove(key);
        stored = SecretStore::current()->writeSecret(key, value.toString());
        if (stored)
            settings.setValue(presenceKey(key), true);
        else
            qCWarning(lcData) << "Could not store secret" << key;
    } else {
        settings.setValue(key, value);
    }
    settings.sync();
    return stored && settings.status() == QSettings::NoError;
}

bool PreferenceStore::remove(const QString &key)
{
    QSettings &settings = settingsFile();
    if (isSecretKey(key)) {
        SecretStore::current()->removeSecret(key);
        settings.remove(presenceKey(key));
    }
    settings.remove(key);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

void PreferenceStore::protectLegacySecrets()
{
    for (const QString &key : secretKeys())
        migrateLegacySecret(key);
}
