#include "actionmodel.h"
#include "aiactionmapwidget.h"
#include "aicommentinspector.h"
#include "journeytest.h"
#include "libraryscreen.h"
#include "notepaste.h"
#include "noteruns.h"
#include "preferencestore.h"
#include "projectlistmodel.h"
#include "sceneitems.h"
#include "turnmeter.h"
#include "userbounds.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSignalSpy>
#include <QTextDocument>

#include <atomic>
#include <functional>
#include <optional>

namespace {
const QString InPlaceKey = QStringLiteral("displayCommentEditorInplace");
constexpr int AnswerPollMs = 100;
// What one turn of the event loop may take while a large paste comes in.
constexpr qint64 MaxTurnCpuMs = 200;
constexpr qint64 MaxTurnOwnMs = 5000;
constexpr int PasteWaitMs = 30000;
// What a turn of the event loop may take of its own while a paste comes in:
// the turn a user notices, with as much again for a slow machine. A turn's
// own time counts its work and what it waits for (the frame the render
// thread draws), not the time other programs had the CPU.
constexpr qint64 MaxPasteTurnOwnNs = 2 * TurnMeter::NoticedTurnNs;
// A note near the bound of NoteLimits, and what is pasted at its end.
constexpr int NearTheBound = 1000000;
constexpr int PastedCharacters = 40000;
constexpr double MaxNearBoundTurnCpuMs = UserBounds::TurnWithRoomMs;
// A long paste into a long note.
constexpr int LongNote = 900000;
constexpr int LongPaste = 100000;

// The longest turn a watch of the program's turn meter saw: in the GUI
// thread's own CPU time, which a machine busy with other work does not
// lengthen, and in the turn's own time (the clock less its waits for a
// CPU), which catches a turn that waits without working.
qint64 longestCpuMs(const TurnMeter::Watch &watch)
{
    return watch.longestCpuNs() / 1000000;
}
qint64 longestOwnMs(const TurnMeter::Watch &watch)
{
    return watch.longestOwn().ownNs() / 1000000;
}
QString longestTurn(const TurnMeter::Watch &watch)
{
    return QStringLiteral("longest turn: %1 ms of CPU, %2 ms of its own time, %3 ms on the clock")
        .arg(longestCpuMs(watch))
        .arg(longestOwnMs(watch))
        .arg(watch.longest().wallNs / 1000000);
}

// The turns of a paste that comes in piece by piece, as the note window
// shows it: from its first frame with the paste's notice (the frames drawn
// before the paste may still be under way when it starts) to its last piece.
// Made before the key that pastes: a paste that takes little time may be in
// whole by the time that key's step is over.
class PasteTurns
{
public:
    PasteTurns(QQuickWindow *window, TurnMeter *meter)
        : m_notice(descendantNamed(window->contentItem(), QStringLiteral("pastingNotice")))
    {
        if (!m_notice)
            return;
        // On the render thread, while the window's thread waits for it: what
        // the frame about to be drawn shows.
        QObject::connect(window, &QQuickWindow::beforeSynchronizing, &m_frames,
                         [this] { m_noticeDrawn = m_noticeDrawn || m_notice->isVisible(); }, Qt::DirectConnection);
        QObject::connect(window, &QQuickWindow::frameSwapped, &m_frames,
                         [this, meter] {
                             if (m_noticeDrawn && !m_turnsSince)
                                 m_turnsSince = meter->watch();
                         },
                         Qt::QueuedConnection);
    }

    // False when the paste did not come in, or came in without a frame of
    // its notice.
    bool watch()
    {
        if (!m_notice
            || !QTest::qWaitFor([&] { return m_noticeDrawn && m_turnsSince && !m_notice->isVisible(); },
                                PasteWaitMs))
            return false;
        m_longest = m_turnsSince->longestOwn();
        m_turns = m_turnsSince->turns();
        return true;
    }
    qint64 longestOwnNs() const { return m_longest.ownNs(); }
    QString figures() const
    {
        return QStringLiteral("%1 turns while the paste came in, the longest %2 ms of its own (%3 ms on the clock)")
            .arg(m_turns)
            .arg(m_longest.ownNs() / 1e6)
            .arg(m_longest.wallNs / 1e6);
    }

private:
    QPointer<QQuickItem> m_notice;
    QObject m_frames;
    std::atomic<bool> m_noticeDrawn{false};
    std::optional<TurnMeter::Watch> m_turnsSince;
    TurnMeter::Turn m_longest;
    int m_turns = 0;
};

// The menu that pops up over the program's windows, when one shows.
QWindow *shownMenu()
{
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible() && window->type() == Qt::Popup)
            return window;
    }
    return nullptr;
}

