#include "../taskmodel/taskfixture.h"
#include "actionmodel.h"
#include "aicommentinspector.h"
#include "dbhandler.h"
#include "editioncontroller.h"
#include "journeytest.h"
#include "readablecolours.h"
#include "localhttpserver.h"
#include "mainscene.h"
#include "noteruns.h"
#include "reserveduids.h"
#include "sceneitems.h"
#include "threadclock.h"
#include "userbounds.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QUrl>

namespace {
constexpr int ProgramEndTimeoutMs = 20000;
constexpr int LongInboxTasks = 5000;
const QString EditionTitle = QStringLiteral("Zanwick");
const QString EditionScene = QStringLiteral("edition");

QString inboxTitle(int i)
{
    return QStringLiteral("Inbox task %1").arg(i, 4, 10, QLatin1Char('0'));
}

// Tasks kept from earlier work, written as one batch into the program's
// database; every third with a note.
bool storeInboxTasks(int count)
{
    QSqlDatabase db = QSqlDatabase::database(QString::fromLatin1(DBHandler::MasterConnectionName));
    bool ok = db.transaction();
    for (int i = 0; i < count && ok; ++i) {
        TaskFixture::Task task;
        task.uid = QStringLiteral("EDITION-%1").arg(i);
        task.name = inboxTitle(i);
        task.project = QString(ReservedUID::Inbox);
        if (i % 3 == 0)
            task.comment = QStringLiteral("<p>What to do for task %1</p>").arg(i);
        ok = TaskFixture::insertTask(db, task);
    }
    return ok && db.commit();
}

// Whether any object of the main scene's window comes from the edition's documents.
bool loadsEditionDocument(QQuickWindow *window)
{
    if (!window)
        return false;
    QList<QObject *> objects = window->findChildren<QObject *>();
    objects << window;
    for (QObject *object : qAsConst(objects)) {
        const QQmlContext *context = qmlContext(object);
        if (context && context->baseUrl().path().startsWith(QLatin1String("/Zan/")))
            return true;
    }
    return false;
}
} // namespace

// A developer opens the edition's window with --main-scene: its own Windows
// title bar, its deck and its empty task map show, an edge drag resizes it
// and its close button ends the program; without the option, or with a name
// the option does not take, the main window opens as always.
class TestEditionJourneys : public JourneyTest
{
    Q_OBJECT

private slots:
    void editionShowsItsBarDeckAndMapAndResizesByItsEdge()
    {
        m_journey->setMainScene(EditionScene);
        STEP(m_journey->start());
        QQuickWindow *window = m_journey->window();
        QCOMPARE(window->objectName(), QStringLiteral("applicationWindow"));
        QVERIFY(m_journey->editionController());
        QVERIFY2(m_journey->screen().text(QStringLiteral("Inbox")), qPrintable(report()));
        QQuickItem *close = part("menu_close_win_");
        QVERIFY2(close && close->isVisible(), "the Windows title bar's close button does not show");
        QVERIFY(part("menu_zoom_win_")->isVisible() && part("menu_minimize_win_")->isVisible());

        // The map shows, and no task node is in it yet.
        QQuickItem *nodes = part("mapContainer");
        QVERIFY(nodes && nodes->isVisible());
        SEEN(qAbs(nodes->width() - window->property("effectiveItemWidth").toInt()) <= 1);
        for (QQuickItem *child : nodes->childItems())
            QVERIFY2(child->inherits("QQuickMouseArea"), "the empty map holds a node");

        // The deck slides in under the menu button and out again.
        QQuickItem *deck = part("menu_view_");
        QCOMPARE(deck->opacity(), 0.0);
        STEP(m_journey->click(part("menu_button_")));
        SEEN(deck->opacity() == 1.0);
        SEEN(m_journey->screen().text(QStringLiteral("Not logged in")));
        // The account's second line shows whole, above the deck's lists.
        const QQuickItem *subtitle = m_journey->screen().text(QStringLiteral("Not logged in"));
        const QQuickItem *header = part("menu_header_");
        QVERIFY(subtitle->mapToScene(QPointF(0, subtitle->height())).y()
                <= header->mapToScene(QPointF(0, header->height())).y());
        m_journey->picture(QStringLiteral("edition-deck"));
        // The pane slid right; what shows of it closes the deck, its menu button too.
        STEP(m_journey->click(part("menu_button_")));
        SEEN(deck->opacity() == 0.0);

        // The right edge, dragged 80 pixels to the right, widens the window.
        const int width = window->width();
        QQuickItem *edge = part("resize_handle_right_");
        const QPoint grip = edge->mapToGlobal(QPointF(edge->width() / 2, edge->height() / 2)).toPoint();
        STEP(m_journey->input().drag(grip, grip + QPoint(80, 0)));
        SEEN(window->width() >= width + 60);
        SEEN(qAbs(nodes->width() - window->property("effectiveItemWidth").toInt()) <= 1);
        m_journey->picture(QStringLiteral("edition-wider"));
        QVERIFY(loadsEditionDocument(m_journey->window()));
        QVERIFY(m_journey->allWell());
    }

