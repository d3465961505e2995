#include "databasefilelock.h"
#include "dbhandler.h"
#include "fakedialogs.h"
#include "filedialoganswer.h"
#include "injecteddiskfull.h"
#include "keptwritesfile.h"
#include "lockholder.h"
#include "journeytest.h"
#include "testdatabase.h"
#include "preferencestore.h"
#include "actionmodel.h"
#include "reserveduids.h"
#include "writekeeper.h"
#include "privatepostgres.h"
#include "readonlypath.h"
#include "smallfilesystem.h"
#include "xadbhelper.h"
#include "xamessagebox.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QQuickItem>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

namespace {
constexpr int AnswerPollMs = 100;
constexpr int ProgramEndMs = 15000;
constexpr int FocusWithinMs = 3000;
// Back within a retry of the keeper, and the server's own start.
constexpr int ServerBackMs = 20000;
const QString ReadConnection = QStringLiteral("journey server rows");
// The free space at which a first start met the generic words: too little
// for the new database's tables.
constexpr qint64 FreeBytesAtStart = 57 * 1024;
constexpr qint64 SmallDiskBytes = 4 * 1024 * 1024;

QByteArray fileDigest(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// A database of this program, cut off half-way as a copy that broke off leaves it.
bool writeDamagedDatabase(const QString &path)
{
    PreferenceStore::setValue(QStringLiteral("prefDBDatabaseName"), path);
    if (!TestDatabase::createSQLiteFile(path) || !DBHandler().createAndOpenMasterDBConnection(nullptr))
        return false;
    {
        QSqlQuery query(QSqlDatabase::database(QString::fromLatin1(DBHandler::MasterConnectionName)));
        query.exec(QStringLiteral("insert into aiitems (uid, name, comment) values ('T1', 'Old task', "
                                  "'") + QString(200000, QLatin1Char('n')) + QStringLiteral("')"));
    }
    QSqlDatabase::database(QString::fromLatin1(DBHandler::MasterConnectionName), false).close();
    QSqlDatabase::removeDatabase(QString::fromLatin1(DBHandler::MasterConnectionName));
    QFile file(path);
    return file.resize(file.size() / 2);
}

// Bytes of no file format at all, where the database should be.
bool writeRandomBytes(const QString &path)
{
    QByteArray bytes(64 * 1024, Qt::Uninitialized);
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
    QFile file(path);
    PreferenceStore::setValue(QStringLiteral("prefDBDatabaseName"), path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// What a program leaves that ended while another program held its
// database's lock: the task it added, kept on disk for its next start, as
// its close keeps it.
bool endWithATaskKept(const QString &path, const QString &title)
{
    PreferenceStore::setValue(QStringLiteral("prefDBDatabaseSelection"), 0);
    PreferenceStore::setValue(QStringLiteral("prefDBDatabaseName"), path);
    if (!TestDatabase::createSQLiteFile(path) || !DBHandler().createAndOpenMasterDBConnection(nullptr))
        return false;
    bool kept = false;
    {
        const QSqlDatabase db = DBHandler::masterDatabase();
        WriteKeeper keeper(QString::fromLatin1(DBHandler::MasterConnectionName));
        LockHolder otherProgram(path, QStringLiteral("begin immediate"), 60000);
        otherProgram.hold();
        ActionModel inbox(db, QString(ReservedUID::Inbox), ActionModel::LoadByProjectUID, QString(), QDateTime(),
                          QDateTime(), 7, 1, 0, QString(), QString(), 0, 3, 0, 7, -1, -1, 0, false);
        inbox.appendRowToCollection(ReservedUID::Inbox, title, QString(), QString(), QString(), QString(), QString(),
                                    QString());
        kept = keeper.isKeeping()
               && KeptWritesFile(KeptWritesFile::defaultFolder(), db).save(keeper.takeKeptWrites());
        otherProgram.letGo();
    }
    QSqlDatabase::database(QString::fromLatin1(DBHandler::MasterConnectionName), false).close();
    QSqlDatabase::removeDatabase(QString::fromLatin1(DBHandler::MasterConnectionName));
    return kept;
}

// The Inbox's task names a file stores, read through a connection of its
// own that creates nothing where there is no file.
QStringList storedInboxNames(const QString &path)
{
    const QString connection = QStringLiteral("journey file names");
    QStringList names;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(QStringLiteral("select name from aiitems where aiprojects_uid = 'GLOBAL INBOX' and "
                                           "(deleted_flag = 0 or deleted_flag is null) order by id"),
                            db);
            while (query.next())
                names << query.value(0).toString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return names;
}

// What happens to the database file under the running program.
enum class FileChange { Moved, Deleted, Replaced };

// A file of no bytes where the database should be.
bool writeEmptyFile(const QString &path)
{
    PreferenceStore::setValue(QStringLiteral("prefDBDatabaseName"), path);
    return QFile(path).open(QIODevice::WriteOnly);
}

// An SQLite file of another kind, without any table.
bool writeSQLiteWithoutTables(const QString &path)
{
    const QString connection = QStringLiteral("journey other file");
    bool written = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        written = db.open() && QSqlQuery(db).exec(QStringLiteral("pragma user_version = 7"));
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    PreferenceStore::setValue(QStringLiteral("prefDBDatabaseName"), path);
    return written && QFileInfo(path).size() > 0;
}

QPushButton *buttonLabelled(QWidget *dialog, const QString &label)
{
    for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
        if (button->isVisible() && button->text() == label)
            return button;
    }
    return nullptr;
}

// Every text the dialog shows, as the user reads them.
QString shownTexts(QWidget *dialog)
{
    QStringList texts;
    for (QLabel *label : dialog->findChildren<QLabel *>()) {
        if (label->isVisible() && !label->text().isEmpty())
            texts << label->text();
    }
    return texts.join(QLatin1Char('\n'));
}

// Answers a question of the start-up as a user does: it is looked at once it
// has the keyboard, then one of its buttons is clicked; a file dialog that
// follows gets the path typed into it. The question waits in a loop of its
// own, inside the start: it is looked at and answered from there.
class StartQuestion : public QObject
{
public:
    StartQuestion(Journey &journey, const QString &title, const QString &button, const QString &fileToType = {})
        : m_journey(journey)
        , m_title(title)
        , m_button(button)
        , m_fileToType(fileToType)
    {
        m_poll.setInterval(AnswerPollMs);
        connect(&m_poll, &QTimer::timeout, this, &StartQuestion::poll);
        m_poll.start();
    }

    // Runs after the question was looked at, before the click.
    std::function<void()> beforeAnswer;

    bool asked = false;
    bool splashAside = false;
    bool askedWithFocus = false;
    bool fileTyped = false;
    QString text;
    QString picture;

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<XAMessageBox *>(modal)) {
            if (asked || !box->isVisible() || box->windowTitle() != m_title)
                return;
            // The window manager hands the keyboard to a new window once it is mapped.
            if (!box->isActiveWindow() && ++m_pollsBeforeFocus * AnswerPollMs < FocusWithinMs)
                return;
            asked = true;
            QWindow *splash = Journey::splashWindow();
            splashAside = splash && !splash->isVisible();
            askedWithFocus = box->isActiveWindow();
            text = shownTexts(box);
            picture = m_journey.screenPicture(QStringLiteral("start-up-question"));
            if (beforeAnswer)
                beforeAnswer();
            if (QPushButton *button = buttonLabelled(box, m_button))
                m_journey.input().click(button->mapToGlobal(button->rect().center()));
            if (m_fileToType.isEmpty())
                m_poll.stop();
        } else if (auto *files = qobject_cast<QFileDialog *>(modal)) {
            if (!asked || fileTyped || !FileDialogAnswer::takesTyping(files))
                return;
            fileTyped = m_journey.input().key(QStringLiteral("ctrl+a")) && m_journey.input().type(m_fileToType)
                        && m_journey.input().key(QStringLiteral("Return"));
            m_poll.stop();
        }
    }

    Journey &m_journey;
    const QString m_title;
    const QString m_button;
    const QString m_fileToType;
    QTimer m_poll;
    int m_pollsBeforeFocus = 0;
};

// A task's completion as the server stores it, read through a new connection.
QString completionOnServer(const PrivatePostgres &server, const QString &database, const QString &title)
{
    QString completed;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), ReadConnection);
        db.setHostName(QStringLiteral("127.0.0.1"));
        db.setPort(server.port());
        db.setUserName(PrivatePostgres::user());
        db.setDatabaseName(database);
        if (db.open()) {
            QSqlQuery query(db);
            query.prepare(QStringLiteral("select completed_dt from aiitems where name = ?"));
            query.addBindValue(title);
            if (query.exec() && query.next())
                completed = query.value(0).toString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(ReadConnection);
    return completed;
}
} // namespace

