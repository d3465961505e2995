#include "actionmodel.h"
#include "aiactionmapwidget.h"
#include "journeytest.h"
#include "programstart.h"
#include "reserveduids.h"
#include "secretstore.h"
#include "testdatabase.h"
#include "xahelper.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {
// The review lists' Upcoming bar reaches this far from now.
constexpr int UpcomingDays = 14;
const QTime RepeatTime(18, 0);
constexpr int ProgramEndMs = 20000;

// Another computer's program on the same server database: a process of its
// own, with settings and a place for its single-instance lock of its own,
// its server password kept in its settings file (it has no secret service).
class OtherProgram
{
public:
    bool start(const QString &settingsOfThisProgram)
    {
        const QString config = m_folder.filePath(QStringLiteral("config"));
        const QString runtime = m_folder.filePath(QStringLiteral("run"));
        const QString settings =
            config + QLatin1Char('/')
            + QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                  .relativeFilePath(settingsOfThisProgram);
        if (!QDir().mkpath(QFileInfo(settings).path()) || !QDir().mkpath(runtime)
            || !QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)
            || !QFile::copy(settingsOfThisProgram, settings))
            return false;
        {
            QSettings copy(settings, QSettings::IniFormat);
            copy.remove(QStringLiteral("secretStored/prefDBLoginPassword"));
            copy.setValue(QStringLiteral("prefDBLoginPassword"), qEnvironmentVariable("QUORVANE_TEST_PG_PASSWORD"));
            copy.setValue(QStringLiteral("secretInClearNoticeShown/prefDBLoginPassword"), true);
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        m_process.setProcessEnvironment(environment);
        m_process.start(QStringLiteral(QUORVANE_BINARY), QStringList());
        return m_process.waitForStarted();
    }
    qint64 processId() const { return m_process.processId(); }
    QString log() { return QString::fromUtf8(m_process.readAllStandardError()); }
    // As the system ends it: the program stores its window and ends.
    bool end()
    {
        m_process.terminate();
        return QTest::qWaitFor([this] { return m_process.state() == QProcess::NotRunning; }, ProgramEndMs);
    }
    ~OtherProgram()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

private:
    QTemporaryDir m_folder;
    QProcess m_process;
};
} // namespace

// The program on a PostgreSQL server database, as a user sets it up in the
// database preferences: what the lists show is what they show on a file.
class ServerJourneys : public JourneyTest
{
    Q_OBJECT

private slots:
    // The server's password is a secret; this display has no secret service.
    void initTestCase() { SecretStore::install(&m_secrets); }
    void cleanupTestCase() { SecretStore::install(nullptr); }

    // A task repeating every day shows once per day in Next Steps' Upcoming
    // bar, each row with its own date, and the server's driver has nothing
    // to warn about.
    void nextStepsShowsADailyRepeatFromTheServer()
    {
        QUORVANE_REQUIRE_BACKEND(QString::fromLatin1(TestDatabase::PostgreSQL));
        // The program meets an empty server database and makes its tables;
        // its settings live under its own name.
        ProgramStart::setApplicationIdentity();
        TestDatabase::pointPreferencesAtServer(TestDatabase::createServerDatabase());
        STEP(m_journey->start());
        QCOMPARE(m_journey->controller()->mapWidget()->model()->database().driverName(), QStringLiteral("QPSQL"));

        const QString walk = QStringLiteral("Walk the dog");
        THEN(addTaskWithButton(walk));
        SEEN(m_journey->rows().tasksNamed(walk).size() == 1);
        const QString uid = m_journey->rows().tasksNamed(walk).value(0).uid;
        // The rule and first date the user gave it earlier: daily from tomorrow.
        const QDate today = QDate::currentDate();
        ActionModel *tasks = m_journey->controller()->mapWidget()->model();
        QVERIFY(tasks->setValueForUID(uid, QStringLiteral("repeat"), QStringLiteral("d01")));
        QVERIFY(tasks->setStartDateForUID(QDateTime(today.addDays(1), RepeatTime), uid));
        SEEN(m_journey->rows().task(uid).repeatRule == QLatin1String("d01"));

        STEP(m_journey->press(QStringLiteral("ctrl+2")));
        SEEN(m_journey->screen().list().uid == ReservedUID::ReviewNextSteps);
        SEEN(m_journey->screen().text(QStringLiteral("Upcoming")));
        STEP(m_journey->click(m_journey->screen().text(QStringLiteral("Upcoming"))));
        const QDateTime reach = QDateTime::currentDateTime().addDays(UpcomingDays);
        // The latest first, as the list shows them.
        QStringList expected;
        for (QDateTime day(today.addDays(1), RepeatTime); day <= reach; day = day.addDays(1))
            expected.prepend(XAHelper::localeStringFromSQLString(XAHelper::sqlStringFromDateTime(day), false, false));
        // The window may hold fewer rows than two weeks of days: the latest
        // show at the top, the earliest come into view at the list's end.
        auto shownAtTop = [&] {
            const QStringList shown = occurrenceDates(walk);
            return !shown.isEmpty() && expected.mid(0, shown.size()) == shown;
        };
        SEEN(shownAtTop());
        const int shownFirst = occurrenceDates(walk).size();
        m_journey->picture(QStringLiteral("server-upcoming-daily"));
        STEP(m_journey->press(QStringLiteral("End")));
        auto shownAtEnd = [&] {
            const QStringList shown = occurrenceDates(walk);
            return !shown.isEmpty() && expected.mid(expected.size() - shown.size()) == shown
                && shownFirst + shown.size() >= expected.size();
        };
        SEEN(shownAtEnd());
        // Shown, none of them is stored as a task of its own.
        QCOMPARE(m_journey->rows().tasksNamed(walk).size(), 1);
        QCOMPARE(m_journey->log().linesWith(QStringLiteral("QPSQLDriver")), QStringList());
        QCOMPARE(m_journey->log().linesWith(QStringLiteral("SQL FAILED")), QStringList());
    }