// The bold run of a note as the rich-text document writes it.
bool showsBold(const QString &html, const QString &word)
{
    const int at = html.indexOf(word);
    const int run = html.lastIndexOf(QLatin1String("font-weight:"), at);
    const int runEnd = html.lastIndexOf(QLatin1String("</span>"), at);
    return at > 0 && run > runEnd && html.mid(run, 15).contains(QRegularExpression(QStringLiteral(":[6-9]00")));
}

// The pixels of a picture of a window inside an item of it that match.
int pixelsWithin(const QImage &picture, const QQuickItem *item, const std::function<bool(QRgb)> &matches)
{
    const QRect box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
    int count = 0;
    for (int y = qMax(0, box.top()); y <= qMin(picture.height() - 1, box.bottom()); ++y)
        for (int x = qMax(0, box.left()); x <= qMin(picture.width() - 1, box.right()); ++x)
            count += matches(picture.pixel(x, y)) ? 1 : 0;
    return count;
}

bool isRed(QRgb pixel)
{
    return qRed(pixel) > 160 && qGreen(pixel) < 100 && qBlue(pixel) < 100;
}
} // namespace

class TestNoteJourneys : public JourneyTest
{
    Q_OBJECT

private slots:
    void boldWordInATaskNote()
    {
        const QString title = QStringLiteral("Shopping");
        STEP(m_journey->start());
        THEN(addAndSelect(title));
        const QString uid = m_journey->rows().tasksNamed(title).value(0).uid;

        // The inspector's note button opens the note window of the task.
        THEN(openNoteWindow(uid));
        QCOMPARE(noteWindowOf(uid)->title(), title);
        THEN(typeBold(noteWindowOf(uid), QStringLiteral("Buy milk")));

        // Its close box stores the note.
        STEP(m_journey->click(notePart(noteWindowOf(uid), "titlebarCloseImageMouseArea")));
        SEEN(!noteWindowOf(uid));
        SEEN(showsBold(m_journey->rows().task(uid).note, QStringLiteral("milk")));
        QVERIFY(m_journey->rows().task(uid).noteIsHTML);
        QVERIFY(m_journey->rows().task(uid).note.contains(QLatin1String("Buy ")));

        // Bold after a restart too: with the cursor in the word the ribbon
        // lights Bold.
        STEP(m_journey->restart());
        THEN(selectTask(title));
        THEN(openNoteWindow(uid));
        QQuickWindow *window = noteWindowOf(uid);
        SEEN(showsBold(notePart(window, "textArea")->property("text").toString(), QStringLiteral("milk")));
        STEP(m_journey->click(notePart(window, "textArea")));
        STEP(m_journey->press(QStringLiteral("ctrl+End")));
        STEP(m_journey->click(notePart(window, "ribbonButtonTextTab")));
        SEEN(notePart(window, "ribbonButtonBold")->property("selected").toBool());
    }

    // Another program stores the task's note while it is typed here: the
    // close asks, and "Show Stored Note" keeps the window open on the note as
    // stored, the task's row keeping its note mark.
    void showStoredNoteKeepsTheWindowOnTheStoredNote()
    {
        const QString title = QStringLiteral("Order seeds");
        QString uid;
        THEN(typeIntoANewTaskNote(title, QStringLiteral("Tomatoes"), &uid));
        const QString theirs = QStringLiteral("<p>Beans and peas</p>");
        {
            QSqlDatabase other = QSqlDatabase::cloneDatabase(QSqlDatabase::database(QStringLiteral("MASTER")),
                                                             QStringLiteral("other program"));
            QVERIFY(other.open());
            QSqlQuery store(other);
            store.prepare(QStringLiteral("update aiitems set comment=?, delegatedto='1' where uid=?"));
            store.addBindValue(theirs);
            store.addBindValue(uid);
            QVERIFY(store.exec() && store.numRowsAffected() == 1);
        }
        QSqlDatabase::removeDatabase(QStringLiteral("other program"));

        QTimer answer;
        QStringList answered;
        answerDialog(answer, QStringLiteral("Note Changed Elsewhere"), QStringLiteral("Show Stored Note"), &answered);
        STEP(m_journey->click(notePart(noteWindowOf(uid), "titlebarCloseImageMouseArea")));
        SEEN(answered.size() == 1);
        SEEN(noteWindowOf(uid) && noteWindowOf(uid)->isActive());
        SEEN(notePart(noteWindowOf(uid), "textArea")->property("text").toString().contains(QLatin1String("Beans")));
        QCOMPARE(m_journey->rows().task(uid).note, theirs);
        SEEN(noteMarkShown(title));
        m_journey->picture(QStringLiteral("journey-stored-note-shown"));
        // Closed again, nothing is asked and the stored note stays.
        STEP(m_journey->click(notePart(noteWindowOf(uid), "titlebarCloseImageMouseArea")));
        SEEN(!noteWindowOf(uid));
        QCOMPARE(answered.size(), 1);
        QCOMPARE(m_journey->rows().task(uid).note, theirs);
        SEEN(noteMarkShown(title));
    }