// What the user meets when the database is in trouble: at the start, a
// damaged file, a file that is no database or a full disk; while working, a
// database server that goes away and comes back.
class StorageJourneys : public JourneyTest
{
    Q_OBJECT

private slots:
    void startOnADamagedDatabaseAsksInFrontOfTheSplash()
    {
        THEN(startOnABadFileAndCreateANewOne(writeDamagedDatabase, QStringLiteral("Database Is Damaged"),
                                             QStringLiteral("is damaged")));
    }

    void startOnAFileOfRandomBytesSaysItIsNoDatabase()
    {
        THEN(startOnABadFileAndCreateANewOne(writeRandomBytes, QStringLiteral("Not a Database"),
                                             QStringLiteral("is not a database")));
    }

    void startOnAnEmptyFileAsksAndLeavesIt()
    {
        THEN(startOnABadFileAndCreateANewOne(writeEmptyFile, QStringLiteral("Database File Is Empty"),
                                             QStringLiteral("holds no data"), QStringLiteral("Select...")));
    }

    void startOnAnSQLiteFileWithoutTablesAsksAndLeavesIt()
    {
        THEN(startOnABadFileAndCreateANewOne(writeSQLiteWithoutTables, QStringLiteral("Database File Is Empty"),
                                             QStringLiteral("holds no data"), QStringLiteral("Select...")));
    }

