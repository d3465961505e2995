#include "cloudchangedfields.h"

#include "logging.h"
#include "sqlrunner.h"

#include <QCryptographicHash>

#include <algorithm>

namespace {
const QString KeyPrefix = QStringLiteral("cloud.changedfields.");
const QString EveryColumn = QStringLiteral("*");
// aiconfig's value column holds this much on a server; a longer list is every column.
constexpr int MaxStoredText = 255;

QString textOf(const CloudChangedFields::Pending &pending)
{
    if (pending.all)
        return EveryColumn;
    QStringList columns = pending.columns.values();
    std::sort(columns.begin(), columns.end());
    const QString text = columns.join(QLatin1Char(','));
    return text.size() > MaxStoredText ? EveryColumn : text;
}

CloudChangedFields::Pending pendingFromText(const QString &text)
{
    CloudChangedFields::Pending pending;
    if (text == EveryColumn) {
        pending.all = true;
    } else {
        const QStringList columns = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
        pending.columns = QSet<QString>(columns.cbegin(), columns.cend());
    }
    return pending;
}

void add(CloudChangedFields::Pending *pending, const RecordChange &change)
{
    if (change.changetype != QLatin1String("UPDATE") || change.fields.isEmpty()) {
        pending->all = true;
        return;
    }
    for (const QString &field : change.fields)
        pending->columns.insert(field);
}
} // namespace

QString CloudChangedFields::keyOf(const QString &table, const QString &uid)
{
    // Uids come from the network too: the key has a fixed length.
    return KeyPrefix
           + QString::fromLatin1(
               QCryptographicHash::hash((table + QLatin1Char('\n') + uid).toUtf8(), QCryptographicHash::Sha1).toHex());
}

bool CloudChangedFields::useDatabase(const QSqlDatabase &db)
{
    const QString name = db.connectionName() + QLatin1Char('\n') + db.databaseName();
    if (name == m_database && m_loaded)
        return true;
    m_database = name;
    m_known.clear();
    SqlRows stored;
    m_loaded = SqlRunner::exec(db,
                               SqlStatement(QStringLiteral("select ckey, value from aiconfig where ckey like ?"),
                                            {KeyPrefix + QLatin1Char('%')}),
                               &stored);
    while (m_loaded && stored.next())
        m_known.insert(stored.value(0).toString(), stored.value(1).toString());
    return m_loaded;
}

bool CloudChangedFields::note(QSqlDatabase db, const QList<RecordChange> &changes)
{
    // Keys in the order the changes name them, each once.
    QList<QString> keys;
    QHash<QString, QList<RecordChange>> byKey;
    for (const RecordChange &change : changes) {
        if (change.changetype == QLatin1String("DELETE") || !change.namesRecord())
            continue;
        const QString key = keyOf(change.table, change.uid);
        if (!byKey.contains(key))
            keys << key;
        byKey[key] << change;
    }
    // Without the stored columns a write could only duplicate them.
    if (!useDatabase(db))
        return false;
    bool stored = true;
    for (const QString &key : qAsConst(keys)) {
        const bool found = m_known.contains(key);
        const QString before = m_known.value(key);
        Pending pending = pendingFromText(before);
        for (const RecordChange &change : byKey.value(key))
            add(&pending, change);
        const QString after = textOf(pending);
        if (found && after == before)
            continue;
        const bool written =
            found ? SqlRunner::exec(db, SqlStatement(QStringLiteral("update aiconfig set value = ? where ckey = ?"),
                                                     {after, key}))
                  : SqlRunner::exec(db, SqlStatement(QStringLiteral("insert into aiconfig (ckey, value) values (?, ?)"),
                                                     {key, after}));
        if (written)
            m_known.insert(key, after);
        stored = written && stored;
    }
    if (!stored)
        qCWarning(lcSync) << "The changed columns of a record could not be stored; its next pull keeps it whole";
    return stored;
}

CloudChangedFields::Pending CloudChangedFields::pendingOf(QSqlDatabase db, const QString &table, const QString &uid)
{
    if (!useDatabase(db)) {
        // Unknown: the record's changes here are kept whole.
        Pending every;
        every.all = true;
        return every;
    }
    const auto stored = m_known.constFind(keyOf(table, uid));
    return stored == m_known.constEnd() ? Pending() : pendingFromText(*stored);
}

bool CloudChangedFields::holds(QSqlDatabase db, const QString &table, const QString &uid)
{
    return !useDatabase(db) || m_known.contains(keyOf(table, uid));
}

void CloudChangedFields::forget(QSqlDatabase db, const QString &table, const QString &uid)
{
    const QString key = keyOf(table, uid);
    if (useDatabase(db) && !m_known.contains(key))
        return;
    if (SqlRunner::exec(db, SqlStatement(QStringLiteral("delete from aiconfig where ckey = ?"), {key})))
        m_known.remove(key);
}

void CloudChangedFields::forgetAll(QSqlDatabase db)
{
    SqlRunner::exec(db, SqlStatement(QStringLiteral("delete from aiconfig where ckey like ?"),
                                     {KeyPrefix + QLatin1Char('%')}));
    // Read again at the next use.
    m_database.clear();
    m_known.clear();
}
