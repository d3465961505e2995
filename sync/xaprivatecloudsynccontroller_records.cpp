// Reading records for the push and writing pulled records. Table and column
// names reach SQL text only after they were found in the schema; every value
// is bound.
#include "xaprivatecloudsynccontroller.h"

#include "dbschema.h"
#include "guardedwrite.h"
#include "itemname.h"
#include "logging.h"
#include "sqlrunner.h"
#include "stalewrites.h"
#include "xahelper.h"

#include <QUrl>

namespace {
// Names the columns whose stored text readRecord turns into date-times before a record is pushed;
// readRecord compares them without regard to case.
const QStringList &dateColumns()
{
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const QStringList columns = {
        QStringLiteral("start_dt"),  QStringLiteral("end_dt"),     QStringLiteral("completed_dt"),
        QStringLiteral("review_dt"), QStringLiteral("repeat_dt"),  QStringLiteral("created_dt"),
        QStringLiteral("deleted_dt"),
    };
    return columns;
}

const QString DeletedFlag = QStringLiteral("deleted_flag");
} // namespace

// Adds the row's columns to `record` without clearing it, so entries the caller left there survive
// unless a column of the same name replaces them. Failed means the query did not run; Missing
// covers both an absent row and a table that is not synchronised.
XAPrivateCloudSyncController::RecordRead XAPrivateCloudSyncController::readRecord(const QString &table,
                                                                                  const QString &uid,
                                                                                  QVariantMap *record) const
{
    // This check must stay ahead of the query: a table name cannot be bound, so it is put into the
    // SQL text itself.
    if (!isSynchronisedTable(table))
        return RecordRead::Missing;
    SqlRows query;
    if (!SqlRunner::exec(database(), SqlStatement(QStringLiteral("select * from %1 where uid = ?").arg(table), {uid}),
                         &query))
        return RecordRead::Failed;
    bool found = false;
    while (query.next()) {
        found = true;
        const QStringList &names = query.columnNames();
        for (int i = 0; i < names.size(); ++i) {
            const QString &name = names.at(i);
            const QVariant value = query.value(i);
            if (dateColumns().contains(name, Qt::CaseInsensitive))
                record->insert(name, XAHelper::dateTimeFromSQLString(value.toString()));
            else // SQL NULL goes out as JSON null on either backend
                record->insert(name, value.isNull() ? QVariant() : value);
        }
    }
    return found ? RecordRead::Found : RecordRead::Missing;
}

// An empty result lets the cloud's record overwrite everything, `all` keeps the whole local
// record, and otherwise only the listed columns are kept.
CloudChangedFields::Pending XAPrivateCloudSyncController::localChangesOf(const QString &table, const QString &uid)
{
    if (!hasBacklogRows(table, uid))
        return {};
    CloudChangedFields::Pending pending = _changedFields.pendingOf(database(), table, uid);
    // Changes that wait without their columns (made while logged out, or by
    // a writer that names none) keep the whole record.
    if (pending.isEmpty())
        pending.all = true;
    return pending;
}

// Decides what a pull may overwrite but does not write the record. It has to run before the write,
// because changeMeetsTrash compares the cloud's record with the deleted_flag still stored here.
XAPrivateCloudSyncController::PullMerge XAPrivateCloudSyncController::mergeOnPull(const QString &table,
                                                                                  const QString &uid,
                                                                                  const QVariantMap &record)
{
    PullMerge merge;
    merge.kept = localChangesOf(table, uid);
    merge.reading = _sentRecords.read(database(), table, uid, record);
    if (changeMeetsTrash(table, uid, record, merge.kept, merge.reading)) {
        merge.trashedElsewhere = true;
        // With nothing kept, the cloud's record is written over the task in full. The reading
        // stays in the merge for finishPullMerge.
        merge.kept = {};
        return merge;
    }
    // A task moved to the Trash here goes back whole: what another device
    // changed in it without seeing the move is not kept.
    merge.sendAgainWhole = merge.reading.undone.contains(DeletedFlag);
    if (merge.sendAgainWhole)
        merge.kept.all = true;
    else
        merge.kept.columns.unite(merge.reading.undone);
    return merge;
}

// Carries out the merge's consequences once the record is committed: it drops what lost against
// the Trash, or sends again what came back undone. Run before the commit, it could discard or
// resend changes for a write that then failed.
void XAPrivateCloudSyncController::finishPullMerge(const QString &table, const QString &uid, const QVariantMap &record,
                                                   const PullMerge &merge)
{
    if (merge.trashedElsewhere || !merge.reading.replaced.isEmpty())
        _sentRecords.forget(database(), table, uid);
    if (merge.trashedElsewhere) {
        qCInfo(lcSync) << "PULL: a change made here to a task moved to the Trash elsewhere is not kept";
        // Rows left in the backlog would make localChangesOf report the dropped change again at
        // the next pull.
        dropBacklogRowsOfRecord(table, uid);
        // Told as a write over a task moved to the Trash elsewhere is.
        StaleWrites::announce(record.value(QStringLiteral("name")).toString(), GuardedWrite::Outcome::Trashed);
        return;
    }
    if (merge.reading.undone.isEmpty())
        return;
    qCDebug(lcSync) << "PULL: a change sent from here came back undone; it is sent again" << table
                    << merge.reading.undone;
    // The empty column list stands for the whole record, as a task moved to the Trash here goes
    // back complete.
    dispatchSyncRequests({{QStringLiteral("UPDATE"), table, uid,
                           merge.sendAgainWhole ? QStringList() : merge.reading.undone.values()}});
    _sentRecords.markResent(database(), table, uid);
}

