// Build-time tool: turns an SQL script into a project template file (".qvt"),
// an SQLite database with the program's full schema holding the script's rows.
// Usage: qvtbuilder <script.sql> <output.qvt>

#include "dbhandler.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>

namespace {

// Statements end with ";" at the end of a line; lines starting with "--" are
// comments.
QStringList statementsOf(const QString &script)
{
    QStringList statements;
    QString current;
    for (const QString &line : script.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1String("--")))
            continue;
        current += line + QLatin1Char('\n');
        if (trimmed.endsWith(QLatin1Char(';'))) {
            statements << current.trimmed();
            current.clear();
        }
    }
    if (!current.trimmed().isEmpty())
        statements << current.trimmed();
    return statements;
}

int fail(const QString &message)
{
    QTextStream(stderr) << "qvtbuilder: " << message << '\n';
    return 1;
}

int build(const QString &scriptPath, const QString &outputPath)
{
    QFile script(scriptPath);
    if (!script.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(QStringLiteral("cannot read ") + scriptPath);
    QTextStream in(&script);
    in.setCodec("UTF-8");
    const QStringList statements = statementsOf(in.readAll());

    QFile::remove(outputPath);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("QVTBUILDER"));
    db.setDatabaseName(outputPath);
    if (!db.open())
        return fail(db.lastError().text());
    DBHandler handler;
    if (!handler.createSQLiteTablesOnConnection(db))
        return fail(QStringLiteral("cannot create the schema in ") + outputPath);
    if (!db.transaction())
        return fail(db.lastError().text());
    for (const QString &statement : statements) {
        QSqlQuery query(db);
        if (!query.exec(statement)) {
            db.rollback();
            return fail(scriptPath + QStringLiteral(": ") + query.lastError().text() + QStringLiteral("\n") + statement);
        }
    }
    if (!db.commit())
        return fail(db.lastError().text());
    db.close();
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3)
        return fail(QStringLiteral("usage: qvtbuilder <script.sql> <output.qvt>"));
    const int result = build(arguments.at(1), arguments.at(2));
    QSqlDatabase::removeDatabase(QStringLiteral("QVTBUILDER"));
    if (result != 0)
        QFile::remove(arguments.at(2));
    return result;
}