    // A first start whose database goes on a disk with too little room for
    // its tables: the question names the full disk, and Retry, once there
    // is room again, opens the program on that database.
    void startOnAFullDiskSaysSoAndOpensOnceThereIsRoom()
    {
        // A real small file system where it can be mounted; else the
        // database file may not grow, as on a full disk.
        InjectedDiskFull::install();
        Journey::markReturningUser();
        SmallFilesystem disk(SmallDiskBytes);
        if (!disk.isMounted())
            qInfo().noquote() << "No small file system, a full disk is injected:" << disk.error().trimmed();
        const QString folder = disk.isMounted() ? disk.path() : QDir::homePath();
        const QString path = folder + QStringLiteral("/tasks.qvd");
        QFile(path).open(QIODevice::WriteOnly);
        PreferenceStore::setValue(QStringLiteral("prefDBDatabaseName"), path);
        if (disk.isMounted())
            QVERIFY(disk.fill(FreeBytesAtStart));
        else
            InjectedDiskFull::setFull(true);

        // The empty file is made a database only when agreed.
        StartQuestion empty(*m_journey, QStringLiteral("Database File Is Empty"), QStringLiteral("Make It a Database"));
        StartQuestion question(*m_journey, QStringLiteral("Disk Full"), QStringLiteral("Retry"));
        question.beforeAnswer = [&] {
            disk.free();
            InjectedDiskFull::setFull(false);
        };
        STEP(m_journey->start(Journey::Launch::Returning));
        QVERIFY(empty.asked);
        QVERIFY(question.asked);
        QVERIFY2(question.splashAside, "the splash screen stayed over the question");
        QVERIFY2(question.askedWithFocus, "the question did not get the keyboard");
        qInfo().noquote() << "picture of the question:" << question.picture;
        QVERIFY2(question.text.contains(QStringLiteral("is full")) && question.text.contains(path),
                 qPrintable(question.text));

        // Retry opened the database on the small disk, and the program writes to it.
        QCOMPARE(QSqlDatabase::database(QString::fromLatin1(DBHandler::MasterConnectionName), false).databaseName(),
                 path);
        SEEN(m_journey->screen().list().uid == QLatin1String("GLOBAL INBOX"));
        THEN(addTaskWithButton(QStringLiteral("Clear the old photos")));
        SEEN(m_journey->rows().tasksNamed(QStringLiteral("Clear the old photos")).size() == 1);
    }