    void unknownMainSceneStartsTheMainWindow()
    {
        m_journey->setMainScene(QStringLiteral("nonsense"));
        STEP(m_journey->start());
        QCOMPARE(m_journey->screen().list().title, QStringLiteral("Inbox"));
        QVERIFY(!m_journey->editionController());
        QVERIFY(!loadsEditionDocument(m_journey->window()));
        QVERIFY2(!m_journey->log().linesWith(QStringLiteral("\"nonsense\" names no scene")).isEmpty(),
                 "no warning names the unknown scene");
    }

    void defaultStartLoadsNoEditionDocument()
    {
        STEP(m_journey->start());
        QCOMPARE(m_journey->screen().list().title, QStringLiteral("Inbox"));
        QVERIFY(!m_journey->editionController());
        QVERIFY(!loadsEditionDocument(m_journey->window()));
    }

    // A second start with the option hands over only its link: the running
    // main window adds the task and stays what it is.
    void mainSceneInAHandOverChoosesNothing()
    {
        STEP(m_journey->start());
        const QString name = QStringLiteral("Handed over");
        QProcess second;
        second.start(QStringLiteral(QUORVANE_BINARY), {QLatin1String(MainScene::OptionName), EditionScene,
                                                       QStringLiteral("quorvane:///add?name=") + name});
        QVERIFY2(second.waitForStarted(), qPrintable(second.errorString()));
        // The running program answers the hand-over while the second start waits.
        QVERIFY2(QTest::qWaitFor([&second] { return second.state() == QProcess::NotRunning; }, ProgramEndTimeoutMs),
                 "the second start did not hand over and end");
        QCOMPARE(second.exitCode(), 0);
        SEEN(m_journey->rows().tasksNamed(name).size() == 1);
        QCOMPARE(m_journey->rows().tasksNamed(name).constFirst().projectUID, QStringLiteral("GLOBAL INBOX"));
        SEEN(m_journey->screen().task(name).isShown());
        QVERIFY(!m_journey->editionController());
        QVERIFY(!loadsEditionDocument(m_journey->window()));
        const QWindowList windows = QGuiApplication::topLevelWindows();
        QVERIFY(std::none_of(windows.cbegin(), windows.cend(),
                             [](const QWindow *w) { return w->isVisible() && w->title() == EditionTitle; }));
    }

