/*
 * Runs the note editor's command handler against the rich-text document of a real QML TextEdit and
 * checks the document, the signals and the dialogs that come of it. Most tests build a
 * NoteDocument from HTML on the shared engine, call the handler with character positions, then
 * read formats back from the QTextDocument. Pastes need a turning event loop, because accepted
 * text arrives after the call has returned, so those tests wait for the text or a signal before
 * they compare. The last test carries a formatted note through the database and a second model.
 */
#include "aicommentinspectorhandler.h"
#include "clock.h"
#include "notelimits.h"
#include "notewriter.h"
#include "notechecks.h"
#include "taskfixture.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "viewcase.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMimeData>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickTextDocument>
#include <QTextBlock>
#include <QTextDocument>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <QSignalSpy>
#include <QTextList>
#include <QSqlQuery>
#include <QtTest>

#include <functional>
#include <memory>

namespace {
// A rich-text TextEdit of the QML engine: the document the editors hand over.
class NoteDocument
{
public:
    // The component is a local, but the TextEdit it creates lives on in m_edit, and the engine
    // must outlive that item. The HTML goes straight into the item's QTextDocument, the same
    // object the handler edits. When the item can't be created, the errors are printed and qqtext
    // stays null; document(), block() and charFormatAt() all need it non-null.
    NoteDocument(QQmlEngine &engine, const QString &html)
    {
        QQmlComponent component(&engine);
        component.setData("import QtQuick 2.7\nTextEdit { textFormat: TextEdit.RichText }", QUrl());
        m_edit.reset(component.create());
        if (!m_edit)
            qWarning() << component.errors();
        qqtext = m_edit ? m_edit->property("textDocument").value<QQuickTextDocument *>() : nullptr;
        if (qqtext)
            document()->setHtml(html);
    }
    QTextDocument *document() const { return qqtext->textDocument(); }
    // Reads the format of the character that follows `position`. QTextCursor::charFormat()
    // describes the character before the cursor, so the cursor is first moved one character on:
    // charFormatAt(4) on "hello world" puts it at 5 and reports the "o". At the end of the
    // document the move does nothing and the last character is reported instead.
    QTextCharFormat charFormatAt(int position) const
    {
        QTextCursor cursor(document());
        cursor.setPosition(position);
        cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        return cursor.charFormat();
    }
    QTextBlock block(int number) const { return document()->findBlockByNumber(number); }

    // Borrowed from the TextEdit in m_edit and valid only as long as this object lives.
    QQuickTextDocument *qqtext = nullptr;

private:
    std::unique_ptr<QObject> m_edit;
};

// The note editor scene as the handler sees it.
const char *const editorScene = "import QtQuick 2.7\n"
                                "Item {\n"
                                "  property string itemUID\n"
                                "  property int itemType: -1\n"
                                "  property string shown\n"
                                "  property int refreshes: 0\n"
                                "  property string uidWhenShown: 'unset'\n"
                                "  function setComment(c) { uidWhenShown = itemUID; shown = c }\n"
                                "  function updateRibbonUIForSelection() { ++refreshes }\n"
                                "}";

// Returns the same moment on each call. The date row can therefore build a second FixedClock in
// its check and expect exactly the text the handler inserted through the installed one.
class FixedClock : public Clock
{
public:
    QDateTime now() const override { return QDateTime(QDate(2026, 3, 4), QTime(9, 30)); }
};

using Command = std::function<void(AICommentInspectorHandler &, QQuickTextDocument *)>;
using Check = std::function<bool(const NoteDocument &)>;

} // namespace

// QTest::addColumn and QFETCH carry the values in a QVariant, which needs both function types
// declared as metatypes. The macro has to stand at global scope, after the aliases and before
// their first use in a column.
Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(Check)

class TestAICommentInspectorHandler : public QObject
{
    Q_OBJECT

private slots:
    // What a paste brings into a note "<p>Note: </p>" with the cursor at its
    // end: the formatting while it is small, plain text after the user's
    // yes when it is large, nothing beyond a note's length.
    void pastes_data()
    {
        // `html` and `text` are the two forms put on the clipboard, and an empty one is left out
        // altogether. `answers` are the replies the fake dialogs give, `asked` the titles of the
        // questions, and `told` the headings of plain messages. `bold` is the format expected
        // where the paste begins.
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QStringList>("told");
        QTest::addColumn<QString>("noteAfter");
        QTest::addColumn<bool>("bold");

        const QString bold = QStringLiteral("<b>milk</b>");
        // Three full pieces, so the paste can't arrive in one go. The letters are not the text of
        // largeHtml, which has far fewer of them, so the length of the resulting note shows which
        // of the two forms was taken.
        const QString largeText = QString(3 * NotePaste::PlainPieceCharacters, QLatin1Char('m'));
        // The bound counts characters of HTML, not of visible text. Each span adds one visible
        // letter and a lot of markup, and the loop stops at the first length above the bound.
        QString largeHtml = QStringLiteral("<b>");
        while (largeHtml.size() <= NotePaste::MaxRichHtmlCharacters)
            largeHtml += QStringLiteral("<span style=\"color:#336699\">m</span>");
        // As long as a whole note may be. It would fit an empty note, but here "Note: " already
        // takes 6 characters, so the result would be 6 over the limit.
        const QString tooLong(NoteLimits::MaxCharacters, QLatin1Char('x'));
        const QStringList question{QStringLiteral("Paste as plain text?")};
        QTest::newRow("small formatted text keeps its format") << bold << "milk" << QList<int>() << QStringList()
                                                               << QStringList() << "Note: milk" << true;
        QTest::newRow("plain text") << "" << "milk" << QList<int>() << QStringList() << QStringList()
                                    << "Note: milk" << false;
        QTest::newRow("large formatted text, as plain text")
            << largeHtml << largeText << QList<int>{1} << question << QStringList() << "Note: " + largeText << false;
        QTest::newRow("large formatted text, cancelled") << largeHtml << largeText << QList<int>{0} << question
                                                         << QStringList() << "Note: " << false;
        // The user agrees to plain text, but the clipboard has none to offer. The question still
        // comes first and the message follows it.
        QTest::newRow("large formatted text without a plain form")
            << largeHtml << "" << QList<int>{1} << question << QStringList{"Nothing to paste"} << "Note: " << false;
        QTest::newRow("plain text longer than a note") << "" << tooLong << QList<int>() << QStringList()
                                                       << QStringList{"Too long for a note"} << "Note: " << false;
        QTest::newRow("large formatted text, too long as plain text")
            << largeHtml << tooLong << QList<int>{1} << question << QStringList{"Too long for a note"} << "Note: "
            << false;
    }

