/*
 * Paints single rows with the two print delegates onto a recording device and compares the texts,
 * images and shapes that arrive with places worked out by hand. The tasks are inserted once before
 * the first test and read into one model that all tests share; the tests look rows up by name and
 * don't change them, so their order is free. Expected coordinates are multiples of a scale s, 4
 * for the checklist and 3 for the task sheet, offset from the row's corner. The last test compares
 * painting by single queries with painting from facts read beforehand.
 */
#include "printfixture.h"
#include "printtaskfacts.h"
#include "recordingpaintdevice.h"
#include "statementcounter.h"
#include "testenvironment.h"
#include "xaprintchecklistviewdelegate.h"
#include "xaprinttasklistviewdelegate.h"
#include "xahelper.h"

#include <QStyleOptionViewItem>

namespace {
const QString Images = QStringLiteral(":/ICD/icons2/AIDelegate/");
const QString CheckOn = Images + QStringLiteral("Print/ActionCheckboxTaskOn.png");
const QString CheckOff = Images + QStringLiteral("Print/ActionCheckboxTaskOff.png");
const QString Flag = Images + QStringLiteral("Print/PreviewFlagNewOn.png");
const QString Attachment = Images + QStringLiteral("PreviewAttachmentIconMono14px.png");
const QString ProjectImage = Images + QStringLiteral("PreviewFolderMonoNew14px.png");
const QString Clock = Images + QStringLiteral("PreviewClockMono14px.png");
// Eight inches at 300 dots per inch.
constexpr int PageWidth = 2400;
// Seven lines, one more than the largest note size prints, so that the cut shows at every size.
const QString SixLines = QStringLiteral("one\ntwo\nthree\nfour\nfive\nsix\nseven");

// The height stays 0: the expected places hold for such a rectangle, so they follow from its
// corner and width alone. Row heights are asked of printSizeHint.
QStyleOptionViewItem rowAt(int x, int y, int width)
{
    QStyleOptionViewItem option;
    option.rect = QRect(x, y, width, 0);
    return option;
}

// Only levels that have an image may be expected on a page; a priority of 7 must print none.
QString priorityImage(int level)
{
    return Images + QStringLiteral("Print/xaPreviewPriority%1.png").arg(level);
}
} // namespace

