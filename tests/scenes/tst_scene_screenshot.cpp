/*
 * Drives the program through ControllerFixture, saves a grab of the main window and one of the
 * message dialog as PNG files under SCREENSHOT_DIR, and checks the dialog's size and one pixel of
 * its default button. Qt Test runs the slots in the order of their declaration, so m_window is set
 * before the two picture slots use it.
 */
#include "controllerfixture.h"
#include "testenvironment.h"
#include "xaqmlhelper.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

// Starts the main window on a new database in a real X display and takes a
// picture of a message dialog with its three buttons.
class TestSceneScreenshot : public QObject
{
    Q_OBJECT

private slots:
    // A failed check here makes Qt Test skip the other slots, so they do not run with a null
    // m_window.
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY(m_program.start());
        m_window = qobject_cast<QQuickWindow *>(m_program.root());
        QVERIFY(m_window);
    }

    void mainWindowShowsWithItsTitle()
    {
        QTRY_VERIFY_WITH_TIMEOUT(m_window->isVisible(), 10000);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QCOMPARE(m_window->title(), QStringLiteral("Quorvane:Me 4"));
        const QImage picture = m_window->grabWindow();
        QVERIFY(!picture.isNull());
        QVERIFY(picture.save(QStringLiteral(SCREENSHOT_DIR "/mainwindow.png")));
    }

    void messageDialogPicture()
    {
        QImage picture;
        QObject *dialog = m_window->findChild<QObject *>(QStringLiteral("messageDialog_"));
        QVERIFY(dialog);
        // The call below blocks until the dialog is answered, so the grab and the click are queued
        // first and run from the event loop while it waits. The grab comes before the click, which
        // ends the call with 1.
        QTimer::singleShot(100, this, [&] {
            auto *content = dialog->property("contentItem").value<QQuickItem *>();
            QTRY_VERIFY_WITH_TIMEOUT(content->window() && content->window()->isExposed(), 10000);
            QTest::qWait(300);
            picture = content->window()->grabWindow();
            QQuickItem *ok = content->findChild<QQuickItem *>(QStringLiteral("confirmButton"));
            QTest::mouseClick(content->window(), Qt::LeftButton, {},
                              ok->mapToScene(QPointF(ok->width() / 2, ok->height() / 2)).toPoint());
        });
        XAQMLHelper helper;
        QCOMPARE(helper.execDialogForApplication(QStringLiteral("Quorvane"), QStringLiteral("Open subtasks found"),
                                                 QStringLiteral("Complete the subtasks as well?"), QString(),
                                                 QStringLiteral("Info"), QStringLiteral("Cancel"), QStringLiteral("OK")),
                 1);
        QCOMPARE(picture.size(), QSize(480, 188));
        QVERIFY(picture.save(QStringLiteral(SCREENSHOT_DIR "/messagedialog.png")));
        // The default button's blue is in the picture, at its place.
        const QColor okColour = picture.pixelColor(picture.width() - 8 - 64, picture.height() - 8 - 18);
        // The pixel lies 72 from the right and 26 from the bottom: (408, 162) in a picture of 480
        // by 188.
        QVERIFY2(okColour.blue() > 200 && okColour.red() < 80, qPrintable(okColour.name()));
    }

private:
    ControllerFixture m_program;
    QQuickWindow *m_window = nullptr;
};

QUORVANE_TEST_MAIN(TestSceneScreenshot)
#include "tst_scene_screenshot.moc"
