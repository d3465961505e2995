/*
 * Runs one SQL statement directly on the SQLite handle of a Qt connection and hands each row to a
 * callback as texts, in the form the Qt driver's values would convert to. canRead() has to accept
 * the connection and the bound values first, because read() uses the handle without testing it.
 * read() then prepares, binds and steps the statement, and readRow() fills one reused row. A cache
 * per column lets equal values in successive rows share one string instead of allocating a new
 * one.
 */
#include "sqlitetextreader.h"

#include "sqlitehandle.h"

#include <QString>

#include <sqlite3.h>

#include <memory>

namespace {
// bind() treats any type it has no case for as a QString and casts its data, so a type accepted
// here needs a matching case there.
bool bindsAsDriver(const QVariant &value)
{
    if (value.isNull())
        return true;
    switch (value.userType()) {
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::Int:
    case QMetaType::Bool:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

// As the driver binds a value of these kinds.
int bind(sqlite3_stmt *statement, int index, const QVariant &value)
{
    if (value.isNull())
        return sqlite3_bind_null(statement, index);
    switch (value.userType()) {
    case QMetaType::QByteArray: {
        const auto *bytes = static_cast<const QByteArray *>(value.constData());
        // SQLITE_STATIC makes SQLite keep the pointer without copying. The bytes belong to the
        // statement's values, which have to stay unchanged until read() finalizes the prepared
        // statement.
        return sqlite3_bind_blob(statement, index, bytes->constData(), bytes->size(), SQLITE_STATIC);
    }
    case QMetaType::Int:
    case QMetaType::Bool:
        return sqlite3_bind_int(statement, index, value.toInt());
    case QMetaType::Double:
        return sqlite3_bind_double(statement, index, value.toDouble());
    // An unsigned value such as 4000000000 does not fit a signed 32-bit int, so it is bound as 64
    // bits.
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return sqlite3_bind_int64(statement, index, value.toLongLong());
    default: {
        const auto *text = static_cast<const QString *>(value.constData());
        // The length is in bytes, not characters: "abc" binds 6.
        return sqlite3_bind_text16(statement, index, text->utf16(), text->size() * int(sizeof(QChar)),
                                   SQLITE_STATIC);
    }
    }
}

// The error in the driver's (untranslated) words.
QSqlError errorOf(sqlite3 *handle, const char *what, QSqlError::ErrorType type, int code)
{
    return QSqlError(QString::fromLatin1(what),
                     QString(reinterpret_cast<const QChar *>(sqlite3_errmsg16(handle))), type, QString::number(code));
}

bool isAscii(const unsigned char *text, int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        if (text[i] >= 0x80)
            return false;
    }
    return true;
}

// The last text made in a column, given again while the column's values
// stay the same; the integer it was made of, when it was one.
struct ColumnText
{
    QVariant text;
    bool fromInteger = false;
    qint64 integer = 0;

    // The defaults clear the integer mark. Were it kept, a column giving 7, then the text 'x',
    // then 7 again would match the old integer and return 'x' for the third row.
    void take(const QString &made, bool isInteger = false, qint64 value = 0)
    {
        text = made;
        fromInteger = isInteger;
        integer = value;
    }
    template<typename Text>
    bool holds(const Text &made) const
    {
        // Before the column's first value the variant is invalid and holds no QString to point at.
        return text.isValid() && *static_cast<const QString *>(text.constData()) == made;
    }
};

void readRow(sqlite3_stmt *statement, QVector<ColumnText> &columns, const QVariant &none, QVector<QVariant> &texts)
{
    // Each row's texts go into the same block.
    if (texts.size() != columns.size()) {
        texts.reserve(columns.size());
        texts.resize(columns.size());
    }
    for (int column = 0; column < columns.size(); ++column) {
        ColumnText &last = columns[column];
        switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL:
            // The cache is left alone, so a value that returns after a NULL still shares its
            // earlier string.
            texts[column] = none;
            continue;
        case SQLITE_INTEGER: {
            // The driver gives a qlonglong.
            const qint64 value = sqlite3_column_int64(statement, column);
            // Comparing the numbers avoids making a string at all when the value repeats.
            if (!last.fromInteger || last.integer != value)
                last.take(QString::number(value), true, value);
            break;
        }
        case SQLITE_FLOAT: {
            // The driver gives a double.
            const QString made = QVariant(sqlite3_column_double(statement, column)).toString();
            if (!last.holds(made))
                last.take(made);
            break;
        }
        case SQLITE_BLOB: {
            // The driver gives a QByteArray.
            const QByteArray bytes(static_cast<const char *>(sqlite3_column_blob(statement, column)),
                                   sqlite3_column_bytes(statement, column));
            const QString made = QVariant(bytes).toString();
            if (!last.holds(made))
                last.take(made);
            break;
        }
        default: {
            // The driver makes the text of SQLite's UTF-16 form; an ASCII
            // text is the same read as Latin-1.
            const auto *utf8 = sqlite3_column_text(statement, column);
            // Asked for after sqlite3_column_text(), so that it counts the bytes of the UTF-8
            // form.
            const int bytes = sqlite3_column_bytes(statement, column);
            if (utf8 && isAscii(utf8, bytes)) {
                const QLatin1String ascii(reinterpret_cast<const char *>(utf8), bytes);
                if (!last.holds(ascii))
                    last.take(QString(ascii));
            } else {
                // This may convert the value in place, after which the utf8 pointer is no longer
                // valid.
                const QString made(reinterpret_cast<const QChar *>(sqlite3_column_text16(statement, column)),
                                   sqlite3_column_bytes16(statement, column) / int(sizeof(QChar)));
                // SQLite gave no text, so the column reads as NULL. An empty text does not come
                // here: it has no byte above ASCII and takes the branch before.
                if (made.isNull()) {
                    texts[column] = none;
                    continue;
                }
                if (!last.holds(made))
                    last.take(made);
            }
            break;
        }
        }
        texts[column] = last.text;
    }
}

struct Finalizer
{
    void operator()(sqlite3_stmt *statement) const { sqlite3_finalize(statement); }
};
} // namespace

