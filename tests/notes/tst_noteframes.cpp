// What a frame of the note window draws, on its real scene and command
// handler over a SQLite file: the nodes the scene graph renderer gets for a
// long note, and the note's text, selection and cursor on the window's
// pixels.
#include "../taskmodel/taskfixture.h"
#include "../taskmodel/viewcase.h"
#include "plainwordsnote.h"
#include "actionmodel.h"
#include "aicommentinspector.h"
#include "aicommentinspectorhandler.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "visibletextview.h"
#include "xaglobalshandler.h"

#include <QQuickItem>
#include <QQuickTextDocument>
#include <QScreen>
#include <QSGGeometryNode>
#include <QTextDocument>
#include <QDeadlineTimer>
#include <QInputMethodEvent>
#include <QtTest>

#include <atomic>
#include <functional>
#include <memory>

namespace {
// Counts, at each frame it asked for, the drawing nodes of the whole scene
// the renderer draws: those under a transparent item are not.
class SceneNodeCounter : public QQuickItem
{
public:
    explicit SceneNodeCounter(QQuickWindow *window)
        : QQuickItem(window->contentItem())
    {
        setFlag(ItemHasContents);
        // On the render thread, one after the other for each frame: once
        // every item has given its nodes (the window's thread waits
        // meanwhile), and once the frame is on the screen.
        connect(window, &QQuickWindow::afterSynchronizing, this, [this] { countScene(); }, Qt::DirectConnection);
        connect(window, &QQuickWindow::frameSwapped, this, [this] { m_shownCount = m_counts.load(); },
                Qt::DirectConnection);
    }

    int drawn() const { return m_drawn; }

    // Asks for a frame and waits until it is on the screen, counted.
    bool countNextFrame()
    {
        const int before = m_counts;
        update();
        QDeadlineTimer deadline(10000);
        while (m_shownCount <= before && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        return m_shownCount > before;
    }

protected:
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *data) override
    {
        m_itemNode = data->transformNode;
        return node;
    }

private:
    void countScene()
    {
        if (!m_itemNode)
            return;
        const QSGNode *root = m_itemNode;
        while (root->parent())
            root = root->parent();
        m_itemNode = nullptr;
        m_drawn = count(root);
        ++m_counts;
    }

    static int count(const QSGNode *node)
    {
        if (node->isSubtreeBlocked())
            return 0;
        int drawing = node->type() == QSGNode::GeometryNodeType ? 1 : 0;
        for (const QSGNode *child = node->firstChild(); child; child = child->nextSibling())
            drawing += count(child);
        return drawing;
    }

    // Its own node in a frame it asked for; render thread only.
    const QSGNode *m_itemNode = nullptr;
    std::atomic<int> m_drawn{0};
    std::atomic<int> m_counts{0};
    // The count of the last frame on the screen.
    std::atomic<int> m_shownCount{0};
};

// Paragraphs of plain words, about `characters` of them, and a last one in red.
QString noteOf(int characters)
{
    return plainWordsNote(characters) + QStringLiteral("<p style=\"color:#ff0000\">The end</p>");
}

// A note whose document holds exactly `characters`, its paragraph
// separators and its end counted, the last paragraph padded.
QString noteOfExactly(int characters)
{
    const QString paragraph = QStringLiteral("The quick brown fox jumps over the lazy dog, again and again.");
    QString note;
    int held = 0;
    while (held + 2 * (paragraph.size() + 1) < characters) {
        note += QStringLiteral("<p>") + paragraph + QStringLiteral("</p>");
        held += paragraph.size() + 1;
    }
    return note + QStringLiteral("<p>") + QString(characters - held - 1, QLatin1Char('x')) + QStringLiteral("</p>");
}

bool isRed(QRgb pixel)
{
    return qRed(pixel) > 160 && qGreen(pixel) < 100 && qBlue(pixel) < 100;
}

bool isInk(QRgb pixel)
{
    return qGray(pixel) < 128;
}

// The cursor in the scenes' near-black text colour.
bool isDark(QRgb pixel)
{
    return qMax(qRed(pixel), qMax(qGreen(pixel), qBlue(pixel))) < 100;
}

// The pixels of image inside rect that match.
int pixelsIn(const QImage &image, const QRect &rect, const std::function<bool(QRgb)> &matches)
{
    int count = 0;
    const QRect inside = rect.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += matches(image.pixel(x, y)) ? 1 : 0;
    }
    return count;
}

