/*
 * Drives a real AIAlertViewer and checks the window together with the QML scene inside it. A new
 * viewer is made before each test row and destroyed after it, while m_globals is shared by the
 * rows, so a test that changes it has to put it back. The tests find scene items by object name,
 * send mouse events to the view and compare the root's properties, the window's position and the
 * questionAnswered signals. Functions ending in _data supply the rows for the test they are named
 * after.
 */
#include "aialertviewer.h"
#include "alertscene.h"
#include "testenvironment.h"
#include "xaglobalshandler.h"

#include <QSignalSpy>
#include <QTranslator>
#include <memory>

namespace {
// The place where an alert is expected to open, and the base from which the drag offsets are
// counted.
const QPoint kAlertPosition(200, 200);
} // namespace

// The alert window over its real scene: texts, placement, dragging by the
// title band, hiding, and the answer of a question.
class TestAIAlertViewer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsTitleAndMessage();
    void sceneShowsTextsAsPlainText();
    void nextAlertReplacesTextsAndPlace();
    void titleBandDragsTheWindow_data();
    void titleBandDragsTheWindow();
    void questionIsAnsweredOnce_data();
    void questionIsAnsweredOnce();
    void hidingAPlainAlertAnswersNothing();
    void textsFollowTheLanguage_data();
    void textsFollowTheLanguage();

private:
    QQuickView *view() const;
    QQuickItem *item(const QString &objectName) const;
    QPoint centreOf(const QString &objectName) const;

    // Declared before m_viewer so that it is destroyed after it; the viewer is given a pointer to
    // this object.
    XAGlobalsHandler m_globals;
    std::unique_ptr<AIAlertViewer> m_viewer;
};

// A scene with a QML error would not reach Ready, so loading problems show here and not as missing
// items in the tests. The window must also stay hidden until an alert is asked for.
void TestAIAlertViewer::init()
{
    m_viewer = std::make_unique<AIAlertViewer>(nullptr, &m_globals);
    QVERIFY(view());
    QCOMPARE(view()->status(), QQuickView::Ready);
    QVERIFY(!m_viewer->isVisible());
}

void TestAIAlertViewer::cleanup()
{
    m_viewer.reset();
}

// Looked up on each call instead of being stored, so it is still right after
// textsFollowTheLanguage() has replaced the viewer.
QQuickView *TestAIAlertViewer::view() const
{
    return alertSceneOf(m_viewer.get());
}

QQuickItem *TestAIAlertViewer::item(const QString &objectName) const
{
    return alertSceneItem(view(), objectName);
}

QPoint TestAIAlertViewer::centreOf(const QString &objectName) const
{
    return alertSceneCentre(view(), objectName);
}

