#include "databasefilelock.h"
#include "desktopregistration.h"
#include "journeytest.h"
#include "reserveduids.h"
#include "xadbhelper.h"

#include <QDesktopServices>
#include <QProcess>
#include <QQuickItem>
#include <QStandardPaths>
#include <QUrlQuery>

namespace {
constexpr int SecondStartTimeoutMs = 15000;
// The other program's window: its place left of the main window's lower
// right corner, and its middle.
const QPoint DragSourceOffset(-200, -160);
const QPoint DragSourceMiddle(60, 60);

// Keeps the links handed to the mail program instead of starting one.
class MailHandler : public QObject
{
    Q_OBJECT

public:
    MailHandler() { QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "open"); }
    ~MailHandler() override { QDesktopServices::unsetUrlHandler(QStringLiteral("mailto")); }

    QList<QUrl> links;

public slots:
    void open(const QUrl &url) { links << url; }
};

QString mailField(const QUrl &link, const QString &field)
{
    return QUrlQuery(link).queryItemValue(field, QUrl::FullyDecoded);
}
} // namespace

// Tasks that come from outside the task view: add links handed to a second
// start, text and links dragged from other windows; and the list leaving by mail.
class TestExchangeJourneys : public JourneyTest
{
    Q_OBJECT

private slots:
    void addLinkFromASecondStartLandsInTheInbox()
    {
        const QString name = QStringLiteral("Call Anna & Bob #2 (50% = 1+1)");
        const QString note = QStringLiteral("<p>Ask about <b>the plan</b></p>");
        STEP(m_journey->start());
        SEEN(m_journey->screen().list().uid == ReservedUID::Inbox);

        const QString link = QStringLiteral("quorvane:///add?name=") + QString::fromLatin1(QUrl::toPercentEncoding(name))
            + QStringLiteral("&note=") + QString::fromLatin1(QUrl::toPercentEncoding(note)) + QStringLiteral("&type=HTML");
        QProcess second;
        second.start(QStringLiteral(QUORVANE_BINARY), {link});
        QVERIFY2(second.waitForStarted(), qPrintable(second.errorString()));
        // The running program answers the hand-over while the second start waits.
        QVERIFY2(QTest::qWaitFor([&second] { return second.state() == QProcess::NotRunning; }, SecondStartTimeoutMs),
                 "the second start did not hand over and end");
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);

        SEEN(m_journey->rows().tasksNamed(name).size() == 1);
        const StoredTask task = m_journey->rows().tasksNamed(name).constFirst();
        QCOMPARE(task.projectUID, QString(ReservedUID::Inbox));
        QVERIFY(task.noteIsHTML);
        QCOMPARE(task.note, note);
        SEEN(m_journey->screen().task(name).isShown());
    }

    // A link too long for the hand-over, from a page or a script: the running
    // program stays the only one on the database, and the second start says
    // why it added nothing.
    void overlongLinkFromASecondStartIsRefusedWithAMessage()
    {
        const QString name(100 * 1000, QLatin1Char('k'));
        STEP(m_journey->start());
        SEEN(m_journey->screen().list().uid == ReservedUID::Inbox);

        QProcess second;
        second.start(QStringLiteral(QUORVANE_BINARY), {QStringLiteral("quorvane:///add?name=") + name});
        QVERIFY2(second.waitForStarted(), qPrintable(second.errorString()));
        XInput &input = m_journey->input();
        const WId notice = input.findWindow(second.processId(), QStringLiteral("^Link Not Added$"));
        ON_WINDOW(notice);
        ON_WINDOW(!input.waitForStillPicture(notice).isNull());
        qInfo().noquote() << "picture of the notice:" << m_journey->screenPicture(QStringLiteral("overlong-link-notice"));
        ON_WINDOW(input.activate(notice));
        ON_WINDOW(input.key(QStringLiteral("Return")));
        QVERIFY2(QTest::qWaitFor([&second] { return second.state() == QProcess::NotRunning; }, SecondStartTimeoutMs),
                 "the second start did not end after its notice");
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 1);
        const QByteArray told = second.readAllStandardError();
        QVERIFY2(told.contains("100,021 bytes"), told.right(2000).constData());

        // The database is still this program's alone, and nothing was added.
        QFile lock(DatabaseFileLock::lockFileFor(XADBHelper::defaultDatabaseFilePath(false)));
        QVERIFY(lock.open(QIODevice::ReadOnly));
        QCOMPARE(lock.readLine().trimmed().toLongLong(), QCoreApplication::applicationPid());
        QVERIFY(m_journey->rows().tasksNamed(name).isEmpty());
        SEEN(m_journey->screen().list().uid == ReservedUID::Inbox);
        QVERIFY(m_journey->window()->isVisible());
    }

    void addLinkOpenedByTheDesktopLandsInTheRunningProgramsInbox()
    {
        const QString name = QStringLiteral("Pay the rent & call Eve (100% sure)");
        // The desktop starts the real program for a link; this one runs in the test.
        DesktopRegistration::setProgramFile(QStringLiteral(QUORVANE_BINARY));
        STEP(m_journey->start());
        // Once its window shows, the program registers itself in the user's
        // folders and the desktop's tool lists it for its link scheme.
        const QString applications =
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/applications");
        SEEN(QFileInfo::exists(applications + QStringLiteral("/mimeinfo.cache")));
        QCOMPARE(desktopTool(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"),
                                                          QStringLiteral("x-scheme-handler/quorvane")}),
                 QStringLiteral("quorvane.desktop"));

        const QString link = QStringLiteral("quorvane:///add?name=") + QString::fromLatin1(QUrl::toPercentEncoding(name));
        QProcess opener;
        opener.setProcessChannelMode(QProcess::MergedChannels);
        opener.start(QStringLiteral("xdg-open"), {link});
        QVERIFY2(opener.waitForStarted(), qPrintable(opener.errorString()));
        // xdg-open waits for the second start, which waits for the hand-over.
        QVERIFY2(QTest::qWaitFor([&opener] { return opener.state() == QProcess::NotRunning; }, SecondStartTimeoutMs),
                 "xdg-open did not end");
        QVERIFY2(opener.exitStatus() == QProcess::NormalExit && opener.exitCode() == 0,
                 qPrintable(QString::fromLocal8Bit(opener.readAll())));

        SEEN(m_journey->rows().tasksNamed(name).size() == 1);
        QCOMPARE(m_journey->rows().tasksNamed(name).constFirst().projectUID, QString(ReservedUID::Inbox));
        SEEN(m_journey->screen().task(name).isShown());
    }

    void textAndLinkDraggedFromAnotherWindowBecomeTasksAtTheRow()
    {
        const QString trip = QStringLiteral("Plan the trip");
        const QString hotel = QStringLiteral("Book the hotel");
        const QString tickets = QStringLiteral("https://example.org/tickets?from=Koeln&to=Paris");
        STEP(m_journey->start());
        THEN(addTaskWithButton(trip));
        const StoredTask target = m_journey->rows().tasksNamed(trip).value(0);
        QVERIFY(target.exists());

        THEN(dragFromAnotherProgram(QStringLiteral("text"), hotel, trip));
        SEEN(m_journey->rows().tasksNamed(hotel).size() == 1);
        THEN(expectBeside(m_journey->rows().tasksNamed(hotel).constFirst(), target));
        SEEN(m_journey->screen().task(hotel).isShown());

        THEN(dragFromAnotherProgram(QStringLiteral("url"), tickets, trip));
        const QString linkText = QUrl(tickets).toString();
        SEEN(m_journey->rows().tasksLinkedTo(linkText).size() == 1);
        const StoredTask link = m_journey->rows().tasksLinkedTo(linkText).constFirst();
        THEN(expectBeside(link, target));
        // Its title names the link.
        QVERIFY2(link.name.contains(linkText), qPrintable(link.name));
        SEEN(m_journey->screen().task(link.name).isShown());
    }

    void sendByEmailHandsTheListToTheMailProgram()
    {
        MailHandler mail;
        STEP(m_journey->start());
        THEN(addTaskWithButton(QStringLiteral("Water the plants")));
        STEP(m_journey->runCommand(MainWindowQMLIntegrated::ActionSendListByEmail));
        SEEN(mail.links.size() == 1);
        QCOMPARE(mailField(mail.links.constFirst(), QStringLiteral("subject")), QStringLiteral("Your Inbox tasks"));
        const QString body = mailField(mail.links.constFirst(), QStringLiteral("body"));
        QVERIFY2(body.contains(QStringLiteral("- Water the plants\n")), qPrintable(body));
        QVERIFY2(body.contains(QStringLiteral("List generated by Zanderwick")), qPrintable(body));
        // Nothing changed on the way.
        QCOMPARE(m_journey->rows().tasksNamed(QStringLiteral("Water the plants")).size(), 1);
        SEEN(m_journey->screen().task(QStringLiteral("Water the plants")).isShown());
    }

