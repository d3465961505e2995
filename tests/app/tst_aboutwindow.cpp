/*
 * Opens the About window through the controller and checks its number, fixed size, closing by key
 * and the properties its form gives the panel. Each test makes a controller of its own and finds
 * the window among the application's top-level windows, while the globals handler set in
 * initTestCase is shared by all of them.
 */
#include "aiaboutdialog.h"
#include "mainwindowqmlintegrated.h"
#include "startup.h"
#include "testenvironment.h"
#include "xaglobalshandler.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QtTest>

namespace {
// Hidden windows are included, so a second window made after the first was hidden would be counted
// as well.
QList<AIAboutDialog *> aboutWindows()
{
    QList<AIAboutDialog *> found;
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (auto *about = qobject_cast<AIAboutDialog *>(window))
            found << about;
    }
    return found;
}
} // namespace

// The About command opens one window with the About panel, whose size the
// user cannot change.
class TestAboutWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setGlobalsHandler(&m_globals);
    }

    void aboutShowsTheSameFixedWindow()
    {
        MainWindowQMLIntegrated controller;
        // Constructing the controller must not create the window; the About command does.
        QVERIFY(aboutWindows().isEmpty());
        controller.about();
        QCOMPARE(aboutWindows().size(), 1);
        AIAboutDialog *about = aboutWindows().constFirst();
        QVERIFY(about->isVisible());
        QVERIFY2(about->errors().isEmpty(), qPrintable(about->errors().value(0).toString()));
        QVERIFY(about->rootObject());
        QCOMPARE(about->size(), QSize(500, 285));
        // Equal minimum and maximum sizes are what keeps the user from resizing the window.
        QCOMPARE(about->minimumSize(), about->size());
        QCOMPARE(about->maximumSize(), about->size());

        about->hide();
        controller.about();
        // The pointers are compared: the hidden window itself comes back, and no other stands
        // beside it.
        QCOMPARE(aboutWindows(), QList<AIAboutDialog *>{about});
        QVERIFY(about->isVisible());
    }

    // Escape closes the window, as in the program's other dialog windows;
    // the next About shows it again.
    void escapeClosesTheWindow()
    {
        MainWindowQMLIntegrated controller;
        controller.about();
        AIAboutDialog *about = aboutWindows().constFirst();
        about->requestActivate();
        // Waits for the activation, which the window system may grant later, so that the key
        // reaches a window with focus.
        QVERIFY(QTest::qWaitForWindowActive(about));
        QTest::keyClick(about, Qt::Key_Escape);
        QTRY_VERIFY(!about->isVisible());
        controller.about();
        QVERIFY(about->isVisible());
    }

    void formConfiguresThePanel()
    {
        MainWindowQMLIntegrated controller;
        controller.about();
        QQuickItem *root = aboutWindows().constFirst()->rootObject();
        QCOMPARE(root->property("hidpi").toString(), QString());
        QCOMPARE(root->property("basicBackgroundColor").value<QColor>(), QColor(QStringLiteral("#4394fd")));
        QObject *panel = root->childItems().value(0);
        QVERIFY(panel);
        QCOMPARE(panel->property("showBackstageButton").toBool(), false);
        QCOMPARE(panel->property("backButtonLabel").toString(), QStringLiteral("About this App"));
        QCOMPARE(panel->property("wideLayoutMode").toBool(), true);
        // The panel's back action leaves the window open.
        QMetaObject::invokeMethod(panel, "hideBackstage");
        // Within one thread invokeMethod calls directly, so the back action has already run when
        // this looks.
        QVERIFY(aboutWindows().constFirst()->isVisible());
    }

private:
    // A member, because the handler registered by address in initTestCase has to outlive every
    // controller the tests make.
    XAGlobalsHandler m_globals;
};

QUORVANE_TEST_MAIN(TestAboutWindow)
#include "tst_aboutwindow.moc"
