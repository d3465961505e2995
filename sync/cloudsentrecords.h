#pragma once

#include "cloudrecordnotes.h"

#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QVariantMap>

// What this device sent of the columns it changed in each record, beside the
// cloud's values those changes replaced, once the cloud confirmed them. A
// device that read the record before this one's change arrived sends those
// old values back with its own change: a record read from the cloud that
// holds them again shows the change undone that way. Watched until a record
// read from the cloud holds other values in them, for an hour at most: a
// device sends the copy it read within seconds, or it reads the cloud again
// first. Kept as short digests in the database, so that a restart between
// the send and the next pull keeps them too.
class CloudSentRecords
{
public:
    // What a record read from the cloud did to the columns this device changed.
    struct Reading
    {
        // Back at the values this device's change replaced.
        QSet<QString> undone;
        // No longer holding what this device sent, whatever they hold now.
        QSet<QString> replaced;
    };

    // sent and before are records as the cloud's JSON carries them. A record
    // sent again (markResent) is not watched.
    void remember(const QSqlDatabase &db, const QString &table, const QString &uid, const QVariantMap &sent,
                  const QVariantMap &before, const QSet<QString> &columns);
    // Once a watched column holds another value, the record is forgotten
    // (forget) when what the reading shows is written.
    Reading read(const QSqlDatabase &db, const QString &table, const QString &uid, const QVariantMap &cloud);
    // The record goes out again because its change came back undone: what it
    // carries is not watched, so that two devices that changed one field send
    // it again once each, and the later change stays.
    void markResent(const QSqlDatabase &db, const QString &table, const QString &uid);
    // A change made here: the next send is watched again.
    void noteLocalChange(const QSqlDatabase &db, const QString &table, const QString &uid);
    void forget(const QSqlDatabase &db, const QString &table, const QString &uid);
    void forgetAll(const QSqlDatabase &db);
    // Forgets what has been watched for longer than an hour.
    void forgetExpired(const QSqlDatabase &db);

private:
    static constexpr qint64 WatchSeconds = 3600;

    struct Watched
    {
        QString sent;
        QString before;
    };
    using Columns = QHash<QString, Watched>;

    static QString digestOf(const QVariant &value);
    static Columns columnsFromText(const QString &text);
    static QString textOf(const Columns &columns);
    static bool isExpired(const QString &text);

    CloudRecordNotes m_notes{QStringLiteral("cloud.sentfields.")};
};