    // A right click in the note opens the note's own menu: its Cut takes the
    // selected word out of the note and onto the clipboard.
    void cutAWordWithTheNotesMenu()
    {
        QString uid;
        THEN(typeIntoANewTaskNote(QStringLiteral("Errands"), QStringLiteral("Post letters"), &uid));
        QQuickWindow *window = noteWindowOf(uid);
        STEP(m_journey->press(QStringLiteral("ctrl+shift+Left")));
        SEEN(notePart(window, "textArea")->property("selectedText").toString() == QLatin1String("letters"));
        STEP(m_journey->click(notePart(window, "textArea"), XInput::Button::Right));
        SEEN(shownMenu());
        m_journey->screenPicture(QStringLiteral("note-edit-menu"));
        STEP(m_journey->press(QStringLiteral("t")));
        SEEN(!shownMenu());
        SEEN(notePart(window, "textArea")->property("length").toInt() == 5);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("letters"));
    }

    // Bold and Italic pressed with nothing selected act on the words typed
    // next, as in any rich-text editor; pressed again, the words after are plain.
    // In a new task's empty note, TEXT › Bold, "Bold words", Bold and
    // Italic, " italic words": each press toggles its format for the words
    // typed next. The presses go where the buttons were when the tab opened,
    // as a user aims at them; the buttons stay there.
    void pressedFormatsGoToTheWordsTypedNext()
    {
        const QString title = QStringLiteral("Minutes");
        STEP(m_journey->start());
        THEN(addAndSelect(title));
        const QString uid = m_journey->rows().tasksNamed(title).value(0).uid;
        THEN(openNoteWindow(uid));
        QQuickWindow *window = noteWindowOf(uid);
        STEP(m_journey->click(notePart(window, "ribbonButtonTextTab")));
        SEEN(notePart(window, "ribbonButtonBold"));
        const auto placeOf = [&](const char *name) {
            QQuickItem *button = notePart(window, name);
            return button->mapToGlobal(QPointF(button->width() / 2, button->height() / 2)).toPoint();
        };
        const QPoint bold = placeOf("ribbonButtonBold");
        const QPoint italic = placeOf("ribbonButtonItalic");
        const auto lit = [&](const char *name) { return notePart(window, name)->property("selected").toBool(); };

        STEP(m_journey->input().click(bold));
        SEEN(lit("ribbonButtonBold"));
        STEP(m_journey->type(QStringLiteral("Bold words")));
        QCOMPARE(placeOf("ribbonButtonBold"), bold);
        STEP(m_journey->input().click(bold));
        SEEN(!lit("ribbonButtonBold"));
        STEP(m_journey->input().click(italic));
        SEEN(lit("ribbonButtonItalic"));
        STEP(m_journey->type(QStringLiteral(" italic words")));
        SEEN(notePart(window, "textArea")->property("length").toInt() == 23);
        m_journey->screenPicture(QStringLiteral("note-pressed-before-typing"));

        STEP(m_journey->click(notePart(window, "titlebarCloseImageMouseArea")));
        SEEN(!noteWindowOf(uid));
        const QString note = m_journey->rows().task(uid).note;
        QCOMPARE(NoteRuns::formats(note, QStringLiteral("Bold words")), QStringLiteral("b"));
        QCOMPARE(NoteRuns::formats(note, QStringLiteral(" italic words")), QStringLiteral("i"));
    }

    void boldAndItalicForTheWordsTypedNext()
    {
        QString uid;
        THEN(typeIntoANewTaskNote(QStringLiteral("Groceries"), QStringLiteral("Buy "), &uid));
        QQuickWindow *window = noteWindowOf(uid);
        STEP(m_journey->click(notePart(window, "ribbonButtonTextTab")));
        STEP(m_journey->click(notePart(window, "ribbonButtonBold")));
        SEEN(notePart(window, "ribbonButtonBold")->property("selected").toBool());
        STEP(m_journey->type(QStringLiteral("milk")));
        STEP(m_journey->click(notePart(window, "ribbonButtonBold")));
        SEEN(!notePart(window, "ribbonButtonBold")->property("selected").toBool());
        STEP(m_journey->click(notePart(window, "ribbonButtonItalic")));
        SEEN(notePart(window, "ribbonButtonItalic")->property("selected").toBool());
        STEP(m_journey->type(QStringLiteral(" today")));
        SEEN(notePart(window, "textArea")->property("length").toInt() == 14);
        m_journey->screenPicture(QStringLiteral("note-typed-bold-italic"));

        STEP(m_journey->click(notePart(window, "titlebarCloseImageMouseArea")));
        SEEN(!noteWindowOf(uid));
        const QString note = m_journey->rows().task(uid).note;
        QVERIFY2(showsBold(note, QStringLiteral("milk")), qPrintable(note));
        QVERIFY2(!showsBold(note, QStringLiteral("Buy")), qPrintable(note));
        QVERIFY2(!showsBold(note, QStringLiteral("today")), qPrintable(note));
        QVERIFY2(note.contains(QRegularExpression(QStringLiteral("font-style:italic;\">[^<]*today"))), qPrintable(note));
        QVERIFY2(!note.contains(QRegularExpression(QStringLiteral("font-style:italic;\">[^<]*milk"))), qPrintable(note));
    }

    // 10 MB of formatted text (a long report copied from a web page) pasted
    // into the note window: the program asks first and answers all along;
    // its plain text, 200,000 characters, comes into the note and is stored
    // with what was typed before.
    void aLargeFormattedPasteIsAskedForAndTheProgramAnswers()
    {
        QString uid;
        THEN(typeIntoANewTaskNote(QStringLiteral("Quarterly report"), QStringLiteral("Agenda: "), &uid));
        QQuickWindow *window = noteWindowOf(uid);
        const QString line = QStringLiteral("Revenue grew in every region this quarter.\n");
        QString plain;
        while (plain.size() < 200000)
            plain += line;
        QString html = QStringLiteral("<html><body>");
        const QString markup = QStringLiteral("<p style=\"margin:0\"><span style=\"font-family:Arial; font-size:11pt; "
                                              "color:#333333; background-color:#ffffff\"><b><i>%1</i></b></span></p>\n")
                                   .arg(line.trimmed());
        while (html.size() < 10 * 1000 * 1000)
            html += markup;
        auto *copied = new QMimeData;
        copied->setHtml(html);
        copied->setText(plain);
        QGuiApplication::clipboard()->setMimeData(copied);

        // Cancelled, the paste leaves the note as it was.
        bool answered = false;
        QTimer answer;
        answerQuestion(&answer, QStringLiteral("Cancel"), &answered);
        STEP(m_journey->press(QStringLiteral("ctrl+v")));
        SEEN(answered);
        SEEN(window->isActive());
        QCOMPARE(notePart(window, "textArea")->property("length").toInt(), 8);

        // Asked again and answered, the plain text comes in, and the program
        // answers all the while.
        answered = false;
        answerQuestion(&answer, QStringLiteral("Paste as Plain Text"), &answered);
        const TurnMeter::Watch watch = m_journey->turnMeter()->watch();
        PasteTurns pasting(window, m_journey->turnMeter());
        STEP(m_journey->press(QStringLiteral("ctrl+v")));
        SEEN(answered);
        // The text comes in pieces, a frame each: about 1.5 s here, longer on
        // a loaded machine.
        QVERIFY2(pasting.watch(), qPrintable(report()));
        const auto pasted = [&] { return notePart(window, "textArea")->property("length").toInt() == 8 + plain.size(); };
        QVERIFY2(QTest::qWaitFor(pasted, PasteWaitMs), qPrintable(report()));
        // No turn kept the GUI thread at work for more than 200 ms of its CPU
        // (about 70 ms here), nor held it for more than 5 s of its own time:
        // a wait that does no work.
        const QString turns = longestTurn(watch);
        qDebug().noquote() << turns << pasting.figures();
        QVERIFY2(longestCpuMs(watch) <= MaxTurnCpuMs, qPrintable(turns));
        QVERIFY2(longestOwnMs(watch) <= MaxTurnOwnMs, qPrintable(turns));
        QVERIFY2(pasting.longestOwnNs() <= MaxPasteTurnOwnNs, qPrintable(pasting.figures()));

        STEP(m_journey->click(notePart(window, "titlebarCloseImageMouseArea")));
        SEEN(!noteWindowOf(uid));
        QTextDocument stored;
        stored.setHtml(m_journey->rows().task(uid).note);
        QCOMPARE(stored.toPlainText(), QStringLiteral("Agenda: ") + plain);
    }

    // A note near the longest a note may be: keys typed at its end and a
    // paste there each keep the program answering, every turn of its event
    // loop within a turn a user does not notice, on the GUI thread's CPU.
    void aNoteNearItsBoundAnswersEveryKeyAndPaste()
    {
        const QString title = QStringLiteral("Meeting minutes");
        STEP(m_journey->start());
        THEN(addAndSelect(title));
        const QString uid = m_journey->rows().tasksNamed(title).value(0).uid;
        const QString paragraph = QStringLiteral("Minutes of the weekly meeting, item %1 of the list.");
        QString html = QStringLiteral("<html><body>");
        int characters = 0;
        for (int item = 1; characters < NearTheBound; ++item) {
            const QString text = paragraph.arg(item);
            html += QStringLiteral("<p>") + text + QStringLiteral("</p>");
            characters += text.size() + 1;
        }
        QCOMPARE(int(m_journey->controller()->mapWidget()->model()->writeNoteOver(
                     QStringLiteral("aiitems"), uid, html + QStringLiteral("</body></html>"), QString())),
                 int(GuardedWrite::Outcome::Written));
        THEN(openNoteWindow(uid));
        QQuickWindow *window = noteWindowOf(uid);
        QQuickItem *textArea = notePart(window, "textArea");
        SEEN(textArea->property("length").toInt() >= NearTheBound);
        STEP(m_journey->click(textArea));
        STEP(m_journey->press(QStringLiteral("ctrl+End")));
        const int length = textArea->property("length").toInt();
        SEEN(textArea->property("cursorPosition").toInt() == length);

        const TurnMeter::Watch typing = m_journey->turnMeter()->watch();
        const QString typed = QStringLiteral(" Agreed.");
        STEP(m_journey->type(typed));
        SEEN(textArea->property("length").toInt() == length + typed.size());
        // Taken now: the watch goes on seeing turns while the paste runs.
        const qint64 typingCpuMs = longestCpuMs(typing);
        const QString typingTurns = QStringLiteral("typing, ") + longestTurn(typing);
        qDebug().noquote() << typingTurns;

        QString plain;
        while (plain.size() < PastedCharacters)
            plain += QStringLiteral("Action items follow the minutes.\n");
        QGuiApplication::clipboard()->setText(plain);
        const TurnMeter::Watch pasting = m_journey->turnMeter()->watch();
        PasteTurns pieces(window, m_journey->turnMeter());
        STEP(m_journey->press(QStringLiteral("ctrl+v")));
        QVERIFY2(pieces.watch(), qPrintable(report()));
        QVERIFY2(QTest::qWaitFor([&] { return textArea->property("length").toInt() == length + typed.size() + plain.size(); },
                                 PasteWaitMs),
                 qPrintable(report()));
        const QString pastingTurns = QStringLiteral("pasting, ") + longestTurn(pasting);
        qDebug().noquote() << pastingTurns << pieces.figures();
        QVERIFY2(typingCpuMs <= MaxNearBoundTurnCpuMs, qPrintable(typingTurns));
        QVERIFY2(longestCpuMs(pasting) <= MaxNearBoundTurnCpuMs, qPrintable(pastingTurns));
        QVERIFY2(pieces.longestOwnNs() <= MaxPasteTurnOwnNs, qPrintable(pieces.figures()));

        STEP(m_journey->click(notePart(window, "titlebarCloseImageMouseArea")));
        SEEN(!noteWindowOf(uid));
        QTextDocument stored;
        stored.setHtml(m_journey->rows().task(uid).note);
        QVERIFY(stored.toPlainText().endsWith(typed + plain));
    }

    // A paste of 100,000 characters into a note of 900,000 comes in piece
    // by piece, and the editor draws its whole document anew once, when the
    // last piece is in, not once a piece: its text tells of one change. The
    // note stores the paste whole.
    void aLongPasteIntoALongNoteIsDrawnWholeOnce()
    {
        const QString title = QStringLiteral("Project log");
        STEP(m_journey->start());
        THEN(addAndSelect(title));
        const QString uid = m_journey->rows().tasksNamed(title).value(0).uid;
        THEN(openLongNoteAtItsEnd(uid, QStringLiteral("Entry %1 of the project log, written at the end of a day.")));
        QQuickItem *textArea = notePart(noteWindowOf(uid), "textArea");
        const int length = textArea->property("length").toInt();

        QString plain;
        while (plain.size() < LongPaste)
            plain += QStringLiteral("Follow-up: call the supplier about the delivery.\n");
        QGuiApplication::clipboard()->setText(plain);
        const int pasted = length + plain.size();
        const TurnMeter::Watch watch = m_journey->turnMeter()->watch();
        QSignalSpy changes(textArea, SIGNAL(lengthChanged()));
        STEP(m_journey->press(QStringLiteral("ctrl+v")));
        QVERIFY2(QTest::qWaitFor([&] { return textArea->property("length").toInt() == pasted; }, PasteWaitMs),
                 qPrintable(report()));
        const TurnMeter::Turn longest = watch.longestOwn();
        qDebug().noquote() << QStringLiteral("%1 turns while pasting, the longest %2 ms of its own (%3 ms on the CPU)")
                                  .arg(watch.turns())
                                  .arg(longest.ownNs() / 1e6)
                                  .arg(watch.longestCpuNs() / 1e6);
        QVERIFY2(plain.size() > 2 * NotePaste::PlainPieceCharacters, "the paste comes in one piece");
        QCOMPARE(changes.count(), 1);

        STEP(m_journey->click(notePart(noteWindowOf(uid), "titlebarCloseImageMouseArea")));
        SEEN(!noteWindowOf(uid));
        QTextDocument stored;
        stored.setHtml(m_journey->rows().task(uid).note);
        QVERIFY(stored.toPlainText().endsWith(plain));
    }

    // A note near its bound, which the window draws only as far as it shows:
    // its end shows once the cursor goes there, what is typed shows, and so
    // does a selection by keys; the wheel scrolls it, the view follows.
    void aLongNoteShowsWhatIsTypedSelectedAndScrolledTo()
    {
        const QString title = QStringLiteral("Conference notes");
        STEP(m_journey->start());
        THEN(addAndSelect(title));
        const QString uid = m_journey->rows().tasksNamed(title).value(0).uid;
        THEN(openLongNoteAtItsEnd(uid, QStringLiteral("Talk %1 of the conference, with its questions."),
                                  QStringLiteral("<p style=\"color:#d00000\">Closing words</p>")));
        QQuickWindow *window = noteWindowOf(uid);
        QQuickItem *textArea = notePart(window, "textArea");
        const int length = textArea->property("length").toInt();
        const QImage atTheEnd = m_journey->input().waitForStillPicture(window->winId());
        QVERIFY2(!atTheEnd.isNull(), qPrintable(report()));
        const int redAtTheEnd = pixelsWithin(atTheEnd, textArea, isRed);
        QVERIFY2(redAtTheEnd > 0, qPrintable(report()));

        STEP(m_journey->type(QStringLiteral(" and thanks")));
        SEEN(textArea->property("length").toInt() == length + 11);
        const QImage typed = m_journey->input().waitForStillPicture(window->winId(), atTheEnd);
        QVERIFY2(pixelsWithin(typed, textArea, isRed) > redAtTheEnd * 3 / 2, qPrintable(report()));

        const auto *editor = textArea->property("textDocument").value<QObject *>()->parent();
        const QRgb selectionColour = editor->property("selectionColor").value<QColor>().rgb();
        const auto isSelected = [selectionColour](QRgb pixel) { return pixel == selectionColour; };
        QCOMPARE(pixelsWithin(typed, textArea, isSelected), 0);
        for (int line = 0; line < 3; ++line)
            STEP(m_journey->press(QStringLiteral("shift+Up")));
        SEEN(textArea->property("selectedText").toString().endsWith(QStringLiteral("Closing words and thanks")));
        const QImage selected = m_journey->input().waitForStillPicture(window->winId(), typed);
        QVERIFY2(pixelsWithin(selected, textArea, isSelected) > 1000, qPrintable(report()));

        STEP(m_journey->turnWheel(textArea, XInput::Wheel::Up, 10));
        const QImage scrolled = m_journey->input().waitForStillPicture(window->winId(), selected);
        QVERIFY2(!scrolled.isNull(), qPrintable(report()));
        QCOMPARE(pixelsWithin(scrolled, textArea, isRed), 0);

        STEP(m_journey->click(notePart(window, "titlebarCloseImageMouseArea")));
        SEEN(!noteWindowOf(uid));
        QTextDocument stored;
        stored.setHtml(m_journey->rows().task(uid).note);
        QVERIFY(stored.toPlainText().endsWith(QStringLiteral("Closing words and thanks")));
    }

    void boldWordInAProjectNote()
    {
        STEP(m_journey->start());
        ProjectListModel *library = m_journey->controller()->mapWidget()->projectModel();
        const QString garden = library->appendProject(QStringLiteral("Garden"));
        library->reloadProjects();
        THEN(openProjectNote(garden));
        QCOMPARE(noteWindowOf(garden)->title(), QStringLiteral("Garden"));
        THEN(typeBold(noteWindowOf(garden), QStringLiteral("Dig beds")));
        STEP(m_journey->click(notePart(noteWindowOf(garden), "titlebarCloseImageMouseArea")));
        SEEN(!noteWindowOf(garden));
        SEEN(showsBold(m_journey->rows().projectText(garden, QStringLiteral("comment")), QStringLiteral("beds")));

        STEP(m_journey->restart());
        THEN(openProjectNote(garden));
        SEEN(showsBold(notePart(noteWindowOf(garden), "textArea")->property("text").toString(),
                       QStringLiteral("beds")));
    }

    void boldWordInAContextNote()
    {
        STEP(m_journey->start());
        const QString maria = LibraryScreen::keptContext(m_journey->controller(), QStringLiteral("Maria"));
        QVERIFY(!maria.isEmpty());
        STEP(m_journey->click(LibraryScreen::tab(m_journey->window(), "context")));
        STEP(m_journey->click(LibraryScreen::libraryRow(m_journey->window(), QStringLiteral("Maria"))));
        SEEN(m_journey->screen().list().uid == maria);
        THEN(openSettingsNote(maria, "mapExtCSInspectorDetails"));
        THEN(typeBold(noteWindowOf(maria), QStringLiteral("Call back")));
        STEP(m_journey->click(notePart(noteWindowOf(maria), "titlebarCloseImageMouseArea")));
        SEEN(!noteWindowOf(maria));
        SEEN(showsBold(m_journey->rows().contextText(maria, QStringLiteral("comment")), QStringLiteral("back")));
    }

    void boldWordInANoteInPlace()
    {
        const QString title = QStringLiteral("Letters");
        STEP(m_journey->start());
        // The preferences' setting, as its page stores it.
        PreferenceStore::setValue(InPlaceKey, true);
        THEN(addAndSelect(title));
        const QString uid = m_journey->rows().tasksNamed(title).value(0).uid;

        // The note opens over the task view of the main window, no window of its own.
        STEP(m_journey->click(inspectorPart("extInspectorNotePicker")));
        SEEN(inPlaceNote());
        QVERIFY(!m_journey->controller()->commentInspectorForUID(uid));
        QVERIFY(!notePart(m_journey->window(), "bottombarRect"));
        THEN(typeBold(m_journey->window(), QStringLiteral("Post stamps")));

        // "Done" stores the note and closes it.
        STEP(m_journey->click(notePart(m_journey->window(), "titlebarCloseImageMouseArea")));
        SEEN(!inPlaceNote());
        SEEN(showsBold(m_journey->rows().task(uid).note, QStringLiteral("stamps")));
        QVERIFY(m_journey->rows().task(uid).noteIsHTML);
    }

