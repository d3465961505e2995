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

void CloudChangedFields::useDatabase(const QSqlDatabase &db)
{
    const QString name = db.connectionName() + QLatin1Char('\n') + db.databaseName();
    if (name == m_database)
        return;
    m_database = name;
    m_known.clear();
}

QString CloudChangedFields::storedText(QSqlDatabase db, const QString &key, bool *found)
{
    useDatabase(db);
    const auto known = m_known.constFind(key);
    if (known != m_known.constEnd()) {
        *found = known->has_value();
        return known->value_or(QString());
    }
    const QVariant value =
        SqlRunner::value(db, SqlStatement(QStringLiteral("select value from aiconfig where ckey = ?"), {key}));
    *found = value.isValid();
    if (*found)
        m_known.insert(key, value.toString());
    else
        m_known.insert(key, std::nullopt);
    return value.toString();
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
    bool stored = true;
    for (const QString &key : qAsConst(keys)) {
        bool found = false;
        const QString before = storedText(db, key, &found);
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
        else
            m_known.remove(key);
        stored = written && stored;
    }
    if (!stored)
        qCWarning(lcSync) << "The changed columns of a record could not be stored; its next pull keeps it whole";
    return stored;
}

CloudChangedFields::Pending CloudChangedFields::pendingOf(QSqlDatabase db, const QString &table, const QString &uid)
{
    bool found = false;
    const QString text = storedText(db, keyOf(table, uid), &found);
    return found ? pendingFromText(text) : Pending();
}

void CloudChangedFields::forget(QSqlDatabase db, const QString &table, const QString &uid)
{
    useDatabase(db);
    const QString key = keyOf(table, uid);
    const auto known = m_known.constFind(key);
    if (known != m_known.constEnd() && !known->has_value())
        return;
    if (SqlRunner::exec(db, SqlStatement(QStringLiteral("delete from aiconfig where ckey = ?"), {key})))
        m_known.insert(key, std::nullopt);
    else
        m_known.remove(key);
}

void CloudChangedFields::forgetAll(QSqlDatabase db)
{
    useDatabase(db);
    SqlRunner::exec(db, SqlStatement(QStringLiteral("delete from aiconfig where ckey like ?"),
                                     {KeyPrefix + QLatin1Char('%')}));
    m_known.clear();
}
