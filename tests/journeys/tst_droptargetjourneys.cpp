#include "aidesktopinfoviewer.h"
#include "journeytest.h"
#include "preferencestore.h"
#include "reserveduids.h"
#include "xadroptargetwindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QQuickItem>

namespace {
constexpr int DropTargetShownMs = 8000;
constexpr int ProgramEndMs = 15000;
// The other program's window: its place left of the main window's lower
// right corner, and its middle.
const QPoint DragSourceOffset(-200, -160);
const QPoint DragSourceMiddle(60, 60);
const QByteArray ForeignContent = QByteArrayLiteral("Shopping list: milk, bread, and a long enough line of plain text.\n");

XADropTargetWindow *dropTarget()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *target = qobject_cast<XADropTargetWindow *>(widget))
            return target;
    }
    return nullptr;
}

// Every info window the program shows, with the text it showed, caught as
// it appears: it goes away by itself a moment later.
class InfoWindowWatch : public QObject
{
public:
    InfoWindowWatch() { qApp->installEventFilter(this); }
    ~InfoWindowWatch() override { qApp->removeEventFilter(this); }

    QStringList texts;
    QList<QPointer<AIDesktopInfoViewer>> windows;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *info = qobject_cast<AIDesktopInfoViewer *>(watched);
        if (info && event->type() == QEvent::Show) {
            texts << info->text();
            windows << info;
        }
        return false;
    }
};

// The review date as the user's clock shows it.
QDate localReviewDay(const StoredTask &task)
{
    QDateTime review = QDateTime::fromString(task.reviewDate.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    review.setTimeSpec(Qt::UTC);
    return review.toLocalTime().date();
}
} // namespace

// The small window at the screen's edge that takes links and files dropped
// from other programs into the Inbox; and a start that finds no database.
class DropTargetJourneys : public JourneyTest
{
    Q_OBJECT

private slots:
    void linkDroppedOnReviewTodayBecomesAnInboxTaskForToday()
    {
        const QString link = QStringLiteral("https://example.org/tickets?from=Koeln&to=Paris");
        STEP(m_journey->start());
        XADropTargetWindow *target = nullptr;
        QVERIFY2(QTest::qWaitFor([&target] { return (target = dropTarget()) && target->isVisible(); },
                                 DropTargetShownMs),
                 "the drop target did not show at the screen's edge");
        QCOMPARE(target->geometry().topLeft(), QPoint(0, 40));

        // The middle of the window is the middle of the Review Today frame
        // once the frames open under the pointer.
        const QRect tab = target->geometry();
        InfoWindowWatch info;
        THEN(dragFromAnotherProgram(link, QPoint(tab.center().x(), tab.top() + tab.height() / 2)));

        SEEN(m_journey->rows().tasksLinkedTo(QUrl(link).toString()).size() == 1);
        const StoredTask task = m_journey->rows().tasksLinkedTo(QUrl(link).toString()).constFirst();
        QCOMPARE(task.projectUID, QString(ReservedUID::Inbox));
        QCOMPARE(localReviewDay(task), QDate::currentDate());

        QCOMPARE(info.texts, QStringList{QStringLiteral("URL added to Inbox for review today")});
        // It fades by itself, and the drop target folds back to its tab.
        QVERIFY2(QTest::qWaitFor([&info] { return !info.windows.constFirst(); }, 3 * AIDesktopInfoViewer::ShownMs),
                 "the info window stayed");
        SEEN(target->width() == tab.width());
        SEEN(m_journey->screen().task(task.name).isShown());
    }