    void pastes()
    {
        QFETCH(QString, html);
        QFETCH(QString, text);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, asked);
        QFETCH(QStringList, told);
        QFETCH(QString, noteAfter);
        QFETCH(bool, bold);
        NoteDocument note(m_engine, QStringLiteral("<p>Note: </p>"));
        // The clipboard takes ownership in setMimeData, so this object is not deleted here.
        auto *data = new QMimeData;
        if (!html.isEmpty())
            data->setHtml(html);
        if (!text.isEmpty())
            data->setText(text);
        QGuiApplication::clipboard()->setMimeData(data);
        FakeDialogPresenter dialogs;
        dialogs.answers.append(answers);
        AICommentInspectorHandler handler;
        // characterCount() includes the final paragraph separator. "Note: " has 6 characters, the
        // count is 7, and 6 is the position behind the last one. Start and end are both given as
        // this position, so the paste replaces nothing.
        const int end = note.document()->characterCount() - 1;
        // Each turn of the event loop while the text comes in.
        int turns = 0;
        // A timer with interval 0 fires once per turn of the event loop. It starts before the
        // paste so that no turn is missed. For largeText the check at the end of the test asks for
        // at least 3 turns, one per piece.
        QTimer turn;
        connect(&turn, &QTimer::timeout, [&turns] { ++turns; });
        turn.start(0);
        handler.paste(note.qqtext, end, end);