// The note window of a task whose note is html.
struct NoteWindow
{
    explicit NoteWindow(const QString &html)
    {
        QSqlDatabase db = TestDatabase::master();
        TaskFixture::Task task = TaskFixture::task("T-F", "P-F", "", "Read the long note");
        task.comment = html;
        // Marks the note as rich text.
        task.delegatedto = QStringLiteral("1");
        if (!TaskFixture::insertProject(db, QStringLiteral("P-F"), QStringLiteral("Frames"))
            || !TaskFixture::insertTask(db, task))
            return;
        ViewCase view;
        view.uid = QStringLiteral("P-F");
        model = view.build(db);
        window = std::make_unique<AICommentInspector>(&globals);
        window->setModel(model.get());
        window->showForTask(QStringLiteral("T-F"), true);
        if (!QTest::qWaitForWindowExposed(window.get()) || !window->rootObject())
            return;
        textArea = window->rootObject()->findChild<QQuickItem *>(QStringLiteral("textArea"));
        // Its first frame puts it into the scene; it counts from the next one on.
        counter = new SceneNodeCounter(window.get());
        frame();
    }

    // The TextEdit inside the text area: the item that owns the document.
    QQuickItem *editor() const
    {
        auto *qqtext = textArea ? textArea->property("textDocument").value<QQuickTextDocument *>() : nullptr;
        return qqtext ? qobject_cast<QQuickItem *>(qqtext->parent()) : nullptr;
    }

    // Where the note shows, in the window.
    QRect viewport() const
    {
        auto *item = textArea->property("viewport").value<QQuickItem *>();
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
    }

    // The editor's cursor, in the window.
    QRect cursor() const
    {
        return editor()->mapRectToScene(editor()->property("cursorRectangle").toRectF()).toAlignedRect();
    }

    QTextDocument *document() const
    {
        return editor()->property("textDocument").value<QQuickTextDocument *>()->textDocument();
    }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(window.get(), key, modifiers);
    }

    // The window's pixels as the platform shows them, once a frame is drawn.
    QImage frame() const
    {
        if (!counter->countNextFrame())
            return QImage();
        return window->screen()->grabWindow(window->winId()).toImage();
    }

    XAGlobalsHandler globals;
    std::unique_ptr<ActionModel> model;
    std::unique_ptr<AICommentInspector> window;
    QQuickItem *textArea = nullptr;
    SceneNodeCounter *counter = nullptr;
};
} // namespace