    void taskDraggedOntoTheDropTargetAddsNothing()
    {
        const QString title = QStringLiteral("Water the plants");
        STEP(m_journey->start());
        THEN(addTaskWithButton(title));
        XADropTargetWindow *target = nullptr;
        QVERIFY2(QTest::qWaitFor([&target] { return (target = dropTarget()) && target->isVisible(); },
                                 DropTargetShownMs),
                 "the drop target did not show at the screen's edge");
        const StoredTask before = m_journey->rows().tasksNamed(title).value(0);
        QVERIFY(before.exists());

        InfoWindowWatch info;
        QStringList drops;
        connect(target, &XADropTargetWindow::newItemDropped, this,
                [&drops](QDropEvent *, const QString &uid) { drops << uid; });
        QQuickItem *row = m_journey->screen().task(title).titleItem;
        const QRect tab = target->geometry();
        const QPoint from = row->mapToGlobal(QPointF(row->width() / 2, row->height() / 2)).toPoint();
        ON_WINDOW(m_journey->input().drag(from, QPoint(tab.center().x(), tab.top() + tab.height() / 2)));
        // The drop reached the frames, and nothing came of it.
        SEEN(drops == QStringList{QString(ReservedUID::ReviewToday)});
        QTest::qWait(AIDesktopInfoViewer::ShownMs / 2);
        QVERIFY(info.texts.isEmpty());
        QCOMPARE(m_journey->rows().tasksNamed(title).size(), 1);
        const StoredTask after = m_journey->rows().tasksNamed(title).constFirst();
        QCOMPARE(after.projectUID, before.projectUID);
        QCOMPARE(after.reviewDate, before.reviewDate);
        SEEN(m_journey->screen().task(title).isShown());
    }

    void startOnADatabaseThatCannotBeOpenedTellsAndEnds()
    {
        // The stored database is a file of another kind.
        const QString databaseFile = QDir::home().filePath(QStringLiteral("notes.qvd"));
        QFile file(databaseFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ForeignContent);
        file.close();
        Journey::markReturningUser();
        PreferenceStore::setValue(QStringLiteral("prefDBDatabaseName"), databaseFile);

        QProcess program;
        program.start(QStringLiteral(QUORVANE_BINARY), QStringList());
        QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
        XInput &input = m_journey->input();
        const WId question = input.findWindow(program.processId(), QStringLiteral("^(Database Not Accessible|Database Is Incomplete|Not a Database)$"));
        ON_WINDOW(question);
        ON_WINDOW(!input.waitForStillPicture(question).isNull());
        // Escape answers "Quit".
        ON_WINDOW(input.activate(question));
        ON_WINDOW(input.key(QStringLiteral("Escape")));

        const WId notice = input.findWindow(program.processId(), QStringLiteral("^Database connection failed$"));
        ON_WINDOW(notice);
        ON_WINDOW(input.activate(notice));
        ON_WINDOW(input.key(QStringLiteral("Return")));
        QVERIFY2(QTest::qWaitFor([&program] { return program.state() == QProcess::NotRunning; }, ProgramEndMs),
                 "the program did not end");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY(program.exitCode() != 0);

        // The file is left as it was, and the setting still names it.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), ForeignContent);
        QCOMPARE(PreferenceStore::stringValue(QStringLiteral("prefDBDatabaseName")), databaseFile);
    }

private:
    QString report() const override
    {
        if (!m_journey || !m_journey->window())
            return QStringLiteral("(no window)");
        return QStringLiteral("The screen shows list %1 with tasks: %2")
            .arg(m_journey->screen().list().uid, m_journey->screen().titles().join(QStringLiteral(", ")));
    }

    // Another program shows a window that drags a link; the user presses in
    // it and lets go at the given point of the screen.
    void dragFromAnotherProgram(const QString &link, const QPoint &onto)
    {
        const QPoint at = m_journey->window()->geometry().bottomRight() + DragSourceOffset;
        QProcess source;
        source.start(QStringLiteral(DRAG_SOURCE), {QString::number(at.x()), QString::number(at.y()),
                                                   QStringLiteral("url"), link});
        QVERIFY2(source.waitForStarted(), qPrintable(source.errorString()));
        QVERIFY2(QTest::qWaitFor([&source] { return source.canReadLine(); }, StepTimeoutMs),
                 "the other program did not show its window");
        ON_WINDOW(m_journey->input().drag(at + DragSourceMiddle, onto));
        QVERIFY2(QTest::qWaitFor([&source] { return source.state() == QProcess::NotRunning; }, StepTimeoutMs),
                 "the drag did not end");
    }
};

JOURNEY_MAIN(DropTargetJourneys)

#include "tst_droptargetjourneys.moc"
