// Print benchmark: a list of tasks (top-level tasks with subtasks below them,
// notes, contexts and attachments) painted into a PDF file by the print
// manager as a checklist and as a task sheet, each printed as a ratio to
// painting the same titles and notes as lines of plain text onto the same
// printer; and the statements one print runs, a few for the whole list
// however many rows it has.
//
//   bench_print [tasks]
//
// tasks defaults to 2000.

#include "benchfigures.h"
#include "pdfprintdialog.h"
#include "printfixture.h"
#include "statementcounter.h"
#include "testenvironment.h"
#include "xaprintmanager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>

namespace {
constexpr int Rounds = 5;
constexpr double TimeTarget = 3.0;
constexpr int SubtasksPerTask = 9;

bool fill(int tasks)
{
    QSqlDatabase db = TestDatabase::master();
    if (!db.transaction())
        return false;
    QString parent;
    for (int i = 0; i < tasks; ++i) {
        PrintFixture::Task task;
        task.uid = QStringLiteral("T-%1").arg(i, 5, 10, QLatin1Char('0'));
        task.name = QStringLiteral("Task %1 of the garden list").arg(i);
        task.parent = i % (SubtasksPerTask + 1) == 0 ? QString() : parent;
        if (task.parent.isEmpty())
            parent = task.uid;
        task.comment = QStringLiteral("First line of the note of task %1\nand its second line").arg(i);
        task.priority = i % 4;
        task.flagged = i % 7 == 0;
        task.review = QStringLiteral("2026-04-%1 09:00:00 +0000").arg(1 + i % 28, 2, 10, QLatin1Char('0'));
        if (!PrintFixture::insert(task))
            return false;
        if (i % 3 == 0 && !PrintFixture::link(task.uid, QStringLiteral("C-%1").arg(i % 12), QStringLiteral("Context %1").arg(i % 12)))
            return false;
        if (i % 5 == 0 && !PrintFixture::attach(task.uid))
            return false;
    }
    return db.commit();
}

// The titles and the lines of the notes alone, a line each, in tree order.
double plainTextMs(ActionModel *model, const QString &pdf)
{
    QElapsedTimer timer;
    timer.start();
    QPrinter printer(QPrinter::HighResolution);
    printer.setResolution(300);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    QPainter painter(&printer);
    QFont font(QStringLiteral("Open Sans"));
    font.setPointSize(8);
    painter.setFont(font);
    const int line = painter.fontMetrics().height();
    int y = 0;
    for (const QModelIndex &index : model->flatListOfAllIndexes(QModelIndex())) {
        const QString note = index.sibling(index.row(), ActionModel::CommentColumn).data(Qt::EditRole).toString();
        for (const QString &text : QStringList{index.data(Qt::EditRole).toString()} + note.split(QLatin1Char('\n'))) {
            if (y + line >= printer.height()) {
                printer.newPage();
                y = 0;
            }
            painter.drawText(QRect(0, y, printer.width(), line), Qt::AlignLeft, text);
            y += line;
        }
    }
    painter.end();
    return timer.nsecsElapsed() / 1e6;
}

double printMs(XAPrintManager &manager, int layout, PdfPrintDialog &dialog, int *statements)
{
    StatementCounter counter;
    QElapsedTimer timer;
    timer.start();
    manager.printCurrentList(layout, 1, 1, false);
    const double ms = timer.nsecsElapsed() / 1e6;
    *statements = counter.count();
    return ms;
}
} // namespace

int main(int argc, char *argv[])
{
    TestEnvironment environment;
    QApplication app(argc, argv);
    environment.configureApplication();
    const int tasks = argc > 1 ? QByteArray(argv[1]).toInt() : 2000;
    if (!PrintFixture::openWithProject() || !fill(tasks)) {
        std::fprintf(stderr, "bench_print: the list could not be written\n");
        return 1;
    }
    BenchFigures::printMachineLoad("start");
    QTemporaryDir dir;
    XAPrintManager manager;
    manager.setModel(PrintFixture::projectList().release());
    PdfPrintDialog dialog;
    dialog.pdfPath = dir.filePath(QStringLiteral("list.pdf"));
    QVector<double> checklist;
    QVector<double> sheet;
    QVector<double> plainTimes;
    QVector<double> sheetTimes;
    int checklistStatements = 0;
    int sheetStatements = 0;
    for (int round = 0; round < Rounds; ++round) {
        const double plain = plainTextMs(manager.model(), dir.filePath(QStringLiteral("plain.pdf")));
        checklist << printMs(manager, XAPrintManager::Checklist, dialog, &checklistStatements) / plain;
        sheetTimes << printMs(manager, XAPrintManager::Tasksheet, dialog, &sheetStatements);
        sheet << sheetTimes.constLast() / plain;
        plainTimes << plain;
    }
    std::printf("%d tasks: plain text %.0f ms, task sheet %.0f ms (medians)\n", tasks,
                BenchFigures::median(plainTimes), BenchFigures::median(sheetTimes));
    std::printf("statements of one print: checklist %d, task sheet %d\n", checklistStatements, sheetStatements);
    BenchFigures::printAgainstTarget(QStringLiteral("Checklist to PDF, to plain text"), checklist, TimeTarget);
    BenchFigures::printAgainstTarget(QStringLiteral("Task sheet to PDF, to plain text"), sheet, TimeTarget);
    // A few statements for the whole list (its tasks' context links, their
    // attachments and their projects' names), however many rows it prints:
    // a statement of each row's own would show at any size.
    const double perPrintTarget = 5;
    BenchFigures::printAgainstTarget(QStringLiteral("Checklist statements per print"), {double(checklistStatements)},
                                     perPrintTarget, "");
    BenchFigures::printAgainstTarget(QStringLiteral("Task sheet statements per print"), {double(sheetStatements)},
                                     perPrintTarget, "");
    BenchFigures::printMachineLoad("end");
    TestDatabase::closeMaster();
    return 0;
}
