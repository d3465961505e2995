#include "wiringfaults.h"

#include <QCoreApplication>
#include <QString>
#include <QThread>
#include <QtTest>

namespace {
const char *const WiringCategory = "quorvane.wiring";
const char *const LostRowsWarning = "QPSQLDriver::getResult: Query results lost";

bool isLostRowsWarning(const QString &message)
{
    return message.contains(QLatin1String(LostRowsWarning));
}
} // namespace

QtMessageHandler WiringFaults::s_previousHandler = nullptr;
QStringList WiringFaults::s_expected;

void WiringFaults::expect(const QString &messageStart)
{
    s_expected << messageStart;
}

WiringFaults::WiringFaults()
{
    s_previousHandler = qInstallMessageHandler(collect);
}

WiringFaults::~WiringFaults()
{
    qInstallMessageHandler(s_previousHandler);
    s_previousHandler = nullptr;
}

bool WiringFaults::isFault(const QMessageLogContext &context, const QString &message)
{
    return (context.category && qstrcmp(context.category, WiringCategory) == 0) || isLostRowsWarning(message);
}

bool WiringFaults::isFaultLine(const QString &line)
{
    return line.startsWith(QLatin1String(WiringCategory) + QLatin1String(": ")) || isLostRowsWarning(line);
}

void WiringFaults::collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (s_previousHandler)
        s_previousHandler(type, context, message);
    // Outside a test function (start-up, shut-down) QtTest has nothing to
    // fail, and its results are kept by the main thread only.
    if (!isFault(context, message) || !QTest::currentTestFunction() || QThread::currentThread() != qApp->thread())
        return;
    for (int i = 0; i < s_expected.size(); ++i) {
        if (message.startsWith(s_expected.at(i))) {
            s_expected.removeAt(i);
            return;
        }
    }
    const QString fault = isLostRowsWarning(message) ? QStringLiteral("rows lost: ") : QStringLiteral("unresolved wiring: ");
    QTest::qFail(qPrintable(fault + message), __FILE__, __LINE__);
}

int runTestsFailingOnWiringFaults(QObject *testObject, int argc, char *argv[])
{
    // QtTest installs its message handler while it starts logging: the watch
    // goes over it, between the start and the run.
    QTest::qInit(testObject, argc, argv);
    int result = 0;
    {
        const WiringFaults watch;
        result = QTest::qRun();
    }
    QTest::qCleanup();
    return result;
}