    // A start in a home whose folders cannot be written: the question says
    // so and names the folder; Retry, once it can be written, opens the
    // program on its new database there.
    void startInAHomeThatCannotBeWrittenNamesTheFolder()
    {
        const QString documents = QDir::home().filePath(QStringLiteral("Documents"));
        QDir(documents).removeRecursively();
        QVERIFY(QDir().mkpath(documents));
        Journey::markReturningUser();
        auto readOnly = std::make_unique<ReadOnlyPath>(documents);
        StartQuestion question(*m_journey, QStringLiteral("Folder Not Writable"), QStringLiteral("Retry"));
        question.beforeAnswer = [&] { readOnly.reset(); };
        STEP(m_journey->start(Journey::Launch::Returning));
        QVERIFY(question.asked);
        QVERIFY2(question.splashAside, "the splash screen stayed over the question");
        qInfo().noquote() << "picture of the question:" << question.picture;
        const QString folder = documents + QStringLiteral("/QuorvaneMe");
        QVERIFY2(question.text.contains(QStringLiteral("\"%1\" cannot be written").arg(folder)),
                 qPrintable(question.text));
        QVERIFY2(!question.text.contains(QStringLiteral("after upgrading")), qPrintable(question.text));

        QCOMPARE(QSqlDatabase::database(QString::fromLatin1(DBHandler::MasterConnectionName), false).databaseName(),
                 folder + QStringLiteral("/quorvaneme.qvd"));
        THEN(addTaskWithButton(QStringLiteral("Written once the home could be")));
        SEEN(m_journey->rows().tasksNamed(QStringLiteral("Written once the home could be")).size() == 1);
    }

    // A second program on the same database, which the single-instance
    // hand-over does not reach (here: its own runtime folder): it refuses the
    // database with a clear question, and the first program goes on alone.
    void secondProgramOnTheSameDatabaseRefusesIt()
    {
        STEP(m_journey->start());
        THEN(addTaskWithButton(QStringLiteral("Written by the first")));
        QTemporaryDir runtime;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        QProcess second;
        second.setProcessEnvironment(environment);
        second.start(QStringLiteral(QUORVANE_BINARY), QStringList());
        QVERIFY2(second.waitForStarted(), qPrintable(second.errorString()));
        XInput &input = m_journey->input();
        const WId question = input.findWindow(second.processId(), QStringLiteral("^Database Open in Another Quorvane$"));
        ON_WINDOW(question);
        ON_WINDOW(!input.waitForStillPicture(question).isNull());
        qInfo().noquote() << "picture of the question:" << m_journey->screenPicture(QStringLiteral("second-program-question"));
        // Escape answers "Quit"; the notice that follows is closed with Return.
        ON_WINDOW(input.activate(question));
        ON_WINDOW(input.key(QStringLiteral("Escape")));
        const WId notice = input.findWindow(second.processId(), QStringLiteral("^Database connection failed$"));
        ON_WINDOW(notice);
        ON_WINDOW(input.activate(notice));
        ON_WINDOW(input.key(QStringLiteral("Return")));
        QVERIFY2(QTest::qWaitFor([&second] { return second.state() == QProcess::NotRunning; }, ProgramEndMs),
                 "the second program did not end");
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QVERIFY(second.exitCode() != 0);
        const QByteArray log = second.readAllStandardError();
        QVERIFY2(log.contains("is in use by process " + QByteArray::number(QCoreApplication::applicationPid())),
                 log.right(2000).constData());

        // The database stays the first program's, which goes on writing.
        QFile lock(DatabaseFileLock::lockFileFor(XADBHelper::defaultDatabaseFilePath(false)));
        QVERIFY(lock.open(QIODevice::ReadOnly));
        QCOMPARE(lock.readLine().trimmed().toLongLong(), QCoreApplication::applicationPid());
        QCOMPARE(m_journey->rows().tasksNamed(QStringLiteral("Written by the first")).size(), 1);
        THEN(addTaskWithButton(QStringLiteral("Written after the refusal")));
        SEEN(m_journey->rows().tasksNamed(QStringLiteral("Written after the refusal")).size() == 1);
    }

