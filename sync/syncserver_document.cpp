#include "syncserver.h"

#include "dbschema.h"
#include "logging.h"
#include "sqlrunner.h"
#include "xahelper.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QXmlStreamWriter>

namespace {
const QString kAttachments = QStringLiteral("aiattachments");

void startDocument(QXmlStreamWriter &document)
{
    document.setAutoFormatting(true);
    document.setAutoFormattingIndent(1);
    document.writeStartElement(QStringLiteral("SYNC"));
    document.writeAttribute(QStringLiteral("Sender"), QStringLiteral("ME"));
    document.writeAttribute(QStringLiteral("Version"), QStringLiteral("1.1"));
}

QString encodedValue(const QVariant &value)
{
    // Stored bytes (attachment data) travel as they are; everything else as its text.
    if (value.type() == QVariant::ByteArray)
        return QString::fromLatin1(value.toByteArray().toBase64());
    return SyncServer::encodeSyncValue(value.toString());
}

// Appends " and <condition>" (or " where <condition>") with its bound values.
void appendCondition(SqlStatement *statement, const SqlStatement &condition, bool hasWhere)
{
    if (condition.text.isEmpty())
        return;
    statement->text += (hasWhere ? QStringLiteral(" and ") : QStringLiteral(" where ")) + condition.text;
    statement->values += condition.values;
}
} // namespace

const QStringList &SyncServer::synchronisedTables()
{
    static const QStringList tables = DBSchema::phoneDocumentElements();
    return tables;
}

QString SyncServer::encodeSyncValue(const QString &text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

QString SyncServer::decodeSyncValue(const QString &text)
{
    QByteArray bytes = QByteArray::fromBase64(text.toUtf8());
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return QString::fromUtf8(bytes);
}

QString SyncServer::syncSinceText(const QString &partner)
{
    if (partner.isEmpty())
        return QString();
    return XAHelper::sqlStringFromDateTime(getLastSyncDateForSyncPartner(partner));
}

QString SyncServer::getChangesForSyncPartner(const QString &partner)
{
    QString text;
    QXmlStreamWriter document(&text);
    startDocument(document);
    document.writeStartElement(QStringLiteral("INSERT_UPDATE"));
    for (const QString &table : synchronisedTables()) {
        // Attachments with data travel one by one in attachment documents.
        const SqlStatement condition =
            table == kAttachments ? SqlStatement(QStringLiteral("attachment is null")) : SqlStatement();
        getUpdatesOnTableForSyncPartner(document, table, partner, condition);
    }
    document.writeEndElement();
    document.writeStartElement(QStringLiteral("DELETE"));
    for (const QString &table : synchronisedTables())
        getDeletesOnTableForSyncPartner(document, table, partner, SqlStatement());
    document.writeEndElement();
    document.writeStartElement(QStringLiteral("ATTACHMENT_LIST"));
    getLocalAttachmentList(document);
    document.writeEndDocument();
    return text;
}

void SyncServer::getUpdatesOnTableForSyncPartner(QXmlStreamWriter &document, const QString &table,
                                                 const QString &partner, const SqlStatement &condition)
{
    document.writeStartElement(table);
    // A table name of the document that the schema lacks stays an empty element.
    if (const DBTable *schema = DBSchema::table(table)) {
        const QString since = syncSinceText(partner);
        SqlStatement select(QStringLiteral("select * from %1").arg(table));
        if (!since.isEmpty()) {
            select.text += QStringLiteral(" where uid in (select uid from aisynclog where tablename = ? "
                                          "and changetype in ('UPDATE', 'INSERT') and dts >= ?)");
            select.values << table << since;
        }
        appendCondition(&select, condition, !since.isEmpty());

        QSqlQuery query;
        query.setForwardOnly(true);
        if (SqlRunner::exec(_database, select, &query)) {
            const QSqlRecord record = query.record();
            const int columns = record.count();
            QStringList names;
            // Null values of these columns travel as empty attributes: they
            // tell the reader to clear the column.
            QVector<bool> nullable;
            for (int i = 0; i < columns; ++i) {
                names << record.fieldName(i);
                const DBColumn *column = schema->column(names.last());
                nullable << (column && column->emptyMeansNull);
            }
            while (query.next()) {
                document.writeEmptyElement(QStringLiteral("RECORD"));
                for (int i = 0; i < columns; ++i) {
                    const QVariant value = query.value(i);
                    if (!value.isNull())
                        document.writeAttribute(names.at(i), encodedValue(value));
                    else if (nullable.at(i))
                        document.writeAttribute(names.at(i), QString());
                }
            }
        }
    }
    document.writeEndElement();
}

void SyncServer::getDeletesOnTableForSyncPartner(QXmlStreamWriter &document, const QString &table,
                                                 const QString &partner, const SqlStatement &condition)
{
    document.writeStartElement(table);
    SqlStatement select(QStringLiteral("select distinct uid from aisynclog where tablename = ? and changetype = 'DELETE'"),
                        {table});
    const QString since = syncSinceText(partner);
    if (!since.isEmpty()) {
        select.text += QStringLiteral(" and dts >= ?");
        select.values << since;
    }
    appendCondition(&select, condition, true);
    for (const QString &uid : SqlRunner::column(_database, select)) {
        document.writeEmptyElement(QStringLiteral("RECORD"));
        document.writeAttribute(QStringLiteral("uid"), uid);
    }
    document.writeEndElement();
}

void SyncServer::getLocalAttachmentList(QXmlStreamWriter &document)
{
    document.writeStartElement(QStringLiteral("ATTACHMENT_UID_LIST"));
    QSqlQuery query;
    if (SqlRunner::exec(_database, SqlStatement(QStringLiteral("select uid from aiattachments where attachment is not null")),
                        &query)) {
        while (query.next()) {
            document.writeEmptyElement(QStringLiteral("RECORD"));
            if (!query.value(0).isNull())
                document.writeAttribute(QStringLiteral("uid"), query.value(0).toString());
        }
    }
    document.writeEndElement();
}

QStringList SyncServer::getAttachmentListForSyncPartner(const QString &)
{
    // Every attachment with data is offered; the peer's document names those it holds.
    return SqlRunner::column(_database, SqlStatement(QStringLiteral("select uid from aiattachments "
                                                                    "where attachment is not null and uid is not null")));
}

QString SyncServer::getChangedAttachment(const QString &uid)
{
    QString text;
    QXmlStreamWriter document(&text);
    startDocument(document);
    document.writeStartElement(QStringLiteral("INSERT_UPDATE"));
    getUpdatesOnTableForSyncPartner(document, kAttachments, QString(), SqlStatement(QStringLiteral("uid = ?"), {uid}));
    document.writeEndDocument();
    return text;
}
