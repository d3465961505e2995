/*
 * Prints the shown list through the print manager and checks what comes out, or that nothing does.
 * The main test builds a task with a subtask and notes, saves a task sheet as PDF, turns the file
 * back into text with pdftotext and compares order and indentation with the screen. PdfViewer
 * catches the finished file on its way to the desktop. The other tests cover a view that can't be
 * printed and the Cancel button.
 */
#include "actionmodel.h"
#include "aiactionmapwidget.h"
#include "filedialoganswer.h"
#include "journeytest.h"
#include "reserveduids.h"
#include "xaprintmanager.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDesktopServices>
#include <QPrintPreviewWidget>
#include <QTimer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// Keeps the files handed to the desktop instead of opening a viewer.
class PdfViewer : public QObject
{
    Q_OBJECT

public:
    // Qt calls the handler by its name, "open", so that method has to remain a slot taking one
    // QUrl.
    PdfViewer() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    // The handler belongs to the whole application, so it is withdrawn together with the object it
    // points to.
    ~PdfViewer() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls << url; }
};

// The -layout option keeps the columns of the page as spaces, which the indentation checks depend
// on; the last "-" sends the text to standard output. The result is empty if the program can't be
// started or takes longer than 30 seconds.
QString pdfText(const QString &pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    return process.waitForFinished(30000) ? QString::fromUtf8(process.readAllStandardOutput()) : QString();
}

// The printed lines that hold one of the words, in page order, each with the
// column it starts at.
QList<QPair<QString, int>> printedLines(const QString &text, const QStringList &words)
{
    QList<QPair<QString, int>> found;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        for (const QString &word : words) {
            // The position counts characters from the start of the line: four spaces before "Buy
            // brushes" give 4. A line holding two of the words gives two entries, in the order of
            // the word list.
            const int at = line.indexOf(word);
            if (at >= 0)
                found << qMakePair(word, at);
        }
    }
    return found;
}
} // namespace

