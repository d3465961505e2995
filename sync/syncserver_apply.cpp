/*
 * Applies a document pushed by a sync partner to the local database. processPushedMessage parses
 * the XML and, inside one transaction, walks its sections in document order: inserts and updates,
 * deletes, and the list of attachments the partner holds. Table and column names are checked
 * against the schema before they enter SQL text, while values travel as bound parameters. Records
 * that cannot be used are skipped and the rest goes on; a failed write returns false up the call
 * chain, so the commit is never reached.
 */
#include "syncserver.h"

#include "dbschema.h"
#include "itemname.h"
#include "logging.h"
#include "sqlrunner.h"
#include "writekeeper.h"

#include <QDomDocument>
#include <QHash>

namespace {
const QString kUid = QStringLiteral("uid");
const QString kId = QStringLiteral("id");
// Names from a pushed document are cut to this length in traces.
constexpr int kTracedNameLength = 64;

// A table that a pushed document may write: a synchronised table the schema has.
const DBTable *writableTable(const QString &table)
{
    // Table names are pasted into the SQL text, since an identifier cannot be bound as a
    // parameter. This check keeps a name chosen by the partner from getting there, so writers must
    // call it first.
    if (!SyncServer::synchronisedTables().contains(table))
        return nullptr;
    return DBSchema::table(table);
}

// Turns attribute text into the value to bind, by the column's rules.
QVariant boundValue(const DBColumn &column, const QString &text)
{
    if (text.isEmpty()) {
        // Empty text clears a column marked emptyMeansNull. Elsewhere it must stay an empty
        // string: the literal "" makes a QString that is not null, whereas a null one would be
        // bound as SQL NULL.
        if (column.emptyMeansNull)
            return QVariant(QVariant::String);
        return QVariant(QString(QLatin1String("")));
    }
    // Bound as a byte array, so that the database stores a blob and not text.
    if (column.declaration.startsWith(QLatin1String("blob")))
        return text.toUtf8();
    return text;
}

QString traced(const QString &name)
{
    return name.left(kTracedNameLength);
}
} // namespace

// Unusable means the text was rejected before the database was touched; NotWritten means the
// document was readable but a database step failed.
SyncServer::PushResult SyncServer::processPushedMessage(const QString &partner, const QString &message,
                                                       const QString &syncTime)
{
    QDomDocument document;
    QString errorText;
    int errorLine = 0;
    int errorColumn = 0;
    // Namespace processing is off (the false), so tag names are compared just as the document
    // spells them.
    if (!document.setContent(message, false, &errorText, &errorLine, &errorColumn)) {
        qCWarning(lcSync) << "Error parsing pushed message - no valid sync document.";
        qCWarning(lcSync).noquote() << "Line: " << errorLine << " Column: " << errorColumn;
        return PushResult::Unusable;
    }
    const QDomElement root = document.documentElement();
    if (root.tagName() != QLatin1String("SYNC")) {
        qCWarning(lcSync) << "Found wrong document root - no valid sync document.";
        return PushResult::Unusable;
    }

    bool applied = false;
    {
        // A refused write answers the phone with a failure, and it sends the push again.
        WriteKeeper::UnkeptWrites peer(_database);
        // Declared after peer and so destroyed before it: the transaction ends while peer is still
        // in force.
        ScopedTransaction transaction(_database);
        // The order matters: each step runs only if the one before succeeded. The sync time is
        // updated before the commit, so it is kept together with the records it stands for.
        applied = transaction.isActive() && applyDocumentElements(root)
                  && updateSyncStatusForPartner(partner, syncTime) && transaction.commit();
    }
    if (!applied)
        qCWarning(lcSync) << "Pushed document not applied; the partner's sync time stays as it was.";
    return applied ? PushResult::Applied : PushResult::NotWritten;
}

bool SyncServer::applyDocumentElements(const QDomElement &root)
{
    // Sections with other names are ignored without failing the push.
    for (QDomElement section = root.firstChildElement(); !section.isNull(); section = section.nextSiblingElement()) {
        const QString name = section.tagName();
        if (name == QLatin1String("INSERT_UPDATE") || name == QLatin1String("DELETE")) {
            const bool updates = name == QLatin1String("INSERT_UPDATE");
            for (QDomElement table = section.firstChildElement(); !table.isNull(); table = table.nextSiblingElement()) {
                if (!(updates ? processInsertUpdateOnTable(table, table.tagName())
                              : processDeletesOnTable(table, table.tagName())))
                    return false;
            }
        } else if (name == QLatin1String("ATTACHMENT_LIST")) {
            for (QDomElement list = section.firstChildElement(QStringLiteral("ATTACHMENT_UID_LIST")); !list.isNull();
                 list = list.nextSiblingElement(QStringLiteral("ATTACHMENT_UID_LIST"))) {
                for (QDomElement record = list.firstChildElement(); !record.isNull();
                     record = record.nextSiblingElement()) {
                    if (!record.hasAttribute(kUid))
                        continue;
                    // A uid may arrive plain or in base64, so both readings are removed: "YWJj"
                    // takes out "YWJj" and "abc". What stays in the list are attachments the
                    // partner has not named.
                    const QString uid = record.attribute(kUid);
                    _serverSideAttachmentList.removeAll(uid);
                    _serverSideAttachmentList.removeAll(decodeSyncValue(uid));
                }
            }
        }
    }
    return true;
}

