#include "actionmodel.h"
#include "aiactionmapwidget.h"
#include "journeytest.h"
#include "programstart.h"
#include "reserveduids.h"
#include "secretstore.h"
#include "testdatabase.h"
#include "xahelper.h"

#include <QDateTime>

namespace {
// The review lists' Upcoming bar reaches this far from now.
constexpr int UpcomingDays = 14;
const QTime RepeatTime(18, 0);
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

private:
    InMemorySecretStore m_secrets;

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