    // Two desktops on one server database: A renames a task, and a moment
    // later B, whose list still shows the old name, renames it too. A's name
    // stays; B is told and its list shows A's name.
    void renameOverANewerNameIsToldAndShowsIt()
    {
        QUORVANE_REQUIRE_BACKEND(QString::fromLatin1(TestDatabase::PostgreSQL));
        ProgramStart::setApplicationIdentity();
        TestDatabase::pointPreferencesAtServer(TestDatabase::createServerDatabase());
        STEP(m_journey->start());
        const QString stored = QStringLiteral("Call Anna");
        THEN(addTaskWithButton(stored));
        SEEN(m_journey->rows().tasksNamed(stored).size() == 1);
        const QString uid = m_journey->rows().tasksNamed(stored).value(0).uid;

        // A, on another computer, starts on the same database and renames it.
        OtherProgram a;
        QVERIFY(a.start(QSettings().fileName()));
        XInput &input = m_journey->input();
        const WId other = input.findWindow(a.processId(), QStringLiteral("Quorvane"));
        QVERIFY2(other, qPrintable(input.error() + a.log()));
        ON_WINDOW(!input.waitForStillPicture(other).isNull());
        const QString ofA = QStringLiteral("Call Anna about the garden");
        // Its window has this one's size and list: the task's row lies where it lies here.
        QQuickItem *row = m_journey->screen().task(stored).titleItem;
        QVERIFY(row);
        const QPoint inWindow = row->mapToGlobal(QPointF(row->width() / 2, row->height() / 2)).toPoint()
                                - m_journey->window()->geometry().topLeft();
        const QRect frame = input.geometryOf(other);
        QVERIFY2(frame.isValid(), qPrintable(input.error()));
        ON_WINDOW(input.activate(other));
        ON_WINDOW(input.click(frame.topLeft() + inWindow));
        for (const char *keys : {"F2", "ctrl+a"})
            ON_WINDOW(input.key(QString::fromLatin1(keys)));
        ON_WINDOW(input.type(ofA));
        ON_WINDOW(input.key(QStringLiteral("Return")));
        const bool renamed = QTest::qWaitFor([&] { return m_journey->rows().task(uid).name == ofA; }, StepTimeoutMs);
        m_journey->screenPicture(QStringLiteral("server-other-renamed"));
        QVERIFY2(renamed, qPrintable(a.log()));
        QVERIFY(m_journey->screen().task(stored).isShown());

        // B renames the task its list shows.
        ON_WINDOW(input.activate(m_journey->window()->winId()));
        QString told;
        answerDialog(m_dialogAnswer, QStringLiteral("Changed Elsewhere"), QStringLiteral("OK"), &m_answered, [&] {
            const QString text = QStringLiteral("\"%1\" was changed elsewhere (by another program on this database, a "
                                                "sync or another window) after this list showed it. Your change was "
                                                "not saved; the list now shows what is stored.")
                                     .arg(ofA);
            told = m_journey->windowShowing(text) ? text : QString();
            m_journey->screenPicture(QStringLiteral("server-changed-elsewhere"));
        });
        for (const char *keys : {"Home", "F2", "ctrl+a"})
            STEP(m_journey->press(QString::fromLatin1(keys)));
        STEP(m_journey->type(QStringLiteral("Call Anna at noon")));
        STEP(m_journey->press(QStringLiteral("Return")));
        SEEN(m_answered.size() == 1);
        QVERIFY2(!told.isEmpty(), "the message does not name the stored task");
        SEEN(m_journey->screen().task(ofA).isShown());
        QVERIFY(!m_journey->screen().task(stored).isShown());
        QCOMPARE(m_journey->rows().task(uid).name, ofA);
        QVERIFY(a.end());
        QCOMPARE(m_journey->rows().task(uid).name, ofA);
    }

private:
    InMemorySecretStore m_secrets;
    QTimer m_dialogAnswer;
    QStringList m_answered;

    QString report() const override
    {
        if (!m_journey || !m_journey->window())
            return QStringLiteral("(no window)");
        return QStringLiteral("The screen shows list %1 with tasks %2 dated %3; the log: %4")
            .arg(m_journey->screen().list().uid, m_journey->screen().titles().join(QStringLiteral(", ")),
                 occurrenceDates(QStringLiteral("Walk the dog")).join(QStringLiteral(", ")),
                 m_journey->log().linesWith(QStringLiteral("SQL")).join(QLatin1Char('\n')));
    }

};

JOURNEY_MAIN(ServerJourneys)

#include "tst_serverjourneys.moc"
