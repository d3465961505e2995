#pragma once

#include "secretstore.h"

// A system without a running secret service: every request fails, as the
// keychain's do then. Installed for its lifetime.
class UnavailableSecretStore : public SecretStore
{
public:
    UnavailableSecretStore() { install(this); }
    ~UnavailableSecretStore() override { install(previous); }

    SecretStore *previous = current();

    bool writeSecret(const QString &, const QString &) override { return false; }
    QString readSecret(const QString &, bool *ok = nullptr) override
    {
        if (ok)
            *ok = false;
        return QString();
    }
    bool removeSecret(const QString &) override { return false; }
};

// A secret service that answers but takes no more writes after the first
// writesTaken ones (a locked or full keyring, a service that went away):
// reads and removals work. Installed for its lifetime.
class RefusingSecretStore : public InMemorySecretStore
{
public:
    explicit RefusingSecretStore(int writesTaken = 0)
        : m_writesLeft(writesTaken)
    {
        install(this);
    }
    ~RefusingSecretStore() override { install(previous); }

    SecretStore *previous = current();

    bool writeSecret(const QString &key, const QString &value) override
    {
        if (m_writesLeft <= 0)
            return false;
        --m_writesLeft;
        return InMemorySecretStore::writeSecret(key, value);
    }

private:
    int m_writesLeft;
};
