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
thread_local std::unique_ptr<QSettings> t_settings;
thread_local QString t_owner;

QSettings &settingsFile()
{
    const QString application = QCoreApplication::organizationName() + QLatin1Char('/')
        + QCoreApplication::applicationName();
    if (!t_settings || t_owner != application) {
        t_settings = std::make_unique<QSettings>();
        t_owner = application;
    }
    return *t_settings;
}

// Writes the changes to the file; false when it could not be written. A
// settings object keeps the first error it met: after a failed write it is
// made anew, so that the next write is judged on its own.
bool flush(QSettings &settings)
{
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return true;
    t_settings.reset();
    return false;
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
    const bool flushed = flush(settings);
    return stored && flushed;
}

bool PreferenceStore::remove(const QString &key)
{
    QSettings &settings = settingsFile();
    if (isSecretKey(key)) {
        SecretStore::current()->removeSecret(key);
        settings.remove(presenceKey(key));
    }
    settings.remove(key);
    return flush(settings);
}

void PreferenceStore::protectLegacySecrets()
{
    for (const QString &key : secretKeys())
        migrateLegacySecret(key);
}