// The two printed row layouts: where each part of a task lands on a
// 300-dpi page, read back from what was painted.
class TestPrintRows : public QObject
{
    Q_OBJECT

private slots:
    // Everything is inserted before the model is made at the end, because the tests find their
    // rows in that one list. Each task is there for one purpose: linked has contexts and a flag,
    // section has the type I, noted and rich carry a plain and an HTML note.
    void initTestCase()
    {
        using PrintFixture::Task;
        QVERIFY(PrintFixture::openWithProject(QStringLiteral("Garden")));
        Task plain{QStringLiteral("T-PLAIN"), QStringLiteral("Water the roses")};
        plain.priority = 2;
        plain.review = QStringLiteral("2026-03-02 09:30:00 +0000");
        Task linked{QStringLiteral("T-LINKED"), QStringLiteral("Buy seeds")};
        linked.priority = 7;
        linked.flagged = 1;
        linked.completed = QStringLiteral("2026-03-01 08:00:00 +0000");
        Task section{QStringLiteral("T-SECTION"), QStringLiteral("Spring")};
        section.type = QStringLiteral("I");
        Task noted{QStringLiteral("T-NOTED"), QStringLiteral("Prune the hedge")};
        noted.comment = SixLines;
        Task rich{QStringLiteral("T-RICH"), QStringLiteral("Order tools")};
        rich.comment = QStringLiteral("<p>spade</p><p>rake</p><p>hoe</p><p>shears</p><p>gloves</p><p>hose</p><p>can</p>");
        rich.delegatedto = 1;
        // 600 characters, far wider than the 1600 units of the title, so it has to be elided.
        Task longTitle{QStringLiteral("T-LONG"), QStringLiteral("Long ").repeated(120)};
        for (const Task &task : {plain, linked, section, noted, rich, longTitle})
            QVERIFY(PrintFixture::insert(task));
        // The hash gives each note case a name of its own. The note test builds the same name to
        // find its row, so the two expressions must stay alike.
        for (const QString &note : noteCases())
            QVERIFY(PrintFixture::insert(Task{QStringLiteral("T-NOTE-") + QString::number(qHash(note)),
                                              QStringLiteral("Note ") + QString::number(qHash(note)), QString(), note}));
        for (const QString &title : titleCases())
            QVERIFY(PrintFixture::insert(Task{QStringLiteral("T-TITLE-") + QString::number(qHash(title)), title}));
        QVERIFY(PrintFixture::link(QStringLiteral("T-LINKED"), QStringLiteral("C-SHOP"), QStringLiteral("Shop")));
        // The last argument is the role letter, which the test of this row looks for among the
        // printed texts.
        QVERIFY(PrintFixture::link(QStringLiteral("T-LINKED"), QStringLiteral("C-ANNA"), QStringLiteral("Anna"),
                                   QStringLiteral("R")));
        // Forty tokens can't fit in one strip, so this row shows where painting them stops.
        for (int i = 0; i < 40; ++i)
            QVERIFY(PrintFixture::link(QStringLiteral("T-LONG"), QStringLiteral("C-MANY%1").arg(i),
                                       QStringLiteral("Context number %1").arg(i)));
        QVERIFY(PrintFixture::attach(QStringLiteral("T-LONG")));
        m_model = PrintFixture::projectList();
        QVERIFY(PrintFixture::rowNamed(m_model.get(), QStringLiteral("Buy seeds")).isValid());
    }

    void cleanupTestCase()
    {
        // The model goes first, while the database it was read from is still open.
        m_model.reset();
        TestDatabase::closeMaster();
    }

    // s = 4: L = 28, TX = 176, PC = 1808, FX = 2240, TW = 1600, T = 12.
    void checklistRowWithoutContexts()
    {
        // The places follow from those values: the title's x is TX + 2s = 184, its top T + 11s =
        // 56, the project image starts at PC, and the clock at PC - s = 1804.
        RecordingPaintDevice page;
        paintChecklist(&page, QStringLiteral("Water the roses"), rowAt(0, 0, PageWidth));
        const auto *title = page.textStartingWith(QStringLiteral("Water the roses"));
        QVERIFY(title);
        QCOMPARE(title->baseline.x(), 184.0);
        QCOMPARE(qRound(page.topOf(*title)), 12 + 44);
        QCOMPARE(title->font.family(), QStringLiteral("Open Sans"));
        QCOMPARE(title->font.pointSize(), 9);
        QCOMPARE(title->font.weight(), 75);
        QCOMPARE(title->pen, QColor(0, 18, 44));
        QCOMPARE(page.placesOf(CheckOff), QVector<QRectF>{QRectF(48, 44, 80, 84)});
        QVERIFY(page.placesOf(CheckOn).isEmpty());
        QCOMPARE(page.placesOf(priorityImage(2)), QVector<QRectF>{QRectF(140, 56, 32, 64)});
        QCOMPARE(page.placesOf(ProjectImage), QVector<QRectF>{QRectF(1808, 20, 56, 56)});
        QCOMPARE(page.placesOf(Clock), QVector<QRectF>{QRectF(1804, 84, 60, 56)});
        QVERIFY(page.placesOf(Flag).isEmpty());
        QVERIFY(page.placesOf(Attachment).isEmpty());
        // The frame: a grey rounded box 36s high, 12s narrower than the row.
        QCOMPARE(page.shapes.size(), 1);
        // From 28 to 2380 across and from 12 to 156 down. The row is 42s = 168 high, which leaves
        // 12 units below the frame, as many as above it.
        QCOMPARE(page.shapes.constFirst().bounds.toAlignedRect(), QRect(28, 12, PageWidth - 48, 144));
        QCOMPARE(page.shapes.constFirst().pen, QColor(128, 128, 128));
        // The project line: the project's name and the review date, black.
        const auto *project = page.textStartingWith(QStringLiteral("Garden"));
        QVERIFY(project);
        QCOMPARE(project->baseline.x(), 1876.0);
        QCOMPARE(project->pen, QColor(Qt::black));
        QCOMPARE(project->font.pointSize(), 7);
        const QString review = XAHelper::localeStringFromSQLString(QStringLiteral("2026-03-02 09:30:00 +0000"));
        QVERIFY(page.textStartingWith(review));
        QCOMPARE(qRound(page.topOf(*page.textStartingWith(review))), 12 + 76);
        XAPrintChecklistViewDelegate painter;
        // The hint takes a painter on the same page, so that fonts are measured at the resolution
        // they are printed with.
        QPainter measuring(&page);
        QCOMPARE(painter.printSizeHint(&measuring, rowAt(0, 0, PageWidth),
                                       PrintFixture::rowNamed(m_model.get(), QStringLiteral("Water the roses"))),
                 QSize(PageWidth, 168));
    }

