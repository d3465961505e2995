/*
 * Checks XATextEditorHandler on text items created by one QML engine, on handlers without a
 * document, and in a small scene whose properties are bound to it. Most tests follow one path:
 * EditorItem loads HTML into an item, the handler gets that item as its target, placeCursor sets
 * the selection and then the cursor, and a command runs while recordSignals notes the signals in
 * order. The results are then read twice, from the handler's getters and from the document itself.
 * In the data-driven tests the rows can carry the command and the check as functions. The notes
 * font and the installed clock are state outside the handler, so the tests that compare against
 * them set them first.
 */
#include "clock.h"
#include "notechecks.h"
#include "testenvironment.h"
#include "xahelper.h"
#include "xatexteditorhandler.h"

#include <QFontDatabase>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickTextDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCodec>
#include <QTextDocument>
#include <QTextList>
#include <QtTest>

#include <functional>
#include <memory>

namespace {
// The note panel's text item: a rich-text TextEdit of the QML engine.
class EditorItem
{
public:
    // Builds the item from QML source held in memory. If creation fails, or the item has no
    // textDocument property, document stays null and the HTML is ignored; the plain "Item {}" in
    // withoutADocumentNothingFails takes that path.
    EditorItem(QQmlEngine &engine, const QString &html,
               const char *qml = "import QtQuick 2.7\nTextEdit { textFormat: TextEdit.RichText }")
    {
        QQmlComponent component(&engine);
        component.setData(qml, QUrl());
        item.reset(qobject_cast<QQuickItem *>(component.create()));
        if (!item)
            qWarning() << component.errors();
        auto *quickDocument = item ? item->property("textDocument").value<QQuickTextDocument *>() : nullptr;
        document = quickDocument ? quickDocument->textDocument() : nullptr;
        if (document)
            document->setHtml(html);
    }
    // QTextCursor::charFormat reports the character before the cursor, so the cursor is moved one
    // character on first. In "ab<b>cd</b>", position 2 therefore reads the bold c and not the
    // plain b.
    QTextCharFormat charFormatAt(int position) const
    {
        QTextCursor cursor(document);
        cursor.setPosition(position);
        cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        return cursor.charFormat();
    }
    QTextBlock block(int number) const { return document->findBlockByNumber(number); }

    std::unique_ptr<QQuickItem> item;
    // Borrowed from the item and valid only while the item lives.
    QTextDocument *document = nullptr;
};

// The scene's part: the selection first, the cursor position last.
void placeCursor(XATextEditorHandler &handler, int selectionStart, int selectionEnd, int cursorPosition)
{
    // A new cursor position is what announces the formats, so the selection has to be in place by
    // then; otherwise a listener would read formats for the old selection.
    handler.setSelectionStart(selectionStart);
    handler.setSelectionEnd(selectionEnd);
    handler.setCursorPosition(cursorPosition);
}


// A value of the running test's data row.
template <typename T>
T rowValue(const char *column)
{
    // Fetches like QFETCH, but as an expression, which lets RowEditor use it in its initializer
    // list. The column must exist and hold exactly T, because the data comes back as an untyped
    // pointer and is cast.
    return *static_cast<T *>(QTest::qData(column, qMetaTypeId<T>()));
}

// The row's "html" in an editor item, and a handler on it at the row's
// cursor.
struct RowEditor
{
    explicit RowEditor(QQmlEngine &engine)
        : editor(engine, rowValue<QString>("html"))
    {
        // The target comes first, so that the cursor is placed while there is already a document
        // to read.
        handler.setTarget(editor.item.get());
        placeCursor(handler, rowValue<int>("selectionStart"), rowValue<int>("selectionEnd"),
                    rowValue<int>("cursorPosition"));
    }