void TestAIAlertViewer::showsTitleAndMessage()
{
    m_viewer->showAlertWithMessage(QStringLiteral("New Sync Partner"), QStringLiteral("Enter the code: 0042"));
    QVERIFY(m_viewer->isVisible());
    QCOMPARE(m_viewer->pos(), kAlertPosition);
    QCOMPARE(m_viewer->size(), QSize(300, 140));
    QVERIFY(m_viewer->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QObject *root = view()->rootObject();
    // The texts are checked twice: on the root, where the viewer's values arrive, and on the
    // labels, which shows that the scene passes them on.
    QCOMPARE(root->property("alertTitle").toString(), QStringLiteral("New Sync Partner"));
    QCOMPARE(root->property("alertMessage").toString(), QStringLiteral("Enter the code: 0042"));
    QCOMPARE(item(QStringLiteral("labelWindowTitle"))->property("text").toString(), QStringLiteral("New Sync Partner"));
    QCOMPARE(item(QStringLiteral("alertText"))->property("text").toString(), QStringLiteral("Enter the code: 0042"));
    // A plain alert has nothing to answer, so the row with the two buttons must be hidden.
    QVERIFY(!item(QStringLiteral("answerRow"))->isVisible());
    // The scene follows the window's size.
    QTRY_COMPARE(root->property("width").toInt(), 300);
}

void TestAIAlertViewer::sceneShowsTextsAsPlainText()
{
    // If this were read as rich text, the bold tag would vanish and the image tag would refer to a
    // local file.
    const QString markup = QStringLiteral("<img src=\"file:///etc/passwd\"><b>PHONE</b>");
    m_viewer->showQuestionWithMessage(markup, markup);
    for (const char *name : {"labelWindowTitle", "alertText"}) {
        QQuickItem *text = item(QString::fromLatin1(name));
        QCOMPARE(text->property("text").toString(), markup);
        // The text property returns the markup unchanged in any format, so this check is the one
        // that proves it is shown literally.
        QCOMPARE(text->property("textFormat").toInt(), 0); // Text.PlainText
    }
}

void TestAIAlertViewer::nextAlertReplacesTextsAndPlace()
{
    m_viewer->showAlertWithMessage(QStringLiteral("First"), QStringLiteral("one"));
    // Moves the window away from its opening place; without this the position check below would
    // pass even if the second alert did not reposition it.
    m_viewer->move(420, 310);
    m_viewer->showAlertWithMessage(QStringLiteral("Second"), QStringLiteral("two"));
    QCOMPARE(m_viewer->pos(), kAlertPosition);
    QCOMPARE(view()->rootObject()->property("alertTitle").toString(), QStringLiteral("Second"));
    QCOMPARE(view()->rootObject()->property("alertMessage").toString(), QStringLiteral("two"));
}

// Points are relative to the view, and offset is the total movement expected of the window.
void TestAIAlertViewer::titleBandDragsTheWindow_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QList<QPoint>>("moves");
    QTest::addColumn<QPoint>("offset");

    QTest::newRow("press without moving") << QPoint(100, 9) << QList<QPoint>{QPoint(100, 9)} << QPoint(0, 0);
    // The pointer goes from (100, 9) to (112, 14), so the window should move by (12, 5), from
    // (200, 200) to (212, 205).
    QTest::newRow("one step") << QPoint(100, 9) << QList<QPoint>{QPoint(112, 14)} << QPoint(12, 5);
    // Each step counts from the press point, since the band moves with the window.
    QTest::newRow("two steps") << QPoint(100, 9) << QList<QPoint>{QPoint(110, 9), QPoint(110, 9)} << QPoint(20, 0);
    // Negative differences: 140 - 150 = -10 and 2 - 5 = -3.
    QTest::newRow("back and left") << QPoint(150, 5) << QList<QPoint>{QPoint(140, 2)} << QPoint(-10, -3);
}

void TestAIAlertViewer::titleBandDragsTheWindow()
{
    QFETCH(QPoint, press);
    QFETCH(QList<QPoint>, moves);
    QFETCH(QPoint, offset);
    m_viewer->showAlertWithMessage(QStringLiteral("Title"), QStringLiteral("Message"));
    QVERIFY(item(QStringLiteral("titlebarDragArea")));

    // An inactive scene ends a press at once, as it does on screen.
    view()->requestActivate();
    // Activation is asynchronous, so the press has to wait until the window system has granted it.
    QTRY_VERIFY(view()->isActive());

    QTest::mousePress(view(), Qt::LeftButton, Qt::NoModifier, press);
    for (const QPoint &point : moves)
        QTest::mouseMove(view(), point);
    // The window has followed the pointer, which is over the press point again.
    QTest::mouseRelease(view(), Qt::LeftButton, Qt::NoModifier, press);
    // Compared after the release, so a jump caused by the release itself would be noticed too.
    QCOMPARE(m_viewer->pos(), kAlertPosition + offset);

    // Moving without a press below the band moves nothing.
    QTest::mouseMove(view(), QPoint(40, 80));
    QCOMPARE(m_viewer->pos(), kAlertPosition + offset);
}

// The way is the object name of the item to click, or "hide" for hiding the window from code.
// Apart from the allow button, each way of closing the question must count as a refusal.
void TestAIAlertViewer::questionIsAnsweredOnce_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("allow button") << "allowButton" << true;
    QTest::newRow("deny button") << "denyButton" << false;
    QTest::newRow("window hidden") << "hide" << false;
    QTest::newRow("close image") << "titlebarCloseImageMouseArea" << false;
}

