/*
 * Builds the insert and update statements of an import and runs them in one database transaction
 * held by the object. A row passes the column check and the name cleaning before its values are
 * bound, then goes through write(), which runs it with its change-log entry and counts it.
 * m_failed is the shared latch: a failed check or write, a refusal or a cancel sets it, nothing
 * clears it, and later calls return early. The caller finishes with commit(), which rolls back
 * when the latch is set.
 */
#include "importrowwriter.h"

#include "dbhandler.h"
#include "dbschema.h"
#include "importprogress.h"
#include "iologging.h"
#include "itemname.h"
#include "sqldialect.h"
#include "xadbhelper.h"
#include "xahelper.h"

#include <QSqlDatabase>
#include <QStringList>

namespace {
// Values are bound; an empty text in a numeric column becomes what the
// backend accepts there.
QVariantList boundValues(const QString &table, const ImportRowWriter::Columns &columns)
{
    const SqlDialect::Kind kind = SqlDialect::of(DBHandler::masterDatabase());
    // The values keep the order of the columns, because the question marks in the statements are
    // matched by position.
    QVariantList values;
    for (const auto &column : columns)
        values << SqlDialect::boundValueForColumn(kind, table, column.first, column.second);
    return values;
}

// Column names become part of the SQL text, as placeholders can stand only for values, so a name
// the schema does not know stops the row here.
bool knownColumns(const QString &table, const ImportRowWriter::Columns &columns)
{
    for (const auto &column : columns) {
        if (!DBSchema::isKnownColumn(table, column.first))
            return false;
    }
    return true;
}
} // namespace

ImportRowWriter::ImportRowWriter(ImportProgress &progress, qint64 expectedWrites)
    : m_transaction(DBHandler::masterDatabase())
    , m_progress(progress)
    , m_expectedWrites(expectedWrites)
{
    // Without an active transaction the writer starts out failed, so no row is written that a
    // rollback could not take back.
    m_failed = !m_transaction.isActive();
}

QString ImportRowWriter::insertRow(const QString &table, const Columns &written)
{
    Columns columns = written;
    // An unknown column ends the import without a refusal, while an overlong name leaves one in
    // m_refusal. cleanNames() has to run before m_failed is set, since refuse() ignores anything
    // after the first failure.
    if (m_failed || !knownColumns(table, columns) || !cleanNames(table, &columns)) {
        m_failed = true;
        return QString();
    }
    const QString uid = XAHelper::createUID(QString());
    QStringList names{QStringLiteral("uid")};
    QStringList marks{QStringLiteral("?")};
    for (const auto &column : columns) {
        names << column.first;
        marks << QStringLiteral("?");
    }
    // The uid leads in names, marks and values alike: columns a and b give "insert into t (uid, a,
    // b) values (?, ?, ?)".
    const SqlStatement statement(QStringLiteral("insert into %1 (%2) values (%3)")
                                     .arg(table, names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                                 QVariantList{uid} + boundValues(table, columns));
    return write(statement, QStringLiteral("INSERT"), table, uid) ? uid : QString();
}

bool ImportRowWriter::updateRow(const QString &table, const QString &uid, const Columns &written)
{
    Columns columns = written;
    if (m_failed || !knownColumns(table, columns) || !cleanNames(table, &columns)) {
        m_failed = true;
        return false;
    }
    QStringList assignments;
    for (const auto &column : columns)
        assignments << column.first + QStringLiteral(" = ?");
    // The uid is bound last because its question mark follows those of the assignments.
    const SqlStatement statement(
        QStringLiteral("update %1 set %2 where uid = ?").arg(table, assignments.join(QStringLiteral(", "))),
        boundValues(table, columns) + QVariantList{uid});
    return write(statement, QStringLiteral("UPDATE"), table, uid);
}

bool ImportRowWriter::addWebAttachment(const QString &link, const QString &taskUID)
{
    if (m_failed)
        return false;
    if (!XADBHelper::addWebAttachmentToUID(link, taskUID))
        m_failed = true;
    else
        written();
    return !m_failed;
}

bool ImportRowWriter::cleanNames(const QString &table, Columns *columns)
{
    for (auto &column : *columns) {
        if (!ItemName::isNameColumn(table, column.first))
            continue;
        const ItemName name = ItemName::clean(column.second.toString());
        // m_sourceLine is 0 until setSourceLine() is called, and the refusal's text then leaves
        // the line out.
        if (name.verdict() == ItemName::Verdict::TooLong) {
            refuse(ImportRefusal(ImportRefusal::Reason::NameTooLong, m_sourceLine, ItemName::MaxLength));
            return false;
        }
        // A blank name stays empty, as an empty one always was.
        column.second = name.text();
    }
    return true;
}

void ImportRowWriter::refuse(const ImportRefusal &refusal)
{
    if (m_failed)
        return;
    m_failed = true;
    m_refusal = refusal;
}

bool ImportRowWriter::write(const SqlStatement &statement, const QString &changetype, const QString &table,
                            const QString &uid)
{
    if (!XADBHelper::addChangeOnTableForUID(statement, changetype, table, uid)) {
        qCWarning(lcIo) << "Import write failed on" << table << "for" << uid;
        m_failed = true;
    } else {
        written();
    }
    return !m_failed;
}

void ImportRowWriter::written()
{
    // The progress is asked at writes 500, 1000 and so on. A cancel at write 500 makes that call
    // report failure although its statement ran; the rollback in commit() undoes it.
    if (++m_writes % RowsPerStep == 0 && !m_progress.writing(m_writes, m_expectedWrites)) {
        m_cancelled = true;
        m_failed = true;
    }
}

bool ImportRowWriter::commit()
{
    if (m_failed) {
        m_transaction.rollback();
        return false;
    }
    return m_transaction.commit();
}