bool SQLiteTextReader::canRead(const QSqlDatabase &db, const SqlStatement &statement)
{
    if (!sqliteHandleOf(db))
        return false;
    for (const QVariant &value : statement.values) {
        if (!bindsAsDriver(value))
            return false;
    }
    return true;
}

// Needs a non-null error, which is written only when the result is false.
bool SQLiteTextReader::read(const QSqlDatabase &db, const SqlStatement &statement, const RowReader &eachRow,
                            QSqlError *error)
{
    sqlite3 *handle = sqliteHandleOf(db);
    const QByteArray text = statement.text.toUtf8();
    sqlite3_stmt *prepared = nullptr;
    const char *tail = nullptr;
    // The size includes the terminating zero, which spares SQLite a copy of the text.
    int result = sqlite3_prepare_v2(handle, text.constData(), text.size() + 1, &prepared, &tail);
    // Owned before the first check, so that every return below finalizes the statement.
    const std::unique_ptr<sqlite3_stmt, Finalizer> owned(prepared);
    if (result != SQLITE_OK) {
        *error = errorOf(handle, "Unable to execute statement", QSqlError::StatementError, result);
        return false;
    }
    // White space after the first statement is accepted, but "select 1; select 2" is refused
    // before either runs.
    if (tail && !QByteArray(tail).trimmed().isEmpty()) {
        *error = errorOf(handle, "Unable to execute multiple statements at a time", QSqlError::StatementError,
                         SQLITE_MISUSE);
        return false;
    }
    // A text that is empty or only a comment compiles to no statement: it succeeds without rows.
    if (!prepared)
        return true;
    if (sqlite3_bind_parameter_count(prepared) != statement.values.size()) {
        *error = QSqlError(QStringLiteral("Parameter count mismatch"), QString(),
                           QSqlError::StatementError);
        return false;
    }
    for (int i = 0; i < statement.values.size(); ++i) {
        // SQLite numbers parameters from 1, the list from 0.
        result = bind(prepared, i + 1, statement.values.at(i));
        if (result != SQLITE_OK) {
            *error = errorOf(handle, "Unable to bind parameters", QSqlError::StatementError, result);
            return false;
        }
    }
    SqlTextRow row;
    QVector<ColumnText> columns(sqlite3_column_count(prepared));
    const QVariant none = SqlTextRow::textOf(QVariant(QVariant::String));
    // The same row is refilled at each step, so its texts stand only until eachRow returns.
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
        readRow(prepared, columns, none, row.m_texts);
        eachRow(row);
        // A callback that stops early counts as success, and the remaining rows are never stepped
        // to.
        if (row.m_stopped)
            return true;
    }
    // Earlier rows may already have reached the callback, so a false result does not mean that
    // none were delivered.
    if (result != SQLITE_DONE) {
        // The specific error of a step comes with the reset.
        const int code = sqlite3_reset(prepared);
        *error = errorOf(handle, "Unable to fetch row", QSqlError::ConnectionError, code != SQLITE_OK ? code : result);
        return false;
    }
    return true;
}
