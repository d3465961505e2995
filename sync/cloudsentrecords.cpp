/*
 * Watches the columns this device sent, to notice when the cloud's record holds their former
 * values again. remember() stores a start time followed by name:sent:before entries with digests,
 * and read() compares a record from the cloud with them. A lone "!" replaces that text for a
 * record sent again: the next remember() uses it up without watching anything, while
 * noteLocalChange() drops it so that the next send is watched.
 */
#include "cloudsentrecords.h"

#include "clock.h"
#include "logging.h"

#include <QCryptographicHash>

#include <algorithm>

namespace {
const QString Resent = QStringLiteral("!");
// The entry that holds when the watch began, in seconds since the epoch.
const QLatin1Char Since('@');

qint64 nowInSeconds()
{
    return Clock::current()->now().toSecsSinceEpoch();
}
} // namespace

QString CloudSentRecords::digestOf(const QVariant &value)
{
    // Compared as the cloud's JSON carries them; null and the empty text are one.
    const QString text = value.isNull() ? QString() : value.toString();
    // Twelve hex digits keep entries short, as all of a record's columns share one note of MaxText
    // characters.
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex().left(12));
}

CloudSentRecords::Columns CloudSentRecords::columnsFromText(const QString &text)
{
    Columns columns;
    for (const QString &entry : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList parts = entry.split(QLatin1Char(':'));
        // The leading time entry has no colon, so it yields one part and is passed over here.
        if (parts.size() == 3)
            columns.insert(parts.at(0), {parts.at(1), parts.at(2)});
    }
    return columns;
}

// Takes the digits between "@" and the first ";". Exactly WatchSeconds is not yet expired. The "!"
// mark carries no time and so does not expire.
bool CloudSentRecords::isExpired(const QString &text)
{
    if (!text.startsWith(Since))
        return false;
    const qint64 since = text.mid(1, text.indexOf(QLatin1Char(';')) - 1).toLongLong();
    return nowInSeconds() - since > WatchSeconds;
}

QString CloudSentRecords::textOf(const Columns &columns)
{
    QStringList names = columns.keys();
    std::sort(names.begin(), names.end());
    QString text = Since + QString::number(nowInSeconds()) + QLatin1Char(';');
    // Stops at the first name that does not fit. With a ten-digit time the head takes 12
    // characters and a five-letter column 32, so seven such columns fit (236) and an eighth (268)
    // would not.
    for (const QString &name : qAsConst(names)) {
        const Watched &watched = columns.value(name);
        const QString entry = name + QLatin1Char(':') + watched.sent + QLatin1Char(':') + watched.before;
        // A column that does not fit goes unwatched.
        if (text.size() + entry.size() + 1 > CloudRecordNotes::MaxText)
            break;
        text += entry + QLatin1Char(';');
    }
    return text;
}

void CloudSentRecords::remember(const QSqlDatabase &db, const QString &table, const QString &uid,
                                const QVariantMap &sent, const QVariantMap &before, const QSet<QString> &columns)
{
    QString stored;
    const bool found = m_notes.find(db, table, uid, &stored);
    // The mark covers a single send, so it is removed here and the send after this one is watched.
    if (found && stored == Resent) {
        m_notes.remove(db, table, uid);
        return;
    }
    // Columns of an earlier send that no record read since has replaced stay watched.
    Columns watched = found && !isExpired(stored) ? columnsFromText(stored) : Columns();
    for (const QString &column : columns) {
        if (!sent.contains(column))
            continue;
        // A record without the column holds no value in it.
        const Watched entry{digestOf(sent.value(column)), digestOf(before.value(column))};
        // Equal digests mean the send left the cloud's value as it was, so a return to it could
        // not be told from the sent value.
        if (entry.sent != entry.before)
            watched.insert(column, entry);
    }
    const QString text = watched.isEmpty() ? QString() : textOf(watched);
    if (text.isEmpty())
        m_notes.remove(db, table, uid);
    else if (!m_notes.write(db, table, uid, text))
        qCWarning(lcSync) << "What was sent of a record could not be kept; another device's copy may undo it";
}

CloudSentRecords::Reading CloudSentRecords::read(const QSqlDatabase &db, const QString &table, const QString &uid,
                                                 const QVariantMap &cloud)
{
    Reading reading;
    QString stored;
    // An empty reading stands for "nothing to report", also when the notes cannot be read.
    if (!m_notes.find(db, table, uid, &stored) || stored == Resent || isExpired(stored))
        return reading;
    const Columns watched = columnsFromText(stored);
    for (auto it = watched.constBegin(); it != watched.constEnd(); ++it) {
        if (!cloud.contains(it.key()))
            continue;
        const QString now = digestOf(cloud.value(it.key()));
        // With "B" sent over "A": a cloud value "B" reports nothing, "A" is both replaced and
        // undone, and "C" is replaced only. The note itself stays until the caller forgets it.
        if (now == it->sent)
            continue;
        reading.replaced.insert(it.key());
        if (now == it->before)
            reading.undone.insert(it.key());
    }
    return reading;
}

void CloudSentRecords::markResent(const QSqlDatabase &db, const QString &table, const QString &uid)
{
    // Overwrites the watched entries, so the earlier watch on this record ends too.
    m_notes.write(db, table, uid, Resent);
}

void CloudSentRecords::noteLocalChange(const QSqlDatabase &db, const QString &table, const QString &uid)
{
    QString stored;
    // Just the mark goes; watched columns stay, as their change may still come back undone.
    if (m_notes.find(db, table, uid, &stored) && stored == Resent)
        m_notes.remove(db, table, uid);
}

void CloudSentRecords::forget(const QSqlDatabase &db, const QString &table, const QString &uid)
{
    m_notes.remove(db, table, uid);
}

void CloudSentRecords::forgetExpired(const QSqlDatabase &db)
{
    m_notes.removeWhere(db, &CloudSentRecords::isExpired);
}

void CloudSentRecords::forgetAll(const QSqlDatabase &db)
{
    m_notes.removeAll(db);
}
