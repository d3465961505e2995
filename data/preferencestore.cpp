#include "preferencestore.h"

#include "dialogpresenter.h"
#include "logging.h"
#include "secretstore.h"

#include <QHash>
#include <QMutex>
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

// Set for each secret once the user has heard that it stays in the settings file.
QString clearNoticeKey(const QString &key)
{
    return QStringLiteral("secretInClearNoticeShown/") + key;
}

// Marks that a secret key has been given a value, without holding it.
QString presenceKey(const QString &key)
{
    return QStringLiteral("secretStored/") + key;
}

// Secrets no secret service took, held for this run only, by key. The
// settings name the keys held, so that a cleared settings file holds none.
QString heldKey(const QString &key)
{
    return QStringLiteral("secretHeldForThisRun/") + key;
}

struct HeldSecrets
{
    QMutex mutex;
    QHash<QString, QString> values;
};

HeldSecrets &heldSecrets()
{
    static HeldSecrets held;
    return held;
}

bool heldValue(const QString &key, QString *value)
{
    HeldSecrets &held = heldSecrets();
    {
        QMutexLocker lock(&held.mutex);
        const auto found = held.values.constFind(key);
        if (found == held.values.constEnd())
            return false;
        *value = *found;
    }
    return settingsFile().contains(heldKey(key));
}

void hold(const QString &key, const QString &value)
{
    HeldSecrets &held = heldSecrets();
    {
        QMutexLocker lock(&held.mutex);
        held.values.insert(key, value);
    }
    settingsFile().setValue(heldKey(key), true);
}

void forgetHeld(QSettings &settings, const QString &key)
{
    HeldSecrets &held = heldSecrets();
    {
        QMutexLocker lock(&held.mutex);
        held.values.remove(key);
    }
    settings.remove(heldKey(key));
}

// The secret settings, with what each is as the user knows it.
struct SecretSetting
{
    const char *key;
    const char *description;
};
constexpr SecretSetting SecretSettings[] = {
    {"prefDBLoginPassword", QT_TRANSLATE_NOOP("PreferenceStore", "the database server password")},
    {"networkManualProxyConnectionPassword", QT_TRANSLATE_NOOP("PreferenceStore", "the proxy password")},
    {"prefPrivateCloudToken", QT_TRANSLATE_NOOP("PreferenceStore", "the cloud access token")},
    {"googleTasksClientSecret", QT_TRANSLATE_NOOP("PreferenceStore", "the Google Tasks client secret")},
    {"googleTasksRefreshToken", QT_TRANSLATE_NOOP("PreferenceStore", "the Google Tasks sign-in")},
};

QString describedSecret(const QString &key)
{
    for (const SecretSetting &secret : SecretSettings) {
        if (key == QLatin1String(secret.key))
            return PreferenceStore::tr(secret.description);
    }
    return key;
}

// A value written into the settings file (by an administrator, by hand or
// by an earlier version) moves to the secret store. False when it has to
// stay there: no secret service took it.
bool migrateLegacySecret(const QString &key)
{
    QSettings &settings = settingsFile();
    if (!settings.contains(key))
        return true;
    if (!SecretStore::current()->writeSecret(key, settings.value(key).toString())) {
        qCWarning(lcData) << "Secret left in the settings file, no secret service:" << key;
        return false;
    }
    settings.remove(key);
    settings.setValue(presenceKey(key), true);
    settings.sync();
    return true;
}

// Names, once each, the secrets that stay in the settings file for want of
// a secret service.
void tellAboutClearSecrets(const QStringList &keys)
{
    QSettings &settings = settingsFile();
    QStringList untold;
    for (const QString &key : keys) {
        if (settings.value(clearNoticeKey(key)).toBool())
            continue;
        untold << describedSecret(key);
        settings.setValue(clearNoticeKey(key), true);
    }
    if (untold.isEmpty())
        return;
    settings.sync();
    DialogPresenter::current()->showMessage(
        PreferenceStore::tr("Secrets Kept Without Protection"),
        PreferenceStore::tr("No secret service (such as GNOME Keyring or KWallet) is running, so these stay "
                            "unprotected in the settings file, where they were found: %1. They are used from there. "
                            "At the first start with a secret service they are moved into it and removed from the "
                            "settings file.")
            .arg(untold.join(QStringLiteral(", "))),
        PreferenceStore::tr("OK"));
}
} // namespace

const QStringList &PreferenceStore::secretKeys()
{
    static const QStringList keys = [] {
        QStringList names;
        for (const SecretSetting &secret : SecretSettings)
            names << QString::fromLatin1(secret.key);
        return names;
    }();
    return keys;
}

bool PreferenceStore::isSecretKey(const QString &key)
{
    return secretKeys().contains(key);
}

bool PreferenceStore::contains(const QString &key)
{
    if (isSecretKey(key) && migrateLegacySecret(key))
        return settingsFile().contains(presenceKey(key)) || isHeldForThisRun(key);
    return settingsFile().contains(key);
}

QVariant PreferenceStore::value(const QString &key, const QVariant &defaultValue)
{
    if (isSecretKey(key) && migrateLegacySecret(key)) {
        QString secret;
        if (heldValue(key, &secret))
            return secret;
        if (!settingsFile().contains(presenceKey(key)))
            return defaultValue;
        bool ok = false;
        secret = SecretStore::current()->readSecret(key, &ok);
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
        if (stored) {
            settings.setValue(presenceKey(key), true);
            forgetHeld(settings, key);
        } else {
            // Used until the program ends, never written where it is unprotected.
            qCWarning(lcData) << "Could not store secret, held for this run:" << key;
            settings.remove(presenceKey(key));
            hold(key, value.toString());
        }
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
        forgetHeld(settings, key);
    }
    settings.remove(key);
    return flush(settings);
}

bool PreferenceStore::isHeldForThisRun(const QString &key)
{
    QString value;
    return heldValue(key, &value);
}

QString PreferenceStore::heldForThisRunText(const QString &key)
{
    return tr("No secret service (such as GNOME Keyring or KWallet) is running to keep %1. It is used until "
              "Quorvane ends, and has to be entered again after the next start.")
        .arg(describedSecret(key));
}

void PreferenceStore::protectLegacySecrets()
{
    QStringList keptInClear;
    for (const QString &key : secretKeys()) {
        if (!migrateLegacySecret(key))
            keptInClear << key;
    }
    tellAboutClearSecrets(keptInClear);
}
