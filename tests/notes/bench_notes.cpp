// Figures of the note window on its real scene, command handler and task
// model over a SQLite file: a keystroke at the end of a 100 KB and a 1 MB
// note (milliseconds from the key to the first frame that shows it, with
// the edit held in the window's editor,
// the statements a keystroke runs, and the one serialisation of the note
// the window makes once typing rests; every key typed must be in the note
// the window then keeps), and a bulk update of N tasks (one change of
// each row, as a multi-selection edit makes it) with 10 note windows open,
// against none. Medians of interleaved rounds. Prints figures, never fails
// on time.
//
//   bench_notes [tasks] [keys]     (default 5000 20)
#include "../taskmodel/taskfixture.h"
#include "../taskmodel/viewcase.h"
#include "plainwordsnote.h"
#include "actionmodel.h"
#include "aicommentinspector.h"
#include "benchfigures.h"
#include "scenegraphbackend.h"
#include "sqlrunner.h"
#include "statementcounter.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "xaglobalshandler.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QTest>
#include <cstdio>
#include <memory>

namespace {
constexpr int Rounds = 5;
constexpr int OpenWindows = 10;

bool generate(int tasks, int noteBytes)
{
    QSqlDatabase db = TestDatabase::master();
    bool ok = db.transaction() && TaskFixture::insertProject(db, QStringLiteral("P"), QStringLiteral("Work"));
    for (int i = 0; i < tasks && ok; ++i) {
        TaskFixture::Task task = TaskFixture::task(qPrintable(QStringLiteral("T%1").arg(i)), "P");
        if (i == 0) {
            task.comment = plainWordsNote(noteBytes);
            task.delegatedto = QStringLiteral("1");
        }
        ok = TaskFixture::insertTask(db, task);
    }
    return db.commit() && ok;
}

std::unique_ptr<ActionModel> projectModel()
{
    ViewCase view;
    view.uid = QStringLiteral("P");
    return view.build(TestDatabase::master());
}

struct KeyFigures
{
    QVector<double> msPerKey;
    double statementsPerKey = 0;
    double msToTakeNote = 0;
};

// Keys typed into the note window of task T0, each timed until the window
// holds the edit.
KeyFigures typeInto(int noteBytes, int keys, XAGlobalsHandler *globals)
{
    KeyFigures figures;
    if (!TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)) || !generate(1, noteBytes))
        return figures;
    const auto model = projectModel();
    AICommentInspector window(globals);
    window.setModel(model.get());
    window.showForTask(QStringLiteral("T0"), true);
    if (!QTest::qWaitForWindowExposed(&window))
        return figures;
    auto *textArea = window.rootObject()->findChild<QQuickItem *>(QStringLiteral("textArea"));
    auto *editor = window.rootObject()->findChild<QQuickItem *>(QStringLiteral("commentInput"));
    if (!textArea || !editor)
        return figures;
    textArea->forceActiveFocus();
    textArea->setProperty("cursorPosition", textArea->property("length"));
    int frames = 0;
    QObject::connect(&window, &QQuickWindow::frameSwapped, [&frames] { ++frames; });
    StatementCounter statements;
    QVector<double> msPerKey;
    for (int round = 0; round < Rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        for (int key = 0; key < keys; ++key) {
            const int before = textArea->property("length").toInt();
            const int framesBefore = frames;
            QTest::keyClick(&window, Qt::Key_A);
            // Events are handled as they come, with no sleep between checks.
            QDeadlineTimer deadline(5000);
            while (frames == framesBefore || textArea->property("length").toInt() != before + 1
                   || !(editor->property("hasPendingEdit").toBool() || window.hasCachedUpdate())) {
                if (deadline.hasExpired())
                    return figures;
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
            }
        }
        msPerKey << double(timer.nsecsElapsed()) / 1e6 / keys;
    }
    figures.statementsPerKey = double(statements.count()) / (Rounds * keys);
    QElapsedTimer taking;
    taking.start();
    const QString note = window.itemComment();
    figures.msToTakeNote = double(taking.nsecsElapsed()) / 1e6;
    // Figures count only when every key typed is in the note the window keeps.
    const QString typed = QStringLiteral("again.") + QString(Rounds * keys, QLatin1Char('a')) + QLatin1Char('<');
    if (note.contains(typed) && window.hasCachedUpdate())
        figures.msPerKey = msPerKey;
    else
        std::fprintf(stderr, "the note window lost typed keys\n");
    window.hide();
    return figures;
}