    // The program ended while another program kept its database locked: the
    // task added last was kept on disk. The next start stores it, says so,
    // and the Inbox shows it.
    void taskKeptAtTheEndIsStoredAtTheNextStart()
    {
        const QString title = QStringLiteral("Renew the passport");
        Journey::markReturningUser();
        QVERIFY(endWithATaskKept(QDir::home().filePath(QStringLiteral("kept.qvd")), title));

        QStringList answered;
        QString told;
        QTimer answer;
        // Asked before the main window's scene is up, it comes in a message box.
        answerDialog(answer, QStringLiteral("Changes Saved"), QStringLiteral("OK"), &answered, [&] {
            if (auto *box = qobject_cast<XAMessageBox *>(QApplication::activeModalWidget()))
                told = shownTexts(box);
            else if (QQuickWindow *dialog = m_journey->windowShowing(QStringLiteral("Changes Saved")))
                told = ShownScreen(dialog).texts().join(QLatin1Char(' '));
        });
        STEP(m_journey->start());
        SEEN(answered.size() == 1);
        QVERIFY2(told.contains(QStringLiteral("could not be saved when Quorvane last ended are saved now")),
                 qPrintable(told));
        SEEN(m_journey->screen().task(title).isShown());
        QCOMPARE(m_journey->rows().tasksNamed(title).size(), 1);
        // Stored once: the next start has nothing left to store.
        QVERIFY(QDir(KeptWritesFile::defaultFolder()).entryList(QDir::Files).isEmpty());
        STEP(m_journey->restart());
        QCOMPARE(m_journey->rows().tasksNamed(title).size(), 1);
    }

    void editWhileTheServerIsAwayIsStoredWhenItIsBack()
    {
        m_server = std::make_unique<PrivatePostgres>();
        if (!m_server->isInstalled()) {
            if (!qEnvironmentVariableIsEmpty("QUORVANE_REQUIRE_PG"))
                QFAIL(qPrintable(m_server->error()));
            QSKIP(qPrintable(m_server->error()));
        }
        QVERIFY2(m_server->start(), qPrintable(m_server->error()));
        const QString database = m_server->createDatabase();
        QVERIFY2(!database.isEmpty(), qPrintable(m_server->error()));
        Journey::markReturningUser();
        m_server->pointPreferencesAt(database);

        const QString title = QStringLiteral("Call the plumber");
        STEP(m_journey->start());
        THEN(addTaskWithButton(title));
        SEEN(m_journey->rows().tasksNamed(title).size() == 1);

        QVERIFY2(m_server->stop(), qPrintable(m_server->error()));
        // Ticked while the server is away: the user is told, the tick stays.
        // Each message waits in a loop of its own: it is read and answered
        // from there.
        QStringList told;
        bool tickShownWhenTold = false;
        QTimer answer;
        answer.setInterval(AnswerPollMs);
        connect(&answer, &QTimer::timeout, this, [&] {
            for (const QString &heading : {QStringLiteral("Changes Not Saved Yet"), QStringLiteral("Database Server Back")}) {
                QQuickWindow *dialog = m_journey->windowShowing(heading);
                QQuickItem *ok = dialog ? dialogButton(dialog, QStringLiteral("OK")) : nullptr;
                if (!ok)
                    continue;
                told << heading + QStringLiteral(": ") + ShownScreen(dialog).texts().join(QLatin1Char(' '));
                if (told.size() == 1) {
                    tickShownWhenTold = m_journey->screen().task(title).ticked;
                    m_journey->screenPicture(QStringLiteral("server-away-told"));
                }
                m_journey->input().click(ok->mapToGlobal(QPointF(ok->width() / 2, ok->height() / 2)).toPoint());
            }
        });
        answer.start();
        STEP(m_journey->click(m_journey->screen().task(title).checkbox));
        SEEN(told.size() == 1);
        QVERIFY2(told.constFirst().contains(QStringLiteral("the connection to the database server is lost")),
                 qPrintable(told.constFirst()));
        QVERIFY(tickShownWhenTold);
        SEEN(m_journey->screen().task(title).ticked);
        QVERIFY(completionOnServer(*m_server, database, title).isEmpty());

        QVERIFY2(m_server->start(), qPrintable(m_server->error()));
        QVERIFY2(QTest::qWaitFor([&] { return told.size() == 2; }, ServerBackMs),
                 "the program did not say the server is back");
        QVERIFY2(told.at(1).startsWith(QStringLiteral("Database Server Back")), qPrintable(told.at(1)));
        QVERIFY(!completionOnServer(*m_server, database, title).isEmpty());
        // The list shows the database again: a completed task leaves the Inbox.
        SEEN(!m_journey->screen().task(title).isShown());
    }

