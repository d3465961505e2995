/*
 * Runs a small QML object whose completion handler makes one console call, and counts what reaches
 * a message handler installed by the test. That handler is a plain function, so it shares a
 * file-level list with the test.
 */
#include "applogging.h"
#include "testenvironment.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

namespace {
QStringList s_messages;

void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    s_messages << QStringLiteral("%1 %2: %3").arg(int(type)).arg(QString::fromLatin1(context.category), message);
}
} // namespace

// What a scene's traces print once the program set its defaults.
class TestSceneTraces : public QObject
{
    Q_OBJECT

private slots:
    void scenesPrintTheirWarningsButNoTraces_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<bool>("printed");
        QTest::newRow("console.log") << "console.log(\"pressed\")" << false;
        QTest::newRow("console.debug") << "console.debug(\"pressed\")" << false;
        QTest::newRow("console.warn") << "console.warn(\"pressed\")" << true;
        QTest::newRow("console.error") << "console.error(\"pressed\")" << true;
    }

    void scenesPrintTheirWarningsButNoTraces()
    {
        QFETCH(QString, call);
        QFETCH(bool, printed);
        quietUncategorizedSceneTraces();
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import QtQml 2.12\nQtObject { Component.onCompleted: %1 }").arg(call).toUtf8(),
                          QUrl(QStringLiteral("qrc:/Trace.qml")));
        // Without this, the warning row's message would still be counted in the error row, giving
        // 2 where 1 is expected.
        s_messages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collect);
        // Component.onCompleted runs inside create(), so the handler is needed only around this
        // call.
        std::unique_ptr<QObject> scene(component.create());
        // Put back before the checks, since a failed one returns at once and would leave collect()
        // installed.
        qInstallMessageHandler(previous);
        QVERIFY2(scene, qPrintable(component.errorString()));
        QCOMPARE(s_messages.filter(QStringLiteral("pressed")).size(), printed ? 1 : 0);
    }
};

QUORVANE_TEST_MAIN(TestSceneTraces)
#include "tst_scenetraces.moc"
