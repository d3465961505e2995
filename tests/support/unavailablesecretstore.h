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