class TestNoteFrames : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite))); }
    void cleanup() { TestDatabase::closeMaster(); }

    void aLongNoteDrawsWhatShows_data()
    {
        QTest::addColumn<int>("characters");
        QTest::addColumn<bool>("atTheEnd");
        QTest::newRow("just longer than the editor draws") << VisibleTextView::EditorDrawnCharacters * 6 / 5 << false;
        QTest::newRow("near a note's bound, at its start") << 900000 << false;
        QTest::newRow("near a note's bound, at its end") << 900000 << true;
    }

    // The renderer gets no more to draw for a long note than for one that
    // just fills the view: what shows, not what the note holds.
    void aLongNoteDrawsWhatShows()
    {
        QFETCH(int, characters);
        QFETCH(bool, atTheEnd);
        int fillingTheView = 0;
        {
            NoteWindow note(noteOf(3000));
            QVERIFY(note.editor());
            QVERIFY(!note.frame().isNull());
            fillingTheView = note.counter->drawn();
        }
        NoteWindow note(noteOf(characters));
        QVERIFY(note.editor());
        QVERIFY(note.editor()->property("length").toInt() > characters * 9 / 10);
        if (atTheEnd)
            note.key(Qt::Key_End, Qt::ControlModifier);
        const QImage shown = note.frame();
        QVERIFY(note.counter->drawn() > 0);
        QVERIFY2(note.counter->drawn() <= fillingTheView,
                 qPrintable(QStringLiteral("%1 nodes drawn, %2 for a note that fills the view")
                                .arg(note.counter->drawn())
                                .arg(fillingTheView)));
        // The text shows, and its red end only once the view is there.
        QVERIFY(pixelsIn(shown, note.viewport(), isInk) > 1000);
        QCOMPARE(pixelsIn(shown, note.viewport(), isRed) > 0, atTheEnd);
    }

    // A note that grows past what the editor draws itself is drawn as far as
    // it shows from the next key on, and by the editor again once shorter.
    void aGrowingNoteChangesHands()
    {
        int fillingTheView = 0;
        {
            NoteWindow note(noteOf(3000));
            QVERIFY(note.editor());
            QVERIFY(!note.frame().isNull());
            fillingTheView = note.counter->drawn();
        }
        NoteWindow note(noteOfExactly(VisibleTextView::EditorDrawnCharacters));
        QVERIFY(note.editor());
        QCOMPARE(note.document()->characterCount(), VisibleTextView::EditorDrawnCharacters);
        note.key(Qt::Key_End, Qt::ControlModifier);
        QVERIFY(!note.frame().isNull());
        QVERIFY(note.counter->drawn() > fillingTheView);
        QTest::keyClick(note.window.get(), 'M');
        QImage shown = note.frame();
        QVERIFY(note.counter->drawn() <= fillingTheView);
        QVERIFY(pixelsIn(shown, note.viewport(), isInk) > 1000);
        note.key(Qt::Key_Backspace);
        shown = note.frame();
        QCOMPARE(note.document()->characterCount(), VisibleTextView::EditorDrawnCharacters);
        QVERIFY(note.counter->drawn() > fillingTheView);
        QVERIFY(pixelsIn(shown, note.viewport(), isInk) > 1000);
    }

    // What is typed at the end of a long note shows there, in the format of
    // the text before it; undone, it goes from the screen too.
    void typingShowsAtTheCursor()
    {
        NoteWindow note(noteOf(900000));
        QVERIFY(note.editor());
        note.key(Qt::Key_End, Qt::ControlModifier);
        const QRect cursor = note.cursor();
        const QRect afterCursor(cursor.right() + 1, cursor.top(), 40, cursor.height());
        QVERIFY(pixelsIn(note.frame(), cursor.adjusted(-30, 0, 0, 0), isRed) > 20);
        QCOMPARE(pixelsIn(note.frame(), afterCursor, isRed), 0);
        for (int typed = 0; typed < 3; ++typed)
            QTest::keyClick(note.window.get(), 'M');
        QVERIFY(note.document()->toPlainText().endsWith(QStringLiteral("The endMMM")));
        QVERIFY(pixelsIn(note.frame(), afterCursor, isRed) > 20);
        note.key(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(note.document()->toPlainText().endsWith(QStringLiteral("The end")));
        QCOMPARE(pixelsIn(note.frame(), afterCursor, isRed), 0);
    }

    // Text an input method composes shows at the cursor of a long note
    // before it goes in, and stays once committed.
    void composedTextShows()
    {
        NoteWindow note(noteOf(900000));
        QVERIFY(note.editor());
        note.key(Qt::Key_End, Qt::ControlModifier);
        const QRect cursor = note.cursor();
        const QRect afterCursor(cursor.right() + 1, cursor.top(), 40, cursor.height());
        const QImage before = note.frame().copy(afterCursor);
        const QString text = note.document()->toPlainText();
        QInputMethodEvent composing(QStringLiteral("MMM"), {{QInputMethodEvent::Cursor, 3, 1, QVariant()}});
        QCoreApplication::sendEvent(note.editor(), &composing);
        QCOMPARE(note.document()->toPlainText(), text);
        QVERIFY(note.frame().copy(afterCursor) != before);
        QInputMethodEvent committing;
        committing.setCommitString(QStringLiteral("MMM"));
        QCoreApplication::sendEvent(note.editor(), &committing);
        QCOMPARE(note.document()->toPlainText(), text + QStringLiteral("MMM"));
        QVERIFY(pixelsIn(note.frame(), afterCursor, isRed) > 20);
    }

    // The cursor of a long note shows and blinks, as the editor's own does.
    void theCursorBlinks()
    {
        NoteWindow note(noteOf(900000));
        QVERIFY(note.editor());
        note.key(Qt::Key_End, Qt::ControlModifier);
        const QRect cursor = note.cursor();
        QSet<bool> seen;
        QTRY_VERIFY_WITH_TIMEOUT((seen << (pixelsIn(note.frame(), cursor, isDark) > 0), seen.size() == 2), 10000);
    }

    // Wheel turns scroll a long note without moving its cursor: the view
    // follows.
    void scrollingShowsWhereTheNoteIsScrolledTo()
    {
        NoteWindow note(noteOf(900000));
        QVERIFY(note.editor());
        note.key(Qt::Key_End, Qt::ControlModifier);
        const int end = note.editor()->property("cursorPosition").toInt();
        QVERIFY(pixelsIn(note.frame(), note.viewport(), isRed) > 0);
        const QPoint at = note.viewport().center();
        for (int notch = 0; notch < 10; ++notch) {
            QWheelEvent wheel(at, note.window->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QGuiApplication::sendEvent(note.window.get(), &wheel);
        }
        // The first frame once the note rests shows it.
        auto *flickable = note.textArea->property("flickableItem").value<QQuickItem *>();
        QTRY_VERIFY(!flickable->property("moving").toBool());
        QCOMPARE(pixelsIn(note.frame(), note.viewport(), isRed), 0);
        QCOMPARE(note.editor()->property("cursorPosition").toInt(), end);
    }

    // A format given to the selection from the ribbon shows at once, with
    // the selection where it was.
    void aFormatShowsOnTheSelection()
    {
        NoteWindow note(noteOf(900000));
        QVERIFY(note.editor());
        note.key(Qt::Key_End, Qt::ControlModifier);
        note.key(Qt::Key_Home, Qt::ShiftModifier);
        const QColor colour = note.editor()->property("selectionColor").value<QColor>();
        const auto isSelected = [colour](QRgb pixel) { return pixel == colour.rgb(); };
        const int selectedBefore = pixelsIn(note.frame(), note.viewport(), isSelected);
        QVERIFY(selectedBefore > 100);
        const int start = note.editor()->property("selectionStart").toInt();
        const int end = note.editor()->property("selectionEnd").toInt();
        note.window->commentHandler()->formatSetFontSize(
            note.editor()->property("textDocument").value<QQuickTextDocument *>(), 36, start, end);
        QVERIFY(pixelsIn(note.frame(), note.viewport(), isSelected) > 2 * selectedBefore);
    }

    void aSelectionShows_data()
    {
        using Select = std::function<void(NoteWindow &)>;
        QTest::addColumn<Select>("select");
        QTest::newRow("by keys") << Select([](NoteWindow &note) {
            note.key(Qt::Key_End, Qt::ControlModifier);
            for (int line = 0; line < 5; ++line)
                note.key(Qt::Key_Up, Qt::ShiftModifier);
        });
        QTest::newRow("by mouse") << Select([](NoteWindow &note) {
            const QRect view = note.viewport();
            const QPoint from = view.topLeft() + QPoint(40, 40);
            const QPoint to = view.center();
            QTest::mousePress(note.window.get(), Qt::LeftButton, Qt::NoModifier, from);
            QTest::mouseMove(note.window.get(), (from + to) / 2);
            QTest::mouseMove(note.window.get(), to);
            QTest::mouseRelease(note.window.get(), Qt::LeftButton, Qt::NoModifier, to);
        });
    }

    // A selection in a long note shows in the editor's selection colour.
    void aSelectionShows()
    {
        using Select = std::function<void(NoteWindow &)>;
        QFETCH(Select, select);
        NoteWindow note(noteOf(900000));
        QVERIFY(note.editor());
        const QColor colour = note.editor()->property("selectionColor").value<QColor>();
        const auto isSelected = [colour](QRgb pixel) { return pixel == colour.rgb(); };
        QCOMPARE(pixelsIn(note.frame(), note.viewport(), isSelected), 0);
        select(note);
        QVERIFY(note.editor()->property("selectedText").toString().size() > 100);
        QVERIFY(pixelsIn(note.frame(), note.viewport(), isSelected) > 1000);
    }
};

Q_DECLARE_METATYPE(std::function<void(NoteWindow &)>)

QUORVANE_TEST_MAIN(TestNoteFrames)
#include "tst_noteframes.moc"