    // Tasks added while the database may not grow (as on a full disk): the
    // notice that they are not saved yet ("do not quit") goes once they are,
    // and the saving is told.
    void noticeOfUnsavedChangesGoesOnceTheyAreSaved()
    {
        STEP(m_journey->start());
        QSqlDatabase master = QSqlDatabase::database(QString::fromLatin1(DBHandler::MasterConnectionName), false);
        QSqlQuery pages(master);
        QVERIFY(pages.exec(QStringLiteral("pragma page_count")) && pages.next());
        QVERIFY(QSqlQuery(master).exec(QStringLiteral("pragma max_page_count = %1").arg(pages.value(0).toInt())));
        pages.finish();
        // The notice is looked at, left unanswered, and the database given
        // room; once the changes are saved, the notice of that is answered.
        // Each waits in a loop of its own: they are handled from there.
        bool noticeSeen = false;
        bool noticeStayedWhenSaved = false;
        QStringList saved;
        QTimer poll;
        poll.setInterval(AnswerPollMs);
        connect(&poll, &QTimer::timeout, this, [&] {
            const bool notice = m_journey->windowShowing(QStringLiteral("Changes Not Saved Yet"));
            if (notice && !noticeSeen) {
                noticeSeen = true;
                m_journey->screenPicture(QStringLiteral("changes-not-saved-yet"));
                QSqlQuery(master).exec(QStringLiteral("pragma max_page_count = 1000000"));
                return;
            }
            QQuickWindow *dialog = m_journey->windowShowing(QStringLiteral("Changes Saved"));
            QQuickItem *ok = dialog ? dialogButton(dialog, QStringLiteral("OK")) : nullptr;
            if (!ok || !saved.isEmpty())
                return;
            noticeStayedWhenSaved = notice;
            saved << ShownScreen(dialog).texts().join(QLatin1Char(' '));
            m_journey->input().click(ok->mapToGlobal(QPointF(ok->width() / 2, ok->height() / 2)).toPoint());
        });
        poll.start();
        // Added until one needs a page more than the file may have.
        QStringList added;
        for (int add = 1; add <= 40 && !noticeSeen; ++add) {
            added << QStringLiteral("Task %1 on a full disk").arg(add);
            THEN(addTaskWithButton(added.constLast()));
        }
        SEEN(saved.size() == 1);
        qInfo().noquote() << "told:" << saved.constFirst();
        QVERIFY2(!noticeStayedWhenSaved, "the notice that changes are not saved stayed on show after they were saved");
        SEEN(!m_journey->windowShowing(QStringLiteral("Changes Saved")));
        QVERIFY(!m_journey->windowShowing(QStringLiteral("Changes Not Saved Yet")));
        for (const QString &task : added)
            QCOMPARE(m_journey->rows().tasksNamed(task).size(), 1);
    }

    void databaseMovedWhileRenamingIsFollowed()
    {
        THEN(changeTheFileWhileRenaming(FileChange::Moved));
    }

    void databaseDeletedWhileRenamingIsSavedElsewhere()
    {
        THEN(changeTheFileWhileRenaming(FileChange::Deleted));
    }