    void checklistRowWithContextsCompletedAndFlagged()
    {
        // Placed at y = 500 so that T becomes 512; a part drawn at a fixed height, without regard
        // to the row's top, would be found out.
        RecordingPaintDevice page;
        paintChecklist(&page, QStringLiteral("Buy seeds"), rowAt(0, 500, PageWidth));
        const auto *title = page.textStartingWith(QStringLiteral("Buy seeds"));
        QVERIFY(title);
        // With contexts the title moves up from T + 11s to T + 2s and makes room for the strip of
        // tokens below, which begins at T + 19s = 588.
        QCOMPARE(qRound(page.topOf(*title)), 512 + 8);
        QCOMPARE(page.placesOf(CheckOn), QVector<QRectF>{QRectF(48, 544, 80, 84)});
        // Priority 7 has no image.
        for (int level = 0; level < 4; ++level)
            QVERIFY(page.placesOf(priorityImage(level)).isEmpty());
        QCOMPARE(page.placesOf(Flag), QVector<QRectF>{QRectF(2240, 512, 88, 88)});
        // Tokens in the area (TX + s, T + 19s, TW, 13s), from its left + 16.
        const auto *shop = page.textStartingWith(QStringLiteral("Shop"));
        const auto *anna = page.textStartingWith(QStringLiteral("Anna"));
        QVERIFY(shop && anna);
        QVERIFY(shop->clipped);
        // The strip ends at 588 + 52 = 640, above the lower edge of the frame at 656.
        QCOMPARE(shop->clip.toAlignedRect(), QRect(180, 588, 1600, 52));
        QCOMPARE(shop->font.pointSize(), 8);
        // Which of the two contexts comes first is left open, so the check takes the leftmost.
        // Text begins to the right of 180 + 16, as a token has some space before its name.
        QVERIFY(qMin(shop->baseline.x(), anna->baseline.x()) > 196);
        QVERIFY(shop->baseline.x() != anna->baseline.x());
        // The role letter of the second link is painted in its token.
        QVERIFY(page.textRuns().contains(QStringLiteral("R")));
    }