// One change of every task's row, with `windows` note windows open.
double bulkUpdateMs(ActionModel *model, int tasks, int windows, XAGlobalsHandler *globals, int round)
{
    std::vector<std::unique_ptr<AICommentInspector>> open;
    for (int i = 0; i < windows; ++i) {
        open.push_back(std::make_unique<AICommentInspector>(globals));
        open.back()->setModel(model);
        open.back()->showForTask(QStringLiteral("T%1").arg(i * (tasks / windows)), false);
    }
    const int priority = ActionModel::columnForFieldName(QStringLiteral("priority"));
    QList<QPersistentModelIndex> cells;
    for (int i = 0; i < tasks; ++i) {
        const QModelIndex row = model->indexForUID(QStringLiteral("T%1").arg(i), QString());
        cells << row.sibling(row.row(), priority);
    }
    QElapsedTimer timer;
    timer.start();
    ScopedTransaction transaction(model->database());
    for (int i = 0; i < cells.size(); ++i)
        model->setData(cells.at(i), QString::number((round + i) % 3 + 1), Qt::EditRole);
    transaction.commit();
    return double(timer.nsecsElapsed()) / 1e6;
}
} // namespace

int main(int argc, char *argv[])
{
    TestEnvironment environment;
    QApplication application(argc, argv);
    environment.configureApplication();
    chooseSceneGraphBackend();
    const int tasks = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 5000;
    const int keys = argc > 2 ? QString::fromLatin1(argv[2]).toInt() : 20;
    XAGlobalsHandler globals;
    BenchFigures::printMachineLoad("start");

    const KeyFigures small = typeInto(100 * 1024, keys, &globals);
    const KeyFigures large = typeInto(1024 * 1024, keys, &globals);
    std::printf("keystroke in a 100 KB note: %s\n", qPrintable(BenchFigures::spreadText(small.msPerKey, " ms")));
    std::printf("keystroke in a 1 MB note: %s\n", qPrintable(BenchFigures::spreadText(large.msPerKey, " ms")));
    QVector<double> keyRatios;
    for (int i = 0; i < qMin(small.msPerKey.size(), large.msPerKey.size()); ++i)
        keyRatios << large.msPerKey.at(i) / small.msPerKey.at(i);
    BenchFigures::printAgainstTarget(QStringLiteral("keystroke 1 MB / 100 KB"), keyRatios, 11.0);
    std::printf("note taken from the editor once typing rests: %.1f ms (100 KB), %.1f ms (1 MB)\n",
                small.msToTakeNote, large.msToTakeNote);
    BenchFigures::printAgainstTarget(QStringLiteral("statements per keystroke"),
                                     {qMax(small.statementsPerKey, large.statementsPerKey)}, 0.0, "");

    if (!TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)) || !generate(tasks, 1024)) {
        std::fprintf(stderr, "no database\n");
        return 1;
    }
    const auto model = projectModel();
    QVector<double> none, withWindows, bulkRatios;
    for (int round = 0; round < Rounds; ++round) {
        none << bulkUpdateMs(model.get(), tasks, 0, &globals, 2 * round);
        withWindows << bulkUpdateMs(model.get(), tasks, OpenWindows, &globals, 2 * round + 1);
        bulkRatios << withWindows.last() / none.last();
    }
    std::printf("bulk update of %d tasks, no note window: %s\n", tasks,
                qPrintable(BenchFigures::spreadText(none, " ms")));
    std::printf("bulk update of %d tasks, %d note windows: %s\n", tasks, OpenWindows,
                qPrintable(BenchFigures::spreadText(withWindows, " ms")));
    BenchFigures::printAgainstTarget(QStringLiteral("bulk update with %1 note windows / none").arg(OpenWindows),
                                     bulkRatios, 1.5);
    BenchFigures::printMachineLoad("end");
    return 0;
}
