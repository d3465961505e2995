/*
 * Stores the writes as one binary QDataStream file per database and reads them back whole or not
 * at all. The constructor settles the database's text and the path made from it. save() and read()
 * must keep the same field order and stream version. A failure leaves its reason in m_error, which
 * a later success does not clear.
 */
#include "keptwritesfile.h"

#include "logging.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {
constexpr quint32 Magic = 0x51564b57; // "QVKW"
constexpr quint32 FormatVersion = 1;
constexpr QDataStream::Version StreamVersion = QDataStream::Qt_5_15;

// The database as the file names it: the SQLite file's path, or the
// server's account, host and database.
QString databaseOf(const QSqlDatabase &db)
{
    if (db.driverName() == QLatin1String("QSQLITE")) {
        const QFileInfo file(db.databaseName());
        const QString canonical = file.canonicalFilePath();
        // The canonical path is empty while the file does not exist, so the absolute one stands
        // in. Two links to one existing file give the same text, and so the same kept file.
        return QStringLiteral("sqlite:") + (canonical.isEmpty() ? file.absoluteFilePath() : canonical);
    }
    return QStringLiteral("%1:%2@%3:%4/%5")
        .arg(db.driverName(), db.userName(), db.hostName(), QString::number(db.port()), db.databaseName());
}
} // namespace

QString KeptWritesFile::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/kept writes");
}

KeptWritesFile::KeptWritesFile(const QString &folder, const QSqlDatabase &db)
    : m_database(databaseOf(db))
{
    // The hash turns any path or account into 40 hex digits, fit for a file name. It cannot be
    // turned back, so the file also holds the full text for read() to compare.
    const QByteArray name = QCryptographicHash::hash(m_database.toUtf8(), QCryptographicHash::Sha1).toHex();
    m_path = QDir(folder).filePath(QString::fromLatin1(name) + QStringLiteral(".writes"));
}

bool KeptWritesFile::save(const QList<WriteKeeper::KeptWrite> &writes)
{
    if (!QDir().mkpath(QFileInfo(m_path).path())) {
        m_error = QStringLiteral("the folder cannot be made");
        return false;
    }
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)) {
        m_error = file.errorString();
        return false;
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QDataStream out(&file);
    out.setVersion(StreamVersion);
    out << Magic << FormatVersion << m_database << quint32(writes.size());
    for (const WriteKeeper::KeptWrite &write : writes) {
        // The number of the enum value goes to disk, so renumbering SqlDialect::Trouble changes
        // what existing files say.
        out << write.description << qint32(write.why) << quint32(write.statements.size());
        for (const SqlStatement &statement : write.statements)
            out << statement.text << statement.values;
    }
    // Until commit() the data is in a temporary file, so a return before it leaves the older file
    // as it was.
    if (out.status() != QDataStream::Ok || !file.commit()) {
        m_error = file.errorString();
        return false;
    }
    return true;
}

QList<WriteKeeper::KeptWrite> KeptWritesFile::read()
{
    QFile file(m_path);
    if (!file.exists())
        return {};
    QList<WriteKeeper::KeptWrite> writes;
    bool whole = file.open(QIODevice::ReadOnly);
    if (whole) {
        QDataStream in(&file);
        in.setVersion(StreamVersion);
        quint32 magic = 0;
        quint32 version = 0;
        QString database;
        quint32 count = 0;
        in >> magic >> version >> database >> count;
        whole = in.status() == QDataStream::Ok && magic == Magic && version == FormatVersion && database == m_database;
        for (quint32 i = 0; whole && i < count; ++i) {
            WriteKeeper::KeptWrite write;
            qint32 why = 0;
            quint32 statements = 0;
            in >> write.description >> why >> statements;
            write.why = SqlDialect::Trouble(why);
            for (quint32 s = 0; in.status() == QDataStream::Ok && s < statements; ++s) {
                SqlStatement statement;
                in >> statement.text >> statement.values;
                write.statements << statement;
            }
            // A write without statements counts as damage. With a count of 3 but two writes
            // present, the third read fails and the two good ones are not returned either.
            whole = in.status() == QDataStream::Ok && !write.statements.isEmpty();
            writes << write;
        }
        // Bytes left after the last write are damage too. The file is closed before the rename
        // below, which Windows refuses for an open file.
        whole = whole && in.atEnd();
        file.close();
    }
    if (whole)
        return writes;
    m_error = file.error() != QFile::NoError ? file.errorString() : QStringLiteral("it is damaged or of another database");
    const QString aside =
        m_path + QDateTime::currentDateTimeUtc().toString(QStringLiteral("'.'yyyyMMdd-HHmmss'.unreadable'"));
    // QFile::rename does not replace an existing file, so an earlier one put aside in the same
    // second is kept.
    if (!QFile::rename(m_path, aside))
        qCWarning(lcData) << "A file of kept writes that cannot be read stays where it is:" << m_path;
    return {};
}

void KeptWritesFile::remove()
{
    if (QFile::exists(m_path) && !QFile::remove(m_path))
        qCWarning(lcData) << "A file of kept writes, all stored, could not be removed:" << m_path;
}
