// The OpenGL driver loaded on a thread of its own while the start goes on:
// in a real X display, the GUI thread's CPU time to choose the scenes'
// renderer with the driver loaded ahead and without, each in a process of
// its own (a process loads its driver once), and what was posted to the GUI
// thread meanwhile.
#include "scenegraphbackend.h"
#include "testenvironment.h"
#include "threadclock.h"

#include <QGuiApplication>
#include <QProcess>
#include <QtTest>

#include <algorithm>
#include <cstdio>

namespace {
const char *const ChooseOption = "--choose";
const char *const AheadOption = "--ahead";
const char *const PostedOption = "--posted";
constexpr int Runs = 3;

// In this process: "cpuNs drawnInSoftware" of the GUI thread's choice.
int choose(int argc, char *argv[], bool ahead)
{
    QGuiApplication application(argc, argv);
    const qint64 before = ThreadClock::nowNs();
    if (ahead)
        startLoadingOpenGLDriver();
    chooseSceneGraphBackend();
    std::printf("%lld %d\n", ThreadClock::nowNs() - before, int(scenesDrawnInSoftware()));
    return 0;
}

// In this process: "1" when a call posted to the GUI thread before the
// choice ran by the time the choice was made, as the scene documents' loader
// thread has the GUI thread set up their plug-ins; "0" when it still waits.
int servePosted(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    startLoadingOpenGLDriver();
    bool ran = false;
    QMetaObject::invokeMethod(&application, [&ran] { ran = true; }, Qt::QueuedConnection);
    chooseSceneGraphBackend();
    std::printf("%d\n", int(ran));
    return 0;
}

// The least CPU time of the runs' choices, -1 when a run failed.
qint64 leastChoiceCpuNs(bool ahead, QString *drawn)
{
    qint64 least = -1;
    for (int run = 0; run < Runs; ++run) {
        QProcess child;
        QStringList arguments{QString::fromLatin1(ChooseOption)};
        if (ahead)
            arguments << QString::fromLatin1(AheadOption);
        child.start(QCoreApplication::applicationFilePath(), arguments);
        if (!child.waitForFinished() || child.exitCode() != 0)
            return -1;
        const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
        if (figures.size() != 2)
            return -1;
        const qint64 cpuNs = figures.at(0).toLongLong();
        least = least < 0 ? cpuNs : std::min(least, cpuNs);
        *drawn = QString::fromLatin1(figures.at(1));
    }
    return least;
}
} // namespace

class TestDriverLoading : public QObject
{
    Q_OBJECT

private slots:
    // Loading the driver's libraries is most of what the first context
    // costs: loaded ahead, the GUI thread is left a fraction of it, and the
    // choice is the same.
    void theGuiThreadLeavesTheDriversLoadingToItsOwnThread()
    {
        QString drawnAlone;
        QString drawnAhead;
        const qint64 alone = leastChoiceCpuNs(false, &drawnAlone);
        const qint64 ahead = leastChoiceCpuNs(true, &drawnAhead);
        QVERIFY(alone > 0 && ahead > 0);
        QCOMPARE(drawnAhead, drawnAlone);
        QVERIFY2(ahead * 2 < alone, qPrintable(QStringLiteral("%1 ms with the driver loaded ahead, %2 ms without")
                                                   .arg(ahead / 1e6)
                                                   .arg(alone / 1e6)));
    }

    // While the GUI thread waits for the driver, what was posted to it goes
    // on: the loader thread of the scenes read meanwhile is not held up.
    void theWaitForTheDriverServesWhatWasPosted()
    {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(PostedOption)});
        QVERIFY(child.waitForFinished());
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(child.readAllStandardOutput().trimmed(), QByteArray("1"));
    }
};

int main(int argc, char *argv[])
{
    if (argc >= 2 && qstrcmp(argv[1], PostedOption) == 0)
        return servePosted(argc, argv);
    if (argc >= 2 && qstrcmp(argv[1], ChooseOption) == 0)
        return choose(argc, argv, argc >= 3 && qstrcmp(argv[2], AheadOption) == 0);
    TestEnvironment environment;
    QGuiApplication app(argc, argv);
    environment.configureApplication();
    TestDriverLoading test;
    QTEST_SET_MAIN_SOURCE_PATH
    return runTestsFailingOnWiringFaults(&test, argc, argv);
}

#include "tst_driverloading.moc"
