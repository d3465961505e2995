#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVariant>

// The user's preferences in the default settings file (organisation and
// application name set by main), except for secret keys, which live in the
// SecretStore and never in the settings file.
class PreferenceStore
{
    Q_DECLARE_TR_FUNCTIONS(PreferenceStore)

public:
    static bool isSecretKey(const QString &key);
    static const QStringList &secretKeys();

    static bool contains(const QString &key);
    static QVariant value(const QString &key, const QVariant &defaultValue = QVariant());
    static int intValue(const QString &key, int defaultValue = 0);
    static QString stringValue(const QString &key, const QString &defaultValue = QString());

    // Written and flushed at once; false when the settings file or the
    // secret store could not take it. A secret that no secret service takes
    // is held in memory and used until the program ends (see heldForThisRun).
    static bool setValue(const QString &key, const QVariant &value);
    static bool remove(const QString &key);

    // A secret that is only held in memory: no secret service took it.
    static bool isHeldForThisRun(const QString &key);
    // What the user is told of such a secret, naming it ("the proxy password").
    static QString heldForThisRunText(const QString &key);

    // Moves every secret found in the settings file (an administrator's, or
    // one an older version left) to the secret store, without asking.
    // Without a secret service it stays there and is used from there; the
    // user is told once for each, in words that name what it is.
    static void protectLegacySecrets();
};
