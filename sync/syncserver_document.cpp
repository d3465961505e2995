#include "syncserver.h"

#include "dbschema.h"
#include "logging.h"
#include "sqlrunner.h"
#include "syncdocument.h"
#include "xahelper.h"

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

// Record lines and the table's end tag the way the stream writer indents
// them: one space a level, below SYNC and the section.
const QLatin1String kRecordStart("\n   <RECORD");
const QLatin1String kTableEnd("\n  ");

// Appends the value in base64: stored bytes (attachment data) as they are,
// everything else as its UTF-8 text.
void appendEncodedValue(QString *text, const QVariant &value)
{
    const QByteArray bytes = value.type() == QVariant::ByteArray ? value.toByteArray() : value.toString().toUtf8();
    text->append(QLatin1String(bytes.toBase64()));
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
    SyncDocument document;
    startDocument(document.writer);
    document.writer.writeStartElement(QStringLiteral("INSERT_UPDATE"));
    for (const QString &table : synchronisedTables()) {
        // Attachments with data travel one by one in attachment documents.
        const SqlStatement condition =
            table == kAttachments ? SqlStatement(QStringLiteral("attachment is null")) : SqlStatement();
        getUpdatesOnTableForSyncPartner(document, table, partner, condition);
    }
    document.writer.writeEndElement();
    document.writer.writeStartElement(QStringLiteral("DELETE"));
    for (const QString &table : synchronisedTables())
        getDeletesOnTableForSyncPartner(document, table, partner, SqlStatement());
    document.writer.writeEndElement();
    document.writer.writeStartElement(QStringLiteral("ATTACHMENT_LIST"));
    getLocalAttachmentList(document);
    document.writer.writeEndDocument();
    return document.text;
}

void SyncServer::getUpdatesOnTableForSyncPartner(SyncDocument &document, const QString &table,
                                                 const QString &partner, const SqlStatement &condition)
{
    QXmlStreamWriter &writer = document.writer;
    writer.writeStartElement(table);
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

        SqlRows query;
        if (SqlRunner::exec(_database, select, &query)) {
            const QStringList &names = query.columnNames();
            const int columns = names.size();
            // Null values of these columns travel as empty attributes: they
            // tell the reader to clear the column.
            QVector<bool> nullable;
            for (int i = 0; i < columns; ++i) {
                const DBColumn *column = schema->column(names.at(i));
                nullable << (column && column->emptyMeansNull);
            }
            // Records go into the document text as they are: their values are
            // base64 or empty and their names plain column names, so nothing
            // needs escaping, and the writer's work per attribute cost more
            // than reading the rows. Writing no characters closes the table's
            // start tag; the end tag then needs its indentation written here.
            QString &text = document.text;
            bool wroteRecords = false;
            while (query.next()) {
                if (!wroteRecords) {
                    writer.writeCharacters(QString());
                    wroteRecords = true;
                }
                text.append(kRecordStart);
                for (int i = 0; i < columns; ++i) {
                    const QVariant value = query.value(i);
                    if (value.isNull() && !nullable.at(i))
                        continue;
                    text.append(QLatin1Char(' ')).append(names.at(i)).append(QLatin1String("=\""));
                    if (!value.isNull())
                        appendEncodedValue(&text, value);
                    text.append(QLatin1Char('"'));
                }
                text.append(QLatin1String("/>"));
            }
            if (wroteRecords)
                text.append(kTableEnd);
        }
    }
    writer.writeEndElement();
}

void SyncServer::getDeletesOnTableForSyncPartner(SyncDocument &document, const QString &table,
                                                 const QString &partner, const SqlStatement &condition)
{
    document.writer.writeStartElement(table);
    SqlStatement select(QStringLiteral("select distinct uid from aisynclog where tablename = ? and changetype = 'DELETE'"),
                        {table});
    const QString since = syncSinceText(partner);
    if (!since.isEmpty()) {
        select.text += QStringLiteral(" and dts >= ?");
        select.values << since;
    }
    appendCondition(&select, condition, true);
    for (const QString &uid : SqlRunner::column(_database, select)) {
        document.writer.writeEmptyElement(QStringLiteral("RECORD"));
        document.writer.writeAttribute(QStringLiteral("uid"), uid);
    }
    document.writer.writeEndElement();
}

void SyncServer::getLocalAttachmentList(SyncDocument &document)
{
    document.writer.writeStartElement(QStringLiteral("ATTACHMENT_UID_LIST"));
    SqlRows query;
    if (SqlRunner::exec(_database, SqlStatement(QStringLiteral("select uid from aiattachments where attachment is not null")),
                        &query)) {
        while (query.next()) {
            document.writer.writeEmptyElement(QStringLiteral("RECORD"));
            if (!query.value(0).isNull())
                document.writer.writeAttribute(QStringLiteral("uid"), query.value(0).toString());
        }
    }
    document.writer.writeEndElement();
}

QStringList SyncServer::getAttachmentListForSyncPartner(const QString &)
{
    // Every attachment with data is offered; the peer's document names those it holds.
    return SqlRunner::column(_database, SqlStatement(QStringLiteral("select uid from aiattachments "
                                                                    "where attachment is not null and uid is not null")));
}

QString SyncServer::getChangedAttachment(const QString &uid)
{
    SyncDocument document;
    startDocument(document.writer);
    document.writer.writeStartElement(QStringLiteral("INSERT_UPDATE"));
    getUpdatesOnTableForSyncPartner(document, kAttachments, QString(), SqlStatement(QStringLiteral("uid = ?"), {uid}));
    document.writer.writeEndDocument();
    return document.text;
}