    void checklistSectionRowIsItsNameAlone()
    {
        RecordingPaintDevice page;
        paintChecklist(&page, QStringLiteral("Spring"), rowAt(0, 0, PageWidth));
        // One single run of text: no project name, date or context is printed for a section.
        QCOMPARE(page.textRuns(), QStringList{QStringLiteral("Spring")});
        const auto &name = page.texts.constFirst();
        QCOMPARE(name.font.pointSize(), 10);
        QCOMPARE(name.font.weight(), 75);
        QCOMPARE(name.pen, QColor(Qt::black));
        // Centred in the box (28, 12, 2352, 144).
        const qreal width = QFontMetricsF(name.font, &page).horizontalAdvance(QStringLiteral("Spring"));
        // The middle of the box is 28 + 1176 = 1204. Two units of play allow for rounding in the
        // measured width.
        QVERIFY(qAbs(name.baseline.x() + width / 2 - (28 + 2352 / 2.0)) < 2);
        QVERIFY(page.images.isEmpty());
        QVERIFY(page.shapes.isEmpty());
        XAPrintChecklistViewDelegate painter;
        QPainter measuring(&page);
        // Same height as a task's row, although only a name is printed in it.
        QCOMPARE(painter.printSizeHint(&measuring, rowAt(0, 0, PageWidth),
                                       PrintFixture::rowNamed(m_model.get(), QStringLiteral("Spring")))
                     .height(),
                 168);
    }

    void longTitlesAreElidedAndTokensStopAtTheEdge()
    {
        RecordingPaintDevice page;
        paintChecklist(&page, QStringLiteral("Long ").repeated(120), rowAt(0, 0, PageWidth));
        const auto *title = page.textStartingWith(QStringLiteral("Long Long"));
        QVERIFY(title);
        // The elided title ends in the single ellipsis character, not in three full stops.
        QVERIFY(title->text.endsWith(QChar(0x2026)));
        // The title leaves room for the attachment image: TW - 14s - 2s.
        QVERIFY(QFontMetricsF(title->font, &page).horizontalAdvance(title->text) <= 1600 - 64);
        // The image begins at 1724 and is 56 wide, so it ends at 1780, the right edge of the token
        // strip. The title stops at 1536 units of width and can't run into it.
        QCOMPARE(page.placesOf(Attachment), QVector<QRectF>{QRectF(176 + 1600 - 56 + 4, 56, 56, 56)});
        int tokens = 0;
        for (const auto &text : qAsConst(page.texts)) {
            if (!text.text.startsWith(QStringLiteral("Context number")))
                continue;
            ++tokens;
            // No token may begin beyond the strip's right edge at 1780. One that begins before it
            // may be cut by the clip, which is the same for all.
            QVERIFY(text.baseline.x() < 180 + 1600);
            QCOMPARE(text.clip.toAlignedRect(), QRect(180, 88, 1600, 52));
        }
        QVERIFY(tokens > 1);
        // More than one and fewer than the forty linked: the tokens went on side by side, then
        // stopped for lack of room.
        QVERIFY(tokens < 40);
    }

    // Short titles are printed whole, long ones elided, whatever their script.
    void titlesAreElidedAsTheirWidthAsks_data()
    {
        QTest::addColumn<QString>("title");
        // The first 24 characters serve as the row's tag, so a new case should differ from the
        // others within them.
        for (const QString &title : titleCases())
            QTest::newRow(qPrintable(title.left(24))) << title;
    }
    void titlesAreElidedAsTheirWidthAsks()
    {
        QFETCH(QString, title);
        RecordingPaintDevice page;
        paintChecklist(&page, title, rowAt(0, 0, PageWidth));
        // Must match the font the checklist uses for titles in size and weight, because the width
        // of the text decides where it is elided.
        QFont font(QStringLiteral("Open Sans"));
        font.setPointSize(9);
        font.setWeight(75);
        // TW - 2s, at s = 4.
        const QString expected = QFontMetrics(font, &page).elidedText(title, Qt::ElideRight, 1600 - 8);
        // A text of several scripts or with tabs comes in several runs.
        QString printed;
        for (const auto &text : qAsConst(page.texts)) {
            // The title is picked out by its dark blue pen; the project line beside it is black.
            if (text.pen == QColor(0, 18, 44))
                printed += text.text;
        }
        // Tabs are taken out of both texts, because they may separate runs without being part of
        // any.
        QCOMPARE(printed.remove(QLatin1Char('\t')), QString(expected).remove(QLatin1Char('\t')));
    }

