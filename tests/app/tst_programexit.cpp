#include "actionmodel.h"
#include "aiactiondockwidget.h"
#include "aiactionmapwidget.h"
#include "mainwindowqmlintegrated.h"
#include "preferencestore.h"
#include "programstart.h"
#include "storedtask.h"
#include "testenvironment.h"

#include <QEventLoop>
#include <QQuickWindow>
#include <QTimer>
#include <QtTest>

namespace {
constexpr int GuardExitCode = 99;
constexpr int GuardMs = 10000;

// The program's event loop, ended by the program; a loop it does not end
// ends with the guard's code instead of hanging the test.
int runEventLoop()
{
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(GuardExitCode); });
    guard.start(GuardMs);
    return QCoreApplication::exec();
}
} // namespace

// The program started in this process the way main starts it, then ended the
// ways a user ends it: each end saves the window size and ends the event
// loop with 0.
class TestProgramExit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_program.start({}));
        QTRY_VERIFY_WITH_TIMEOUT(m_program.mainWindow() && m_program.mainWindow()->isVisible(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(m_program.controller()->dock() && m_program.controller()->mapWidget()->model(), 20000);
        m_window = m_program.mainWindow();
    }

    // Start-up processes events before the event loop runs.
    void quitBeforeTheEventLoopEndsItOnceItRuns()
    {
        QVERIFY(resizeWindow(QSize(1201, 701)));
        m_program.controller()->quit();
        QCOMPARE(runEventLoop(), 0);
        QCOMPARE(PreferenceStore::intValue(QStringLiteral("MainWindow/width")), 1201);
        QCOMPARE(PreferenceStore::intValue(QStringLiteral("MainWindow/height")), 701);
    }

    // A menu or a scene dialog waits in a loop of its own.
    void quitInANestedLoopEndsEveryLoop()
    {
        QVERIFY(resizeWindow(QSize(1202, 702)));
        int nestedResult = -1;
        QTimer::singleShot(0, [this, &nestedResult] {
            QEventLoop nested;
            QTimer::singleShot(0, m_program.controller(), &MainWindowQMLIntegrated::quit);
            nestedResult = nested.exec();
        });
        QCOMPARE(runEventLoop(), 0);
        QCOMPARE(nestedResult, 0);
        QCOMPARE(PreferenceStore::intValue(QStringLiteral("MainWindow/width")), 1202);
    }

    // Last: the window is gone afterwards.
    void closingTheWindowSavesAndEnds()
    {
        QVERIFY(resizeWindow(QSize(1203, 703)));
        ActionModel *inbox = m_program.controller()->dock()->actionModel();
        const QString uid = inbox->appendRowToCollection(QStringLiteral("GLOBAL INBOX"), QStringLiteral("Noted"),
                                                         QString(), QString(), QString(), QString(), QString(), QString());
        QVERIFY(!uid.isEmpty());
        m_program.controller()->goToInbox();
        inbox->reloadItems();
        AIActionMapWidget *taskView = m_program.controller()->mapWidget();
        const QModelIndex row = taskView->model()->indexForUID(uid, QString());
        QVERIFY(row.isValid());
        // A note typed in the inspector waits for its commit point.
        taskView->cachedCommentChangedByIndex(row, QStringLiteral("typed, not saved"));
        QCOMPARE(storedTaskValue(uid, QStringLiteral("coalesce(comment, '')")), QString());
        QTimer::singleShot(0, m_window, &QWindow::close);
        QCOMPARE(runEventLoop(), 0);
        QCOMPARE(PreferenceStore::intValue(QStringLiteral("MainWindow/width")), 1203);
        QCOMPARE(PreferenceStore::intValue(QStringLiteral("MainWindow/height")), 703);
        QCOMPARE(storedTaskValue(uid, QStringLiteral("comment")), QStringLiteral("typed, not saved"));
    }

private:
    bool resizeWindow(const QSize &size)
    {
        m_window->resize(size);
        return QTest::qWaitFor([this, size] { return m_window->size() == size; });
    }

    ProgramStart m_program;
    QQuickWindow *m_window = nullptr;
};

QUORVANE_TEST_MAIN(TestProgramExit)
#include "tst_programexit.moc"
