// The start-up benchmark's library generator as a command of its own: it
// says "generated N" and exits with 0 only once the library is stored, and a
// backend it does not know is named with a non-zero exit and no file.
#include "testenvironment.h"

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The longest wait for the command, in milliseconds: two minutes.
constexpr int GenerateTimeoutMs = 120000;
// Passed to the command and then expected twice, in its output and as the number of rows in
// aiitems.
constexpr int Tasks = 20;
} // namespace

class TestBenchStartupCommand : public QObject
{
    Q_OBJECT

private slots:
    void generateTellsWhatItDid_data()
    {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("said");
        QTest::addColumn<bool>("fileWritten");
        QTest::newRow("sqlite") << QStringLiteral("sqlite") << 0 << QStringLiteral("generated %1").arg(Tasks) << true;
        QTest::newRow("unknown backend") << QStringLiteral("sqlight") << 2
                                         << QStringLiteral("unknown backend \"sqlight\"") << false;
        // The empty backend is still passed as an argument of its own, so the database path and
        // the task count keep their positions.
        QTest::newRow("no backend") << QString() << 2 << QStringLiteral("unknown backend \"\"") << false;
    }

    void generateTellsWhatItDid()
    {
        QFETCH(QString, backend);
        QFETCH(int, exitCode);
        QFETCH(QString, said);
        QFETCH(bool, fileWritten);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString database = folder.filePath(QStringLiteral("library.qvd"));

        QProcess command;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Whatever the command places under the home directory lands in the temporary folder and
        // is removed with it.
        environment.insert(QStringLiteral("HOME"), folder.path());
        command.setProcessEnvironment(environment);
        // The path is a macro that has to expand to a string literal, as QStringLiteral accepts
        // nothing else.
        command.start(QStringLiteral(BENCH_STARTUP_BINARY),
                      {QStringLiteral("--generate"), backend, database, QString::number(Tasks)});
        QVERIFY(command.waitForFinished(GenerateTimeoutMs));
        const QString output = QString::fromLocal8Bit(command.readAllStandardOutput());
        const QString errors = QString::fromLocal8Bit(command.readAllStandardError());

        // Checked before the exit code, because Qt gives that code a meaning only after a normal
        // exit.
        QCOMPARE(command.exitStatus(), QProcess::NormalExit);
        QCOMPARE(command.exitCode(), exitCode);
        // Success is announced on standard output and an unknown backend on standard error; both
        // are printed if the text is missing.
        QVERIFY2((exitCode == 0 ? output : errors).contains(said), qPrintable(output + errors));
        QCOMPARE(output.contains(QLatin1String("generated")), exitCode == 0);
        QCOMPARE(QFileInfo::exists(database), fileWritten);
        if (!fileWritten)
            return;
        {
            // The inner block ends the life of the query and the connection object before
            // removeDatabase(), which otherwise warns that the connection is still in use. A name
            // of its own keeps the connection apart from the default one.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("generated"));
            db.setDatabaseName(database);
            QVERIFY(db.open());
            QSqlQuery count(QStringLiteral("select count(*) from aiitems"), db);
            QVERIFY(count.next());
            QCOMPARE(count.value(0).toInt(), Tasks);
        }
        QSqlDatabase::removeDatabase(QStringLiteral("generated"));
    }
};

QUORVANE_TEST_MAIN(TestBenchStartupCommand)
#include "tst_benchstartupcommand.moc"
