#pragma once

#include <QHash>
#include <QString>

// Where passwords and tokens live instead of the settings file.
class SecretStore
{
public:
    virtual ~SecretStore() = default;

    virtual bool writeSecret(const QString &key, const QString &value) = 0;
    // ok reports whether the store could be asked; a missing secret reads as
    // the empty text with ok set.
    virtual QString readSecret(const QString &key, bool *ok = nullptr) = 0;
    virtual bool removeSecret(const QString &key) = 0;

    static SecretStore *current();
    // Takes no ownership; nullptr restores the system keychain.
    static void install(SecretStore *store);
};

// The system's secret service through QtKeychain, with an in-process cache so
// that a secret is fetched from the service once per run.
class KeychainSecretStore : public SecretStore
{
public:
    explicit KeychainSecretStore(const QString &service);

    bool writeSecret(const QString &key, const QString &value) override;
    QString readSecret(const QString &key, bool *ok = nullptr) override;
    bool removeSecret(const QString &key) override;

private:
    QString m_service;
    QHash<QString, QString> m_cache;
};

// Process-local store: tests, and runs without a secret service.
class InMemorySecretStore : public SecretStore
{
public:
    bool writeSecret(const QString &key, const QString &value) override;
    QString readSecret(const QString &key, bool *ok = nullptr) override;
    bool removeSecret(const QString &key) override;

    bool contains(const QString &key) const { return m_values.contains(key); }

private:
    QHash<QString, QString> m_values;
};
