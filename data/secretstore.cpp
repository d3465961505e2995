/*
 * Stores secrets behind one interface, backed by the system keychain or by memory. Callers ask
 * current() for the store, which is the installed one or else a shared keychain store. Keychain
 * jobs are asynchronous, so each is run in a local event loop until it finishes or times out, and
 * its result updates the cache.
 */
#include "secretstore.h"

#include "logging.h"

#include <QEventLoop>
#include <QTimer>
#include <qt5keychain/keychain.h>

namespace {
SecretStore *&installedStore()
{
    static SecretStore *store = nullptr;
    return store;
}

constexpr int KeychainTimeoutMs = 10000;

// Runs a keychain job to its end in a local event loop.
bool runJob(QKeychain::Job *job)
{
    // The jobs live on the callers' stacks, so they must not delete themselves on finishing; the
    // callers also read their error and text afterwards.
    job->setAutoDelete(false);
    QEventLoop loop;
    bool finished = false;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&finished, &loop] {
        finished = true;
        loop.quit();
    });
    // Bounds the wait: a service that does not answer makes the job count as failed after ten
    // seconds.
    QTimer::singleShot(KeychainTimeoutMs, &loop, &QEventLoop::quit);
    job->start();
    // A job that finished inside start() has already called quit(), which has no effect on a loop
    // not yet running; exec() would then wait for the timeout.
    if (!finished)
        loop.exec();
    return finished && job->error() == QKeychain::NoError;
}
} // namespace

SecretStore *SecretStore::current()
{
    static KeychainSecretStore keychain(QStringLiteral("QuorvaneMe"));
    return installedStore() ? installedStore() : &keychain;
}

void SecretStore::install(SecretStore *store)
{
    installedStore() = store;
}

KeychainSecretStore::KeychainSecretStore(const QString &service)
    : m_service(service)
{
}

bool KeychainSecretStore::writeSecret(const QString &key, const QString &value)
{
    QKeychain::WritePasswordJob job(m_service);
    job.setKey(key);
    job.setTextData(value);
    const bool ok = runJob(&job);
    if (ok)
        m_cache.insert(key, value);
    else
        qCWarning(lcData) << "Secret store write failed for" << key << ":" << job.errorString();
    return ok;
}

QString KeychainSecretStore::readSecret(const QString &key, bool *ok)
{
    if (m_cache.contains(key)) {
        if (ok)
            *ok = true;
        return m_cache.value(key);
    }
    QKeychain::ReadPasswordJob job(m_service);
    job.setKey(key);
    const bool ran = runJob(&job);
    // A missing entry is an answer, not a failure: ok becomes true and the empty text is cached
    // below, while real failures stay uncached and are asked again.
    const bool missing = job.error() == QKeychain::EntryNotFound;
    if (ok)
        *ok = ran || missing;
    if (!ran && !missing) {
        qCWarning(lcData) << "Secret store read failed for" << key << ":" << job.errorString();
        return QString();
    }
    const QString value = ran ? job.textData() : QString();
    m_cache.insert(key, value);
    return value;
}

bool KeychainSecretStore::removeSecret(const QString &key)
{
    QKeychain::DeletePasswordJob job(m_service);
    job.setKey(key);
    // Removing what is not there reaches the wanted state, so it succeeds.
    const bool ok = runJob(&job) || job.error() == QKeychain::EntryNotFound;
    if (ok)
        m_cache.remove(key);
    return ok;
}

bool InMemorySecretStore::writeSecret(const QString &key, const QString &value)
{
    m_values.insert(key, value);
    return true;
}

QString InMemorySecretStore::readSecret(const QString &key, bool *ok)
{
    if (ok)
        *ok = true;
    return m_values.value(key);
}

bool InMemorySecretStore::removeSecret(const QString &key)
{
    m_values.remove(key);
    return true;
}
