#pragma once

#include <QSemaphore>
#include <QString>
#include <QThread>

// Another program holding an SQLite file's lock for a while, as a backup or
// sync tool does: a connection of its own on a thread of its own, in a
// transaction begun by the given statement ("begin immediate" takes the
// write lock, "begin exclusive" shuts readers out as well).
class LockHolder : public QThread
{
public:
    LockHolder(const QString &path, const QString &begin, int holdMs);
    ~LockHolder() override;

    // Returns once the lock is held.
    void hold();
    // Ends the hold now, before its time is up.
    void letGo() { m_letGo.release(); }

protected:
    void run() override;

private:
    QString m_path;
    QString m_begin;
    int m_holdMs;
    QSemaphore m_locked;
    QSemaphore m_letGo;
};
