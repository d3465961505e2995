#pragma once

#include <QStringList>
#include <QtGlobal>

class QObject;

// Fails the running test function on every message of the program's
// "quorvane.wiring" category (a call or connection by name between scenes
// and controllers that found nothing to reach) and on the PostgreSQL
// driver's warning that it dropped a query's unread rows (a statement ran
// while another's rows were still being read). Installed over QtTest's own
// handler, which still gets every message. One watch at a time.
class WiringFaults
{
public:
    WiringFaults();
    ~WiringFaults();

    static bool isFault(const QMessageLogContext &context, const QString &message);
    // The next fault starting with this text is the one a test provokes on
    // purpose: it does not fail the test.
    static void expect(const QString &messageStart);
    // Faults expected that have not come yet.
    static int pendingExpectations() { return s_expected.size(); }
    // A line of another process's log, written with Qt's default pattern.
    static bool isFaultLine(const QString &line);

private:
    static void collect(QtMsgType type, const QMessageLogContext &context, const QString &message);

    static QtMessageHandler s_previousHandler;
    static QStringList s_expected;
};

// QTest::qExec with the watch above on while the test functions run.
int runTestsFailingOnWiringFaults(QObject *testObject, int argc, char *argv[]);
