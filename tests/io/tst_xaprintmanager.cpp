#include "dialogpresenter.h"
#include "fakedialogs.h"
#include "pdfprintdialog.h"
#include "printfixture.h"
#include "readonlypath.h"
#include "testenvironment.h"
#include "xaprintmanager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {
// Keeps the files handed to the desktop instead of opening them.
class OpenedFiles : public QObject
{
    Q_OBJECT

public:
    // The slot is called by its name at run time, so "open" has to remain a slot that takes a
    // QUrl.
    OpenedFiles() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    // The handler is registered for the whole process, so it must go when this object does; later
    // tests would otherwise call a destroyed receiver.
    ~OpenedFiles() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls << url; }
};

// Gives the program's standard output, or an empty string when it cannot start, takes longer than
// 30 seconds or exits with an error. Callers cannot tell these cases from a program that printed
// nothing.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Takes the number from the "Pages:" line: mid(6) cuts off those six characters and trimmed() the
// blanks, so "Pages:    2" gives 2. It returns -1 when pdfinfo fails or prints no such line, which
// no expected count can equal.
int pageCount(const QString &pdf)
{
    for (const QString &line : run(QStringLiteral("pdfinfo"), {pdf}).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    }
    return -1;
}

// The last "-" sends the text to standard output, and -layout keeps columns side by side.
// pdftotext ends each page with a form feed, so splitting at '\f' gives page one at index 0 and
// page two at index 1.
QString pdfText(const QString &pdf)
{
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

// Compares the whole visible text and returns nullptr without a match. The tests click the result
// directly, so they depend on the exact labels, including the dots in "Save as PDF...".
QPushButton *button(const QWidget &window, const QString &text)
{
    for (QPushButton *candidate : window.findChildren<QPushButton *>()) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

// Where on the page each printed word starts, in device pixels of the
// 300 dpi printer (poppler gives points), every place a word stands.
QMultiHash<QString, double> wordStarts(const QString &pdf)
{
    // A multi-hash, because a word such as the project name is printed once per row and each place
    // is needed.
    QMultiHash<QString, double> starts;
    const QString boxes = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    // Group 1 is the left edge in points, group 2 the word itself.
    static const QRegularExpression word(QStringLiteral("<word xMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    for (auto match = word.globalMatch(boxes); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        // A point is 1/72 inch, so an xMin of 36 becomes 36 * 300 / 72 = 150 px.
        starts.insert(found.captured(2), found.captured(1).toDouble() * 300 / 72);
    }
    return starts;
}
} // namespace

// The print manager: its controls, its preview, and the pages it prints and
// saves, read back from the PDF files with poppler.
class TestXAPrintManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Asked once at the start, as run() would report a missing program just as empty text.
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(), "poppler-utils is needed");
        QVERIFY(PrintFixture::openWithProject());
    }

    void cleanupTestCase() { TestDatabase::closeMaster(); }

    void init()
    {
        // Removes the tasks and leaves the project, which initTestCase() set up once for the run.
        QVERIFY(PrintFixture::exec(QStringLiteral("delete from aiitems")));
    }

    void dialogAsBuilt()
    {
        XAPrintManager manager;
        QCOMPARE(manager.windowTitle(), QStringLiteral("Quorvane Print Manager"));
        QCOMPARE(manager.size(), QSize(656, 600));
        // Equal minimum and maximum sizes mean that the dialog cannot be resized.
        QCOMPARE(manager.minimumSize(), manager.maximumSize());
        QCOMPARE(manager.windowModality(), Qt::WindowModal);
        QVERIFY(!manager.isSizeGripEnabled());
        QVERIFY(!manager.windowIcon().isNull());
        QVERIFY(button(manager, QStringLiteral("Print"))->isDefault());
        QVERIFY(button(manager, QStringLiteral("Cancel")));
        const auto *listType = manager.findChild<QComboBox *>(QStringLiteral("listTypeBox"));
        QCOMPARE(listType->count(), 2);
        // Index 1 is the task sheet; the tests below select it by this index.
        QCOMPARE(listType->itemData(1).toString(), QStringLiteral("TASKSHEET"));
        const auto *noteSize = manager.findChild<QComboBox *>(QStringLiteral("noteSizeBox"));
        // Index 3 turns the notes off and index 1 is the starting size, which
        // controlsChangeThePreview() relies on.
        QCOMPARE(noteSize->itemText(3), QStringLiteral("None"));
        QCOMPARE(noteSize->currentIndex(), 1);
        QCOMPARE(manager.findChild<QComboBox *>(QStringLiteral("fontSizeBox"))->currentIndex(), 1);
        QStringList labels;
        for (const QLabel *label : manager.findChildren<QLabel *>())
            labels << label->text();
        // The comparison covers order and number as well, so an added label fails here too.
        QCOMPARE(labels, (QStringList{"List Type:", "Font Size:", "Note Size:"}));
    }

    // Each control changes the preview as its option says, and only the task
    // sheet offers the three of its own.
    void controlsChangeThePreview()
    {
        // Six comment lines per task give the note size something to cut or show, and 30 tasks
        // make that difference large enough to change the page count.
        for (int i = 0; i < 30; ++i) {
            PrintFixture::Task task{QStringLiteral("T-%1").arg(i), QStringLiteral("Task %1").arg(i)};
            task.comment = QStringLiteral("first line\nsecond line\nthird line\nfourth line\nfifth line\nsixth line");
            QVERIFY(PrintFixture::insert(task));
        }
        XAPrintManager manager;
        // release() gives up the pointer, so the list is not deleted together with the temporary
        // that projectList() returns.
        manager.setModel(PrintFixture::projectList().release());
        manager.showPrintPreview();
        QPrintPreviewWidget *preview = manager.previewWidget();
        QVERIFY(preview);
        auto *listType = manager.findChild<QComboBox *>(QStringLiteral("listTypeBox"));
        auto *fontSize = manager.findChild<QComboBox *>(QStringLiteral("fontSizeBox"));
        auto *noteSize = manager.findChild<QComboBox *>(QStringLiteral("noteSizeBox"));
        auto *contrast = manager.findChild<QCheckBox *>(QStringLiteral("highContrastBox"));
        // Waits while events are processed, since the preview need not be laid out yet when
        // showPrintPreview() returns.
        QTRY_VERIFY(preview->pageCount() > 0);
        // 30 checklist rows of 168 px fit on two A4 pages at 300 dpi.
        const int checklistPages = preview->pageCount();
        // The rows take 30 * 168 = 5040 px. An A4 page is about 3508 px high at this resolution,
        // so one is too short and two are enough.
        QCOMPARE(checklistPages, 2);
        for (QWidget *control : {static_cast<QWidget *>(fontSize), static_cast<QWidget *>(noteSize),
                                 static_cast<QWidget *>(contrast)})
            QVERIFY(!control->isEnabled());

        // From here the page counts are read right after each change, without waiting, so the
        // preview has to be laid out again before setCurrentIndex() returns.
        listType->setCurrentIndex(1);
        for (QWidget *control : {static_cast<QWidget *>(fontSize), static_cast<QWidget *>(noteSize),
                                 static_cast<QWidget *>(contrast)})
            QVERIFY(control->isEnabled());
        const int sheetPages = preview->pageCount();
        QVERIFY2(sheetPages > checklistPages, qPrintable(QString::number(sheetPages)));
        // The default note size is the yardstick: index 0 has to need more pages than it, and
        // index 3, without notes, fewer.
        noteSize->setCurrentIndex(0);
        const int largeNotePages = preview->pageCount();
        QVERIFY(largeNotePages > sheetPages);
        noteSize->setCurrentIndex(3);
        const int noNotePages = preview->pageCount();
        QVERIFY(noNotePages < sheetPages);
        // The note size goes back to its default, so that just the font differs from the first
        // task sheet. The count may stay equal, because larger text need not push a row onto
        // another page.
        fontSize->setCurrentIndex(0);
        noteSize->setCurrentIndex(1);
        QVERIFY(preview->pageCount() >= sheetPages);
        contrast->setChecked(true);

        // The same options reach the printed pages.
        QTemporaryDir dir;
        PdfPrintDialog dialogs;
        dialogs.pdfPath = dir.filePath(QStringLiteral("sheet.pdf"));
        button(manager, QStringLiteral("Print"))->click();
        QCOMPARE(dialogs.titles, QStringList{QStringLiteral("Print Document")});
        // Printing from the button records a parent for the print dialog; printCurrentList() and
        // print(false) record none in the tests below.
        QCOMPARE(dialogs.withParent, QList<bool>{true});
        QCOMPARE(pageCount(dialogs.pdfPath), preview ? preview->pageCount() : -2);
        // A successful print closes the dialog and gives up its preview widget.
        QVERIFY(!manager.isVisible());
        QVERIFY(!manager.previewWidget());

        // Switching back disables the three again.
        manager.showPrintPreview();
        // Opening the preview again starts with the checklist, even though the task sheet was
        // selected last.
        QCOMPARE(listType->currentIndex(), 0);
        QVERIFY(!fontSize->isEnabled());
        // The options stay for the run.
        QCOMPARE(noteSize->currentIndex(), 1);
        QVERIFY(contrast->isChecked());
        // The former preview is gone, so the widget is fetched again and given time to fill.
        QTRY_COMPARE(manager.previewWidget()->pageCount(), checklistPages);
        manager.reject();
        QVERIFY(!manager.previewWidget());
    }

    // Print and Save as PDF write the same pages: the titles in tree order,
    // each with its note, subtasks indented 40 px per level.
    void printAndSaveWriteTheSamePages()
    {
        // Each name becomes the child of the one before it, so the position in this list is also
        // the nesting level: Alpha is 0 and Foxtrot is 5.
        const QStringList names{"Alpha", "Bravo", "Charlie", "Delta", "Echo", "Foxtrot"};
        QString parent;
        for (int level = 0; level < names.size(); ++level) {
            PrintFixture::Task task{QStringLiteral("T-L%1").arg(level), names.at(level), parent};
            task.comment = QStringLiteral("note of ") + names.at(level).toLower();
            QVERIFY(PrintFixture::insert(task));
            // The next task in the loop hangs below this one; the first had an empty parent and
            // stands at the top.
            parent = task.uid;
        }
        // A second top-level task behind the deep branch shows that the indent falls back to zero.
        QVERIFY(PrintFixture::insert({QStringLiteral("T-Z"), QStringLiteral("Zulu")}));
        XAPrintManager manager;
        manager.setModel(PrintFixture::projectList().release());
        QTemporaryDir dir;
        PdfPrintDialog dialogs;
        dialogs.pdfPath = dir.filePath(QStringLiteral("printed.pdf"));
        // The two 1s equal the index at which both size boxes start, as dialogAsBuilt() checks.
        // The comparison with the file saved from the dialog depends on that.
        manager.printCurrentList(XAPrintManager::Tasksheet, 1, 1, true);
        QCOMPARE(dialogs.withParent, QList<bool>{false});
        const QString printed = pdfText(dialogs.pdfPath);

        manager.showPrintPreview();
        manager.findChild<QComboBox *>(QStringLiteral("listTypeBox"))->setCurrentIndex(1);
        FakeFileChooser files;
        // Created before the click, because saving hands the new PDF to the desktop, where it
        // would otherwise open in a viewer.
        OpenedFiles opened;
        // Without a suffix the name gets ".pdf".
        files.paths << dir.filePath(QStringLiteral("saved"));
        button(manager, QStringLiteral("Save as PDF..."))->click();
        const QString saved = dir.filePath(QStringLiteral("saved.pdf"));
        QCOMPARE(files.captions, QStringList{QStringLiteral("Save as PDF")});
        QCOMPARE(opened.urls, QList<QUrl>{QUrl::fromLocalFile(saved)});
        QVERIFY(!manager.isVisible());
        // Compares the extracted text, not the bytes of the two files.
        QCOMPARE(pdfText(saved), printed);
        QCOMPARE(pageCount(saved), 1);

        QStringList order;
        for (const QString &line : printed.split(QLatin1Char('\n'))) {
            for (const QString &name : names + QStringList{"Zulu"}) {
                // Finds titles and skips notes: those hold the names in lower case, and contains()
                // respects case. A title is followed by a blank when another column shares its
                // line, and otherwise stands alone.
                if (line.contains(name + QLatin1Char(' ')) || line.trimmed() == name)
                    order << name;
            }
        }
        // Equality also means that each title was found exactly once.
        QCOMPARE(order, names + QStringList{"Zulu"});
        for (const QString &name : names)
            QVERIFY2(printed.contains(QStringLiteral("note of ") + name.toLower()), qPrintable(printed));
        // Each level 40 px further right than the one above, five levels deep
        // 200 px; the right-hand column stays put, so the rows narrow as
        // they move right.
        const QMultiHash<QString, double> starts = wordStarts(saved);
        // The default of -1 marks a word that was not found, which the next check reports together
        // with the whole text.
        const double top = starts.value(QStringLiteral("Alpha"), -1);
        QVERIFY2(top > 0, qPrintable(printed));
        for (int level = 1; level < names.size(); ++level) {
            const double indent = starts.value(names.at(level), -1) - top;
            // Less than one pixel is left for rounding between points and pixels. Delta, at level
            // 3, has to start 120 px right of Alpha.
            QVERIFY2(qAbs(indent - 40 * level) < 1,
                     qPrintable(QStringLiteral("%1 starts %2 px right of Alpha").arg(names.at(level)).arg(indent)));
        }
        QVERIFY(qAbs(starts.value(QStringLiteral("Zulu")) - top) < 1);
        const QList<double> projectColumn = starts.values(QStringLiteral("Garden"));
        // The project name stands once in each row: six nested tasks and Zulu make seven.
        QCOMPARE(projectColumn.size(), names.size() + 1);
        for (double start : projectColumn)
            QVERIFY2(qAbs(start - projectColumn.constFirst()) < 1, qPrintable(QString::number(start)));
    }

    // A row taller than a page starts at the top of the first page, not
    // after an empty one, and runs past its bottom; the next row goes on.
    void tallRowStartsOnTheFirstPage()
    {
        PrintFixture::Task tall{QStringLiteral("T-TALL"), QStringLiteral("Tall")};
        // One paragraph of 9000 words is far more than a single page can hold.
        tall.comment = QStringLiteral("<p>") + QStringLiteral("word ").repeated(9000) + QStringLiteral("</p>");
        tall.delegatedto = 1;
        QVERIFY(PrintFixture::insert(tall));
        QVERIFY(PrintFixture::insert({QStringLiteral("T-AFTER"), QStringLiteral("After")}));
        XAPrintManager manager;
        manager.setModel(PrintFixture::projectList().release());
        QTemporaryDir dir;
        PdfPrintDialog dialogs;
        dialogs.pdfPath = dir.filePath(QStringLiteral("tall.pdf"));
        manager.printCurrentList(XAPrintManager::Tasksheet, 1, 1, false);
        const QStringList pages = pdfText(dialogs.pdfPath).split(QLatin1Char('\f'));
        // One page for the tall row and one for the next; an empty page in front would make it
        // three.
        QCOMPARE(pageCount(dialogs.pdfPath), 2);
        QVERIFY(pages.constFirst().contains(QStringLiteral("Tall")));
        QVERIFY(pages.at(1).contains(QStringLiteral("After")));
    }

    void exactFillGoesToTheNextPage()
    {
        // Rows of 168 px; a page a whole number of rows high.
        QPrinter probe(QPrinter::HighResolution);
        probe.setResolution(300);
        probe.setOutputFormat(QPrinter::PdfFormat);
        probe.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        // 1008 pt at 300 dpi are 4200 px: 25 rows of 168 px.
        const int rowsPerPage = 25;
        probe.setPageSize(QPageSize(QSizeF(595, 1008), QPageSize::Point));
        QCOMPARE(probe.height(), rowsPerPage * 168);
        // Makes 26 tasks, numbered 0 to 25. Three digits keep text order equal to number order and
        // stop a search for one row from matching another, as "Row 2" would in "Row 24".
        for (int i = 0; i < rowsPerPage + 1; ++i)
            QVERIFY(PrintFixture::insert({QStringLiteral("T-%1").arg(i, 3, 10, QLatin1Char('0')),
                                          QStringLiteral("Row %1").arg(i, 3, 10, QLatin1Char('0'))}));
        QTemporaryDir dir;
        XAPrintManager manager;
        manager.setModel(PrintFixture::projectList().release());
        // Gives the manager's printer the same page as the probe before the base class takes over,
        // so the pages come out in the measured size.
        class SizedPdf : public PdfPrintDialog
        {
        public:
            void open(QPrinter *printer, QWidget *parent, const QString &title, QObject *context,
                      std::function<void()> confirmed) override
            {
                printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
                printer->setPageSize(QPageSize(QSizeF(595, 1008), QPageSize::Point));
                PdfPrintDialog::open(printer, parent, title, context, std::move(confirmed));
            }
        } dialogs;
        dialogs.pdfPath = dir.filePath(QStringLiteral("exact.pdf"));
        manager.printCurrentList(XAPrintManager::Checklist, 1, 1, false);
        // Row 24 would end exactly at the page's end (y + h = height): it goes on page two.
        const QStringList pages = pdfText(dialogs.pdfPath).split(QLatin1Char('\f'));
        // Rows 0 to 23 fill 24 * 168 = 4032 px, and row 24 would reach 4200. The count alone does
        // not decide the case: with 25 rows on page one, row 25 would still need a second page.
        // The texts below tell the two apart.
        QCOMPARE(pageCount(dialogs.pdfPath), 2);
        QVERIFY(pages.constFirst().contains(QStringLiteral("Row 023")));
        QVERIFY(!pages.constFirst().contains(QStringLiteral("Row 024")));
        QVERIFY(pages.at(1).contains(QStringLiteral("Row 024")));
    }

    void unwritablePdfShowsAMessageAndOpensNothing()
    {
        QVERIFY(PrintFixture::insert({QStringLiteral("T-1"), QStringLiteral("Only")}));
        XAPrintManager manager;
        manager.setModel(PrintFixture::projectList().release());
        manager.showPrintPreview();
        QTemporaryDir folder;
        // Declared after the folder, so it is destroyed first and the temporary folder is removed
        // last.
        ReadOnlyPath locked(folder.path());
        FakeFileChooser files;
        FakeDialogPresenter notices;
        OpenedFiles opened;
        files.paths << folder.path() + QStringLiteral("/list.pdf");
        manager.saveAsPDF();
        QCOMPARE(notices.messageHeadings, QStringList{QStringLiteral("PDF not saved")});
        // A file that could not be written must not be handed to the desktop.
        QVERIFY(opened.urls.isEmpty());
        QVERIFY(!QFile::exists(folder.path() + QStringLiteral("/list.pdf")));
        // The dialog stays for another choice.
        QVERIFY(manager.isVisible());
        QVERIFY(manager.previewWidget());

        // A cancelled file dialog does nothing.
        manager.saveAsPDF();
        // The count is still one. The chooser was given a single path for the first call, so the
        // second comes back without a name and leads to no further message.
        QCOMPARE(notices.messageHeadings.size(), 1);
        QVERIFY(manager.isVisible());
        manager.reject();
    }

    // A printer that cannot be written says so; the preview stays open.
    void failedPrintShowsAMessage()
    {
        QVERIFY(PrintFixture::insert({QStringLiteral("T-1"), QStringLiteral("Only")}));
        XAPrintManager manager;
        manager.setModel(PrintFixture::projectList().release());
        manager.showPrintPreview();
        QTemporaryDir folder;
        ReadOnlyPath locked(folder.path());
        FakeDialogPresenter notices;
        PdfPrintDialog dialogs;
        // The path lies in the read-only folder, so the dialog is confirmed and the failure comes
        // when the printer starts writing.
        dialogs.pdfPath = folder.path() + QStringLiteral("/printed.pdf");
        button(manager, QStringLiteral("Print"))->click();
        QCOMPARE(notices.messageHeadings, QStringList{QStringLiteral("Printing failed")});
        QVERIFY(!QFile::exists(dialogs.pdfPath));
        QVERIFY(manager.isVisible());
        QVERIFY(manager.previewWidget());
        manager.reject();
    }

    void cancelledPrintDialogPrintsNothing()
    {
        XAPrintManager manager;
        manager.setModel(PrintFixture::projectList().release());
        manager.showPrintPreview();
        // No pdfPath is set here, which stands for a dialog closed without confirming.
        PdfPrintDialog dialogs;
        manager.print(false);
        // One entry means that the dialog was really asked for, so nothing was printed because of
        // the answer and not because print() gave up earlier.
        QCOMPARE(dialogs.withParent, QList<bool>{false});
        QVERIFY(manager.isVisible());
        QVERIFY(manager.previewWidget());
        manager.reject();
    }
};

// The .moc file below is included because classes with Q_OBJECT are defined in this source file,
// and it has to come after them.
QUORVANE_TEST_MAIN(TestXAPrintManager)
#include "tst_xaprintmanager.moc"
