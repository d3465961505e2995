/*
 * Runs the application's dialogs against a QML fixture scene and checks which answer comes back,
 * through XAQMLHelper and through DialogPresenter. A dialog call blocks in an event loop until a
 * button is pressed, so each test queues its press on a timer before it makes the call. The scene
 * is registered as the main window's root for each test and withdrawn after it. The last test
 * needs no dialog: it checks the pixels of a mirrored preview image.
 */
#include "reflectedpreview.h"
#include "startup.h"
#include "testenvironment.h"
#include "wiringfaults.h"
#include "xamessagebox.h"
#include "xaqmlhelper.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Presses a button of the open scene dialog once the caller waits in its loop.
void pressLater(QObject *scene, int code, int delayMs = 20)
{
    // The scene is the timer's context object, so a press still pending when the scene is
    // destroyed is dropped and can't reach a deleted object or the next test's scene.
    QTimer::singleShot(delayMs, scene, [scene, code] {
        QMetaObject::invokeMethod(scene, "press", Q_ARG(QVariant, code));
    });
}
} // namespace

class TestXAQMLHelper : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each test and each data row, so preparedTitles and the handler
    // properties start afresh every time.
    void init()
    {
        QQmlComponent component(&m_engine, QUrl::fromLocalFile(QStringLiteral(DIALOG_FIXTURE)));
        m_scene.reset(component.create());
        QVERIFY2(m_scene, qPrintable(component.errorString()));
        setMainWindowRootObject(m_scene.get());
    }
    void cleanup()
    {
        // Withdrawn before the scene is deleted, so that the registered root never points at a
        // destroyed object.
        setMainWindowRootObject(nullptr);
        m_scene.reset();
    }

    void messageDialogAnswers_data()
    {
        // The code pressed in the scene is also the expected return value: 0 for cancel, 1 for
        // confirm, 2 for info.
        QTest::addColumn<int>("code");
        QTest::newRow("cancel") << 0;
        QTest::newRow("confirm") << 1;
        QTest::newRow("info") << 2;
    }
    void messageDialogAnswers()
    {
        QFETCH(int, code);
        pressLater(m_scene.get(), code);
        XAQMLHelper helper;
        QCOMPARE(helper.execDialogForApplication(QStringLiteral("Title"), QStringLiteral("Text"), QString(), QString(),
                                                 QStringLiteral("Info"), QStringLiteral("Cancel"), QStringLiteral("OK")),
                 code);
        // The scene's handler no longer points at the finished dialog.
        QCOMPARE(m_scene->property("messageDialogHandler").toInt(), 0);
    }

    void inputDialogKeepsTheText()
    {
        pressLater(m_scene.get(), 1);
        XAQMLHelper helper;
        QCOMPARE(helper.execInputForApplication(QStringLiteral("Name"), QString(), QString(), QString(), QString(),
                                                QStringLiteral("Cancel"), QStringLiteral("OK"), QStringLiteral("typed")),
                 1);
        // Nobody edits the field here: the initial text passed as the last argument is what
        // confirming keeps, and it can still be read after the dialog has closed.
        QCOMPARE(helper.inputGetLastValue(), QStringLiteral("typed"));
    }

    void ratingDialogClearsItsHandler()
    {
        pressLater(m_scene.get(), 2);
        XAQMLHelper helper;
        // The result is the code of the pressed button, 2, and not the 4 passed in as the last
        // argument.
        QCOMPARE(helper.execRatingInputForApplication(QStringLiteral("Rate"), QString(), QString(), QString(), QString(),
                                                      QString(), QString(), QString(), QString(), QString(), 4),
                 2);
        QCOMPARE(m_scene->property("messageRatingInputHandler").toInt(), 0);
    }

    void overlappingRequestsAreAnsweredInTurn()
    {
        // No button has the code -1, so a second question that was never asked can't pass for an
        // answered one.
        int innerResult = -1;
        // While the first dialog waits, a timer asks a second question.
        QTimer::singleShot(10, this, [&] {
            // Both presses are queued from inside the first dialog's loop, at about 10 ms. The one
            // at 30 ms answers First with 1, the one at 70 ms answers Second with 2. If both
            // dialogs were shown together, the presses would not match these results.
            pressLater(m_scene.get(), 1, 20);
            pressLater(m_scene.get(), 2, 60);
            XAQMLHelper inner;
            innerResult = inner.execDialogForApplication(QStringLiteral("Second"), QString(), QString(), QString(),
                                                         QStringLiteral("Info"), QStringLiteral("Cancel"),
                                                         QStringLiteral("OK"));
        });
        XAQMLHelper outer;
        // The second call runs on top of this one's stack, inside its event loop. This call can
        // therefore return only after the inner one has, and innerResult is set by the time it is
        // compared.
        const int outerResult = outer.execDialogForApplication(QStringLiteral("First"), QString(), QString(), QString(),
                                                               QStringLiteral("Info"), QStringLiteral("Cancel"),
                                                               QStringLiteral("OK"));
        QCOMPARE(outerResult, 1);
        QCOMPARE(innerResult, 2);
        // The second was shown only after the first had its answer.
        QCOMPARE(m_scene->property("preparedTitles").toStringList(),
                 QStringList({QStringLiteral("First"), QStringLiteral("Second")}));
    }

    void missingSceneFunctionAnswersCancelAtOnce()
    {
        QQmlComponent component(&m_engine);
        // The item has the handler property but no prepMessageDialog function, so the request
        // fails at the function and not at the property.
        component.setData("import QtQuick 2.15\nItem { property var messageDialogHandler: 0 }", QUrl());
        std::unique_ptr<QObject> bare(component.create());
        setMainWindowRootObject(bare.get());
        WiringFaults::expect(QStringLiteral("no scene function prepMessageDialog"));
        // At once: no event loop runs for an answer, so that a timer due
        // now has not fired when the answer comes, however busy the machine.
        bool loopRan = false;
        QTimer::singleShot(0, [&loopRan] { loopRan = true; });
        XAQMLHelper helper;
        QCOMPARE(helper.execDialogForApplication(QStringLiteral("T"), QString(), QString(), QString(), QString(),
                                                 QString(), QStringLiteral("OK")),
                 0);
        QVERIFY(!loopRan);
    }

    void noSceneAnswersCancel()
    {
        // Takes away the scene that init() registered; with no root object a question counts as
        // cancelled, 0, instead of waiting for a press that can't come.
        setMainWindowRootObject(nullptr);
        XAQMLHelper helper;
        QCOMPARE(helper.execDialogForApplication(QStringLiteral("T"), QString(), QString(), QString(), QString(),
                                                 QString(), QStringLiteral("OK")),
                 0);
        QCOMPARE(helper.inputGetLastValue(), QString());
    }

    void dataLayerQuestionsGoToTheScene()
    {
        pressLater(m_scene.get(), 1);
        // Asked through the current presenter, without an XAQMLHelper in the test. The recorded
        // title below shows that the question reached the scene.
        QCOMPARE(DialogPresenter::current()->execDialog(QStringLiteral("Database Not Accessible"), QString(),
                                                         QString(), QString(), QStringLiteral("Create..."),
                                                         QStringLiteral("Quit"), QStringLiteral("Select...")),
                 int(DialogPresenter::Confirm));
        QCOMPARE(m_scene->property("preparedTitles").toStringList(),
                 QStringList(QStringLiteral("Database Not Accessible")));
    }

    // A question or notice that comes while a window of widgets is the one
    // in use (the Options dialog, whose cloud login asks what to do with the
    // local data) shows over that window: the main window's scene would
    // raise the main window over it.
    void questionsWhileAWidgetWindowIsActiveShowOverIt_data()
    {
        QTest::addColumn<bool>("question");
        QTest::newRow("question") << true;
        QTest::newRow("notice") << false;
    }
    void questionsWhileAWidgetWindowIsActiveShowOverIt()
    {
        QFETCH(bool, question);
        QDialog options;
        options.show();
        QApplication::setActiveWindow(&options);
        // Activation can arrive through the event loop, and the choice of window depends on it, so
        // the question must wait until the dialog really is the active one.
        QTRY_COMPARE(QApplication::activeWindow(), &options);
        QStringList asked;
        // Fires inside the message box's own modal loop. If no such box is open it leaves the list
        // empty, and the comparison at the end fails.
        QTimer::singleShot(20, &options, [&] {
            auto *box = qobject_cast<XAMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            asked << box->windowTitle() + (box->parentWidget() == &options ? " over Options" : " elsewhere");
            box->accept();
        });
        // Should the scene be asked after all, its dialog is answered too.
        pressLater(m_scene.get(), 1, 500);
        // Both ways of asking are covered: execDialog returns the chosen button, showMessage only
        // has to be closed.
        if (question) {
            QCOMPARE(DialogPresenter::current()->execDialog(QStringLiteral("Cloud Login Successful"), QString(),
                                                             QStringLiteral("What do you want to do?"), QString(),
                                                             QStringLiteral("Replace"), QStringLiteral("Cancel"),
                                                             QStringLiteral("Merge")),
                     int(DialogPresenter::Confirm));
        } else {
            DialogPresenter::current()->showMessage(QStringLiteral("Cloud Login Successful"), QString(),
                                                    QStringLiteral("Close"));
        }
        QCOMPARE(asked, QStringList{QStringLiteral("Cloud Login Successful over Options")});
        QCOMPARE(m_scene->property("preparedTitles").toStringList(), QStringList());
    }

    void reflectedPreview()
    {
        QTemporaryDir folder;
        // 80 rows of red, the last of them (79) blue, so that the mirror's first row shows which
        // end of the image it was taken from. PNG keeps the colors exactly.
        QImage image(100, 80, QImage::Format_ARGB32);
        image.fill(Qt::red);
        for (int x = 0; x < 100; ++x)
            image.setPixelColor(x, 79, Qt::blue);
        const QString path = folder.filePath(QStringLiteral("image.png"));
        QVERIFY(image.save(path));

        const QImage preview = reflectedPreviewPixmap(path).toImage();
        // The 100 rows are the 80 of the image, two transparent ones (80 and 81) and 18 left for
        // the mirror, from 82 on.
        QCOMPARE(preview.size(), QSize(100, 100));
        QCOMPARE(preview.pixelColor(50, 10), QColor(Qt::red));
        QCOMPARE(preview.pixelColor(50, 80).alpha(), 0);
        QCOMPARE(preview.pixelColor(50, 81).alpha(), 0);
        // The mirror starts with the image's last row, faded.
        const QColor mirrored = preview.pixelColor(50, 82);
        QVERIFY(mirrored.alpha() > 0 && mirrored.alpha() < 255);
        // A copy that was not flipped would begin with the red row 0; more blue than red means it
        // begins with row 79.
        QVERIFY(mirrored.blue() > mirrored.red());
        QVERIFY(reflectedPreviewPixmap(folder.filePath(QStringLiteral("missing.png"))).isNull());
    }

private:
    // Declared before m_scene and so destroyed after it: the engine has to outlive the objects
    // created in it.
    QQmlEngine m_engine;
    // Owns the scene; the registered root and the timers only refer to it.
    std::unique_ptr<QObject> m_scene;
};

QUORVANE_TEST_MAIN(TestXAQMLHelper)
#include "tst_xaqmlhelper.moc"
