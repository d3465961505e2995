#include "dialogpresenter.h"
#include "quorvanemain.h"
#include "testenvironment.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <QSettings>

namespace {
// Stands in for the user while start-up cannot open its database: looks at
// the splash on the real screen, then quits.
class ScreenshotPresenter : public DialogPresenter
{
public:
    QImage screenshot;
    QString messageAtQuestion;
    QRect splashGeometry;
    QStringList questions;
    QStringList messages;
    bool splashAsideAtQuestion = false;
    bool splashAsideAtMessage = false;

    int execDialog(const QString &title, const QString &, const QString &, const QString &, const QString &,
                   const QString &, const QString &) override
    {
        questions << title;
        for (QWindow *window : QGuiApplication::topLevelWindows()) {
            auto *view = qobject_cast<QQuickView *>(window);
            if (!view || !view->source().toString().endsWith(QLatin1String("Welcome/Splash.qml")))
                continue;
            // The splash stands aside while a question is up, so that the
            // question can be seen and answered; it is shown again for the
            // picture, as it stands between the start-up's steps.
            splashAsideAtQuestion = !view->isVisible();
            view->show();
            if (!QTest::qWaitForWindowExposed(view))
                continue;
            QTest::qWait(300);
            messageAtQuestion = view->rootObject()->property("displayMessage").toString();
            splashGeometry = view->geometry();
            // What the X server shows there, not what the scene believes it drew.
            screenshot = view->screen()
                             ->grabWindow(0, splashGeometry.x(), splashGeometry.y(), splashGeometry.width(),
                                          splashGeometry.height())
                             .toImage();
            screenshot.save(QStringLiteral(SCREENSHOT_FOLDER "/splash-startup.png"));
            view->hide();
        }
        return Cancel;
    }
    void showMessage(const QString &heading, const QString &, const QString &) override
    {
        messages << heading;
        for (QWindow *window : QGuiApplication::topLevelWindows()) {
            auto *view = qobject_cast<QQuickView *>(window);
            if (view && view->source().toString().endsWith(QLatin1String("Welcome/Splash.qml")))
                splashAsideAtMessage = !view->isVisible();
        }
    }
};

bool near(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) <= 3 && qAbs(a.green() - b.green()) <= 3 && qAbs(a.blue() - b.blue()) <= 3;
}
} // namespace

// A real start on an X server whose database cannot be opened: the splash
// stands on the screen with its database line (a screenshot of it is written
// into the build folder) and steps aside for the question and the message
// that tell the user before the program ends.
class TestSplashScreenshot : public QObject
{
    Q_OBJECT

private slots:
    void splashDuringStartUp()
    {
        // An unknown database kind: opening fails and start-up asks the user.
        QSettings(QStringLiteral("zanderwick"), QStringLiteral("QuorvaneMe"))
            .setValue(QStringLiteral("prefDBDatabaseSelection"), 7);
        ScreenshotPresenter presenter;
        DialogPresenter::install(&presenter);
        char name[] = "quorvane";
        char *arguments[] = {name, nullptr};
        const int result = quorvaneMain(1, arguments);
        DialogPresenter::install(nullptr);

        QCOMPARE(result, -1);
        QCOMPARE(presenter.questions, QStringList({QStringLiteral("Database Not Accessible")}));
        QCOMPARE(presenter.messages, QStringList({QStringLiteral("Database connection failed")}));
        QVERIFY2(presenter.splashAsideAtQuestion, "the splash stayed over the question");
        QVERIFY2(presenter.splashAsideAtMessage, "the splash stayed over the message");
        QCOMPARE(presenter.messageAtQuestion, QStringLiteral("Establishing Database Connections..."));
        QCOMPARE(presenter.splashGeometry.size(), QSize(517, 210));

        const QImage &shot = presenter.screenshot;
        QCOMPARE(shot.size(), QSize(517, 210));
        QVERIFY(near(shot.pixelColor(0, 0), Qt::white));         // the 1-pixel white frame
        QVERIFY(near(shot.pixelColor(516, 209), Qt::white));
        QVERIFY(near(shot.pixelColor(1, 100), QColor("#3e84d4"))); // the panel
        QVERIFY(near(shot.pixelColor(500, 40), QColor("#3e84d4")));
        // White ink in the logo corner, the centre label and the progress line.
        const auto whiteIn = [&shot](const QRect &area) {
            int count = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    count += shot.pixelColor(x, y).lightness() > 200 ? 1 : 0;
            return count;
        };
        QVERIFY(whiteIn(QRect(9, 9, 22, 22)) > 20);
        QVERIFY(whiteIn(QRect(100, 70, 317, 70)) > 100);
        QVERIFY(whiteIn(QRect(13, 170, 250, 27)) > 50);
        QCOMPARE(whiteIn(QRect(300, 170, 200, 27)), 0); // the line ends well before the right edge
    }
};

int main(int argc, char *argv[])
{
    // Start-up makes its own application object; the test only provides HOME.
    TestEnvironment environment;
    TestSplashScreenshot test;
    QTEST_SET_MAIN_SOURCE_PATH
    return runTestsFailingOnWiringFaults(&test, argc, argv);
}

#include "tst_splashscreenshot.moc"