// The shown list leaving the program on paper or as a PDF file.
class TestPrintJourneys : public JourneyTest
{
    Q_OBJECT

private slots:
    // Ctrl+P opens the print manager on the shown list; as a task sheet its
    // pages go into a PDF file, the titles in order with their notes,
    // subtasks indented below their tasks.
    void printTheInboxAsATaskSheetToPdf()
    {
        const QString fence = QStringLiteral("Paint the fence");
        const QString brushes = QStringLiteral("Buy brushes");
        const QString lawn = QStringLiteral("Mow the lawn");
        // Lives until the end of the test, so it is in place when the manager hands over the PDF.
        PdfViewer viewer;
        STEP(m_journey->start());
        THEN(addTaskWithButton(lawn));
        THEN(addAndSelect(fence));
        // With the fence task selected, this makes a subtask of it, which the parent check below
        // confirms.
        STEP(m_journey->press(QStringLiteral("ctrl+n")));
        THEN(typeTitle(brushes));
        // value(0) yields an empty row instead of failing when no task of that name is stored.
        const QString fenceUID = m_journey->rows().tasksNamed(fence).value(0).uid;
        SEEN(m_journey->rows().tasksNamed(brushes).value(0).superUID == fenceUID);
        // Notes kept from earlier work.
        ActionModel *model = m_journey->controller()->mapWidget()->model();
        QVERIFY(model->setCommentForUID(fenceUID, QStringLiteral("two coats of white")));
        QVERIFY(model->setCommentForUID(m_journey->rows().tasksNamed(brushes).value(0).uid,
                                        QStringLiteral("one wide and one narrow")));
        // The order on the screen is noted before the manager opens and becomes the expected order
        // of the printed page.
        const QStringList shownOrder = m_journey->screen().titles();
        const int storedBefore = m_journey->rows().tasksNamed(fence).size();

        STEP(m_journey->press(QStringLiteral("ctrl+p")));
        XAPrintManager *manager = m_journey->controller()->printManager();
        SEEN(manager->isVisible() && manager->isActiveWindow());
        QCOMPARE(manager->windowTitle(), QStringLiteral("Quorvane Print Manager"));
        SEEN(manager->previewWidget() && manager->previewWidget()->pageCount() == 1);
        auto *listType = manager->findChild<QComboBox *>(QStringLiteral("listTypeBox"));
        auto *noteSize = manager->findChild<QComboBox *>(QStringLiteral("noteSizeBox"));
        QCOMPARE(listType->currentText(), QStringLiteral("Checklist"));
        // The note size can't be chosen for a checklist; picking "Tasksheet" below must enable it.
        QVERIFY(!noteSize->isEnabled());
        qInfo().noquote() << "picture of the print manager:"
                          << m_journey->screenPicture(QStringLiteral("journey-print-manager"));

        // The list type's menu: one down to "Tasksheet".
        ON_WINDOW(m_journey->input().click(centreOf(listType)));
        SEEN(listType->view()->isVisible());
        ON_WINDOW(m_journey->input().key(QStringLiteral("Down")));
        ON_WINDOW(m_journey->input().key(QStringLiteral("Return")));
        SEEN(listType->currentIndex() == XAPrintManager::Tasksheet && noteSize->isEnabled());
        qInfo().noquote() << "picture of the task sheet preview:"
                          << m_journey->screenPicture(QStringLiteral("journey-print-tasksheet"));

        // The file dialog waits in a loop of its own: the name is typed there,
        // without a suffix.
        QTemporaryDir out;
        // The directory is deleted with its object at the end of the test, so the PDF has to be
        // read before that.
        const QString typed = out.filePath(QStringLiteral("garden"));
        // Prepared before the button is clicked, because the dialog's loop may keep the click from
        // returning.
        FileDialogAnswer answer(m_journey->input(), typed, QStringLiteral("Save as PDF"));
        ON_WINDOW(m_journey->input().click(centreOf(buttonNamed(manager, QStringLiteral("Save as PDF...")))));
        SEEN(answer.answered() || !answer.problem().isEmpty());
        QVERIFY2(answer.answered(), qPrintable(answer.problem()));
        // The name was typed as "garden", so finding "garden.pdf" shows that the program added the
        // suffix.
        const QString pdf = typed + QStringLiteral(".pdf");
        SEEN(!manager->isVisible() && QFile::exists(pdf));
        // Compared as a whole list: the file must have been handed over once, and nothing else
        // with it.
        SEEN(viewer.urls == QList<QUrl>{QUrl::fromLocalFile(pdf)});

        const QString text = pdfText(pdf);
        const QStringList words{fence, QStringLiteral("two coats of white"), brushes,
                                QStringLiteral("one wide and one narrow"), lawn};
        const QList<QPair<QString, int>> lines = printedLines(text, words);
        QStringList printedOrder;
        for (const auto &line : lines)
            printedOrder << line.first;
        // The titles in the order the list shows them, each note below its title.
        QStringList expected;
        // If the list shows fence, brushes, lawn, the expected lines are: fence, its note,
        // brushes, its note, lawn. The lawn has no note and adds one line.
        for (const QString &title : shownOrder) {
            expected << title;
            if (title == fence)
                expected << QStringLiteral("two coats of white");
            if (title == brushes)
                expected << QStringLiteral("one wide and one narrow");
        }
        // Catches wrong order as well as missing or repeated lines, since a title printed twice
        // would be in printedOrder twice.
        QCOMPARE(printedOrder, expected);
        // Gives the column of the first line with that word, or -1. The comparison above has
        // already shown that the words are there, so -1 can't slip into the checks below.
        const auto columnOf = [&lines](const QString &word) {
            for (const auto &line : lines) {
                if (line.first == word)
                    return line.second;
            }
            return -1;
        };
        // The subtask and its note stand further right than their task.
        QVERIFY2(columnOf(brushes) > columnOf(fence), qPrintable(text));
        QVERIFY2(columnOf(QStringLiteral("one wide and one narrow")) > columnOf(QStringLiteral("two coats of white")),
                 qPrintable(text));
        // Both are top-level tasks, so they must start at the same column.
        QCOMPARE(columnOf(lawn), columnOf(fence));
        // Printing stores nothing.
        QCOMPARE(m_journey->rows().tasksNamed(fence).size(), storedBefore);
        SEEN(m_journey->window()->isActive());
    }