        // paste() returns before long text is in, so the size is polled first and the content
        // compared only afterwards. In rows where nothing is pasted the size matches at once.
        QTRY_COMPARE(note.document()->toPlainText().size(), noteAfter.size());
        QCOMPARE(note.document()->toPlainText(), noteAfter);
        QCOMPARE(dialogs.askedTitles, asked);
        QCOMPARE(dialogs.messageHeadings, told);
        // Position `end` is where the first pasted character sits. If nothing was pasted there is
        // no character there, and the last one of "Note: " is read, which is not bold.
        QCOMPARE(note.charFormatAt(end).fontWeight() > QFont::Normal, bold);
        // Long text comes in piece by piece, with the event loop turning between.
        if (noteAfter.size() - end > NotePaste::PlainPieceCharacters)
            QVERIFY2(turns >= (noteAfter.size() - end) / NotePaste::PlainPieceCharacters, qPrintable(QString::number(turns)));
    }

    // The editor's own paste key and a large drop go through the same bounds;
    // a small drop (a move of the note's own words too) stays the editor's.
    void theEditorsKeysAndDropsAreGuarded_data()
    {
        QTest::addColumn<bool>("byKey");
        // The exact length of the HTML on offer. The large rows use the bound plus one, the
        // smallest length that has to raise the question.
        QTest::addColumn<int>("htmlCharacters");
        QTest::addColumn<QStringList>("asked");
        QTest::newRow("Ctrl+V, small") << true << 100 << QStringList();
        QTest::newRow("Ctrl+V, large") << true << NotePaste::MaxRichHtmlCharacters + 1
                                       << QStringList{QStringLiteral("Paste as plain text?")};
        QTest::newRow("drop, small") << false << 100 << QStringList();
        QTest::newRow("drop, large") << false << NotePaste::MaxRichHtmlCharacters + 1
                                     << QStringList{QStringLiteral("Paste as plain text?")};
    }

    void theEditorsKeysAndDropsAreGuarded()
    {
        QFETCH(bool, byKey);
        QFETCH(int, htmlCharacters);
        QFETCH(QStringList, asked);
        NoteDocument note(m_engine, QStringLiteral("<p>Note</p>"));
        AICommentInspectorHandler handler;
        // Must come before the events are sent: from here on the handler sees pastes and drops
        // aimed at the editor before the editor acts on them.
        handler.guardPastes(note.qqtext);
        // The text document object is a child of its TextEdit, which gives the test the item that
        // key and drop events have to be sent to.
        auto *edit = qobject_cast<QQuickItem *>(note.qqtext->parent());
        QVERIFY(edit);
        auto *data = new QMimeData;
        // "<b>" takes 3 characters, so the letters make up the rest: for 100 there are 97 of them
        // and the HTML is exactly 100 long.
        data->setHtml(QStringLiteral("<b>") + QString(htmlCharacters - 3, QLatin1Char('m')));
        data->setText(QStringLiteral("plain"));
        FakeDialogPresenter dialogs;
        if (byKey) {
            QGuiApplication::clipboard()->setMimeData(data);
            QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
            QCoreApplication::sendEvent(edit, &press);
        } else {
            QDropEvent drop(QPointF(1, 1), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(edit, &drop);
            // A drop event only borrows its data, so the test frees it. In the other branch the
            // clipboard owns it, and deleting it there would free it twice.
            delete data;
        }
        QCOMPARE(dialogs.askedTitles, asked);
        // Cancelled, the large one left the note as it was.
        if (!asked.isEmpty())
            QCOMPARE(note.document()->toPlainText(), QStringLiteral("Note"));
    }

    // A note's length is a bound the paste meets exactly.
    void aNoteFilledToItsLengthTakesNoMore()
    {
        QTextDocument document;
        document.setPlainText(QString(NoteLimits::MaxCharacters - 4, QLatin1Char('x')));
        // Also the document's length, so the paste goes in at the very end with 4 characters of
        // room left.
        const int end = NoteLimits::MaxCharacters - 4;
        FakeDialogPresenter dialogs;
        NotePaste paste;
        QSignalSpy inserted(&paste, &NotePaste::inserted);
        QMimeData fills;
        fills.setText(QStringLiteral("abcd"));
        QVERIFY(paste.insert(&document, end, end, &fills));
        // A true result from insert() means only that the paste was accepted. The text comes in
        // later from the event loop, and the signal tells when it is complete. wait() counts only
        // emissions that happen while it runs, so this also holds insert() to not finishing before
        // it returns.
        QVERIFY(inserted.wait());
        QCOMPARE(document.characterCount() - 1, NoteLimits::MaxCharacters);
        QMimeData beyond;
        beyond.setText(QStringLiteral("e"));
        // One character over: nothing is selected, so the full note would grow to the limit plus
        // one. The refusal is immediate, with a false result and a message, and there is no signal
        // to wait for.
        QVERIFY(!paste.insert(&document, 0, 0, &beyond));
        QCOMPARE(dialogs.messageHeadings, QStringList{QStringLiteral("Too long for a note")});
        // In place of a selection, what is pasted may be as long as what it replaces.
        QVERIFY(paste.insert(&document, 0, 1, &beyond));
        // The selected "x" at 0 gives way to "e", so the length stays at the limit: minus one,
        // plus one.
        QVERIFY(inserted.wait());
        QCOMPARE(document.characterCount() - 1, NoteLimits::MaxCharacters);
        QVERIFY(document.toPlainText().startsWith(QLatin1Char('e')));
    }

    // A paste that comes in piece by piece: the window does not draw the
    // note meanwhile (each frame would draw every glyph of it, a long wait
    // for a long note), and draws it whole once the paste is in, with what
    // was typed meanwhile.
    void aNoteIsNotDrawnWhileAPasteComesIn()
    {
        QQuickView view;
        // showsText() takes dark pixels for text, so the background has to be light and the text
        // black.
        view.setColor(Qt::white);
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.resize(200, 120);
        // QQuickView loads its root from a URL, so the QML text travels inside a data URL. It is
        // percent-encoded because spaces, quotes, line breaks and braces can't stand there as they
        // are. The TextEdit is itself the root object and fills the window.
        view.setSource(QUrl(QStringLiteral("data:text/plain,")
                            + QString::fromLatin1(QUrl::toPercentEncoding(QString::fromLatin1(
                                  "import QtQuick 2.7\n"
                                  "TextEdit { textFormat: TextEdit.RichText; color: 'black'; font.pixelSize: 24 }")))));
        auto *edit = qobject_cast<QQuickItem *>(view.rootObject());
        QVERIFY(edit);
        auto *qqtext = edit->property("textDocument").value<QQuickTextDocument *>();
        qqtext->textDocument()->setHtml(QStringLiteral("<p>Note: </p>"));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QVERIFY2(showsText(shownImage(&view)), "the note shows before the paste");

        // Lines of 10 characters are added until the text is longer than 20 pieces. That leaves
        // time to type a key, grab a frame and still find the paste running.
        QString pasted;
        // Many pieces: a frame is drawn long before the last is in.
        while (pasted.size() <= 20 * NotePaste::PlainPieceCharacters)
            pasted += QStringLiteral("mmmm mmmm\n");
        QGuiApplication::clipboard()->setText(pasted);
        AICommentInspectorHandler handler;
        // Created before the paste so that it records both changes of state, the start and the
        // end. A third emission, for instance one per piece, would break the count of 2 below.
        QSignalSpy pasting(&handler, &AICommentInspectorHandler::pastingChanged);
        const int end = qqtext->textDocument()->characterCount() - 1;
        handler.paste(qqtext, end, end);
        QVERIFY(handler.isPasting());
        // Typed at the editor's cursor, the note's end, while the paste goes on.
        QKeyEvent typed(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QCoreApplication::sendEvent(edit, &typed);
        // The first piece is in, not the last.
        QTRY_VERIFY(qqtext->textDocument()->characterCount() > end + 2);
        // Without the paste the document counts end + 1 characters, and the typed "x" makes it end
        // + 2. The wait above therefore ends only when at least one pasted character is in, and
        // this line makes sure that more are still to come.
        QVERIFY(handler.isPasting());
        QVERIFY2(!showsText(shownImage(&view)), "the note shows while the paste comes in");
        // Grabbing a frame turns the event loop, which also brings in more pieces. Only if the
        // paste is still running afterwards does the empty picture above belong to the time of the
        // paste.
        QVERIFY2(handler.isPasting(), "the frame came after the paste");

        QTRY_VERIFY(!handler.isPasting());
        QCOMPARE(pasting.count(), 2);
        QVERIFY2(showsText(shownImage(&view)), "the note does not show after the paste");
        // The "x" was typed where the paste was about to begin. It ends up before the pasted text,
        // and the pieces follow it unbroken, so the paste keeps its place when the note is edited
        // under it.
        QCOMPARE(qqtext->textDocument()->toPlainText(), QStringLiteral("Note: x") + pasted);
        // The editor's own length must agree with the document again, not just the picture: an
        // editor that missed the changes would work with wrong positions from here on.
        QCOMPARE(edit->property("length").toInt(), qqtext->textDocument()->characterCount() - 1);
    }

    void commands_data()
    {
        // `documentChanges` compares the document's HTML before and after, while `formatSignals`
        // counts formatChanged. The two are independent: bold on an empty selection or an outdent
        // at 0 changes nothing yet signals once, while an empty link or switching off a list that
        // isn't there gives no signal. A row whose command makes two calls expects two signals.
        QTest::addColumn<QString>("html");
        QTest::addColumn<Command>("command");
        QTest::addColumn<Check>("check");
        QTest::addColumn<bool>("documentChanges");
        QTest::addColumn<int>("formatSignals");
        const QString hello = QStringLiteral("<p>hello world</p>");

        QTest::newRow("bold on an empty selection changes nothing")
            << hello << Command([](auto &h, auto *q) { h.formatSetBold(q, 3, 3, true); })
            << Check([](const NoteDocument &d) { return d.charFormatAt(3).fontWeight() != 75; }) << false << 1;
        // The second paragraph begins at 4, behind "one" and its separator. Position 6 lies inside
        // it, so the empty selection grows to characters 4 to 14, and the first paragraph stays as
        // it was.
        QTest::newRow("bold with auto-expand formats the paragraph")
            << QStringLiteral("<p>one</p><p>hello world</p>")
            << Command([](auto &h, auto *q) { h.formatSetBold(q, 6, 6, true, true); })
            << Check([](const NoteDocument &d) {
                   return d.charFormatAt(4).fontWeight() == 75 && d.charFormatAt(14).fontWeight() == 75
                       && d.charFormatAt(0).fontWeight() != 75;
               })
            << true << 1;
        // Position 2 is the empty second paragraph. Expanding finds no characters there, and it
        // must not reach back to the "a".
        QTest::newRow("bold with auto-expand in an empty paragraph")
            << QStringLiteral("<p>a</p><p></p>")
            << Command([](auto &h, auto *q) { h.formatSetBold(q, 2, 2, true, true); })
            << Check([](const NoteDocument &d) { return d.charFormatAt(0).fontWeight() != 75; }) << false << 1;
        QTest::newRow("italic and underline on a range")
            << hello << Command([](auto &h, auto *q) {
                   h.formatSetItalic(q, 0, 5, true);
                   h.formatSetUnderlined(q, 0, 5, true);
               })
            << Check([](const NoteDocument &d) {
                   return d.charFormatAt(4).fontItalic() && d.charFormatAt(4).fontUnderline()
                       && !d.charFormatAt(6).fontItalic();
               })
            << true << 2;
        // Clearing doesn't leave the font unset: the text gets the family "Open Sans" at 13
        // points, and the colour property is removed, not set to black.
        QTest::newRow("clear format replaces colour and weight")
            << QStringLiteral("<p><b style=\"color:#ff0000\">hello</b></p>")
            << Command([](auto &h, auto *q) { h.formatClearFormat(q, 0, 5, false); })
            << Check([](const NoteDocument &d) {
                   const QTextCharFormat f = d.charFormatAt(2);
                   return !f.hasProperty(QTextFormat::ForegroundBrush) && f.fontWeight() != 75
                       && f.fontFamily() == QLatin1String("Open Sans") && f.fontPointSize() == 13;
               })
            << true << 1;
        QTest::newRow("family and size")
            << hello << Command([](auto &h, auto *q) {
                   h.formatSetFontFamily(q, QStringLiteral("Serif"), 0, 5);
                   h.formatSetFontSize(q, 20, 0, 5);
               })
            << Check([](const NoteDocument &d) {
                   return d.charFormatAt(1).fontFamily() == QLatin1String("Serif")
                       && d.charFormatAt(1).fontPointSize() == 20;
               })
            << true << 2;
        // Size 0 stands for the "Default" entry. The size property has to go away entirely,
        // because a stored 0 would be written out as "font-size:0".
        QTest::newRow("size Default takes the size away")
            << QStringLiteral("<p><span style=\"font-size:20pt\">hello</span> world</p>")
            << Command([](auto &h, auto *q) { h.formatSetFontSize(q, 0, 0, 11); })
            << Check([](const NoteDocument &d) {
                   return !d.charFormatAt(1).hasProperty(QTextFormat::FontPointSize)
                       && !d.document()->toHtml().contains(QLatin1String("font-size:0"));
               })
            << true << 1;
        QTest::newRow("indent at 0")
            << hello << Command([](auto &h, auto *q) { h.formatIndent(q, 2, 2); })
            << Check([](const NoteDocument &d) { return d.block(0).blockFormat().indent() == 1; }) << true << 1;
        // The range ends at 3, in the paragraph with level 3, so both paragraphs are set to 4. The
        // first one jumps from 0 to 4 and does not merely gain one level.
        QTest::newRow("indent brings the range to the end paragraph's level plus one")
            << QStringLiteral("<p>a</p><p style=\"-qt-block-indent:3\">b</p>")
            << Command([](auto &h, auto *q) { h.formatIndent(q, 0, 3); })
            << Check([](const NoteDocument &d) {
                   return d.block(0).blockFormat().indent() == 4 && d.block(1).blockFormat().indent() == 4;
               })
            << true << 1;
        QTest::newRow("outdent at 0 stays 0")
            << hello << Command([](auto &h, auto *q) { h.formatOutdent(q, 2, 2); })
            << Check([](const NoteDocument &d) { return d.block(0).blockFormat().indent() == 0; }) << false << 1;
        // "two" starts at 4, so position 5 touches the second paragraph only. It gets a bullet
        // list of its own, and the first paragraph keeps its number.
        QTest::newRow("bullet on a numbered paragraph")
            << QStringLiteral("<ol><li>one</li><li>two</li></ol>")
            << Command([](auto &h, auto *q) { h.formatSetBulletList(q, 5, 5, true); })
            << Check([](const NoteDocument &d) {
                   return d.block(1).textList()->format().style() == QTextListFormat::ListDisc
                       && d.block(0).textList()->format().style() == QTextListFormat::ListDecimal;
               })
            << true << 1;
        // Before the command only "b" is centred. Afterwards both paragraphs are, because one
        // alignment is applied to the whole range along with the indent of 0.
        QTest::newRow("list off resets the indent and copies the alignment")
            << QStringLiteral("<ul><li>a</li><li align=\"center\">b</li></ul>")
            << Command([](auto &h, auto *q) { h.formatSetBulletList(q, 0, 3, false); })
            << Check([](const NoteDocument &d) {
                   for (int n : {0, 1}) {
                       const QTextBlock b = d.block(n);
                       if (b.textList() || b.blockFormat().indent() != 0
                           || b.blockFormat().alignment() != Qt::AlignHCenter)
                           return false;
                   }
                   return true;
               })
            << true << 1;
        QTest::newRow("list off without a list")
            << hello << Command([](auto &h, auto *q) { h.formatSetNumberedList(q, 2, 2, false); })
            << Check([](const NoteDocument &d) { return !d.block(0).textList(); }) << false << 0;
        // Both paragraphs must belong to the same QTextList object. Two separate lists would each
        // start at number 1.
        QTest::newRow("numbered list on two paragraphs")
            << QStringLiteral("<p>a</p><p>b</p>")
            << Command([](auto &h, auto *q) { h.formatSetNumberedList(q, 0, 3, true); })
            << Check([](const NoteDocument &d) {
                   return d.block(0).textList() && d.block(0).textList() == d.block(1).textList()
                       && d.block(0).textList()->format().style() == QTextListFormat::ListDecimal;
               })
            << true << 1;
        // The arguments are the alignment and then the range. The value 4 is Qt::AlignHCenter, and
        // since alignment belongs to the paragraph, an empty selection is enough.
        QTest::newRow("alignment on an insertion point")
            << hello << Command([](auto &h, auto *q) { h.formatSetAlignment(q, 4, 4, 4); })
            << Check([](const NoteDocument &d) { return d.block(0).blockFormat().alignment() == Qt::AlignHCenter; })
            << true << 1;
        QTest::newRow("date replaces the selection")
            << hello << Command([](auto &h, auto *q) { h.formatInsertDate(q, 6, 11); })
            << Check([](const NoteDocument &d) {
                   return d.document()->toPlainText()
                       == QStringLiteral("hello ") + QLocale().toString(FixedClock().now(), QLocale::ShortFormat);
               })
            << true << 1;
        QTest::newRow("empty link does nothing")
            << hello << Command([](auto &h, auto *q) { h.formatInsertLink(q, 0, 5, QString()); })
            << Check([](const NoteDocument &d) { return d.document()->toPlainText() == QLatin1String("hello world"); })
            << false << 0;
        QTest::newRow("a link replaces the selection")
            << hello << Command([](auto &h, auto *q) { h.formatInsertLink(q, 6, 11, QStringLiteral("https://a.b/c")); })
            << Check([](const NoteDocument &d) {
                   QString href, text;
                   return NoteChecks::anchorCount(d.document(), &href, &text) == 1 && href == QLatin1String("https://a.b/c")
                       && d.document()->toPlainText() == QLatin1String("hello https://a.b/c");
               })
            << true << 1;
        // The text has 11 characters, so an end of 500 is cut back to 11 and the last letter, at
        // 10, turns bold. QTextCursor itself refuses a position out of range and stays where it
        // was, which would leave the selection wrong.
        QTest::newRow("positions past the end stay inside the text")
            << hello << Command([](auto &h, auto *q) { h.formatSetBold(q, 6, 500, true); })
            << Check([](const NoteDocument &d) { return d.charFormatAt(10).fontWeight() == 75; }) << true << 1;
    }

    void commands()
    {
        QFETCH(QString, html);
        QFETCH(Command, command);
        QFETCH(Check, check);
        QFETCH(bool, documentChanges);
        QFETCH(int, formatSignals);
        FixedClock clock;
        Clock::install(&clock);
        NoteDocument note(m_engine, html);
        QVERIFY(note.qqtext);
        // Taken from the document and not from the row's HTML, because toHtml() writes a full page
        // with its own styles and would differ from the input even without a change.
        const QString before = note.document()->toHtml();
        AICommentInspectorHandler handler;
        QSignalSpy changed(&handler, &AICommentInspectorHandler::formatChanged);

        command(handler, note.qqtext);
        Clock::install(nullptr);

        QVERIFY(check(note));
        QCOMPARE(note.document()->toHtml() != before, documentChanges);
        QCOMPARE(changed.size(), formatSignals);
    }

    void linkMarkupIsNeverRead()
    {
        NoteDocument note(m_engine, QStringLiteral("<p>x</p>"));
        AICommentInspectorHandler handler;
        // The quote would end an href attribute and the tag would become an image if the link were
        // pasted together into HTML. It has to go in as a plain character format plus text, so
        // that both the address and the shown text equal the input.
        const QString link = QStringLiteral("https://a.b/?q=\"x\"<img src=\"http://t.example/p.png\">");
        handler.formatInsertLink(note.qqtext, 1, 1, link);

        QString href, text;
        QCOMPARE(NoteChecks::anchorCount(note.document(), &href, &text), 1);
        QCOMPARE(href, link);
        QCOMPARE(text, link);
        QVERIFY(!note.document()->toHtml().contains(QLatin1String("<img")));
        // Stored and read again it is still the one link.
        NoteDocument reread(m_engine, note.document()->toHtml());
        QCOMPARE(NoteChecks::anchorCount(reread.document(), &href, &text), 1);
        QCOMPARE(href, link);
    }

    void queries_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<bool>("underlined");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<bool>("bullet");
        QTest::addColumn<bool>("numbered");
        // Read from the application's font, because it differs between platforms. Rows that set no
        // size expect this value.
        const int defaultSize = QFont().pointSize();
        QTest::newRow("plain") << "<p>plain</p>" << 2 << 2 << false << false << false << defaultSize << 1 << false
                               << false;
        // The selection covers "abc", of which "a" is not bold. The answer is still true, since
        // the character before the selection's end decides.
        QTest::newRow("bold 700 read at the selection end")
            << "<p>a<b>bc</b></p>" << 0 << 3 << true << false << false << defaultSize << 1 << false << false;
        // Qt 5 divides a numeric CSS weight by 8, so 504 becomes 63. That is heavier than normal
        // text but must not light the bold button, which keeps bold apart from demi-bold.
        QTest::newRow("weight 63 is not bold")
            << "<p><span style=\"font-weight:504\">abc</span></p>" << 2 << 2 << false << false << false
            << defaultSize << 1 << false << false;
        QTest::newRow("italic underlined 18pt")
            << "<p><i><u><span style=\"font-size:18pt\">abc</span></u></i></p>" << 1 << 1 << false << true << true
            << 18 << 1 << false << false;
        // At position 0 there is no character before the cursor to read, so the one after it
        // counts.
        QTest::newRow("start of a paragraph reads the next character")
            << "<p><b>abc</b></p>" << 0 << 0 << true << false << false << defaultSize << 1 << false << false;
        QTest::newRow("centred bullet") << "<ul><li align=\"center\">a</li></ul>" << 1 << 1 << false << false
                                        << false << defaultSize << 4 << true << false;
        QTest::newRow("numbered") << "<ol><li>a</li></ol>" << 1 << 1 << false << false << false << defaultSize << 1
                                  << false << true;
    }

    void queries()
    {
        QFETCH(QString, html);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(bool, underlined);
        QFETCH(int, size);
        QFETCH(int, alignment);
        QFETCH(bool, bullet);
        QFETCH(bool, numbered);
        NoteDocument note(m_engine, html);
        AICommentInspectorHandler handler;
        QCOMPARE(handler.formatIsBold(note.qqtext, start, end), bold);
        QCOMPARE(handler.formatIsItalic(note.qqtext, start, end), italic);
        QCOMPARE(handler.formatIsUnderlined(note.qqtext, start, end), underlined);
        QCOMPARE(handler.formatFontSize(note.qqtext, start, end), size);
        QCOMPARE(handler.formatAlignment(note.qqtext, start, end), alignment);
        QCOMPARE(handler.formatIsBulletList(note.qqtext, start, end), bullet);
        QCOMPARE(handler.formatIsNumberedList(note.qqtext, start, end), numbered);
        // No row sets a family, so the application's own is expected in each of them.
        QCOMPARE(handler.formatFontFamily(note.qqtext, start, end), QFont().family());
    }

    void setThenQueryRoundTrips()
    {
        NoteDocument note(m_engine, QStringLiteral("<p>hello</p>"));
        AICommentInspectorHandler handler;
        handler.formatSetBold(note.qqtext, 0, 5, true);
        QVERIFY(handler.formatIsBold(note.qqtext, 0, 5));
        handler.formatSetBold(note.qqtext, 0, 5, false);
        QVERIFY(!handler.formatIsBold(note.qqtext, 0, 5));
        QCOMPARE(handler.formatAlignment(note.qqtext, 2, 2), 1);
        handler.formatSetAlignment(note.qqtext, 2, 2, 4);
        QCOMPARE(handler.formatAlignment(note.qqtext, 2, 2), 4);
        // Both list calls hit the same paragraph. The second has to replace the first kind, as the
        // two queries below can't both be true for one paragraph.
        handler.formatSetNumberedList(note.qqtext, 2, 2, true);
        handler.formatSetBulletList(note.qqtext, 2, 2, true);
        QVERIFY(handler.formatIsBulletList(note.qqtext, 2, 2));
        QVERIFY(!handler.formatIsNumberedList(note.qqtext, 2, 2));
    }

    // The editors may call before a document exists. Commands must then return without
    // formatChanged, and queries must give the fixed fallbacks checked below: 1 for alignment, 12
    // for size, "Default" for the family and false for the rest.
    void withoutADocumentNothingHappens()
    {
        AICommentInspectorHandler handler;
        QSignalSpy changed(&handler, &AICommentInspectorHandler::formatChanged);
        handler.formatSetBold(nullptr, 0, 1, true, true);
        handler.formatClearFormat(nullptr, 0, 1, true);
        handler.formatInsertLink(nullptr, 0, 0, QStringLiteral("https://a.b"));
        handler.formatSetBulletList(nullptr, 0, 0, true);
        handler.formatSetDefaultFont(nullptr, QStringLiteral("Open Sans"), 13, false);
        QCOMPARE(changed.size(), 0);
        QCOMPARE(handler.formatAlignment(nullptr, 0, 0), 1);
        QCOMPARE(handler.formatFontSize(nullptr, 0, 0), 12);
        QCOMPARE(handler.formatFontFamily(nullptr, 0, 0), QStringLiteral("Default"));
        QVERIFY(!handler.formatIsBold(nullptr, 0, 0));
        QVERIFY(!handler.formatIsBulletList(nullptr, 0, 0));
    }

    void defaultFontIsTheDocumentsAndSilent()
    {
        NoteDocument note(m_engine, QString());
        AICommentInspectorHandler handler;
        QSignalSpy changed(&handler, &AICommentInspectorHandler::formatChanged);
        // The last argument asks for bold. The font becomes the document's default and not a
        // format on its characters, and it is set without a signal because it is no edit by the
        // user.
        handler.formatSetDefaultFont(note.qqtext, QStringLiteral("Open Sans"), 16, true);
        QCOMPARE(note.document()->defaultFont().family(), QStringLiteral("Open Sans"));
        QCOMPARE(note.document()->defaultFont().pointSize(), 16);
        QCOMPARE(note.document()->defaultFont().weight(), 75);
        QCOMPARE(changed.size(), 0);
    }

    void fontLists()
    {
        AICommentInspectorHandler handler;
        const QStringList sizes = handler.getFontSizeList();
        QCOMPARE(sizes.size(), 27);
        QCOMPARE(sizes.first(), QStringLiteral("Default"));
        QCOMPARE(sizes.mid(1, 3), (QStringList{"8", "9", "10"}));
        // The last eight entries, at 19 to 26, where the steps between sizes widen. Together with
        // the count of 27 this fixes the end of the list.
        QCOMPARE(sizes.mid(19), (QStringList{"26", "28", "30", "32", "38", "42", "48", "52"}));
        QCOMPARE(handler.getFontFamilyList(), QFontDatabase().families());
    }

    void loadCommentFillsTheEditorScene()
    {
        AICommentInspectorHandler handler;
        std::unique_ptr<QObject> editor(createEditorScene());
        QVERIFY(editor);
        handler.loadComment(QStringLiteral("<p>before</p>"), QStringLiteral("T-1"), 0);
        QCOMPARE(editor->property("shown").toString(), QString());

        // The handler reaches the scene only from here on. The load above came too early, and the
        // scene still shows nothing.
        handler.setEditorSceneObject(editor.get());
        handler.loadComment(QStringLiteral("<p>note</p>"), QStringLiteral("P-1"), 1);
        QCOMPARE(editor->property("shown").toString(), QStringLiteral("<p>note</p>"));
        // The text goes in before the item it belongs to.
        QCOMPARE(editor->property("uidWhenShown").toString(), QString());
        // The scene's setComment() notes the itemUID it finds when it runs. The id was not yet set
        // then, so the order is text first, then id and type; the other order would for a moment
        // pair the new id with the previous note's text.
        QCOMPARE(editor->property("itemUID").toString(), QStringLiteral("P-1"));
        QCOMPARE(editor->property("itemType").toInt(), 1);
    }

    void everyChangeRefreshesTheRibbonEvenAfterTheSceneWentAway()
    {
        AICommentInspectorHandler handler;
        std::unique_ptr<QObject> editor(createEditorScene());
        handler.setEditorSceneObject(editor.get());
        NoteDocument note(m_engine, QStringLiteral("<p>hello</p>"));
        handler.formatSetBold(note.qqtext, 0, 5, true);
        handler.formatIndent(note.qqtext, 0, 0);
        handler.formatIsBold(note.qqtext, 0, 5);
        // Two for the bold and the indent. The query between them and this line adds none, because
        // reading a format is no change.
        QCOMPARE(editor->property("refreshes").toInt(), 2);

        // The main window unloads its note scene; editors that remain go on.
        editor.reset();
        // The handler does not own the scene and has to notice by itself that it was deleted. The
        // calls below would otherwise reach a dead object.
        QVERIFY(!handler.editorSceneObject());
        handler.formatSetItalic(note.qqtext, 0, 5, true);
        handler.loadComment(QStringLiteral("<p>x</p>"), QStringLiteral("T-1"), 0);
        QVERIFY(handler.formatIsItalic(note.qqtext, 0, 5));
    }

    void linksOpenThroughTheGate_data() { NoteChecks::addLinkRows(); }

    void linksOpenThroughTheGate()
    {
        AICommentInspectorHandler handler;
        NoteChecks::checkLinkRow([&](const QUrl &url) { handler.linkClicked(url); });
    }

    // A formatted note goes into the database and comes back unchanged;
    // a failed write says so and keeps what is stored.
    void formattedNoteIsStoredAndReadBack()
    {
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        storeAndReadBack();
        // Reached even when a check in the helper fails, since QVERIFY and QCOMPARE return only
        // from the function they stand in.
        TestDatabase::closeMaster();
    }

private:
    // The connection handle, the query and both models are locals here, so they are gone before
    // the caller closes the database.
    void storeAndReadBack()
    {
        QSqlDatabase db = TestDatabase::master();
        QVERIFY(TaskFixture::insertProject(db, QStringLiteral("P-N"), QStringLiteral("Notes")));
        QVERIFY(TaskFixture::insertTask(db, TaskFixture::task("T-N", "P-N")));
        ViewCase view;
        view.uid = QStringLiteral("P-N");
        const auto model = view.build(db);

        NoteDocument note(m_engine, QStringLiteral("<p>bold and list</p>"));
        AICommentInspectorHandler handler;
        handler.formatSetBold(note.qqtext, 0, 4, true);
        handler.formatSetBulletList(note.qqtext, 6, 6, true);
        // "bold and list" has 13 characters, so position 15 is cut back to the end of the text.
        // The quotes in the address have to survive both toHtml() and the database.
        handler.formatInsertLink(note.qqtext, 15, 15, QStringLiteral("https://a.b/?x=\"1\""));
        const QString html = note.document()->toHtml();
        // Empties the log of what the inserts above may have left, so that the count of 1 further
        // down comes from the note's write alone.
        QVERIFY(TaskFixture::exec(db, QStringLiteral("delete from aisynclog")));
        // The note as it stood before editing. writeIfChanged() compares the new text with it:
        // html against this is written, html against itself is reported as unchanged and adds no
        // log entry.
        const QString opened = NoteWriter::storedNote(model.get(), NoteWriter::Task, QStringLiteral("T-N"));
        QCOMPARE(NoteWriter::writeIfChanged(model.get(), NoteWriter::Task, QStringLiteral("T-N"), html, opened),
                 NoteWriter::Written);
        QCOMPARE(NoteWriter::writeIfChanged(model.get(), NoteWriter::Task, QStringLiteral("T-N"), html, html),
                 NoteWriter::Unchanged);
        // The note and its HTML mark in one change, logged once.
        QSqlQuery stored(db);
        QVERIFY(stored.exec(QStringLiteral("select delegatedto, (select count(*) from aisynclog where uid = 'T-N') "
                                           "from aiitems where uid = 'T-N'")));
        QVERIFY(stored.next());
        QCOMPARE(stored.value(0).toString(), QStringLiteral("1"));
        QCOMPARE(stored.value(1).toInt(), 1);

        // A second model built from the database. The first one could answer from what it holds in
        // memory and would prove nothing about what was stored.
        const auto reloaded = view.build(db);
        NoteDocument reread(m_engine, NoteWriter::storedNote(reloaded.get(), NoteWriter::Task, QStringLiteral("T-N")));
        QCOMPARE(reread.document()->toPlainText(), note.document()->toPlainText());
        QVERIFY(handler.formatIsBold(reread.qqtext, 0, 4));
        QVERIFY(!handler.formatIsBold(reread.qqtext, 6, 6));
        QVERIFY(handler.formatIsBulletList(reread.qqtext, 6, 6));
        QString href, text;
        QCOMPARE(NoteChecks::anchorCount(reread.document(), &href, &text), 1);
        QCOMPARE(href, QStringLiteral("https://a.b/?x=\"1\""));

        // No such task: nothing is written and the stored note stays.
        QCOMPARE(NoteWriter::writeIfChanged(reloaded.get(), NoteWriter::Task, QStringLiteral("T-GONE"), html, QString()),
                 NoteWriter::Failed);
        // Task T-N exists, but 7 is no known kind of item, so this fails too, although the text
        // differs from the one given as the old note.
        QCOMPARE(NoteWriter::writeIfChanged(reloaded.get(), 7, QStringLiteral("T-N"), QStringLiteral("x"), html),
                 NoteWriter::Failed);
        QCOMPARE(NoteWriter::storedNote(reloaded.get(), NoteWriter::Task, QStringLiteral("T-N")), html);
    }

    // The window's pixels as the platform shows them, once a frame is drawn.
    static QImage shownImage(QQuickWindow *window)
    {
        // The spy is set up before the frame is asked for, so the swap can't slip by. update() is
        // needed because an idle window draws no frames. If none comes in time, the result is a
        // null image.
        QSignalSpy drawn(window, &QQuickWindow::frameSwapped);
        window->update();
        if (!drawn.wait())
            return QImage();
        return window->screen()->grabWindow(window->winId()).toImage();
    }

    // Dark pixels on the white of the window: text.
    static bool showsText(const QImage &image)
    {
        // A grey value below 128 counts as dark, so faint, smoothed edges alone don't pass for
        // text. A null image has no rows and gives false.
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qGray(image.pixel(x, y)) < 128)
                    return true;
            }
        }
        return false;
    }

    // The caller owns the returned object, which has no parent, and gets null if the scene text
    // doesn't load.
    QObject *createEditorScene()
    {
        QQmlComponent component(&m_engine);
        component.setData(editorScene, QUrl());
        QObject *editor = component.create();
        if (!editor)
            qWarning() << component.errors();
        return editor;
    }

    // Shared by all tests, since the documents and scenes made with it are locals of single tests
    // and are destroyed well before it.
    QQmlEngine m_engine;
};

QUORVANE_TEST_MAIN(TestAICommentInspectorHandler)
#include "tst_aicommentinspectorhandler.moc"