    // The built program in a process of its own, so that its exit code is
    // real: the edition's close button ends it with 0.
    void editionCloseButtonEndsTheProgram()
    {
        Journey::markReturningUser();
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(QUORVANE_BINARY), {QLatin1String(MainScene::OptionName), EditionScene});
        QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
        XInput &input = m_journey->input();
        const WId window = input.findWindow(program.processId(), EditionTitle);
        ON_WINDOW(window);
        ON_WINDOW(!input.waitForStillPicture(window).isNull());
        // The desktop's drop target has come out at the screen's edge: a
        // window of the program that the edition's close must not wait for.
        QTRY_VERIFY_WITH_TIMEOUT(input.visibleWindows(program.processId()).size() >= 2, ProgramEndTimeoutMs);
        const QRect frame = input.geometryOf(window);
        QVERIFY2(frame.isValid(), qPrintable(input.error()));
        // The close button: 46 wide, 8 from the window's right edge inside a 1-pixel frame.
        ON_WINDOW(input.click(QPoint(frame.right() - 1 - 8 - 23, frame.top() + 1 + 10)));
        QVERIFY2(QTest::qWaitFor([&program] { return program.state() == QProcess::NotRunning; }, ProgramEndTimeoutMs),
                 "the program did not end after the edition's close button");
        const QByteArray log = program.readAllStandardError();
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY2(SceneErrors::inLog(log).isEmpty(), log.constData());
    }

    // A developer works through the Inbox in the edition: a double tap
    // renames a task, its checkbox completes another, its flag flags a
    // third; each is stored and holds after a restart.
    void editionRenamesCompletesAndFlagsTasks()
    {
        m_journey->setMainScene(EditionScene);
        STEP(m_journey->start());
        QVERIFY(storeInboxTasks(6));
        STEP(m_journey->restart());
        SEEN(editionNode(inboxTitle(5)));
        const QString renamed = QStringLiteral("Buy oat milk");

        // A double tap opens the title; typed over and Return stores it.
        STEP(m_journey->doubleClick(editionNode(inboxTitle(1))));
        SEEN(editionNode(inboxTitle(1))->property("isEditing").toBool());
        STEP(m_journey->press(QStringLiteral("ctrl+a")));
        STEP(m_journey->type(renamed));
        STEP(m_journey->press(QStringLiteral("Return")));
        SEEN(m_journey->rows().task(QStringLiteral("EDITION-1")).name == renamed);
        SEEN(editionNode(renamed) && !editionNode(renamed)->property("isEditing").toBool());
        QCOMPARE(shownTitle(editionNode(renamed)), renamed);

        // The checkbox completes the task; the row stays, ticked and dimmed.
        QQuickItem *completed = editionNode(inboxTitle(2));
        STEP(m_journey->click(nodePart(completed, "itemCompletedImage")));
        SEEN(m_journey->rows().task(QStringLiteral("EDITION-2")).isCompleted());
        SEEN(completed->property("itemCompleted").toBool());
        QVERIFY(nodePart(completed, "itemCompletedImage")->property("source").toString().contains(
            QStringLiteral("ActionCheckboxTaskOn34px")));

        // The flag's own half of the flag area flags it; the burning mark stays off.
        QQuickItem *flagged = editionNode(inboxTitle(3));
        QQuickItem *flag = nodePart(flagged, "itemFlaggedImage");
        ON_WINDOW(m_journey->input().click(flag->mapToGlobal(QPointF(flag->width() - 6, flag->height() / 2)).toPoint()));
        SEEN(m_journey->rows().task(QStringLiteral("EDITION-3")).flagged == QLatin1String("1"));
        SEEN(flagged->property("itemIsFlagged").toInt() == 1);

        // A tap selects a fourth: its action strip opens below it.
        QQuickItem *selected = editionNode(inboxTitle(4));
        STEP(m_journey->click(selected));
        SEEN(selected->property("isSelected").toBool() && nodePart(selected, "taskActionPicker"));
        SEEN(qAbs(selected->height() - 81) < 1);
        m_journey->picture(QStringLiteral("edition-nodes"));
        QVERIFY(m_journey->allWell());

        STEP(m_journey->restart());
        SEEN(editionNode(renamed));
        QVERIFY(!editionNode(inboxTitle(1)));
        SEEN(editionNode(inboxTitle(3)) && editionNode(inboxTitle(3))->property("itemIsFlagged").toInt() == 1);
        // The completed task waits in the folded section of recently completed tasks.
        QVERIFY(!editionNode(inboxTitle(2)));
        QQuickItem *section = nullptr;
        SEEN(section = nodeOfKind(QStringLiteral("I")));
        STEP(m_journey->click(nodePart(section, "expandCollapseIndicator")));
        SEEN(editionNode(inboxTitle(2)) && editionNode(inboxTitle(2))->property("itemCompleted").toBool());
        QCOMPARE(m_journey->rows().task(QStringLiteral("EDITION-1")).name, renamed);
        QVERIFY(m_journey->rows().task(QStringLiteral("EDITION-2")).isCompleted());
        QCOMPARE(m_journey->rows().task(QStringLiteral("EDITION-3")).flagged, QStringLiteral("1"));
        m_journey->picture(QStringLiteral("edition-nodes-after-restart"));
        QVERIFY(m_journey->allWell());
    }

    // An Inbox of 5,000 tasks: the edition shows its first nodes at once
    // after the start, holds nodes for the rows on show only, and a click
    // selects a task at once.
    void editionLongInboxAnswersAtOnce()
    {
        m_journey->setMainScene(EditionScene);
        STEP(m_journey->start());
        QVERIFY(storeInboxTasks(LongInboxTasks));
        QElapsedTimer clock;
        clock.start();
        STEP(m_journey->restart());
        SEEN(editionNode(inboxTitle(0)) && editionNode(inboxTitle(0))->isVisible());
        const qint64 startMs = clock.elapsed();
        const EditionTaskList &list = m_journey->editionController()->taskList();
        SEEN(list.records().size() == 1 + LongInboxTasks);
        QVERIFY2(list.rows().rowScenesAlive() < 60, qPrintable(QString::number(list.rows().rowScenesAlive())));

        // The click's answer on the GUI thread's own clock: a busy machine
        // stretches the wait for it, not the work.
        QQuickItem *clicked = editionNode(inboxTitle(5));
        ThreadClock work;
        work.start();
        STEP(m_journey->click(clicked));
        SEEN(clicked->property("isSelected").toBool() && nodePart(clicked, "taskActionPicker"));
        const double clickMs = work.msElapsed();
        QVERIFY2(clickMs < UserBounds::TurnWithRoomMs, qPrintable(QString::number(clickMs)));
        qInfo().noquote() << QStringLiteral("an Inbox of %1 tasks in the edition: first nodes %2 ms after the start "
                                            "(the program's own start included), a click selected after %3 ms of the GUI thread's CPU")
                                 .arg(LongInboxTasks)
                                 .arg(startMs)
                                 .arg(clickMs);
        QVERIFY(m_journey->allWell());
    }

    // A developer writes a task's note in the edition: the note button of
    // the task's action strip opens the editor, a typed line with one word
    // bolded by the toolbar is stored as the task's HTML note when the panel
    // closes, and the word is still bold after a restart, in the edition and
    // in the main window's note window. A note naming an image on a web
    // server opens without a request to it.
    void editionNoteIsTypedBoldedAndStored()
    {
        LocalHttpServer web;
        QVERIFY(web.start());
        m_journey->setMainScene(EditionScene);
        STEP(m_journey->start());
        QVERIFY(storeInboxTasks(6));
        QVERIFY(TaskFixture::exec(QSqlDatabase::database(QString::fromLatin1(DBHandler::MasterConnectionName)),
                                  QStringLiteral("update aiitems set comment=?, delegatedto='1' where uid='EDITION-3'"),
                                  {QStringLiteral("<p>Plan <img src=\"%1/plan.png\" width=\"40\" height=\"40\"></p>")
                                       .arg(web.baseAddress())}));
        STEP(m_journey->restart());
        SEEN(editionNode(inboxTitle(1)));

        // The note mark shows on the task with a note, not yet on the one to get one.
        SEEN(noteMarkShown(inboxTitle(3)));
        QVERIFY(!noteMarkShown(inboxTitle(1)));
        QQuickItem *editor = nullptr;
        STEP(openNote(inboxTitle(1), editor));
        QQuickItem *text = nodePart(editor, "textArea");
        SEEN(text->hasActiveFocus());
        SEEN(nodePart(editor, "placeholder")->isVisible());
        STEP(m_journey->type(QStringLiteral("Call Bob today")));
        SEEN(!nodePart(editor, "placeholder")->isVisible());
        // "Bob" selected with the keyboard, then the toolbar's Bold.
        STEP(m_journey->press(QStringLiteral("Home")));
        for (int i = 0; i < 5; ++i)
            STEP(m_journey->press(QStringLiteral("Right")));
        for (int i = 0; i < 3; ++i)
            STEP(m_journey->press(QStringLiteral("shift+Right")));
        SEEN(text->property("selectedText").toString() == QLatin1String("Bob"));
        STEP(m_journey->click(nodePart(editor, "boldButton")));
        SEEN(nodePart(editor, "boldButton")->property("checked").toBool());
        // Away from the word the button shows plain text again.
        STEP(m_journey->press(QStringLiteral("End")));
        SEEN(!nodePart(editor, "boldButton")->property("checked").toBool());
        m_journey->picture(QStringLiteral("edition-note-editor"));
        STEP(m_journey->click(part("fullscreenOverlayContentClose_")));
        SEEN(!part("dialogOverlay_")->isVisible());
        SEEN(isBoldBob(m_journey->rows().task(QStringLiteral("EDITION-1")).note));
        QVERIFY(m_journey->rows().task(QStringLiteral("EDITION-1")).noteIsHTML);
        SEEN(noteMarkShown(inboxTitle(1)));
        QVERIFY(m_journey->allWell());

        STEP(m_journey->restart());
        SEEN(editionNode(inboxTitle(1)));
        QCOMPARE(m_journey->rows().task(QStringLiteral("EDITION-1")).noteIsHTML, true);
        STEP(openNote(inboxTitle(1), editor));
        QVERIFY(isBoldBob(editor->property("text").toString()));
        // The cursor on "Bob": the toolbar shows it bold.
        STEP(m_journey->click(nodePart(editor, "textArea")));
        STEP(m_journey->press(QStringLiteral("ctrl+Home")));
        for (int i = 0; i < 6; ++i)
            STEP(m_journey->press(QStringLiteral("Right")));
        SEEN(nodePart(editor, "boldButton")->property("checked").toBool());
        STEP(m_journey->click(part("fullscreenOverlayContentClose_")));
        SEEN(!part("dialogOverlay_")->isVisible());

        STEP(openNote(inboxTitle(3), editor));
        QVERIFY(editor->property("text").toString().contains(web.baseAddress() + QStringLiteral("/plan.png")));
        m_journey->picture(QStringLiteral("edition-note-with-web-image"));
        QTest::qWait(500);
        QCOMPARE(web.requests().size(), 0);
        STEP(m_journey->click(part("fullscreenOverlayContentClose_")));
        QVERIFY(m_journey->allWell());

        // Started without the option, the main window's note window shows the word bold.
        m_journey->setMainScene(QString());
        STEP(m_journey->restart());
        THEN(selectTask(inboxTitle(1)));
        STEP(m_journey->click(inspectorPart("extInspectorNotePicker")));
        QQuickWindow *noteWindow = nullptr;
        SEEN((noteWindow = m_journey->controller()->commentInspectorForUID(QStringLiteral("EDITION-1")))
             && noteWindow->isVisible());
        QQuickItem *noteText = noteWindow->contentItem()->findChild<QQuickItem *>(QStringLiteral("textArea"));
        SEEN(noteText && isBoldBob(noteText->property("text").toString()));
        m_journey->screenPicture(QStringLiteral("edition-note-in-the-note-window"));
        QVERIFY(m_journey->allWell());
    }

    // In the edition's note editor, with nothing selected: Bold, "Bold
    // words", Bold and Italic, " italic words". Each press toggles its
    // format for the words typed next, and its button shows it.
    void editionNoteTakesTheFormatsPressedBeforeTyping()
    {
        STEP(startWithInboxTasks(3));
        QQuickItem *editor = nullptr;
        STEP(openNote(inboxTitle(1), editor));
        SEEN(nodePart(editor, "textArea")->hasActiveFocus());
        const auto checked = [&](const char *name) { return nodePart(editor, name)->property("checked").toBool(); };

        STEP(m_journey->click(nodePart(editor, "boldButton")));
        SEEN(checked("boldButton"));
        STEP(m_journey->type(QStringLiteral("Bold words")));
        STEP(m_journey->click(nodePart(editor, "boldButton")));
        SEEN(!checked("boldButton"));
        STEP(m_journey->click(nodePart(editor, "italicButton")));
        SEEN(checked("italicButton"));
        STEP(m_journey->type(QStringLiteral(" italic words")));
        SEEN(nodePart(editor, "textArea")->property("length").toInt() == 23);
        m_journey->picture(QStringLiteral("edition-note-pressed-before-typing"));
        STEP(m_journey->click(part("fullscreenOverlayContentClose_")));
        SEEN(!part("dialogOverlay_")->isVisible());
        const QString note = m_journey->rows().task(QStringLiteral("EDITION-1")).note;
        QCOMPARE(NoteRuns::formats(note, QStringLiteral("Bold words")), QStringLiteral("b"));
        QCOMPARE(NoteRuns::formats(note, QStringLiteral(" italic words")), QStringLiteral("i"));
        QVERIFY(m_journey->allWell());
    }

    // A swipe to the right across a task completes it; the task is stored
    // completed, its node ticked, and it waits among the recently completed
    // tasks after a restart.
    void editionSwipeCompletesATask()
    {
        STEP(startWithInboxTasks(4));
        QQuickItem *node = editionNode(inboxTitle(2));
        const QPointF left(40, node->height() / 2);
        const QPoint from = node->mapToGlobal(left).toPoint();
        ON_WINDOW(m_journey->input().drag(from, from + QPoint(140, 2)));
        SEEN(m_journey->rows().task(QStringLiteral("EDITION-2")).isCompleted());
        SEEN(node->property("itemCompleted").toBool());
        QVERIFY(!m_journey->rows().task(QStringLiteral("EDITION-1")).isCompleted());
        m_journey->picture(QStringLiteral("edition-swiped"));
        QVERIFY(m_journey->allWell());

        STEP(m_journey->restart());
        SEEN(editionNode(inboxTitle(1)));
        QVERIFY(!editionNode(inboxTitle(2)));
        QVERIFY(m_journey->rows().task(QStringLiteral("EDITION-2")).isCompleted());
        QVERIFY(m_journey->allWell());
    }

    // The paper clip of a task with two files opens the attachment preview
    // window with both of them.
    void editionAttachmentIconOpensTheTasksAttachments()
    {
        QTemporaryDir folder;
        m_journey->setMainScene(EditionScene);
        STEP(m_journey->start());
        QVERIFY(storeInboxTasks(3));
        STEP(m_journey->restart());
        ActionModel *model = m_journey->editionController()->taskList().model();
        for (const QString &name : {QStringLiteral("plan.txt"), QStringLiteral("budget.txt")}) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("figures") > 0);
            file.close();
            QVERIFY(model->addAttachmentToUID(QUrl::fromLocalFile(file.fileName()).toString(), QStringLiteral("EDITION-1")));
        }
        STEP(m_journey->restart());
        QQuickItem *clip = nullptr;
        SEEN((clip = nodePart(editionNode(inboxTitle(1)), "itemAttachmentImage")) && clip->isVisible());
        QVERIFY(!nodePart(editionNode(inboxTitle(2)), "itemAttachmentImage")->isVisible());
        STEP(m_journey->click(clip));
        QQuickWindow *preview = nullptr;
        SEEN((preview = m_journey->windowShowing(QStringLiteral("2 attachments"))));
        SEEN(ShownScreen(preview).text(inboxTitle(1)));
        m_journey->screenPicture(QStringLiteral("edition-attachment-preview"));
        QVERIFY(m_journey->allWell());
    }

    // An overdue task's date and the paper clip of a task with a file stand
    // out from the edition's dark rows.
    void editionRowsOverdueDateAndClipStandOut()
    {
        QTemporaryDir folder;
        m_journey->setMainScene(EditionScene);
        STEP(m_journey->start());
        QVERIFY(storeInboxTasks(2));
        ActionModel *model = m_journey->editionController()->taskList().model();
        QFile file(folder.filePath(QStringLiteral("plan.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("figures") > 0);
        file.close();
        QVERIFY(model->addAttachmentToUID(QUrl::fromLocalFile(file.fileName()).toString(), QStringLiteral("EDITION-1")));
        QVERIFY(model->setReviewDateForUID(QDateTime::currentDateTime().addDays(-3), QStringLiteral("EDITION-1")));
        STEP(m_journey->restart());
        QQuickItem *node = nullptr;
        QQuickItem *clip = nullptr;
        SEEN((node = editionNode(inboxTitle(1))) && (clip = nodePart(node, "itemAttachmentImage"))
             && clip->isVisible() && node->property("itemReviewDTSIsOverdue").toBool() && settled(node));
        const QImage picture = m_journey->window()->grabWindow();
        const QStringList unreadable = ReadableColours::unreadableTexts(picture, node);
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("; "))));
        const double clipRatio = ReadableColours::symbolRatio(picture, clip);
        QVERIFY2(clipRatio >= ColourContrast::LeastForSymbols, qPrintable(QString::number(clipRatio)));
    }

    // "+" opens a new task's title; typed and Return stores it, and it is
    // there after a restart.
    void editionPlusAddsATaskThatHoldsAfterARestart()
    {
        STEP(startWithInboxTasks(2));
        const QString title = QStringLiteral("Book the train");
        STEP(m_journey->press(QStringLiteral("plus")));
        SEEN(m_journey->editionController()->taskList().editingNode());
        STEP(m_journey->type(title));
        STEP(m_journey->press(QStringLiteral("Return")));
        SEEN(m_journey->rows().tasksNamed(title).size() == 1);
        QCOMPARE(m_journey->rows().tasksNamed(title).constFirst().projectUID, QStringLiteral("GLOBAL INBOX"));
        SEEN(editionNode(title) && !editionNode(title)->property("isEditing").toBool());
        m_journey->picture(QStringLiteral("edition-task-added"));
        QVERIFY(m_journey->allWell());

        STEP(m_journey->restart());
        SEEN(editionNode(title));
        QCOMPARE(m_journey->rows().tasksNamed(title).size(), 1);
        QVERIFY(m_journey->allWell());
    }

    // A second start hands over an add link while the edition runs: its
    // task is stored and shows in the Inbox at once.
    void editionAddLinkWhileItRunsShowsItsTask()
    {
        STEP(startWithInboxTasks(2));
        const QString name = QStringLiteral("Read the handed-over page");
        QProcess second;
        second.start(QStringLiteral(QUORVANE_BINARY), {QStringLiteral("quorvane:///add?name=") + name});
        QVERIFY2(second.waitForStarted(), qPrintable(second.errorString()));
        QVERIFY2(QTest::qWaitFor([&second] { return second.state() == QProcess::NotRunning; }, ProgramEndTimeoutMs),
                 "the second start did not hand over and end");
        QCOMPARE(second.exitCode(), 0);
        // Answered once stored.
        QCOMPARE(m_journey->rows().tasksNamed(name).size(), 1);
        QCOMPARE(m_journey->rows().tasksNamed(name).constFirst().projectUID, QStringLiteral("GLOBAL INBOX"));
        SEEN(editionNode(name) && editionNode(name)->isVisible());
        m_journey->picture(QStringLiteral("edition-handed-over-link"));
        QVERIFY(m_journey->allWell());
    }

    // A note another editor wrote (its body names that editor's font),
    // opened in the edition: a line typed, a word bolded, all copied and
    // pasted again. The stored note holds the formats the user gave (bold)
    // and no editor's font in its text.
    void editionNoteFromAnotherEditorKeepsOnlyTheUsersFormats()
    {
        m_journey->setMainScene(EditionScene);
        STEP(m_journey->start());
        QVERIFY(storeInboxTasks(2));
        QVERIFY(TaskFixture::exec(QSqlDatabase::database(QString::fromLatin1(DBHandler::MasterConnectionName)),
                                  QStringLiteral("update aiitems set comment=?, delegatedto='1' where uid='EDITION-1'"),
                                  {QStringLiteral("<html><head></head><body style=\" font-family:'Open Sans'; font-size:13pt;"
                                                  " font-weight:400; font-style:normal;\"><p>Seen</p></body></html>")}));
        STEP(m_journey->restart());
        SEEN(editionNode(inboxTitle(1)));
        QQuickItem *editor = nullptr;
        STEP(openNote(inboxTitle(1), editor));
        QQuickItem *text = nodePart(editor, "textArea");
        SEEN(text->hasActiveFocus());
        STEP(m_journey->press(QStringLiteral("ctrl+End")));
        STEP(m_journey->press(QStringLiteral("Return")));
        STEP(m_journey->type(QStringLiteral("Call Bob today")));
        STEP(m_journey->press(QStringLiteral("Home")));
        for (int i = 0; i < 5; ++i)
            STEP(m_journey->press(QStringLiteral("Right")));
        for (int i = 0; i < 3; ++i)
            STEP(m_journey->press(QStringLiteral("shift+Right")));
        STEP(m_journey->click(nodePart(editor, "boldButton")));
        SEEN(nodePart(editor, "boldButton")->property("checked").toBool());
        STEP(m_journey->press(QStringLiteral("ctrl+a")));
        STEP(m_journey->press(QStringLiteral("ctrl+c")));
        STEP(m_journey->press(QStringLiteral("ctrl+End")));
        STEP(m_journey->press(QStringLiteral("Return")));
        STEP(m_journey->press(QStringLiteral("ctrl+v")));
        SEEN(text->property("length").toInt() > 28);
        STEP(m_journey->click(part("fullscreenOverlayContentClose_")));
        SEEN(!part("dialogOverlay_")->isVisible());
        const QString note = m_journey->rows().task(QStringLiteral("EDITION-1")).note;
        QCOMPARE(NoteRuns::formats(note, QStringLiteral("Bob")), QStringLiteral("b"));
        const QString body = note.mid(note.indexOf(QStringLiteral("<body")));
        const QString inText = body.mid(body.indexOf(QLatin1Char('>')));
        QVERIFY2(!inText.contains(QStringLiteral("font-family")) && !inText.contains(QStringLiteral("font-size")),
                 qPrintable(note));
        QVERIFY(m_journey->allWell());
    }