// True when the cloud has the task in the Trash, it is still live here, and the local changes do
// not touch deleted_flag. With only name changed here the Trash wins; with name and deleted_flag
// both changed the result is false and the normal merge applies.
bool XAPrivateCloudSyncController::changeMeetsTrash(const QString &table, const QString &uid,
                                                    const QVariantMap &record, const CloudChangedFields::Pending &kept,
                                                    const CloudSentRecords::Reading &reading) const
{
    // A local record kept whole is never given up here, and a cloud record without deleted_flag
    // says nothing about the Trash.
    if (table != QLatin1String("aiitems") || kept.all || !record.contains(DeletedFlag)
        || GuardedWrite::isLive(record.value(DeletedFlag)))
        return false;
    // The changes made here that the cloud's record does not hold.
    QSet<QString> mine = kept.columns;
    mine.unite(reading.replaced);
    // A change made to the task in the Trash here, or the move itself, stays.
    if (mine.isEmpty() || mine.contains(DeletedFlag))
        return false;
    return GuardedWrite::isLive(
        SqlRunner::value(database(), SqlStatement(QStringLiteral("select deleted_flag from aiitems where uid = ?"), {uid})));
}

bool XAPrivateCloudSyncController::isUIDOnTable(const QString &uid, const QString &table) const
{
    if (!DBSchema::table(table))
        return false;
    return SqlRunner::value(database(),
                            SqlStatement(QStringLiteral("select count(*) from %1 where uid = ?").arg(table), {uid}))
               .toInt()
           > 0;
}

// The result tells whether the statement ran, not whether a row with that uid existed.
bool XAPrivateCloudSyncController::deleteRowByUID(const QString &table, const QString &uid)
{
    if (!isSynchronisedTable(table))
        return false;
    return SqlRunner::exec(database(), SqlStatement(QStringLiteral("delete from %1 where uid = ?").arg(table), {uid}));
}

// A joined shared project whose membership ended leaves with its tasks and
// their attachments and context assignments; nothing of it is logged.
void XAPrivateCloudSyncController::removeJoinedProject(const QString &projectUID)
{
    qCDebug(lcSync) << "REMOVE SHARED PROJECT: " << projectUID;
    // Doubles as the test for a joined project: when no value is found for this uid, nothing is
    // deleted.
    const QString informonprogress =
        SqlRunner::value(database(), SqlStatement(QStringLiteral("select informonprogress from aiprojects where uid = ?"),
                                                  {projectUID}))
            .toString();
    if (informonprogress.isEmpty())
        return;
    qCDebug(lcSync) << "SHARED PROJECT FOUND - REMOVING PROJECT CONTENTS";
    // The uids are collected first because attachments and context assignments are found only
    // through their task's uid.
    const QStringList tasks = SqlRunner::column(
        database(), SqlStatement(QStringLiteral("select uid from aiitems where aiprojects_uid = ?"), {projectUID}));
    qCDebug(lcSync) << "PROCESSING TASKS: " << tasks.size();
    for (const QString &task : tasks) {
        SqlRunner::exec(database(), SqlStatement(QStringLiteral("delete from aiattachments where itemuid = ?"), {task}));
        SqlRunner::exec(database(), SqlStatement(QStringLiteral("delete from aiitemcontext where itemuid = ?"), {task}));
        SqlRunner::exec(database(), SqlStatement(QStringLiteral("delete from aiitems where uid = ?"), {task}));
    }
    SqlRunner::exec(database(), SqlStatement(QStringLiteral("delete from aiprojects where uid = ?"), {projectUID}));
}