void TestAIAlertViewer::questionIsAnsweredOnce()
{
    QFETCH(QString, way);
    QFETCH(bool, allowed);
    // Attached before the question is shown, so an answer emitted too early would be counted as
    // well.
    QSignalSpy answers(m_viewer.get(), &AIAlertViewer::questionAnswered);
    m_viewer->showQuestionWithMessage(QStringLiteral("New Sync Partner"), QStringLiteral("Allow PHONE?"));
    QVERIFY(m_viewer->isVisible());
    QCOMPARE(view()->rootObject()->property("asksAnswer").toBool(), true);
    QVERIFY(item(QStringLiteral("answerRow"))->isVisible());

    if (way == QLatin1String("hide")) {
        m_viewer->hide();
    } else if (way == QLatin1String("titlebarCloseImageMouseArea")) {
        // The close image is there on "osx" only.
        const QString platform = m_globals.platformName();
        // The waiting check below gives the scene time to react, since a click on an item that is
        // not yet visible would not reach it.
        m_globals.setPlatformName(QStringLiteral("osx"));
        QTRY_VERIFY(item(way)->isVisible());
        QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, centreOf(way));
        // The next rows use the same m_globals, so the former name is put back.
        m_globals.setPlatformName(platform);
    } else {
        QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, centreOf(way));
    }
    // Answering also closes the window, and hiding an open question is itself a refusal. Exactly
    // one signal shows that a click on a button does not lead to a second answer of false.
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.at(0).at(0).toBool(), allowed);
    QVERIFY(!m_viewer->isVisible());
    QCOMPARE(view()->rootObject()->property("asksAnswer").toBool(), false);

    // Shown and hidden again as a plain alert, nothing more is answered.
    m_viewer->showAlertWithMessage(QStringLiteral("Title"), QStringLiteral("Message"));
    // Hiding would emit a second answer here if the earlier question were still regarded as open.
    m_viewer->hide();
    QCOMPARE(answers.count(), 1);
}

void TestAIAlertViewer::hidingAPlainAlertAnswersNothing()
{
    QSignalSpy answers(m_viewer.get(), &AIAlertViewer::questionAnswered);
    m_viewer->showAlertWithMessage(QStringLiteral("Title"), QStringLiteral("Message"));
    // With no question open, an answer must be ignored completely: there is no signal, and the
    // alert stays on screen.
    m_viewer->answerQuestion(true);
    QVERIFY(m_viewer->isVisible());
    m_viewer->hide();
    QVERIFY(answers.isEmpty());
}

void TestAIAlertViewer::textsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    // The order matters: the first entry is compared with the title, and the remaining two with
    // the labels in the order in which the loop visits the buttons.
    QTest::addColumn<QStringList>("texts"); // window title at first, deny, allow
    QTest::newRow("German") << "de" << QStringList{"Hinweis", "Ablehnen", "Erlauben"};
    QTest::newRow("French") << "fr" << QStringList{"Alerte", "Refuser", "Autoriser"};
}

void TestAIAlertViewer::textsFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, texts);
    QTranslator scenes;
    QTranslator program;
    // A failed load would leave the source texts in place, so it is caught here instead of
    // appearing as a wrong label.
    QVERIFY(scenes.load(QStringLiteral(":/i18n/i18n/qml_") + language));
    QVERIFY(program.load(QStringLiteral(":/i18n/i18n/quorvane_") + language));
    QCoreApplication::installTranslator(&scenes);
    QCoreApplication::installTranslator(&program);
    // The viewer from init() was built before the translators were installed. A new one is needed
    // to see the initial title in the chosen language.
    m_viewer = std::make_unique<AIAlertViewer>(nullptr, &m_globals);
    QCOMPARE(view()->rootObject()->property("alertTitle").toString(), texts.at(0));

    m_viewer->showQuestionWithMessage(QStringLiteral("Title"), QStringLiteral("Question"));
    QStringList labels;
    for (const char *button : {"denyButton", "allowButton"}) {
        const QList<QQuickItem *> parts = descendantItems(item(QString::fromLatin1(button)));
        // Guards the use of first() below: if the button gains another part, the label may no
        // longer be the item that is read.
        QCOMPARE(parts.size(), 2); // its label and its mouse area
        labels << parts.first()->property("text").toString();
    }
    QCOMPARE(labels, texts.mid(1));
    // The viewer goes before its translators, so it does not live through the language changes
    // that removing them triggers. The reset in cleanup() then finds an empty pointer, which does
    // no harm.
    m_viewer.reset();
    QCoreApplication::removeTranslator(&program);
    QCoreApplication::removeTranslator(&scenes);
}

QUORVANE_TEST_MAIN(TestAIAlertViewer)
#include "tst_aialertviewer.moc"