    // The Project Dashboard is no list: Ctrl+P says so instead of printing
    // a blank page.
    void printWithTheDashboardShownSaysWhyNot()
    {
        STEP(m_journey->start());
        STEP(m_journey->press(QStringLiteral("ctrl+3")));
        SEEN(m_journey->screen().list().uid == QString(ReservedUID::ProjectDashboard));
        QTimer answer;
        QStringList answered;
        // Set up before Ctrl+P is pressed, so the answer is waiting when the message appears. The
        // timer and the list must outlive the key press.
        answerDialog(answer, QStringLiteral("Nothing to Print"), QStringLiteral("Close"), &answered);
        STEP(m_journey->press(QStringLiteral("ctrl+p")));
        // A single entry is expected, so the message must have come up once and been closed with
        // "Close".
        SEEN(answered == QStringList{QStringLiteral("Nothing to Print: Close")});
        QVERIFY(!m_journey->controller()->printManager()->isVisible());
        QVERIFY(m_journey->allWell());
    }

    // Cancel closes the manager and prints nothing; the list is as it was.
    void cancelThePrintManager()
    {
        const QString title = QStringLiteral("Water the plants");
        STEP(m_journey->start());
        THEN(addTaskWithButton(title));
        STEP(m_journey->press(QStringLiteral("ctrl+p")));
        XAPrintManager *manager = m_journey->controller()->printManager();
        SEEN(manager->isVisible() && manager->isActiveWindow() && manager->previewWidget());
        ON_WINDOW(m_journey->input().click(centreOf(buttonNamed(manager, QStringLiteral("Cancel")))));
        // The preview exists while the manager is open and must be gone after Cancel, not just
        // hidden.
        SEEN(!manager->isVisible() && !manager->previewWidget());
        SEEN(m_journey->screen().titles().contains(title));
        QCOMPARE(m_journey->rows().tasksNamed(title).size(), 1);
    }

private:
    QString report() const override
    {
        if (!m_journey || !m_journey->window())
            return QStringLiteral("(no window)");
        const ShownScreen screen = m_journey->screen();
        // The controller may be missing when a test fails early, so the manager is then reported
        // as closed.
        XAPrintManager *manager = m_journey->controller() ? m_journey->controller()->printManager() : nullptr;
        return QStringLiteral("The screen shows list \"%1\" with texts: %2; print manager %3")
            .arg(screen.list().title, screen.texts().join(QStringLiteral(", ")),
                 manager && manager->isVisible() ? QStringLiteral("open") : QStringLiteral("closed"));
    }

    // The text must match in full, including the dots of "Save as PDF...". Visibility isn't looked
    // at, and the result is null if no button fits.
    static QPushButton *buttonNamed(const QWidget *window, const QString &text)
    {
        for (QPushButton *button : window->findChildren<QPushButton *>()) {
            if (button->text() == text)
                return button;
        }
        return nullptr;
    }

    // Accepts the null that buttonNamed can return and gives the point (-1, -1) for it instead of
    // dereferencing it.
    static QPoint centreOf(const QWidget *widget)
    {
        return widget ? widget->mapToGlobal(widget->rect().center()) : QPoint(-1, -1);
    }
};

// The .moc file below also covers PdfViewer, whose slot Qt has to find by name.
JOURNEY_MAIN(TestPrintJourneys)

#include "tst_printjourneys.moc"
