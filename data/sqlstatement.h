#pragma once

#include <QString>
#include <QVariantList>

// An SQL text with its values bound in order to its "?" placeholders.
struct SqlStatement
{
    QString text;
    QVariantList values;
    // A write over the values the program read, of this many rows: it
    // changes a row only while the row still holds them, so one that changes
    // fewer when it is replayed later lost to a newer write. 0: any write.
    int rowsOverReadValues = 0;

    SqlStatement() = default;
    SqlStatement(const QString &sqlText, const QVariantList &boundValues = {})
        : text(sqlText), values(boundValues) {}
};

// A statement of one uid, bound to its placeholder.
inline SqlStatement byUID(const char *sql, const QString &uid)
{
    return SqlStatement(QString::fromLatin1(sql), {uid});
}