    // A task sheet row holds its note as laid out, and one spare line.
    void noteHeightsAreTheLaidOutHeights_data()
    {
        QTest::addColumn<QString>("note");
        for (const QString &note : noteCases())
            QTest::newRow(qPrintable(note.left(24))) << note;
    }
    void noteHeightsAreTheLaidOutHeights()
    {
        QFETCH(QString, note);
        // Keeps the default note and font size, for which the cases in noteCases are short enough
        // to be printed whole.
        XAPrintTasklistViewDelegate painter;
        RecordingPaintDevice page;
        QPainter on(&page);
        const QModelIndex index =
            PrintFixture::rowNamed(m_model.get(), QStringLiteral("Note ") + QString::number(qHash(note)));
        QVERIFY(index.isValid());
        const int height = painter.printSizeHint(&on, rowAt(0, 0, PageWidth), index).height();
        QFont font(QStringLiteral("Open Sans"));
        font.setPointSize(8);
        font.setWeight(50);
        on.setFont(font);
        // Width w - 2 (31s + L), at s = 3.
        const qreal laidOut = on.boundingRect(QRectF(0, 0, PageWidth - 2 * (93 + 21), 2000),
                                              Qt::TextWordWrap | Qt::AlignLeft, note + QStringLiteral("\nxxx"))
                                  .height();
        // 42s = 126 is the row without its note. The line xxx added to the measured text stands
        // for the spare line, and the sum is cut to whole units.
        QCOMPARE(height, int(42 * 3 + laidOut));
    }

    // The checklist has no place for notes. The first line of this one would come as a run of its
    // own if it were painted.
    void checklistNeverPrintsNotes()
    {
        RecordingPaintDevice page;
        paintChecklist(&page, QStringLiteral("Prune the hedge"), rowAt(0, 0, PageWidth));
        QVERIFY(!page.textRuns().contains(QStringLiteral("one")));
    }

    // Task sheet, s = 3: T = 9, TX = 132; the note starts at T + 34s (Large: 35s).
    void taskSheetNotes_data()
    {
        // Sizes 0 to 3 print six, four, two and no lines.
        QTest::addColumn<QString>("task");
        QTest::addColumn<int>("noteSize");
        QTest::addColumn<QStringList>("noteLines");
        QTest::newRow("plain, large: six lines") << "Prune the hedge" << 0
                                                 << QStringList{"one", "two", "three", "four", "five", "six"};
        QTest::newRow("plain, normal: four lines") << "Prune the hedge" << 1
                                                   << QStringList{"one", "two", "three", "four"};
        QTest::newRow("plain, small: two lines") << "Prune the hedge" << 2 << QStringList{"one", "two"};
        QTest::newRow("plain, none") << "Prune the hedge" << 3 << QStringList();
        // The paragraphs of an HTML note are joined by spaces into one, so all seven words fit
        // although size 2 stops after two lines.
        QTest::newRow("rich: one running paragraph") << "Order tools" << 2
                                                     << QStringList{"spade rake hoe shears gloves hose can"};
        QTest::newRow("no note") << "Water the roses" << 0 << QStringList();
    }