    void databaseReplacedWhileRenamingIsSavedElsewhere()
    {
        THEN(changeTheFileWhileRenaming(FileChange::Replaced));
    }

private:
    // The database file moved, deleted or replaced while a rename is being
    // typed: the user is told at once; the rename and a task typed afterwards
    // are stored in the file moved, or in the new file the user saves the
    // tasks in; nothing is made where the database was, and a file put in
    // its place is left as it was.
    void changeTheFileWhileRenaming(FileChange change)
    {
        STEP(m_journey->start());
        const QString path = QSqlDatabase::database(QString::fromLatin1(DBHandler::MasterConnectionName), false)
                                 .databaseName();
        THEN(addTaskWithButton(QStringLiteral("Call Anna")));
        SEEN(storedInboxNames(path) == QStringList{QStringLiteral("Call Anna")});

        // The rename typed, not stored yet.
        ON_WINDOW(m_journey->input().activate(m_journey->window()->winId()));
        for (const char *keys : {"Home", "F2", "ctrl+a"})
            STEP(m_journey->press(QString::fromLatin1(keys)));
        STEP(m_journey->type(QStringLiteral("Call Anna at noon")));

        const QString elsewhere = QDir::home().filePath(QStringLiteral("Elsewhere"));
        QVERIFY(QDir().mkpath(elsewhere));
        const QString movedTo = elsewhere + QStringLiteral("/moved.qvd");
        const QString savedTo = elsewhere + QStringLiteral("/saved.qvd");
        FakeFileChooser chooser;
        chooser.paths << savedTo;
        QByteArray replacement;
        QString title;
        switch (change) {
        case FileChange::Moved:
            QVERIFY(QFile::rename(path, movedTo));
            title = QStringLiteral("Database Moved");
            break;
        case FileChange::Deleted:
            QVERIFY(QFile::remove(path));
            title = QStringLiteral("Database File Deleted");
            break;
        case FileChange::Replaced: {
            const QString other = elsewhere + QStringLiteral("/other.qvd");
            QVERIFY(writeRandomBytes(other));
            PreferenceStore::setValue(QStringLiteral("prefDBDatabaseName"), path);
            QVERIFY(::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()) == 0);
            replacement = fileDigest(path);
            title = QStringLiteral("Database File Replaced");
            break;
        }
        }
        const QString storedAt = change == FileChange::Moved ? movedTo : savedTo;

        // Told at once, in the words of what happened.
        QString told;
        answerDialog(m_dialogAnswer, title, change == FileChange::Moved ? QStringLiteral("OK") : QStringLiteral("Save As..."),
                     &m_answered, [&] {
                         QQuickWindow *dialog = m_journey->windowShowing(title);
                         told = dialog ? ShownScreen(dialog).texts().join(QLatin1Char(' ')) : QString();
                         m_journey->screenPicture(QStringLiteral("database-file-told"));
                     });
        SEEN(m_answered.size() == 1);
        qInfo().noquote() << "told:" << told;
        if (change == FileChange::Moved) {
            QVERIFY2(told.contains(movedTo), qPrintable(told));
        } else {
            QVERIFY2(told.contains(path), qPrintable(told));
            // Then told where the tasks are, and that the changes kept meanwhile are saved.
            QStringList notices;
            QTimer answer;
            answer.setInterval(AnswerPollMs);
            connect(&answer, &QTimer::timeout, this, [&] {
                for (const QString &heading : {QStringLiteral("Database Saved"), QStringLiteral("Changes Saved")}) {
                    QQuickWindow *dialog = m_journey->windowShowing(heading);
                    QQuickItem *ok = dialog ? dialogButton(dialog, QStringLiteral("OK")) : nullptr;
                    if (!ok)
                        continue;
                    notices << heading + QStringLiteral(": ") + ShownScreen(dialog).texts().join(QLatin1Char(' '));
                    m_journey->input().click(ok->mapToGlobal(QPointF(ok->width() / 2, ok->height() / 2)).toPoint());
                    return;
                }
            });
            answer.start();
            SEEN(notices.size() == 2);
            qInfo().noquote() << "then:" << notices.join(QStringLiteral(" / "));
            QVERIFY2(notices.filter(QStringLiteral("Database Saved")).value(0).contains(savedTo),
                     qPrintable(notices.join(QLatin1Char('\n'))));
            QCOMPARE(chooser.captions.size(), 1);
        }

