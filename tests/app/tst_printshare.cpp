/*
 * Drives printing from the ribbon's signal, the backstage panel's signal and real clicks on the
 * backstage page, and checks what reaches the preview or the PDF file. PdfPrintDialog takes the
 * place of the print dialog: it records the titles it was asked with and sends the output to its
 * pdfPath. The tests share one controller and its inbox and run in the order they are declared, so
 * tasks and titles changed by one are seen by the next.
 */
#include "actionmodel.h"
#include "aiactiondockwidget.h"
#include "aiactionmapwidget.h"
#include "controllerfixture.h"
#include "mainwindowqmlintegrated.h"
#include "pdfprintdialog.h"
#include "preferenceshandler.h"
#include "sceneitems.h"
#include "testenvironment.h"
#include "xaprintmanager.h"

#include <QFile>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtTest>

using Controller = MainWindowQMLIntegrated;

class TestPrintShare : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.start());
        m_controller = m_fixture.controller();
        m_task = m_fixture.addInboxTask(QStringLiteral("Buy paint"), QStringLiteral("<p>two litres</p>"));
        QVERIFY(!m_task.isEmpty());
    }

    void printWorksOnACopyOfTheShownList()
    {
        ActionModel *shown = m_controller->dock()->actionModel();
        // The ribbon's print button reaches the controller.
        emit m_controller->mapWidget()->printButtonPressed();
        XAPrintManager *manager = m_controller->printManager();
        // Held in a QPointer so that the test can see below when the manager deletes this copy.
        QPointer<ActionModel> copy = manager->model();
        QVERIFY(copy);
        QVERIFY(copy.data() != shown);
        QVERIFY(manager->isVisible());
        QVERIFY(manager->previewWidget());
        // Closing the preview leaves the copy alive; the lookups that follow still read from it.
        manager->reject();

        // The copy keeps the uids of the tasks, so the same uid finds the row in both models.
        const QModelIndex copied = copy->indexForUID(m_task, QString());
        QVERIFY(copied.isValid());
        QCOMPARE(copy->data(copied, Qt::EditRole).toString(), QStringLiteral("Buy paint"));

        // A change made after the copy was taken does not reach it.
        const QModelIndex row = shown->indexForUID(m_task, QString());
        // The new title stays in the inbox for the tests that follow.
        QVERIFY(shown->setData(row, QStringLiteral("Buy more paint"), Qt::EditRole));
        QCOMPARE(copy->data(copied, Qt::EditRole).toString(), QStringLiteral("Buy paint"));

        // The next print takes a fresh copy and releases the old one.
        m_controller->print();
        // Checked without waiting: the old copy has to be gone by the time print() returns, not
        // merely marked for later deletion.
        QVERIFY(!copy);
        const QModelIndex fresh = manager->model()->indexForUID(m_task, QString());
        QCOMPARE(manager->model()->data(fresh, Qt::EditRole).toString(), QStringLiteral("Buy more paint"));
        manager->reject();
        QVERIFY(!manager->isVisible());
    }

    // The backstage print panel goes straight to the print dialog with its
    // four choices.
    void printPanelPrintsThroughTheDialog()
    {
        QTemporaryDir dir;
        PdfPrintDialog dialogs;
        dialogs.pdfPath = dir.filePath(QStringLiteral("list.pdf"));
        // The handler is taken from the root's QML context, so the signal comes from the very
        // object the scene uses under that name.
        auto *preferences = qobject_cast<PreferencesHandler *>(
            qmlContext(m_fixture.root())->contextProperty(QStringLiteral("QtPreferencesHandler")).value<QObject *>());
        QVERIFY(preferences);
        emit preferences->printCurrentList(1, 0, 0, true);
        QCOMPARE(dialogs.titles, QStringList{QStringLiteral("Print Document")});
        QCOMPARE(dialogs.withParent, QList<bool>{false});
        QFile file(dialogs.pdfPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // A PDF file begins with these four characters, so an empty file or one of another format
        // fails here.
        QVERIFY(file.readAll().startsWith("%PDF"));
        QVERIFY(!m_controller->printManager()->isVisible());
    }

    // The backstage's print page as a task list: through the print dialog
    // into a PDF, the subtask indented below its task, each note below its
    // title, in the order the list shows.
    void printPageWritesTheShownListAsATaskList()
    {
        ActionModel *shown = m_controller->dock()->actionModel();
        // The title is read, not written out, because the first test renames this task.
        const QString paint = shown->data(shown->indexForUID(m_task, QString()), Qt::EditRole).toString();
        // The uid returned here is the parent passed as the last argument of the next call, which
        // makes "Sand the door" a subtask of "Paint the door".
        const QString door = shown->appendRowToCollection(QStringLiteral("GLOBAL INBOX"), QStringLiteral("Paint the door"),
                                                          QString(), QString(), QString(), QString(),
                                                          QStringLiteral("<p>two coats of green</p>"), QString());
        QVERIFY(!shown->appendRowToCollection(QStringLiteral("GLOBAL INBOX"), QStringLiteral("Sand the door"), QString(),
                                              QString(), QString(), QString(), QStringLiteral("<p>smooth sanding</p>"),
                                              door)
                     .isEmpty());
        // Printing takes the list on show, so the inbox has to be shown before the backstage
        // opens.
        m_controller->goToInbox();
        auto *window = qobject_cast<QQuickWindow *>(m_fixture.root());
        QVERIFY(window);
        m_controller->mapWidget()->showBackstage();
        QQuickItem *backstage = nullptr;
        // The macro repeats the whole condition, so the lookup runs again until the scene has made
        // the item; a null result stops before isVisible() is called.
        QTRY_VERIFY((backstage = descendantNamed(window->contentItem(), QStringLiteral("mapExtRibbonBackstage")))
                    && backstage->isVisible());
        QTRY_VERIFY(backstageButton(backstage, QStringLiteral("Print")));
        click(window, backstageButton(backstage, QStringLiteral("Print")));
        QQuickItem *printSection = descendantNamed(backstage, QStringLiteral("ribbonBackstageAreaPrintMenu_"));
        // Waits until the section has come to rest at the right edge: in a backstage 1000 wide
        // that starts at 0, a section 300 wide rests at 700. A click aimed earlier would use a
        // position that is still changing.
        QTRY_VERIFY(printSection->isVisible() && printSection->mapToScene(QPointF(0, 0)).x()
                                                     == backstage->mapToScene(QPointF(backstage->width(), 0)).x()
                                                            - printSection->width());
        click(window, backstageButton(printSection, QStringLiteral("To Printer")));
        QQuickItem *panel = nullptr;
        QTRY_VERIFY((panel = descendantNamed(printSection, QStringLiteral("settingsMenuGeneral"))) && panel->isVisible()
                    && panel->x() == 0);
        QQuickItem *listType = descendantNamed(panel, QStringLiteral("settingsMenuOption"));
        // The segment is searched within this option's own picker, so one of the same name in
        // another option cannot be hit.
        click(window, descendantNamed(listType->property("picker").value<QQuickItem *>(), QStringLiteral("segment1")));
        QQuickItem *printNow = descendantNamed(panel, QStringLiteral("printNowButton"));
        // Waits for the layout to put the button below more than three option heights, so past 120
        // for options 40 high; the click needs its final place.
        QTRY_VERIFY(printNow->mapToItem(panel, QPointF(0, 0)).y() > 3 * listType->height());

        QTemporaryDir dir;
        PdfPrintDialog dialogs;
        dialogs.pdfPath = dir.filePath(QStringLiteral("inbox.pdf"));
        click(window, printNow);
        // Checked straight after the click: the dialog has been asked, and the file read below
        // written, before the click returns.
        QCOMPARE(dialogs.titles, QStringList{QStringLiteral("Print Document")});
        QProcess pdftotext;
        // Needs the pdftotext tool on the machine. The -layout option keeps the horizontal
        // positions as spaces, on which the column checks rely, and "-" sends the text to standard
        // output.
        pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), dialogs.pdfPath, QStringLiteral("-")});
        QVERIFY(pdftotext.waitForFinished(30000));
        const QStringList lines = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QLatin1Char('\n'));
        // The index of the first line that contains the words, or -1; the tests therefore use
        // words that occur in just one task.
        const auto lineOf = [&lines](const QString &words) {
            for (int i = 0; i < lines.size(); ++i) {
                if (lines.at(i).contains(words))
                    return i;
            }
            return -1;
        };
        // For words not found, value(-1) gives an empty string and the column is -1 too, with no
        // access out of range. A line of four spaces and "Sand the door" gives 4.
        const auto columnOf = [&](const QString &words) { return lines.value(lineOf(words)).indexOf(words); };
        const QString text = lines.join(QLatin1Char('\n'));
        // Presence is checked before the order, because a missing text has line -1 and would pass
        // as coming before anything found.
        for (const QString &words : {paint, QStringLiteral("two litres"), QStringLiteral("Paint the door"),
                                     QStringLiteral("two coats of green"), QStringLiteral("Sand the door"),
                                     QStringLiteral("smooth sanding")})
            QVERIFY2(lineOf(words) >= 0, qPrintable(text));
        QVERIFY2(lineOf(QStringLiteral("two coats of green")) > lineOf(QStringLiteral("Paint the door")), qPrintable(text));
        QVERIFY2(lineOf(QStringLiteral("Sand the door")) > lineOf(QStringLiteral("two coats of green")), qPrintable(text));
        QVERIFY2(lineOf(QStringLiteral("smooth sanding")) > lineOf(QStringLiteral("Sand the door")), qPrintable(text));
        QVERIFY2(columnOf(QStringLiteral("Sand the door")) > columnOf(QStringLiteral("Paint the door")),
                 qPrintable(text));
        // Both are top-level tasks, so they start in the same column; only the subtask is
        // indented.
        QCOMPARE(columnOf(paint), columnOf(QStringLiteral("Paint the door")));
    }

    void cancelledPrintWritesNothing()
    {
        QTemporaryDir dir;
        PdfPrintDialog dialogs;
        m_controller->printCurrentList(0, 1, 1, false);
        // One title means that the dialog was asked exactly once.
        QCOMPARE(dialogs.titles.size(), 1);
        QVERIFY(QDir(dir.path()).isEmpty());
    }