    void taskSheetNotes()
    {
        QFETCH(QString, task);
        QFETCH(int, noteSize);
        QFETCH(QStringList, noteLines);
        XAPrintTasklistViewDelegate painter;
        painter.setNoteSize(noteSize);
        painter.setFontSize(XAPrintTasklistViewDelegate::Normal);
        const QModelIndex index = PrintFixture::rowNamed(m_model.get(), task);
        RecordingPaintDevice page;
        QPainter on(&page);
        // Height and painting get the same rectangle and index; only then can the painted lines be
        // held against the promised height.
        const int height = painter.printSizeHint(&on, rowAt(0, 0, PageWidth), index).height();
        painter.paint(&on, rowAt(0, 0, PageWidth), index);
        on.end();
        QStringList printed;
        qreal lastBottom = 0;
        for (const auto &text : qAsConst(page.texts)) {
            // Notes are found by their grey pen, so these checks hold for the normal contrast
            // only.
            if (text.pen != QColor(160, 160, 164))
                continue;
            printed << text.text;
            QCOMPARE(text.font.pointSize(), 8);
            // TX + 2s = 132 + 6, the same inset of 2s that the checklist gives its title.
            QCOMPARE(text.baseline.x(), 138.0);
            lastBottom = text.baseline.y();
        }
        QCOMPARE(printed, noteLines);
        if (noteLines.isEmpty()) {
            // Without a printed note the row shrinks to 42s, whether the task has no note or the
            // size hides it.
            QCOMPARE(height, 126);
            return;
        }
        QCOMPARE(qRound(page.topOf(*page.textStartingWith(noteLines.constFirst()))), 9 + 102);
        // The row holds its note and one spare line.
        QVERIFY2(height > lastBottom && height < lastBottom + 3 * QFontMetricsF(page.texts.constLast().font, &page).height(),
                 qPrintable(QStringLiteral("%1 %2").arg(height).arg(lastBottom)));
    }

    // The tops are written as a base plus the offset that belongs to the font size, so that each
    // can be checked on its own. For large, 42 - 4 puts the title at 38.
    void taskSheetFontSizes_data()
    {
        QTest::addColumn<int>("fontSize");
        QTest::addColumn<int>("titlePoints");
        QTest::addColumn<int>("projectPoints");
        QTest::addColumn<int>("titleTop");
        QTest::addColumn<int>("projectImageTop");
        QTest::addColumn<int>("clockTop");
        // Without contexts the title top is T + 11s = 42, plus a.
        QTest::newRow("large") << 0 << 10 << 9 << 42 - 4 << 9 + 16 << 60 + 12;
        QTest::newRow("normal") << 1 << 8 << 7 << 42 - 3 << 9 + 9 << 60 + 5;
        QTest::newRow("small") << 2 << 7 << 6 << 42 << 9 + 10 << 60 + 5;
        // A number outside the known sizes must give the same row as size 1, point sizes included.
        QTest::newRow("beyond small takes normal's offsets") << 7 << 8 << 7 << 42 - 3 << 9 + 9 << 60 + 5;
    }

    void taskSheetFontSizes()
    {
        QFETCH(int, fontSize);
        QFETCH(int, titlePoints);
        QFETCH(int, projectPoints);
        QFETCH(int, titleTop);
        QFETCH(int, projectImageTop);
        QFETCH(int, clockTop);
        // The note size is left alone; the task painted here has no note, so nothing but the font
        // size differs between the rows.
        XAPrintTasklistViewDelegate painter;
        painter.setFontSize(fontSize);
        RecordingPaintDevice page;
        QPainter on(&page);
        painter.paint(&on, rowAt(0, 0, PageWidth), PrintFixture::rowNamed(m_model.get(), QStringLiteral("Water the roses")));
        on.end();
        const auto *title = page.textStartingWith(QStringLiteral("Water the roses"));
        QVERIFY(title);
        QCOMPARE(title->font.pointSize(), titlePoints);
        // Normal weight, where the checklist prints its titles with 75.
        QCOMPARE(title->font.weight(), 50);
        QCOMPARE(qRound(page.topOf(*title)), titleTop);
        QCOMPARE(page.textStartingWith(QStringLiteral("Garden"))->font.pointSize(), projectPoints);
        // PC = x + w - 444 = 1956.
        QCOMPARE(page.placesOf(ProjectImage), QVector<QRectF>{QRectF(1956, projectImageTop, 42, 42)});
        // One s to the left of the project image, and 15s wide, as in the checklist.
        QCOMPARE(page.placesOf(Clock), QVector<QRectF>{QRectF(1953, clockTop, 45, 42)});
        // The rule across the row's top, no frame.
        QCOMPARE(page.shapes.size(), 1);
        QVERIFY(page.shapes.constFirst().line);
        QCOMPARE(page.shapes.constFirst().pen, QColor(176, 180, 191));
        // A line of no height at T = 9. It starts at L = 21 and is as long as the row is wide, so
        // it ends 21 units beyond the row.
        QCOMPARE(page.shapes.constFirst().bounds, QRectF(21, 9, PageWidth, 0));
    }