bool SyncServer::processInsertUpdateOnTable(const QDomElement &element, const QString &table)
{
    const DBTable *schema = writableTable(table);
    if (!schema) {
        qCWarning(lcSync).noquote() << "SyncServer: skipped records of a table that is not synchronised:"
                                    << traced(table);
        // True, although nothing was written: the other tables still apply, and the push is not
        // refused for this one.
        return true;
    }
    for (QDomElement record = element.firstChildElement(); !record.isNull(); record = record.nextSiblingElement()) {
        if (!record.hasAttribute(kUid))
            continue;
        const QString uid = record.attribute(kUid);
        QStringList columns;
        QVariantList values;
        bool unknownColumn = false;
        bool nameTooLong = false;
        const QDomNamedNodeMap attributes = record.attributes();
        for (int i = 0; i < attributes.count(); ++i) {
            const QDomAttr attribute = attributes.item(i).toAttr();
            // The schema's spelling of the column the document names.
            const DBColumn *column = schema->column(attribute.name());
            // One unknown column drops the whole record, not just that value. The break leaves
            // only the attribute loop, so the flag carries the decision to the record loop.
            if (!column) {
                qCWarning(lcSync).noquote() << "SyncServer: skipped a record with an unknown column of" << table
                                            << ":" << traced(attribute.name());
                unknownColumn = true;
                break;
            }
            if (column->name == kId)
                continue; // local to each database
            QString text = attribute.value();
            if (ItemName::isNameColumn(table, column->name)) {
                const ItemName name = ItemName::clean(text);
                nameTooLong = name.verdict() == ItemName::Verdict::TooLong;
                // The cleaned text is stored, not the text as sent.
                text = name.text();
            }
            columns << column->name;
            values << boundValue(*column, text);
        }
        if (unknownColumn)
            continue;
        // Sent again it would be refused again: it is left out, not retried.
        if (nameTooLong) {
            qCWarning(lcSync).noquote() << "SyncServer: skipped a record of" << table << "whose name is longer than"
                                        << ItemName::MaxLength << "characters:" << traced(uid);
            continue;
        }

        SqlStatement statement;
        // Looked up record by record, after the earlier ones were written: a uid that occurs twice
        // in a push is inserted first and then updated.
        if (isUIDOnTable(uid, table)) {
            const int uidIndex = columns.indexOf(kUid);
            // The uid selects the row and is not set. Both lists lose the same index, because
            // columns and values are paired by position.
            columns.removeAt(uidIndex);
            values.removeAt(uidIndex);
            if (columns.isEmpty())
                continue;
            // With name and note left, this gives "set name = ?, note = ? where uid = ?"; the uid
            // is therefore bound last.
            statement.text = QStringLiteral("update %1 set %2 = ? where uid = ?").arg(table, columns.join(QStringLiteral(" = ?, ")));
            statement.values = values;
            statement.values << uid;
        } else {
            QStringList placeholders;
            for (int i = 0; i < columns.size(); ++i)
                placeholders << QStringLiteral("?");
            statement.text = QStringLiteral("insert into %1 (%2) values (%3)")
                                 .arg(table, columns.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", ")));
            statement.values = values;
        }
        if (!SqlRunner::exec(_database, statement))
            return false;
    }
    return true;
}

bool SyncServer::processDeletesOnTable(const QDomElement &element, const QString &table)
{
    if (!writableTable(table)) {
        qCWarning(lcSync).noquote() << "SyncServer: skipped deletes of a table that is not synchronised:"
                                    << traced(table);
        return true;
    }
    for (QDomElement record = element.firstChildElement(); !record.isNull(); record = record.nextSiblingElement()) {
        if (!record.hasAttribute(kUid))
            continue;
        const QString uid = record.attribute(kUid);
        // A uid that is not found is passed over without failing, so the same delete may arrive
        // twice.
        if (isUIDOnTable(uid, table)
            && !SqlRunner::exec(_database, SqlStatement(QStringLiteral("delete from %1 where uid = ?").arg(table), {uid})))
            return false;
    }
    return true;
}

bool SyncServer::isUIDOnTable(const QString &uid, const QString &table)
{
    if (!DBSchema::table(table))
        return false;
    SqlRows rows;
    if (!SqlRunner::exec(_database, SqlStatement(QStringLiteral("select uid from %1 where uid = ?").arg(table), {uid}),
                         &rows))
        return false;
    while (rows.next()) {
        // Compared again in code, so that a row matched by a looser database comparison, such as
        // one ignoring case, does not count.
        if (rows.value(0).toString() == uid)
            return true;
    }
    return false;
}