// Applies one pulled record as an insert or a merged update. It returns the uid when the record is
// dealt with, which includes one kept local or skipped for its name, and an empty string when it
// was not applied.
QString XAPrivateCloudSyncController::processInsertOrUpdateOnTable(const QString &table, const QVariantMap &recordmap)
{
    const DBTable *schema = isSynchronisedTable(table) ? DBSchema::table(table) : nullptr;
    const QString uid = recordmap.value(QStringLiteral("uid")).toString();
    // A record needs a uid and at least two further entries; one holding just uid and name is
    // refused.
    if (!schema || recordmap.size() < 3 || uid.isEmpty())
        return QString();

    // Opened before the joined project is removed and the merge is read, so that these and the
    // record's own write end in the same commit.
    ScopedTransaction transaction(database());
    QVariantMap record = recordmap;
    if (table == QLatin1String("aisyncmembers")) {
        if (record.contains(QStringLiteral("deleted_flag")) && record.value(QStringLiteral("deleted_flag")).toInt() == 1)
            removeJoinedProject(record.value(QStringLiteral("accessuid")).toString());
        // Both keys are taken out before the column loop, so they are neither looked up in the
        // schema nor written.
        record.remove(QStringLiteral("ownerdbname"));
        record.remove(QStringLiteral("informonprogress"));
    }

    const bool update = isUIDOnTable(uid, table);
    // What this device changed and has not sent yet stays; the rest is the cloud's.
    const PullMerge merge = update ? mergeOnPull(table, uid, record) : PullMerge();
    const CloudChangedFields::Pending &local = merge.kept;
    // What the merge does beyond the record's columns follows the write.
    const auto commit = [&] {
        if (!transaction.commit())
            return false;
        // Reached only after a successful commit, so a failed one leaves the backlog and the sent
        // records as they were.
        finishPullMerge(table, uid, record, merge);
        return true;
    };
    // None of the record's columns are written, yet the commit still runs because finishPullMerge
    // may have to send the task again.
    if (local.all) {
        qCDebug(lcSync) << "PULL KEPT THE LOCAL RECORD: its changes here are not sent yet" << table;
        return commit() ? uid : QString();
    }
    int keptColumns = 0;
    QStringList columns;
    QVariantList values;
    // `columns` and `values` grow in step; the statements below rely on equal positions to bind
    // each value to its column.
    for (auto it = record.constBegin(); it != record.constEnd(); ++it) {
        const QString &key = it.key();
        // The cloud's id and userdbname are never written here. On an update the uid serves only
        // in the where clause, while an insert has to store it.
        if (key == QLatin1String("id") || key == QLatin1String("userdbname") || (update && key == QLatin1String("uid")))
            continue;
        // The cloud's repeatpattern is stored in the column repeat. From here on the schema's
        // column name counts, also for the check against the kept columns.
        const QString wanted = (table == QLatin1String("aiitems") && key == QLatin1String("repeatpattern"))
                                   ? QStringLiteral("repeat")
                                   : key;
        const DBColumn *column = schema->column(wanted);
        // One unknown column refuses the whole record before anything of it is written, rather
        // than storing it in part.
        if (!column) {
            qCWarning(lcSync) << "PULL FAILED: no column" << key << "in" << table;
            return QString();
        }
        if (local.contains(column->name)) {
            ++keptColumns;
            continue;
        }
        // Left unset, the value is bound as SQL NULL.
        QVariant value;
        // A name is never NULL: one sent as null is stored as the empty text.
        if (!it.value().isNull() || ItemName::isNameColumn(table, column->name)) {
            QString text = it.value().toString();
            // Only a new attachment is decoded, so "a%20b.pdf" is stored as "a b.pdf"; an update
            // stores the text as it came.
            if (!update && table == QLatin1String("aiattachments") && column->name == QLatin1String("attachment"))
                text = QUrl::fromPercentEncoding(text.toUtf8());
            if (ItemName::isNameColumn(table, column->name)) {
                const ItemName name = ItemName::clean(text);
                // Pulled again it would be refused again: it is left out, and
                // the pull goes on past it.
                if (name.verdict() == ItemName::Verdict::TooLong) {
                    qCWarning(lcSync) << "PULL SKIPPED: a name longer than" << ItemName::MaxLength << "characters in"
                                      << table << uid;
                    return uid;
                }
                text = name.text();
            }
            // Empty text stays NULL in columns marked emptyMeansNull and is stored as empty text
            // in the others.
            if (!(text.isEmpty() && column->emptyMeansNull))
                value = text;
        }
        columns << column->name;
        values << value;
    }
    if (keptColumns > 0)
        qCDebug(lcSync) << "PULL MERGED: kept" << keptColumns << "column(s) changed here in" << table;
    // Nothing to write counts as done only if local columns were kept. An update holding just id,
    // userdbname and uid passes the size check but ends here with an empty result.
    if (columns.isEmpty())
        return keptColumns > 0 && commit() ? uid : QString();

    bool written = false;
    if (update) {
        // The uid goes last to meet the final placeholder: name and start_dt give "set name = ?,
        // start_dt = ? where uid = ?" with three values.
        values << uid;
        // Rows are counted because an update that matches no row still succeeds as a statement; it
        // must not pass for a written record.
        written = SqlRunner::execCountingRows(
                      database(), SqlStatement(QStringLiteral("update %1 set %2 = ? where uid = ?")
                                                   .arg(table, columns.join(QStringLiteral(" = ?, "))),
                                               values))
                  > 0;
    } else {
        // One placeholder for each column: two columns give "values (?, ?)".
        QStringList placeholders;
        for (int i = 0; i < columns.size(); ++i)
            placeholders << QStringLiteral("?");
        written = SqlRunner::exec(database(), SqlStatement(QStringLiteral("insert into %1 (%2) values (%3)")
                                                               .arg(table, columns.join(QStringLiteral(", ")),
                                                                    placeholders.join(QStringLiteral(", "))),
                                                           values));
    }
    // A record that was not written is not applied: its entry stays unresolved.
    if (!written || !commit())
        return QString();
    return uid;
}