protected:
    QString report() const override
    {
        if (!m_journey || !m_journey->window())
            return QStringLiteral("(no window)");
        return QStringLiteral("The screen shows tasks %1").arg(m_journey->screen().titles().join(QStringLiteral(", ")));
    }

private:
    QQuickWindow *noteWindowOf(const QString &uid) const
    {
        QQuickWindow *window = m_journey->controller()->commentInspectorForUID(uid);
        return window && window->isVisible() && window->isExposed() ? window : nullptr;
    }

    // The task's row shows the mark of a task with a note.
    bool noteMarkShown(const QString &title) const
    {
        for (QQuickItem *item : descendantItems(m_journey->screen().task(title).node)) {
            if (QByteArray(item->metaObject()->className()).startsWith("XANoteButton") && item->isVisible())
                return true;
        }
        return false;
    }

    static QQuickItem *notePart(QQuickWindow *window, const char *name)
    {
        if (!window)
            return nullptr;
        // The main window's items are children of the window, a view's of its content.
        QQuickItem *found = window->findChild<QQuickItem *>(QLatin1String(name));
        if (!found)
            found = window->contentItem()->findChild<QQuickItem *>(QLatin1String(name));
        return found && found->isVisible() ? found : nullptr;
    }

    QQuickItem *inPlaceNote() const
    {
        QQuickItem *loader = notePart(m_journey->window(), "applicationCommentInspector_");
        auto *page = loader ? loader->property("item").value<QQuickItem *>() : nullptr;
        return page && page->isVisible() ? page : nullptr;
    }

    void openNoteWindow(const QString &uid)
    {
        STEP(m_journey->click(inspectorPart("extInspectorNotePicker")));
        SEEN(noteWindowOf(uid) && noteWindowOf(uid)->isActive());
    }

    // The task's note stored near its bound, a paragraph for each entry
    // (`entry` with its number) and then `ending`, opened in its window with
    // the cursor at its end.
    void openLongNoteAtItsEnd(const QString &uid, const QString &entry, const QString &ending = QString())
    {
        QString html = QStringLiteral("<html><body>");
        for (int item = 1, characters = 0; characters < LongNote; ++item) {
            const QString text = entry.arg(item);
            html += QStringLiteral("<p>") + text + QStringLiteral("</p>");
            characters += text.size() + 1;
        }
        html += ending + QStringLiteral("</body></html>");
        QCOMPARE(int(m_journey->controller()->mapWidget()->model()->writeNoteOver(QStringLiteral("aiitems"), uid,
                                                                                   html, QString())),
                 int(GuardedWrite::Outcome::Written));
        THEN(openNoteWindow(uid));
        QQuickItem *textArea = notePart(noteWindowOf(uid), "textArea");
        SEEN(textArea->property("length").toInt() >= LongNote);
        STEP(m_journey->click(textArea));
        STEP(m_journey->press(QStringLiteral("ctrl+End")));
        SEEN(textArea->property("cursorPosition").toInt() == textArea->property("length").toInt());
    }

    // The project shown by its shortcut, then its settings' note.
    void openProjectNote(const QString &project)
    {
        STEP(m_journey->press(QStringLiteral("ctrl+5")));
        SEEN(m_journey->screen().list().uid == project);
        THEN(openSettingsNote(project, "mapExtPSInspectorDetails"));
    }

    // The shown list's settings open at the top bar's title; their note
    // button opens the list's note window.
    void openSettingsNote(const QString &uid, const char *settingsName)
    {
        STEP(m_journey->click(notePart(m_journey->window(), "mapExtTopBarProjectTitlePickerMouseArea")));
        SEEN(notePart(m_journey->window(), settingsName));
        QQuickItem *settings = notePart(m_journey->window(), settingsName);
        QVERIFY2(settled(settings), qPrintable(report()));
        STEP(m_journey->click(settings->findChild<QQuickItem *>(QStringLiteral("extInspectorNotePicker"))));
        SEEN(noteWindowOf(uid) && noteWindowOf(uid)->isActive());
    }

    // The program started, a new task selected, its note window opened and
    // the words typed into it.
    void typeIntoANewTaskNote(const QString &title, const QString &words, QString *uid)
    {
        STEP(m_journey->start());
        THEN(addAndSelect(title));
        *uid = m_journey->rows().tasksNamed(title).value(0).uid;
        THEN(openNoteWindow(*uid));
        STEP(m_journey->click(notePart(noteWindowOf(*uid), "textArea")));
        STEP(m_journey->type(words));
    }

    // Clicks the button of the paste question once it shows.
    void answerQuestion(QTimer *poll, const QString &button, bool *answered)
    {
        poll->disconnect();
        poll->setInterval(AnswerPollMs);
        connect(poll, &QTimer::timeout, this, [this, poll, button, answered] {
            QQuickWindow *dialog = m_journey->windowShowing(QStringLiteral("Paste as plain text?"));
            if (!dialog)
                return;
            for (QQuickItem *shown : ShownScreen(dialog).itemsOfType("XADialogButton")) {
                if (shown->property("text").toString() == button) {
                    poll->stop();
                    m_journey->screenPicture(QStringLiteral("note-large-paste-question"));
                    *answered = m_journey->input().click(
                        shown->mapToGlobal(QPointF(shown->width() / 2, shown->height() / 2)).toPoint());
                }
            }
        });
        poll->start();
    }

    // Types the words, selects the last one and makes it bold with the
    // ribbon's TEXT tab.
    void typeBold(QQuickWindow *window, const QString &words)
    {
        STEP(m_journey->click(notePart(window, "textArea")));
        STEP(m_journey->type(words));
        SEEN(notePart(window, "textArea")->property("length").toInt() == words.size());
        STEP(m_journey->press(QStringLiteral("ctrl+shift+Left")));
        SEEN(!notePart(window, "textArea")->property("selectedText").toString().isEmpty());
        STEP(m_journey->click(notePart(window, "ribbonButtonTextTab")));
        STEP(m_journey->click(notePart(window, "ribbonButtonBold")));
        SEEN(notePart(window, "ribbonButtonBold")->property("selected").toBool());
    }
};

JOURNEY_MAIN(TestNoteJourneys)
#include "tst_notejourneys.moc"