    // Declared before the handler, so that the handler is destroyed first and its target outlives
    // it.
    EditorItem editor;
    XATextEditorHandler handler;
};

// Records the names of the handler's signals in the order they come.
void recordSignals(XATextEditorHandler *handler, QStringList *order)
{
    using Signal = void (XATextEditorHandler::*)();
    // The table works because each of these signals takes no arguments and so fits the one member
    // pointer type; a signal with a parameter would not convert to Signal.
    const std::pair<const char *, Signal> all[] = {
        {"targetChanged", &XATextEditorHandler::targetChanged},
        {"cursorPositionChanged", &XATextEditorHandler::cursorPositionChanged},
        {"selectionStartChanged", &XATextEditorHandler::selectionStartChanged},
        {"selectionEndChanged", &XATextEditorHandler::selectionEndChanged},
        {"editorTextChanged", &XATextEditorHandler::editorTextChanged},
        {"fontFamilyChanged", &XATextEditorHandler::fontFamilyChanged},
        {"textColorChanged", &XATextEditorHandler::textColorChanged},
        {"alignmentChanged", &XATextEditorHandler::alignmentChanged},
        {"indentChanged", &XATextEditorHandler::indentChanged},
        {"bulletListStyleChanged", &XATextEditorHandler::bulletListStyleChanged},
        {"numberedListStyleChanged", &XATextEditorHandler::numberedListStyleChanged},
        {"boldChanged", &XATextEditorHandler::boldChanged},
        {"italicChanged", &XATextEditorHandler::italicChanged},
        {"underlineChanged", &XATextEditorHandler::underlineChanged},
        {"readonlyChanged", &XATextEditorHandler::readonlyChanged},
        {"fontSizeChanged", &XATextEditorHandler::fontSizeChanged},
        {"defaultFontSizesChanged", &XATextEditorHandler::defaultFontSizesChanged},
        {"fileUrlChanged", &XATextEditorHandler::fileUrlChanged},
        {"textChanged", &XATextEditorHandler::textChanged},
        {"documentTitleChanged", &XATextEditorHandler::documentTitleChanged},
    };
    for (const auto &entry : all) {
        const QString name = QString::fromLatin1(entry.first);
        // The handler is also the receiver of the connection, which is what lets formatSignalsOf
        // cut it by sender and receiver. The name is copied into the lambda, while the list is
        // reached through a pointer and must outlive the connection.
        QObject::connect(handler, entry.second, handler, [order, name] { order->append(name); });
    }
}

// The signals a command sends, without the document's own edits.
QStringList formatSignalsOf(XATextEditorHandler &handler, const std::function<void(XATextEditorHandler &)> &command)
{
    QStringList order;
    recordSignals(&handler, &order);
    command(handler);
    // The recorders write to a local list, so they must be gone before it is returned: the tests
    // go on using the handler afterwards, and a later signal would reach a list that no longer
    // exists.
    QObject::disconnect(&handler, nullptr, &handler, nullptr);
    // The number of document edits behind a command is not what these tests are about, so only the
    // handler's other signals are compared, with their order and number.
    order.removeAll(QStringLiteral("editorTextChanged"));
    return order;
}

// A constant time, so that the text insertDate writes can be worked out a second time for the
// comparison.
class FixedClock : public Clock
{
public:
    QDateTime now() const override { return QDateTime(QDate(2026, 3, 4), QTime(9, 30)); }
};

// The run of signals that a new cursor position sends, in this exact order; indentChanged is not
// among them. A file that loads sends the same run just before fileUrlChanged.
const QStringList resetSignals{"fontFamilyChanged", "alignmentChanged",      "boldChanged",
                               "italicChanged",     "underlineChanged",      "fontSizeChanged",
                               "textColorChanged",  "bulletListStyleChanged", "numberedListStyleChanged"};

using Command = std::function<void(XATextEditorHandler &)>;
using Check = std::function<bool(const EditorItem &, const XATextEditorHandler &)>;
} // namespace

// The meta-type declarations let std::function values travel in test data columns. The macro
// specializes a Qt template and so has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(Check)

class TestXATextEditorHandler : public QObject
{
    Q_OBJECT

private slots:
    void formatsAreReadAtTheCursor_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<int>("selectionStart");
        QTest::addColumn<int>("selectionEnd");
        QTest::addColumn<int>("cursorPosition");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<bool>("underline");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("indent");
        QTest::addColumn<bool>("bullet");
        QTest::addColumn<bool>("numbered");
        QTest::addColumn<int>("size");