private:
    bool startWithInboxTasks(int count)
    {
        m_journey->setMainScene(EditionScene);
        return m_journey->start() && storeInboxTasks(count) && m_journey->restart()
            && QTest::qWaitFor([this, count] { return editionNode(inboxTitle(count - 1)); });
    }

    // Selects the task by a click and opens its note from its action strip.
    bool openNote(const QString &title, QQuickItem *&editor)
    {
        QQuickItem *node = editionNode(title);
        if (!m_journey->click(node))
            return false;
        QQuickItem *notePicker = nullptr;
        if (!QTest::qWaitFor([&] { return (notePicker = nodePart(node, "notePicker")) && notePicker->isVisible(); }))
            return false;
        if (!m_journey->click(notePicker))
            return false;
        QQuickItem *layer = part("dialogOverlay_");
        return QTest::qWaitFor([&] {
            editor = layer ? layer->property("currentContent").value<QQuickItem *>() : nullptr;
            return layer->isVisible() && editor && editor->isVisible();
        });
    }

    // "Bob" alone is bold in "Call Bob today".
    static bool isBoldBob(const QString &html)
    {
        return html.contains(QStringLiteral("Call <span style=\" font-weight:600;\">Bob</span> today"));
    }

    QQuickItem *nodeOfKind(const QString &type) const
    {
        for (QQuickItem *shown : m_journey->editionController()->taskList().rows().rowScenes()) {
            if (shown->isVisible() && shown->property("itemType").toString() == type)
                return shown;
        }
        return nullptr;
    }

    static QQuickItem *nodePart(QQuickItem *node, const char *name)
    {
        return node ? descendantNamed(node, QLatin1String(name)) : nullptr;
    }

    bool noteMarkShown(const QString &title) const
    {
        QQuickItem *mark = nodePart(editionNode(title), "itemNoteImage");
        return mark && mark->isVisible();
    }

    // What the node's title label shows.
    static QString shownTitle(QQuickItem *node)
    {
        QQuickItem *label = nodePart(node, "textPreview");
        return label && label->isVisible() ? label->property("text").toString() : QString();
    }

    QString report() const override
    {
        if (!m_journey || !m_journey->window())
            return QStringLiteral("(no window)");
        QStringList nodes;
        if (EditionController *edition = m_journey->editionController()) {
            for (QQuickItem *shown : edition->taskList().rows().rowScenes())
                nodes << shown->property("itemTitle").toString();
        }
        return QStringLiteral("shown: ") + m_journey->screen().texts().join(QStringLiteral(" | "))
            + QStringLiteral("\nnodes: ") + nodes.join(QStringLiteral(" | "));
    }
};

JOURNEY_MAIN(TestEditionJourneys)
#include "tst_editionjourneys.moc"