private:
    QString report() const override
    {
        if (!m_journey || !m_journey->window())
            return QStringLiteral("(no window)");
        return QStringLiteral("The screen shows list %1 with tasks: %2")
            .arg(m_journey->screen().list().uid, m_journey->screen().titles().join(QStringLiteral(", ")));
    }

    // Another program shows a window that drags text or a link; the user
    // presses in it and lets go on the upper half of the task's row.
    // A desktop tool's answer, waited for while the program goes on.
    static QString desktopTool(const QString &tool, const QStringList &arguments)
    {
        QProcess process;
        process.start(tool, arguments);
        if (!QTest::qWaitFor([&process] { return process.state() == QProcess::NotRunning; }, SecondStartTimeoutMs))
            return tool + QStringLiteral(" did not end");
        return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    }

    void dragFromAnotherProgram(const QString &kind, const QString &value, const QString &title)
    {
        SEEN(m_journey->screen().task(title).isShown());
        QQuickItem *row = m_journey->screen().task(title).titleItem;
        const QPoint at = m_journey->window()->geometry().bottomRight() + DragSourceOffset;
        QProcess source;
        source.start(QStringLiteral(DRAG_SOURCE), {QString::number(at.x()), QString::number(at.y()), kind, value});
        QVERIFY2(source.waitForStarted(), qPrintable(source.errorString()));
        QVERIFY2(QTest::qWaitFor([&source] { return source.canReadLine(); }, StepTimeoutMs),
                 "the other program did not show its window");
        const QPoint onto = row->mapToGlobal(QPointF(row->width() / 2, row->height() / 4)).toPoint();
        ON_WINDOW(m_journey->input().drag(at + DragSourceMiddle, onto));
        QVERIFY2(QTest::qWaitFor([&source] { return source.state() == QProcess::NotRunning; }, StepTimeoutMs),
                 "the drag did not end");
    }

    // A dropped task lands in the row's list, next to it or below it.
    void expectBeside(const StoredTask &added, const StoredTask &target)
    {
        QCOMPARE(added.projectUID, target.projectUID);
        QVERIFY2(added.superUID == target.superUID || added.superUID == target.uid,
                 qPrintable(QStringLiteral("the task hangs below %1").arg(added.superUID)));
    }
};

JOURNEY_MAIN(TestExchangeJourneys)

#include "tst_exchangejourneys.moc"