        // The rename is finished and a task typed: both go where the tasks are now.
        if (m_journey->screen().focusedTextField())
            STEP(m_journey->press(QStringLiteral("Return")));
        THEN(addTaskWithButton(QStringLiteral("Typed afterwards")));
        SEEN(storedInboxNames(storedAt)
             == (QStringList{QStringLiteral("Call Anna at noon"), QStringLiteral("Typed afterwards")}));
        QCOMPARE(PreferenceStore::stringValue(QStringLiteral("prefDBDatabaseName")), storedAt);
        if (change == FileChange::Replaced)
            QCOMPARE(fileDigest(path), replacement);
        else
            QVERIFY2(!QFileInfo::exists(path), "a file was made where the database was");
        SEEN(m_journey->screen().task(QStringLiteral("Call Anna at noon")).isShown());
        SEEN(m_journey->screen().task(QStringLiteral("Typed afterwards")).isShown());
    }

    // A returning user's start on a database file that cannot be used: the
    // question, in front of the splash with the keyboard, says why in those
    // words; "Create..." and a new file's name start the program on a new
    // database ("Select..." and the name of a database made elsewhere: on
    // that one), and the bad file is left as it was.
    void startOnABadFileAndCreateANewOne(const std::function<bool(const QString &)> &writeBadFile,
                                         const QString &title, const QString &words,
                                         const QString &button = QStringLiteral("Create..."))
    {
        const QString bad = QDir::home().filePath(QStringLiteral("bad.qvd"));
        const QString fresh = QDir::home().filePath(QStringLiteral("fresh.qvd"));
        Journey::markReturningUser();
        QVERIFY(writeBadFile(bad));
        const QByteArray before = fileDigest(bad);
        if (button == QLatin1String("Select..."))
            QVERIFY(TestDatabase::createSQLiteFile(fresh));

        StartQuestion question(*m_journey, title, button, fresh);
        STEP(m_journey->start(Journey::Launch::Returning));
        QVERIFY(question.asked);
        QVERIFY2(question.splashAside, "the splash screen stayed over the question");
        QVERIFY2(question.askedWithFocus, "the question did not get the keyboard");
        qInfo().noquote() << "picture of the question:" << question.picture;
        QVERIFY2(question.text.contains(words) && question.text.contains(bad), qPrintable(question.text));
        QVERIFY(question.fileTyped);

        // The click created a new database, and the program runs on it.
        QCOMPARE(QSqlDatabase::database(QString::fromLatin1(DBHandler::MasterConnectionName), false).databaseName(),
                 fresh);
        SEEN(m_journey->screen().list().uid == QLatin1String("GLOBAL INBOX"));
        THEN(addTaskWithButton(QStringLiteral("Restore the backup")));
        SEEN(m_journey->rows().tasksNamed(QStringLiteral("Restore the backup")).size() == 1);
        // The bad file is left as it was, for a rescue.
        QCOMPARE(fileDigest(bad), before);
        QWindow *splash = Journey::splashWindow();
        QVERIFY(!splash || !splash->isVisible());
    }

    static QQuickItem *dialogButton(QQuickWindow *dialog, const QString &label)
    {
        for (QQuickItem *button : ShownScreen(dialog).itemsOfType("XADialogButton")) {
            if (button->property("text").toString() == label)
                return button;
        }
        return nullptr;
    }

    QString report() const override
    {
        if (!m_journey || !m_journey->window())
            return QStringLiteral("(no window)");
        return QStringLiteral("The screen shows list %1 with tasks: %2")
            .arg(m_journey->screen().list().uid, m_journey->screen().titles().join(QStringLiteral(", ")));
    }

    std::unique_ptr<PrivatePostgres> m_server;
    QTimer m_dialogAnswer;
    QStringList m_answered;
};

JOURNEY_MAIN(StorageJourneys)
#include "tst_storagejourneys.moc"