    void taskSheetHighContrastNoteIsBlack()
    {
        XAPrintTasklistViewDelegate painter;
        // Takes the place of the grey pen by which the other tests find the note, so the note is
        // looked up by its text here.
        painter.setNoteBlack(true);
        RecordingPaintDevice page;
        QPainter on(&page);
        painter.paint(&on, rowAt(0, 0, PageWidth), PrintFixture::rowNamed(m_model.get(), QStringLiteral("Prune the hedge")));
        on.end();
        QCOMPARE(page.textStartingWith(QStringLiteral("one"))->pen, QColor(Qt::black));
    }

    // The task sheet has no special form for sections: Spring gets a checkbox and the normal title
    // size, where the checklist prints a centred name.
    void taskSheetPrintsASectionRowAsATask()
    {
        XAPrintTasklistViewDelegate painter;
        RecordingPaintDevice page;
        QPainter on(&page);
        painter.paint(&on, rowAt(0, 0, PageWidth), PrintFixture::rowNamed(m_model.get(), QStringLiteral("Spring")));
        on.end();
        QCOMPARE(page.placesOf(CheckOff).size(), 1);
        QCOMPARE(page.textStartingWith(QStringLiteral("Spring"))->font.pointSize(), 8);
    }

    // A nested row's note is measured at the width it is painted with.
    void nestedNoteIsMeasuredAtItsPaintedWidth()
    {
        XAPrintTasklistViewDelegate painter;
        const QModelIndex index = PrintFixture::rowNamed(m_model.get(), QStringLiteral("Order tools"));
        // A narrow page with the row moved 200 units in leaves 700 for the row. If the height were
        // reckoned with the full 900, a note that wraps more often when painted would reach into
        // the next row.
        RecordingPaintDevice page(QSize(900, 3000));
        QPainter on(&page);
        const int nested = 200;
        const int height = painter.printSizeHint(&on, rowAt(nested, 0, 900 - nested), index).height();
        painter.paint(&on, rowAt(nested, 0, 900 - nested), index);
        on.end();
        qreal lastBaseline = 0;
        for (const auto &text : qAsConst(page.texts)) {
            if (text.pen == QColor(160, 160, 164))
                lastBaseline = qMax(lastBaseline, text.baseline.y());
        }
        // Without this check the next one would pass for a note that was never painted, as 0 lies
        // below any height.
        QVERIFY(lastBaseline > 0);
        QVERIFY2(lastBaseline < height, qPrintable(QStringLiteral("%1 %2").arg(lastBaseline).arg(height)));
    }

    void fallbackWidthWithoutARectangle()
    {
        // An option without a rectangle tells nothing about the width, so the hint starts from
        // fallbackWidth. A task one level deep would get 986; the height stays at 42s.
        XAPrintChecklistViewDelegate painter;
        painter.fallbackWidth = 1000;
        RecordingPaintDevice page;
        QPainter on(&page);
        // Less 14 px per level of nesting.
        const QModelIndex index = PrintFixture::rowNamed(m_model.get(), QStringLiteral("Buy seeds"));
        QCOMPARE(painter.printSizeHint(&on, QStyleOptionViewItem(), index),
                 QSize(1000 - 14 * XAHelper::levelOfIndex(index), 168));
    }