        // Rows that give no size expect the default font's point size, which varies between
        // machines, so it is read here and not written as a number.
        const int defaultSize = QFont().pointSize();
        const QColor black(Qt::black);
        const int left = Qt::AlignLeft;
        QTest::newRow("plain") << "<p>plain</p>" << 0 << 0 << 2 << false << false << false << black << left << 0
                               << false << false << defaultSize;
        QTest::newRow("bold is weight 75")
            << "<p>a<b>bc</b></p>" << 0 << 0 << 3 << true << false << false << black << left << 0 << false
            << false << defaultSize;
        QTest::newRow("a heavier weight is not bold")
            << "<p><span style=\"font-weight:900\">abc</span></p>" << 0 << 0 << 2 << false << false << false
            << black << left << 0 << false << false << defaultSize;
        // At position 2 the cursor stands between the plain b and the bold c, and the reading
        // follows the b.
        QTest::newRow("the character before the cursor counts")
            << "<p>ab<b>cd</b></p>" << 0 << 0 << 2 << false << false << false << black << left << 0 << false
            << false << defaultSize;
        QTest::newRow("italic underlined red 18pt")
            << "<p><i><u><span style=\"color:#ff0000; font-size:18pt\">abc</span></u></i></p>" << 0 << 0 << 2
            << false << true << true << QColor(Qt::red) << left << 0 << false << false << 18;
        // 24 pixels are 24 * 72 / 96 = 18 points at 96 dots per inch.
        QTest::newRow("text sized in pixels reads in points")
            << "<p><span style=\"font-size:24px\">abc</span></p>" << 0 << 0 << 2 << false << false << false
            << black << left << 0 << false << false << 18;
        // The selection runs from 1 to 4 with the cursor left at its start. The character before
        // position 4 is the bold d, the one before position 1 the plain a, so true can only come
        // from the selection's end.
        QTest::newRow("a selection reads at its end, not at the cursor")
            << "<p>ab<b>cd</b></p>" << 1 << 4 << 1 << true << false << false << black << left << 0 << false
            << false << defaultSize;
        QTest::newRow("centred bullet") << "<ul><li align=\"center\">a</li></ul>" << 0 << 0 << 1 << false << false
                                        << false << black << int(Qt::AlignHCenter) << 0 << true << false
                                        << defaultSize;
        QTest::newRow("numbered") << "<ol><li>a</li></ol>" << 0 << 0 << 1 << false << false << false << black
                                  << left << 0 << false << true << defaultSize;
        // The right alignment read from HTML carries AlignAbsolute as well, so the expected value
        // has both flags.
        QTest::newRow("indented, right aligned")
            << "<p align=\"right\" style=\"-qt-block-indent:2;\">a</p>" << 0 << 0 << 1 << false << false << false
            << black << int(Qt::AlignRight | Qt::AlignAbsolute) << 2 << false << false << defaultSize;
    }

    void formatsAreReadAtTheCursor()
    {
        RowEditor row(m_engine);
        const XATextEditorHandler &handler = row.handler;
        QTEST(handler.bold(), "bold");
        QTEST(handler.italic(), "italic");
        QTEST(handler.underline(), "underline");
        QTEST(handler.textColor(), "color");
        // The mask drops the vertical flags but keeps AlignAbsolute, which the right-aligned row
        // expects.
        QTEST(int(handler.alignment() & Qt::AlignHorizontal_Mask), "alignment");
        QTEST(handler.indent(), "indent");
        QTEST(handler.bulletListStyle(), "bullet");
        QTEST(handler.numberedListStyle(), "numbered");
        QTEST(handler.fontSize(), "size");
        // The same reading once more through the meta-object, the way QML reaches it.
        QCOMPARE(handler.property("bold").toBool(), handler.bold());
    }

    void onlyANewCursorPositionAnnouncesTheFormats()
    {
        EditorItem editor(m_engine, QStringLiteral("<p>hello</p>"));
        XATextEditorHandler handler;
        handler.setTarget(editor.item.get());
        QStringList order;
        recordSignals(&handler, &order);

        handler.setCursorPosition(2);
        QCOMPARE(order, resetSignals);
        order.clear();
        // None of these four calls sends a signal: not the repeated position, not the new
        // selection, not even the read-only flag. A listener that only waits for signals learns of
        // the formats at 1 to 3 with the next new cursor position.
        handler.setCursorPosition(2);
        handler.setSelectionStart(1);
        handler.setSelectionEnd(3);
        handler.setReadonly(true);
        QCOMPARE(order, QStringList());
        QVERIFY(handler.readonly());
    }

    // Each setter formats the selection (the blocks it touches for alignment
    // and indent) and announces its own property only.
    void setters_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<int>("selectionStart");
        QTest::addColumn<int>("selectionEnd");
        QTest::addColumn<int>("cursorPosition");
        QTest::addColumn<Command>("command");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<bool>("documentChanges");
        const QString hello = QStringLiteral("<p>hello</p>");
        QTest::addColumn<Check>("check");

        // Turns a test of a single character's format into a Check. Capturing by value matters,
        // because the check runs after this data function has returned and its locals are gone.
        auto at = [](int position, std::function<bool(const QTextCharFormat &)> test) {
            return Check([=](const EditorItem &editor, const XATextEditorHandler &) {
                return test(editor.charFormatAt(position));
            });
        };
        // The selection 0 to 3 covers "hel", so character 2 is the last one to become bold and
        // character 3 the first one that must not.
        QTest::newRow("bold on the selection")
            << hello << 0 << 3 << 3 << Command([](XATextEditorHandler &h) { h.setBold(true); }) << "boldChanged" << true
            << Check([](const EditorItem &e, const XATextEditorHandler &h) {
                   return e.charFormatAt(2).fontWeight() == 75 && e.charFormatAt(3).fontWeight() != 75 && h.bold();
               });
        // Waiting for the text typed there, which the scene tests type.
        QTest::newRow("bold without a selection changes no text and shows bold")
            << hello << 2 << 2 << 2 << Command([](XATextEditorHandler &h) { h.setBold(true); }) << "boldChanged"
            << false << Check([](const EditorItem &, const XATextEditorHandler &h) { return h.bold(); });
        // Switching bold off writes the normal weight, 50 on the scale where bold is 75.
        QTest::newRow("bold off") << "<p><b>hello</b></p>" << 0 << 5 << 5
                                  << Command([](XATextEditorHandler &h) { h.setBold(false); }) << "boldChanged" << true
                                  << at(0, [](const QTextCharFormat &f) { return f.fontWeight() == 50; });
        QTest::newRow("italic on the selection")
            << hello << 1 << 4 << 4 << Command([](XATextEditorHandler &h) { h.setItalic(true); }) << "italicChanged"
            << true << at(1, [](const QTextCharFormat &f) { return f.fontItalic(); });
        // The signal comes although the document stays as it was; the check reads the document's
        // own format for that reason.
        QTest::newRow("italic without a selection")
            << hello << 1 << 1 << 1 << Command([](XATextEditorHandler &h) { h.setItalic(true); }) << "italicChanged"
            << false << at(1, [](const QTextCharFormat &f) { return !f.fontItalic(); });
        QTest::newRow("underline on the selection")
            << hello << 0 << 2 << 2 << Command([](XATextEditorHandler &h) { h.setUnderline(true); })
            << "underlineChanged" << true
            << at(0, [](const QTextCharFormat &f) { return f.underlineStyle() == QTextCharFormat::SingleUnderline; });
        // 3 is raised to 6, and both the document and the handler's reading must show the raised
        // value.
        QTest::newRow("a size below 6 writes 6 points")
            << hello << 0 << 5 << 5 << Command([](XATextEditorHandler &h) { h.setFontSize(3); }) << "fontSizeChanged"
            << true << Check([](const EditorItem &e, const XATextEditorHandler &h) {
                   return e.charFormatAt(1).fontPointSize() == 6 && h.fontSize() == 6;
               });
        QTest::newRow("size read back in the unit written")
            << hello << 0 << 5 << 5 << Command([](XATextEditorHandler &h) { h.setFontSize(15); }) << "fontSizeChanged"
            << true << Check([](const EditorItem &, const XATextEditorHandler &h) { return h.fontSize() == 15; });
        // Unlike bold without a selection, which is shown at once, the size still reads as before,
        // although fontSizeChanged was sent.
        QTest::newRow("size without a selection")
            << hello << 3 << 3 << 3 << Command([](XATextEditorHandler &h) { h.setFontSize(15); }) << "fontSizeChanged"
            << false << Check([](const EditorItem &, const XATextEditorHandler &h) { return h.fontSize() != 15; });
        QTest::newRow("colour on the selection")
            << hello << 0 << 5 << 5 << Command([](XATextEditorHandler &h) { h.setTextColor(QColor("#336699")); })
            << "textColorChanged" << true << Check([](const EditorItem &, const XATextEditorHandler &h) {
                   return h.textColor() == QColor("#336699");
               });
        QTest::newRow("family on the selection")
            << hello << 0 << 5 << 5
            << Command([](XATextEditorHandler &h) { h.setFontFamily(QStringLiteral("DejaVu Serif")); })
            << "fontFamilyChanged" << true
            << at(2, [](const QTextCharFormat &f) { return f.fontFamily() == QLatin1String("DejaVu Serif"); });
        // Alignment and indent act on the blocks of the selection; with an
        // empty one, on the block at its start, wherever the cursor is.
        const QString twoBlocks = QStringLiteral("<p>one</p><p>two</p>");
        // In the two-block texts "one" takes positions 0 to 2, the paragraph break is at 3 and
        // "two" starts at 4. This one starts its first block at indent 1, so that ending at 0
        // shows as a change.
        const QString indented = QStringLiteral("<p style=\"-qt-block-indent:1;\">one</p><p>two</p>");
        auto blocks = [](std::function<bool(const QTextBlockFormat &, const QTextBlockFormat &)> test) {
            return Check([=](const EditorItem &e, const XATextEditorHandler &) {
                return test(e.block(0).blockFormat(), e.block(1).blockFormat());
            });
        };
        // The empty selection at 1 lies in the first block and the cursor at 6 in the second, so a
        // command that followed the cursor would centre the wrong one.
        QTest::newRow("centre the block at the selection start")
            << twoBlocks << 1 << 1 << 6 << Command([](XATextEditorHandler &h) { h.setAlignment(Qt::AlignHCenter); })
            << "alignmentChanged" << true << blocks([](const QTextBlockFormat &a, const QTextBlockFormat &b) {
                   return a.alignment() == Qt::AlignHCenter && b.alignment() != Qt::AlignHCenter;
               });
        // From 1 to 5 the selection crosses the break at 3 and takes in one character of "two",
        // which is enough for the whole second block to be aligned.
        QTest::newRow("right-align both selected blocks")
            << twoBlocks << 1 << 5 << 6 << Command([](XATextEditorHandler &h) { h.setAlignment(Qt::AlignRight); })
            << "alignmentChanged" << true << blocks([](const QTextBlockFormat &a, const QTextBlockFormat &b) {
                   return a.alignment() == Qt::AlignRight && b.alignment() == Qt::AlignRight;
               });
        QTest::newRow("indent") << twoBlocks << 1 << 1 << 6 << Command([](XATextEditorHandler &h) { h.setIndent(2); })
                                << "indentChanged" << true
                                << blocks([](const QTextBlockFormat &a, const QTextBlockFormat &b) {
                                       return a.indent() == 2 && b.indent() == 0;
                                   });
        QTest::newRow("indent never goes below 0")
            << indented << 1 << 1 << 6 << Command([](XATextEditorHandler &h) { h.setIndent(-1); }) << "indentChanged"
            << true << blocks([](const QTextBlockFormat &a, const QTextBlockFormat &) { return a.indent() == 0; });
    }

    void setters()
    {
        QFETCH(Command, command);
        QFETCH(QString, signal);
        QFETCH(bool, documentChanges);
        QFETCH(Check, check);
        RowEditor row(m_engine);
        // Taken after the row's handler has been set up, so that a difference can only come from
        // the command.
        const QString before = row.editor.document->toHtml();
        // This comparison is also what runs the command; the two checks after it depend on it. The
        // list must hold the one expected signal and no second copy of it.
        QCOMPARE(formatSignalsOf(row.handler, command), QStringList{signal});
        QCOMPARE(row.editor.document->toHtml() != before, documentChanges);
        QVERIFY(check(row.editor, row.handler));
    }

    void lists_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<Command>("command");
        QTest::addColumn<bool>("bullet");
        QTest::addColumn<bool>("numbered");
        QTest::addColumn<int>("listItems");
        QTest::addColumn<int>("indent");
        const QString twoParagraphs = QStringLiteral("<p>one</p><p>two</p>");
        QTest::newRow("bullets on") << twoParagraphs
                                    << Command([](XATextEditorHandler &h) { h.setBulletListStyle(true); }) << true
                                    << false << 2 << 0;
        QTest::newRow("numbering on") << twoParagraphs
                                      << Command([](XATextEditorHandler &h) { h.setNumberedListStyle(true); }) << false
                                      << true << 2 << 0;
        QTest::newRow("bullets off")
            << "<ul><li>one</li><li>two</li></ul>"
            << Command([](XATextEditorHandler &h) { h.setBulletListStyle(false); }) << false << false << 0 << 0;
        QTest::newRow("numbering off")
            << "<ol><li>one</li><li>two</li></ol>"
            << Command([](XATextEditorHandler &h) { h.setNumberedListStyle(false); }) << false << false << 0 << 0;
        // There is no list to leave here, but the selection reaches "two", whose indent must go
        // from 3 to 0.
        QTest::newRow("off outside a list only clears the indent")
            << "<p>one</p><p style=\"-qt-block-indent:3;\">two</p>"
            << Command([](XATextEditorHandler &h) { h.setBulletListStyle(false); }) << false << false << 0 << 0;
    }

    void lists()
    {
        QFETCH(QString, html);
        QFETCH(Command, command);
        QFETCH(int, listItems);
        QFETCH(int, indent);
        EditorItem editor(m_engine, html);
        XATextEditorHandler handler;
        handler.setTarget(editor.item.get());
        // From inside "one" to inside "two".
        placeCursor(handler, 1, 5, 5);
        // Each command announces both list properties, even where one of the two readings stays
        // false, so a listener can refresh both buttons together.
        QCOMPARE(formatSignalsOf(handler, command),
                 (QStringList{"bulletListStyleChanged", "numberedListStyleChanged"}));
        QTEST(handler.bulletListStyle(), "bullet");
        QTEST(handler.numberedListStyle(), "numbered");
        // The list is looked for in the first block and then in the second; if neither belongs to
        // one, the pointer is null and counts as 0 items.
        const QTextList *list = editor.block(0).textList() ? editor.block(0).textList() : editor.block(1).textList();
        QCOMPARE(list ? list->count() : 0, listItems);
        QCOMPARE(editor.block(1).blockFormat().indent(), indent);
    }

    // A new text takes the notes font where the scene has a selection and is
    // announced once; the same text again is only loaded again.
    void setTextAppliesTheNotesDefaultsOnce()
    {
        // Set through a static function, this font outlasts the test, so each test that compares
        // font properties sets it anew and does not rely on the order in which tests run.
        XAHelper::setTaskNotesFont(QStringLiteral("DejaVu Serif"), false, false, 15);
        EditorItem editor(m_engine, QString());
        XATextEditorHandler handler;
        handler.setTarget(editor.item.get());
        QCOMPARE(handler.settingsDefaultFontSize(), 15);
        // The document is still empty, so the end at 5 lies past its text. The numbers are kept
        // and come to cover "hello" once the text is loaded.
        placeCursor(handler, 0, 5, 5);
        QStringList order;
        recordSignals(&handler, &order);

        handler.setText(QStringLiteral("<p>hello world</p>"));
        QCOMPARE(editor.document->toPlainText(), QStringLiteral("hello world"));
        order.removeAll(QStringLiteral("editorTextChanged"));
        // The two defaults are announced before textChanged, so a listener to textChanged finds
        // the text with its font already applied.
        QCOMPARE(order, (QStringList{"fontFamilyChanged", "fontSizeChanged", "textChanged"}));
        QCOMPARE(editor.charFormatAt(2).fontPointSize(), 15.0);
        QCOMPARE(editor.charFormatAt(2).fontFamily(), XAHelper::taskNotesFont().family());
        // Character 7 lies in "world", beyond the selection's end at 5. Asking for the property
        // tells a size that was never set from one that merely equals a default.
        QVERIFY(!editor.charFormatAt(7).hasProperty(QTextFormat::FontPointSize));
        QCOMPARE(handler.fontSize(), 15);

        // The user changed the document meanwhile; the same text again
        // brings it back, without the defaults.
        QTextCursor(editor.document).insertText(QStringLiteral("typed "));
        // Drops what the typing announced, so that the list holds only the signals of the next
        // setText.
        order.clear();
        handler.setText(QStringLiteral("<p>hello world</p>"));
        QCOMPARE(editor.document->toPlainText(), QStringLiteral("hello world"));
        QVERIFY(!editor.charFormatAt(2).hasProperty(QTextFormat::FontPointSize));
        order.removeAll(QStringLiteral("editorTextChanged"));
        QCOMPARE(order, QStringList());

        // The document's own HTML is not loaded again, yet it is a new text.
        const QString present = editor.document->toHtml();
        // The comparison above left the list empty, so this time the whole sequence can be
        // compared, document edits included: one edit for the family, one for the size.
        handler.setText(present);
        // Only the two defaults edit the document; a reload would come first.
        QCOMPARE(order, (QStringList{"editorTextChanged", "fontFamilyChanged", "editorTextChanged",
                                     "fontSizeChanged", "textChanged"}));
        QCOMPARE(editor.charFormatAt(2).fontPointSize(), 15.0);
        QCOMPARE(handler.text(), editor.document->toHtml());
    }

    void setTextWithoutASelectionLeavesTheFormats()
    {
        XAHelper::setTaskNotesFont(QStringLiteral("DejaVu Serif"), false, false, 15);
        EditorItem editor(m_engine, QString());
        XATextEditorHandler handler;
        handler.setTarget(editor.item.get());
        // Start and end are both 0, so the cursor at 3 alone gives the notes font nothing to be
        // applied to.
        placeCursor(handler, 0, 0, 3);
        handler.setText(QStringLiteral("<p>hello</p>"));
        QVERIFY(!editor.charFormatAt(2).hasProperty(QTextFormat::FontPointSize));
        QVERIFY(!editor.charFormatAt(2).hasProperty(QTextFormat::FontFamily));
    }

    void files_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QString>("plainText");
        // The literal is split before the "e" because a hexadecimal escape takes in every hex
        // digit that follows it: "\x9fe" would be a single value, too large for a char. The
        // Latin-1 row splits its literal for the same reason.
        const QByteArray utf8 = "<html><head><meta charset=\"utf-8\"></head><body><p>Gr\xc3\xbc\xc3\x9f"
                                "e</p></body></html>";
        QTest::newRow("utf-8 by its declaration") << "note.html" << utf8 << "file" << true << "Grüße";
        // The same two letters are one byte each here, fc and df, which do not form valid UTF-8;
        // the expected text comes out only if the bytes are read as Latin-1.
        QTest::newRow("latin-1 without a declaration")
            << "old.htm" << QByteArray("<p>Gr\xfc\xdf" "e</p>") << "file" << true << "Grüße";
        QTest::newRow("utf-16 by its byte-order mark")
            << "wide.html"
            << QByteArray("\xff\xfe") + QTextCodec::codecForName("UTF-16LE")->fromUnicode(QStringLiteral("<p>ü</p>"))
            << "file" << true << "ü";
        QTest::newRow("utf-8 by its byte-order mark")
            << "marked.html" << QByteArray("\xef\xbb\xbf<p>\xc3\xbc</p>") << "file" << true << "ü";
        QTest::newRow("missing") << "" << QByteArray() << "file" << false << "before";
        QTest::newRow("a folder") << "folder" << QByteArray() << "file" << false << "before";
        // One byte more than MaxFileBytes is already refused, and the earlier text stays in the
        // document.
        QTest::newRow("too large") << "large.html"
                                   << QByteArray(int(XATextEditorHandler::MaxFileBytes) + 1, 'x') << "file" << false
                                   << "before";
        QTest::newRow("never from the network") << "" << QByteArray() << "http" << false << "before";
        QTest::newRow("another scheme") << "" << QByteArray() << "ftp" << false << "before";
    }

    void files()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, scheme);
        QFETCH(bool, loaded);
        QTemporaryDir folder;
        QUrl url;
        if (scheme != QLatin1String("file")) {
            url = QUrl(scheme + QStringLiteral("://127.0.0.1:9/note.html"));
        } else if (name.isEmpty()) {
            // Nothing has been written to the temporary folder, so this path names no file.
            url = QUrl::fromLocalFile(folder.filePath(QStringLiteral("gone.html")));
        } else if (name == QLatin1String("folder")) {
            QVERIFY(QDir(folder.path()).mkdir(name));
            url = QUrl::fromLocalFile(folder.filePath(name));
        } else {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
            // Closing writes out what is still buffered, so that the handler finds the complete
            // content.
            file.close();
            url = QUrl::fromLocalFile(file.fileName());
        }
        EditorItem editor(m_engine, QStringLiteral("<p>before</p>"));
        // Set by hand so that the flag can tell the cases apart afterwards: a load leaves the
        // document unmodified, a refusal leaves the flag as it was.
        editor.document->setModified(true);
        XATextEditorHandler handler;
        handler.setTarget(editor.item.get());
        handler.setDocumentTitle(QStringLiteral("Untitled"));
        QStringList order;
        recordSignals(&handler, &order);

        handler.setFileUrl(url);

        QCOMPARE(handler.fileUrl(), url);
        QTEST(editor.document->toPlainText(), "plainText");
        QCOMPARE(handler.documentTitle(), loaded ? name : QStringLiteral("Untitled"));
        QCOMPARE(editor.document->isModified(), !loaded);
        order.removeAll(QStringLiteral("editorTextChanged"));
        // A load sends textChanged twice, and the two font signals come even though nothing is
        // selected. fileUrlChanged is last in both cases; for a refused address it is the only
        // one, because the address is kept although nothing was read.
        const QStringList expected = loaded ? QStringList{"fontFamilyChanged", "fontSizeChanged", "textChanged",
                                                          "textChanged", "documentTitleChanged"}
                                                  + resetSignals + QStringList{"fileUrlChanged"}
                                            : QStringList{"fileUrlChanged"};
        QCOMPARE(order, expected);

        // The same address again reads nothing.
        editor.document->setPlainText(QStringLiteral("edited"));
        order.clear();
        handler.setFileUrl(url);
        QCOMPARE(order, QStringList());
        QCOMPARE(editor.document->toPlainText(), QStringLiteral("edited"));
    }

    void resourceFilesAreRead()
    {
        EditorItem editor(m_engine, QString());
        XATextEditorHandler handler;
        handler.setTarget(editor.item.get());
        // A resource address is read like a local file, unlike http and ftp in the rows above, and
        // the last part of its path becomes the title.
        handler.setFileUrl(QUrl(QStringLiteral("qrc:///handlerfiles/resource.html")));
        QCOMPARE(editor.document->toPlainText().trimmed(), QStringLiteral("From the program"));
        QCOMPARE(handler.documentTitle(), QStringLiteral("resource.html"));
    }

    // Quotes and markup in a link stay text: one anchor, nothing else.
    void insertLinkMakesOneEscapedAnchor()
    {
        EditorItem editor(m_engine, QStringLiteral("<p>see here</p>"));
        XATextEditorHandler handler;
        handler.setTarget(editor.item.get());
        // 4 to 8 covers "here", the word the link is to replace.
        placeCursor(handler, 4, 8, 8);
        QSignalSpy edited(&handler, &XATextEditorHandler::editorTextChanged);
        const QString link = QStringLiteral("https://a.b/?q=\"x\" onclick=\"y\"<img src=\"http://t.example/p.png\">");

        handler.insertLink(link);

        QString href, text;
        QCOMPARE(NoteChecks::anchorCount(editor.document, &href, &text), 1);
        QCOMPARE(href, link);
        QCOMPARE(text, link);
        QCOMPARE(editor.document->toPlainText(), QStringLiteral("see ") + link);
        QVERIFY(!editor.document->toHtml().contains(QLatin1String("<img")));
        QVERIFY(!edited.isEmpty());
        // Loading the handler's HTML into a second document shows that the escaping survives being
        // written and read again, not just the first insertion.
        EditorItem reread(m_engine, handler.text());
        QCOMPARE(NoteChecks::anchorCount(reread.document, &href, &text), 1);
        QCOMPARE(href, link);

        edited.clear();
        // An empty link is ignored: no edit is announced and the anchor already there remains.
        handler.insertLink(QString());
        QCOMPARE(edited.size(), 0);
        QCOMPARE(NoteChecks::anchorCount(editor.document, &href, &text), 1);
    }

    void insertDateReplacesTheSelection()
    {
        FixedClock clock;
        Clock::install(&clock);
        EditorItem editor(m_engine, QStringLiteral("<p>on DATE</p>"));
        XATextEditorHandler handler;
        handler.setTarget(editor.item.get());
        // 3 to 7 covers "DATE", so "on " must be left in front of the inserted time.
        placeCursor(handler, 3, 7, 7);
        QSignalSpy edited(&handler, &XATextEditorHandler::editorTextChanged);
        handler.insertDate();
        // Taken out before the checks, because a failing QCOMPARE returns at once and would leave
        // the installed pointer aimed at a local clock that is gone.
        Clock::install(nullptr);
        // The expected text is formed with the default locale and its short format, so the test
        // holds whatever locale it runs in.
        QCOMPARE(editor.document->toPlainText(),
                 QStringLiteral("on ") + QLocale().toString(clock.now(), QLocale::ShortFormat));
        QVERIFY(!edited.isEmpty());
    }

    void linksOpenThroughTheGate_data() { NoteChecks::addLinkRows(); }

    void linksOpenThroughTheGate()
    {
        XATextEditorHandler handler;
        // The handler has no target here: following a link needs no document. The shared check
        // receives the call as a function and applies it to the current row.
        NoteChecks::checkLinkRow([&](const QUrl &url) { handler.linkClicked(url); });
    }

    void everyDocumentChangeIsAnnounced()
    {
        EditorItem first(m_engine, QStringLiteral("<p>a</p>"));
        EditorItem second(m_engine, QStringLiteral("<p>b</p>"));
        XATextEditorHandler handler;
        QSignalSpy targets(&handler, &XATextEditorHandler::targetChanged);
        QSignalSpy edited(&handler, &XATextEditorHandler::editorTextChanged);
        // The item's HTML was loaded before the handler knew the item, and setting the target does
        // not count as an edit, so the insertion that follows is the first one announced.
        handler.setTarget(first.item.get());
        QTextCursor(first.document).insertText(QStringLiteral("x"));
        QCOMPARE(edited.size(), 1);

        // Another item: the first one's edits are no longer this editor's.
        handler.setTarget(second.item.get());
        QTextCursor(first.document).insertText(QStringLiteral("y"));
        QCOMPARE(edited.size(), 1);
        QTextCursor(second.document).insertText(QStringLiteral("z"));
        QCOMPARE(edited.size(), 2);
        QCOMPARE(targets.size(), 2);
        QCOMPARE(handler.target(), second.item.get());
    }

    // No target, an item without a text document, and an item that went
    // away: readings give their defaults and nothing fails.
    void withoutADocumentNothingFails_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("targetSignals");
        // Setting a null target on a handler that has none changes nothing, so no targetChanged is
        // expected; the other two kinds set a target once.
        QTest::newRow("no target") << 0 << 0;
        QTest::newRow("an item without a text document") << 1 << 1;
        QTest::newRow("the item went away") << 2 << 1;
    }

    void withoutADocumentNothingFails()
    {
        QFETCH(int, kind);
        XATextEditorHandler handler;
        QSignalSpy targets(&handler, &XATextEditorHandler::targetChanged);
        std::unique_ptr<EditorItem> editor;
        if (kind == 1) {
            editor = std::make_unique<EditorItem>(m_engine, QString(), "import QtQuick 2.7\nItem {}");
            handler.setTarget(editor->item.get());
        } else if (kind == 2) {
            editor = std::make_unique<EditorItem>(m_engine, QStringLiteral("<p>x</p>"));
            handler.setTarget(editor->item.get());
            // Destroys the item while it is still the handler's target. The expected count stays
            // 1, from setTarget alone, so the loss itself is not announced.
            editor.reset();
        } else {
            handler.setTarget(nullptr);
        }
        QTEST(targets.size(), "targetSignals");
        // Placed before the recording starts, since the new position announces the formats and
        // would fill the list.
        placeCursor(handler, 0, 1, 1);
        QStringList order;
        recordSignals(&handler, &order);

        QVERIFY(!handler.bold());
        QVERIFY(!handler.italic());
        QVERIFY(!handler.underline());
        QCOMPARE(handler.fontFamily(), QString());
        // 0 stands for "no document" here; setFontSize itself never writes less than 6.
        QCOMPARE(handler.fontSize(), 0);
        QCOMPARE(handler.textColor(), QColor(Qt::black));
        QCOMPARE(handler.alignment(), Qt::Alignment(Qt::AlignLeft));
        QCOMPARE(handler.indent(), 0);
        QVERIFY(!handler.bulletListStyle());
        QVERIFY(!handler.numberedListStyle());
        QCOMPARE(handler.text(), QString());
        QVERIFY(!handler.hasText());

        handler.setFontFamily(QStringLiteral("DejaVu Serif"));
        handler.setFontSize(12);
        handler.setTextColor(Qt::red);
        handler.insertDate();
        handler.insertLink(QStringLiteral("https://a.b"));
        QCOMPARE(order, QStringList());
        // The five calls before this send nothing without a document, whereas these six still
        // announce their properties, the bullet command both list properties. Code that listens
        // must not take a signal as proof that something was formatted.
        handler.setBold(true);
        handler.setItalic(true);
        handler.setUnderline(true);
        handler.setAlignment(Qt::AlignRight);
        handler.setIndent(1);
        handler.setBulletListStyle(true);
        QCOMPARE(order, (QStringList{"boldChanged", "italicChanged", "underlineChanged", "alignmentChanged",
                                     "indentChanged", "bulletListStyleChanged", "numberedListStyleChanged"}));
        order.clear();
        // The new text is announced, but with no document to hold it text() still gives an empty
        // string afterwards.
        handler.setText(QStringLiteral("<p>note</p>"));
        QCOMPARE(order, QStringList{"textChanged"});
        QCOMPARE(handler.text(), QString());
    }

    void hasText_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<bool>("hasText");
        QTest::newRow("empty") << "" << false;
        // Non-breaking spaces, line breaks and tabs count as blank just as ordinary spaces do,
        // even spread over two paragraphs.
        QTest::newRow("blanks and line breaks") << "<p>  </p><p>&nbsp;<br/>\t</p>" << false;
        QTest::newRow("a word") << "<p> x </p>" << true;
    }

    void hasText()
    {
        QFETCH(QString, html);
        EditorItem editor(m_engine, html);
        XATextEditorHandler handler;
        handler.setTarget(editor.item.get());
        QTEST(handler.hasText(), "hasText");
    }

    void fontAndSizeLists()
    {
        XATextEditorHandler handler;
        const QStringList families = handler.fontFamilies();
        QCOMPARE(families.first(), QStringLiteral("Default"));
        // "Default" is an extra first entry; from index 1 on the list must match the font database
        // in content and order.
        QCOMPARE(families.mid(1), QFontDatabase().families());
        QStringList sizes;
        for (int size : QFontDatabase::standardSizes())
            sizes << QString::number(size);
        QCOMPARE(handler.defaultFontSizes(), sizes);
        // Without this check, two empty lists would compare equal and the test would pass without
        // having shown anything.
        QVERIFY(!sizes.isEmpty());
    }

    void titleIsAnnouncedOnlyWhenItChanges()
    {
        XATextEditorHandler handler;
        QSignalSpy titles(&handler, &XATextEditorHandler::documentTitleChanged);
        handler.setDocumentTitle(QStringLiteral("a"));
        handler.setDocumentTitle(QStringLiteral("a"));
        handler.setDocumentTitle(QStringLiteral("b"));
        // Three calls give two signals, because the second "a" equals the title already set.
        QCOMPARE(titles.size(), 2);
        QCOMPARE(handler.documentTitle(), QStringLiteral("b"));
        QCOMPARE(handler.objectName(), QStringLiteral("XATextEditorHandler"));
    }

    // The scene's own way in: the registered type bound to a TextEdit.
    void aSceneDrivesItThroughItsProperties()
    {
        // Has to come before the component is compiled, since its import of the handler's module
        // can be resolved only once the type is registered.
        registerNotesSceneTypes();
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick 2.7\n"
                          "import com.zanderwick.XATextEditorHandler 1.0\n"
                          "TextEdit {\n"
                          "  id: edit\n"
                          "  property alias handler: handler_\n"
                          "  textFormat: TextEdit.RichText\n"
                          "  text: '<p>a <b>bold</b> word</p>'\n"
                          "  XATextEditorHandler {\n"
                          "    id: handler_\n"
                          "    target: edit\n"
                          "    selectionStart: edit.selectionStart\n"
                          "    selectionEnd: edit.selectionEnd\n"
                          "    cursorPosition: edit.cursorPosition\n"
                          "  }\n"
                          "}",
                          QUrl());
        std::unique_ptr<QObject> edit(component.create());
        QVERIFY2(edit, qPrintable(component.errorString()));
        auto *handler = edit->property("handler").value<XATextEditorHandler *>();
        QVERIFY(handler);
        QVERIFY(!handler->bold());
        // The text reads "a bold word", with the bold letters at 2 to 5. At 4 the character before
        // the cursor is the bold o, and the binding carries the position to the handler without a
        // direct call.
        edit->setProperty("cursorPosition", 4);
        QVERIFY(handler->bold());
        // Selects just the plain "a". The bindings must bring the new end to the handler before
        // setItalic runs, or the command would format another range; bold then reads false because
        // the "a" is not bold.
        QMetaObject::invokeMethod(edit.get(), "select", Q_ARG(int, 0), Q_ARG(int, 1));
        QCOMPARE(handler->selectionEnd(), 1);
        handler->setItalic(true);
        QVERIFY(handler->italic());
        QVERIFY(!handler->bold());
    }

private:
    // Shared by the tests of this class. The items created with it are local to each test, so they
    // are gone before the engine is destroyed.
    QQmlEngine m_engine;
};

// The class with Q_OBJECT is defined in a .cpp file, so its generated meta-object code is included
// right after this line; without it the test slots could not be found and run.
QUORVANE_TEST_MAIN(TestXATextEditorHandler)
#include "tst_xatexteditorhandler.moc"
