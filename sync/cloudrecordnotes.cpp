/*
 * Stores one text per record in aiconfig and mirrors the rows of its prefix in m_known.
 * isReadable() fills the mirror at the first use of a database, and again when another database is
 * passed or the last load failed; lookups are then answered from memory. write(), remove() and
 * removeWhere() change the mirror only after their statement succeeded.
 */
#include "cloudrecordnotes.h"

#include "sqlrunner.h"

#include <QCryptographicHash>

CloudRecordNotes::CloudRecordNotes(const QString &prefix)
    : m_prefix(prefix)
{
}

// The line break keeps the two parts apart: table "ab" with uid "c" and table "a" with uid "bc"
// would otherwise share a key. The key is the prefix plus 40 hex digits.
QString CloudRecordNotes::keyOf(const QString &table, const QString &uid) const
{
    // Uids come from the network too: the key has a fixed length.
    return m_prefix
           + QString::fromLatin1(
               QCryptographicHash::hash((table + QLatin1Char('\n') + uid).toUtf8(), QCryptographicHash::Sha1).toHex());
}

bool CloudRecordNotes::isReadable(const QSqlDatabase &db)
{
    // Both names count, so a connection reopened on another database file is loaded afresh.
    const QString name = db.connectionName() + QLatin1Char('\n') + db.databaseName();
    if (name == m_database && m_loaded)
        return true;
    // Emptied before the query, so that a failed load leaves no notes of the former database
    // behind.
    m_database = name;
    m_known.clear();
    SqlRows stored;
    m_loaded = SqlRunner::exec(db,
                               SqlStatement(QStringLiteral("select ckey, value from aiconfig where ckey like ?"),
                                            {m_prefix + QLatin1Char('%')}),
                               &stored);
    while (m_loaded && stored.next())
        m_known.insert(stored.value(0).toString(), stored.value(1).toString());
    return m_loaded;
}

bool CloudRecordNotes::find(const QSqlDatabase &db, const QString &table, const QString &uid, QString *text)
{
    if (!isReadable(db))
        return false;
    const auto stored = m_known.constFind(keyOf(table, uid));
    if (stored == m_known.constEnd())
        return false;
    *text = *stored;
    return true;
}

bool CloudRecordNotes::write(const QSqlDatabase &db, const QString &table, const QString &uid, const QString &text)
{
    // Without the stored notes a write could only duplicate them.
    if (!isReadable(db))
        return false;
    const QString key = keyOf(table, uid);
    const auto stored = m_known.constFind(key);
    // An unchanged text costs no statement, which lets callers write without comparing first.
    if (stored != m_known.constEnd() && *stored == text)
        return true;
    // The mirror decides between update and insert, which is why it must be loaded by now.
    const bool written =
        stored != m_known.constEnd()
            ? SqlRunner::exec(db, SqlStatement(QStringLiteral("update aiconfig set value = ? where ckey = ?"), {text, key}))
            : SqlRunner::exec(db, SqlStatement(QStringLiteral("insert into aiconfig (ckey, value) values (?, ?)"),
                                               {key, text}));
    if (written)
        m_known.insert(key, text);
    return written;
}

void CloudRecordNotes::remove(const QSqlDatabase &db, const QString &table, const QString &uid)
{
    const QString key = keyOf(table, uid);
    // When the notes cannot be read, nobody knows whether the row exists, so the delete is tried
    // anyway.
    if (isReadable(db) && !m_known.contains(key))
        return;
    if (SqlRunner::exec(db, SqlStatement(QStringLiteral("delete from aiconfig where ckey = ?"), {key})))
        m_known.remove(key);
}

void CloudRecordNotes::removeWhere(const QSqlDatabase &db, const std::function<bool(const QString &text)> &test)
{
    if (!isReadable(db))
        return;
    // Keys are gathered first, because removing from the hash while walking it would invalidate
    // the iterator.
    QStringList keys;
    for (auto it = m_known.constBegin(); it != m_known.constEnd(); ++it) {
        if (test(it.value()))
            keys << it.key();
    }
    for (const QString &key : qAsConst(keys)) {
        if (SqlRunner::exec(db, SqlStatement(QStringLiteral("delete from aiconfig where ckey = ?"), {key})))
            m_known.remove(key);
    }
}

void CloudRecordNotes::removeAll(const QSqlDatabase &db)
{
    // Works without the mirror. A database's name in isReadable() contains at least the line
    // break, so the emptied m_database matches none and forces a new load.
    SqlRunner::exec(db, SqlStatement(QStringLiteral("delete from aiconfig where ckey like ?"),
                                     {m_prefix + QLatin1Char('%')}));
    // Read again at the next use.
    m_database.clear();
    m_known.clear();
}
