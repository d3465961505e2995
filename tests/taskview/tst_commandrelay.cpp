/*
 * Drives CommandRelay through its public calls and reads back which signal comes out and when. The
 * data functions pair a command, held as a std::function, with the text of the signal it should
 * lead to; the test functions build a new relay per row, attach spies, run the command and
 * compare. Timing is observed by looking at the spies twice: right after the call, before the
 * event loop has run, and again after waiting in it.
 */
#include "commandrelay.h"
#include "testenvironment.h"

#include <QSignalSpy>
#include <QtTest>
#include <functional>

// Lets QTest::addColumn and QFETCH carry this type. The alias Command below names the same type,
// so this declaration covers it too.
Q_DECLARE_METATYPE(std::function<void(CommandRelay &)>)

namespace {
using Command = std::function<void(CommandRelay &)>;
enum class When { AtOnce, AfterTheClick };
} // namespace
// The macro specialises a Qt template, so it stands outside the unnamed namespace, and before the
// first addColumn<When>.
Q_DECLARE_METATYPE(When)

// The scenes' commands relayed as signals, alone: which close the open
// pop-over pickers first and which wait for the click to end.
class TestCommandRelay : public QObject
{
    Q_OBJECT

private slots:
    void relays_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<bool>("closesPickers");
        QTest::addColumn<When>("when");
        // The lambda is wrapped in Command because a row's cells are matched to their columns by
        // type, and a bare lambda has a type of its own.
        QTest::newRow("add and edit") << Command([](CommandRelay &r) { r.qmlAddButtonPressed(true); })
                                      << QByteArray(SIGNAL(addAndEditButtonPressed())) << true << When::AfterTheClick;
        QTest::newRow("add plain") << Command([](CommandRelay &r) { r.qmlAddButtonPressed(false); })
                                   << QByteArray(SIGNAL(addPlainButtonPressed())) << true << When::AfterTheClick;
        QTest::newRow("delete") << Command([](CommandRelay &r) { r.qmlDeleteButtonPressed(); })
                                << QByteArray(SIGNAL(deleteButtonPressed())) << true << When::AfterTheClick;
        QTest::newRow("quick add") << Command([](CommandRelay &r) { r.qmlQuickAddButtonPressed(); })
                                   << QByteArray(SIGNAL(quickAddButtonPressed())) << true << When::AtOnce;
        QTest::newRow("print") << Command([](CommandRelay &r) { r.qmlPrintButtonPressed(); })
                               << QByteArray(SIGNAL(printButtonPressed())) << true << When::AtOnce;
        QTest::newRow("exit") << Command([](CommandRelay &r) { r.qmlExitButtonPressed(); })
                              << QByteArray(SIGNAL(exitButtonPressed())) << true << When::AtOnce;
        QTest::newRow("share") << Command([](CommandRelay &r) { r.qmlShareButtonPressed(); })
                               << QByteArray(SIGNAL(shareButtonPressed())) << false << When::AtOnce;
        QTest::newRow("mail task") << Command([](CommandRelay &r) { r.qmlShareCurrentTaskButtonPressed(); })
                                   << QByteArray(SIGNAL(sendCurrentTaskByMailButtonPressed())) << false
                                   << When::AtOnce;
        QTest::newRow("window closing") << Command([](CommandRelay &r) { r.closingWindow(); })
                                        << QByteArray(SIGNAL(appWindowClosing())) << false << When::AtOnce;
    }

    void relays()
    {
        QFETCH(Command, command);
        QFETCH(QByteArray, signal);
        QFETCH(bool, closesPickers);
        QFETCH(When, when);
        int pickersClosed = 0;
        CommandRelay relay([&pickersClosed] { ++pickersClosed; });
        // The spy has to be attached before the command runs, since the AtOnce rows emit during
        // the call itself.
        QSignalSpy relayed(&relay, signal.constData());

        command(relay);
        // Checked before the event loop runs, so the pickers have to be closed within the call
        // even where the signal comes later: for the delete row the counts here are 1 closed and 0
        // relayed.
        QCOMPARE(pickersClosed, closesPickers ? 1 : 0);
        // Nothing runs before control returns to the event loop.
        QCOMPARE(relayed.count(), when == When::AtOnce ? 1 : 0);
        QTRY_COMPARE(relayed.count(), 1);
    }

    // A pill's list is asked for once the click has returned; a review date
    // that is no date (a synced row's text) goes nowhere.
    void pillsLeadToTheirList_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<QString>("argument");
        QTest::newRow("project") << Command([](CommandRelay &r) { r.goToProject(QStringLiteral("P-1")); })
                                 << QByteArray(SIGNAL(goToProjectRequested(QString))) << QStringLiteral("P-1");
        QTest::newRow("context") << Command([](CommandRelay &r) { r.goToContext(QStringLiteral("C-1")); })
                                 << QByteArray(SIGNAL(goToContextRequested(QString))) << QStringLiteral("C-1");
        QTest::newRow("review date")
            << Command([](CommandRelay &r) { r.goToReviewNextStepsForDate(QStringLiteral("2026-03-10 08:00:00")); })
            << QByteArray(SIGNAL(goToReviewNextStepsForDateRequested(QString)))
            << QStringLiteral("2026-03-10 08:00:00");
        // The empty argument marks a row that expects no signal; the test function returns early
        // on it.
        QTest::newRow("no date")
            << Command([](CommandRelay &r) { r.goToReviewNextStepsForDate(QStringLiteral("x'); drop")); })
            << QByteArray(SIGNAL(goToReviewNextStepsForDateRequested(QString))) << QString();
    }

    void pillsLeadToTheirList()
    {
        QFETCH(Command, command);
        QFETCH(QByteArray, signal);
        QFETCH(QString, argument);
        CommandRelay relay([] { QFAIL("a pill's list closes no picker"); });
        QSignalSpy asked(&relay, signal.constData());
        // A later pill's list, asked for with the same delay, comes after any
        // list the command asked for.
        const bool toProject = signal.contains("goToProjectRequested");
        // The follow-up uses the other signal so that it can't be counted as the command's own:
        // the project row waits for C-later, the other rows for P-later.
        QSignalSpy later(&relay,
                         toProject ? SIGNAL(goToContextRequested(QString)) : SIGNAL(goToProjectRequested(QString)));

        command(relay);
        QCOMPARE(asked.count(), 0);
        if (toProject)
            relay.goToContext(QStringLiteral("C-later"));
        else
            relay.goToProject(QStringLiteral("P-later"));
        // Waiting for this signal takes the place of a fixed pause and gives the zero count below
        // its meaning: by now a request made by the command would have come through as well.
        QTRY_VERIFY(!later.isEmpty());
        if (argument.isEmpty()) {
            QCOMPARE(asked.count(), 0);
            return;
        }
        QCOMPARE(asked.first().first().toString(), argument);
    }
};

QUORVANE_TEST_MAIN(TestCommandRelay)
#include "tst_commandrelay.moc"