    // The answers read for the whole list paint the same rows as the
    // single-task queries, without a statement per row.
    void listAnswersPaintTheSameWithoutStatements()
    {
        // Read once and lent to the delegates by pointer. It stands outside the loop so that it
        // outlives each delegate that uses it.
        const PrintTaskFacts facts = PrintTaskFacts::readFor(m_model.get());
        for (bool sheet : {false, true}) {
            std::unique_ptr<XAPrintItemDelegate> direct;
            std::unique_ptr<XAPrintItemDelegate> read;
            if (sheet) {
                direct = std::make_unique<XAPrintTasklistViewDelegate>();
                read = std::make_unique<XAPrintTasklistViewDelegate>();
            } else {
                direct = std::make_unique<XAPrintChecklistViewDelegate>();
                read = std::make_unique<XAPrintChecklistViewDelegate>();
            }
            read->setTaskFacts(&facts);
            RecordingPaintDevice directPage;
            RecordingPaintDevice readPage;
            // The painters are declared after their pages and are therefore destroyed first, so no
            // page goes while it is being painted on.
            QPainter onDirect(&directPage);
            QPainter onRead(&readPage);
            // Made after the facts were read, so their statements are not counted against the
            // rows.
            StatementCounter statements;
            int y = 0;
            for (const QModelIndex &index : m_model->flatListOfAllIndexes(QModelIndex())) {
                direct->paint(&onDirect, rowAt(0, y, PageWidth), index);
                y += 200;
            }
            // Shows that the counter does notice the single-task queries. Without that, the zero
            // expected further down would prove nothing.
            QVERIFY(statements.count() > 0);
            statements.reset();
            y = 0;
            for (const QModelIndex &index : m_model->flatListOfAllIndexes(QModelIndex())) {
                read->paint(&onRead, rowAt(0, y, PageWidth), index);
                y += 200;
            }
            QCOMPARE(statements.count(), 0);
            // Texts must agree in content and order, as both passes go through the same indexes;
            // of the images only the number is compared.
            QCOMPARE(readPage.textRuns(), directPage.textRuns());
            QCOMPARE(readPage.images.size(), directPage.images.size());
        }
    }

private:
    // Trimmed notes of at most four lines, as the task sheet prints them.
    static QStringList noteCases()
    {
        // Serves both the inserts and the data rows, so a new case needs no other change. Blank
        // lines, wrapping, wide letters, tabs and other scripts each lay out differently and could
        // part the row's height from its note.
        return {QStringLiteral("One line"), QStringLiteral("First line\nand its second line"),
                QStringLiteral("Before\n\nafter a blank line"), QStringLiteral("Wrapping words ").repeated(30).trimmed(),
                QStringLiteral("WWWW ").repeated(60).trimmed(), QStringLiteral("東京の庭\n二行目"),
                QStringLiteral("A\ttab\nÆrø für Gießkannen")};
    }

    static QStringList titleCases()
    {
        // Contains titles that fit and ones that don't, for several scripts. The long ones are
        // repeated until the title's width has to decide.
        return {QStringLiteral("Mow the lawn"), QStringLiteral("Wide WWWW ").repeated(16),
                QStringLiteral("Gießkanne für Ærø ").repeated(5), QStringLiteral("東京の庭 ").repeated(40),
                QStringLiteral("Tab\tin the title ").repeated(12), QStringLiteral("Rake")};
    }

    // The check inside returns from this helper alone, not from the test that called it. The page
    // then stays empty. Once the helper has returned, the painter is gone and the page is
    // complete.
    void paintChecklist(RecordingPaintDevice *page, const QString &task, const QStyleOptionViewItem &option)
    {
        const QModelIndex index = PrintFixture::rowNamed(m_model.get(), task);
        QVERIFY2(index.isValid(), qPrintable(task));
        XAPrintChecklistViewDelegate painter;
        QPainter on(page);
        painter.paint(&on, option, index);
    }

    // Shared by all tests: filled by initTestCase and released by cleanupTestCase.
    std::unique_ptr<ActionModel> m_model;
};

QUORVANE_TEST_MAIN(TestPrintRows)
#include "tst_printrows.moc"