private:
    // The shown button of the backstage with this text.
    static QQuickItem *backstageButton(QQuickItem *scope, const QString &text)
    {
        // Compares only the start of the class name, because QML appends a suffix of its own to
        // the names of types written in QML. Hidden buttons and title buttons with the same text
        // are passed over. A null result lets a waiting caller try again.
        for (QQuickItem *item : descendantItems(scope)) {
            if (QByteArray(item->metaObject()->className()).startsWith("RibbonBarBackstageButton")
                && item->property("text").toString() == text && !item->property("titleButton").toBool()
                && item->isVisible())
                return item;
        }
        return nullptr;
    }

    static void click(QQuickWindow *window, QQuickItem *item)
    {
        // A null item fails the test here and returns before it is used below.
        QVERIFY2(item, "nothing to click on");
        // Aims at the item's centre in scene coordinates, which are the window's own: an item of
        // 80 by 30 at (100, 200) is clicked at (140, 215). The position is worked out once, so the
        // item must have stopped moving.
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                          item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }

    ControllerFixture m_fixture;
    Controller *m_controller = nullptr;
    // The uid of the task made in initTestCase; the tests find the task by it, since its title
    // changes.
    QString m_task;
};

QUORVANE_TEST_MAIN(TestPrintShare)
#include "tst_printshare.moc"
