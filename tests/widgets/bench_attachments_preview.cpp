// Figures of the attachment preview window: showing it for a task with N
// attachments (two sizes, default 200 and 1000) until its first frame is
// drawn, against a plain scan of the same attachment rows through the same
// driver; the two sizes take turns, the median of the rounds is printed with
// its spread. The time for the larger task must grow no faster than the
// count (at most 5.5 times the smaller one's for five times the
// attachments); the statements run per show must not grow at all. Prints
// figures, never fails on time; fails when a show is not drawn, shows
// another number of tiles than stored, or runs a statement per attachment.
#include "../taskmodel/taskfixture.h"
#include "../taskmodel/viewcase.h"
#include "aiattachmentspreview.h"
#include "benchfigures.h"
#include "statementcounter.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "xaglobalshandler.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QQmlContext>
#include <QQuickView>
#include <QSignalSpy>
#include <QSqlQuery>
#include <cstdio>

namespace {
constexpr int Rounds = 5;
// Linear with a tenth to spare: 5.5 times for five times the attachments.
constexpr double LinearSlack = 1.1;
const QString Project = QStringLiteral("P-BENCH");
const int FrameTimeoutMs = 20000;

QString taskOf(int attachments)
{
    return QStringLiteral("T-%1").arg(attachments);
}

// A task with that many attachments: links and files of the kinds a user keeps.
bool generate(int attachments)
{
    QSqlDatabase db = TestDatabase::master();
    const QString task = taskOf(attachments);
    if (!TaskFixture::insertTask(db, TaskFixture::task(qPrintable(task), qPrintable(Project))))
        return false;
    QSqlQuery query(db);
    query.prepare(QStringLiteral("insert into aiattachments (uid, itemuid, link, att_type, attachment) values (?, ?, ?, ?, ?)"));
    bool ok = db.transaction();
    for (int i = 0; i < attachments && ok; ++i) {
        const bool link = i % 3 == 0;
        query.addBindValue(QStringLiteral("%1-A%2").arg(task).arg(i));
        query.addBindValue(task);
        query.addBindValue(link ? QStringLiteral("https://example.org/pages/%1").arg(i)
                                : QStringLiteral("/home/ann/Documents/report-%1.pdf").arg(i, 5, 10, QLatin1Char('0')));
        query.addBindValue(link ? QStringLiteral("URL") : QStringLiteral("FILE"));
        query.addBindValue(QByteArray("content").toBase64());
        ok = query.exec();
    }
    return ok && db.commit();
}

// The task's attachment rows read through the driver, as the list reads them.
double scanMs(const QString &task)
{
    QElapsedTimer timer;
    timer.start();
    QSqlQuery query(TestDatabase::master());
    query.prepare(QStringLiteral("select uid, link, rating, comment, att_type from aiattachments where itemuid=? order by link"));
    query.addBindValue(task);
    query.exec();
    int rows = 0;
    while (query.next())
        rows += query.value(1).toString().isEmpty() ? 0 : 1;
    Q_UNUSED(rows);
    return double(timer.nsecsElapsed()) / 1e6;
}

struct Show
{
    double ms = -1;
    int statements = 0;
    int tiles = 0;
};

// The window shown for the task until its first frame is drawn; then hidden.
Show showOnce(AIAttachmentsPreview &preview, const QString &task)
{
    Show show;
    preview.setCurrentTaskUID(task);
    QSignalSpy drawn(preview.view(), &QQuickWindow::frameSwapped);
    StatementCounter statements;
    QElapsedTimer timer;
    timer.start();
    preview.show();
    if (!drawn.wait(FrameTimeoutMs))
        return show;
    show.ms = double(timer.nsecsElapsed()) / 1e6;
    show.statements = statements.count();
    show.tiles = preview.view()->rootContext()->contextProperty(QStringLiteral("attachmentModel")).value<QList<QObject *>>().size();
    preview.hide();
    QCoreApplication::processEvents();
    return show;
}
} // namespace

int main(int argc, char *argv[])
{
    TestEnvironment environment;
    qputenv("QT_QUICK_BACKEND", "software");
    QApplication app(argc, argv);
    environment.configureApplication();
    if (!TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)))
        return 1;
    int small = 200;
    int large = 1000;
    if (argc >= 3) {
        small = QByteArray(argv[1]).toInt();
        large = QByteArray(argv[2]).toInt();
    }
    if (!TaskFixture::insertProject(TestDatabase::master(), Project, QStringLiteral("Bench")) || !generate(small)
        || !generate(large)) {
        std::fprintf(stderr, "could not store the attachments\n");
        return 1;
    }
    BenchFigures::printMachineLoad("start");

    XAGlobalsHandler globals;
    ViewCase view;
    view.uid = Project;
    const std::unique_ptr<ActionModel> model = view.build(TestDatabase::master());
    AIAttachmentsPreview preview(&globals);
    preview.setModel(model.get());
    // One show unmeasured: the scene's first compilation is no show's.
    showOnce(preview, taskOf(small));

    QVector<double> smallRatios, largeRatios, smallMs, largeMs, growth;
    Show smallShow, largeShow;
    const int rounds = BenchFigures::rounds(Rounds);
    for (int round = 0; round < rounds; ++round) {
        smallShow = showOnce(preview, taskOf(small));
        largeShow = showOnce(preview, taskOf(large));
        if (smallShow.ms < 0 || largeShow.ms < 0) {
            std::fprintf(stderr, "the window was not drawn within %d ms\n", FrameTimeoutMs);
            return 1;
        }
        if (smallShow.tiles != small || largeShow.tiles != large) {
            std::fprintf(stderr, "the window listed %d and %d attachments, not %d and %d\n", smallShow.tiles,
                         largeShow.tiles, small, large);
            return 1;
        }
        smallMs << smallShow.ms;
        largeMs << largeShow.ms;
        smallRatios << smallShow.ms / scanMs(taskOf(small));
        largeRatios << largeShow.ms / scanMs(taskOf(large));
        growth << largeShow.ms / smallShow.ms;
    }
    std::printf("show, %d attachments: %s, %s a scan of its rows\n", small,
                qPrintable(BenchFigures::spreadText(smallMs, " ms")), qPrintable(BenchFigures::spreadText(smallRatios, "x")));
    std::printf("show, %d attachments: %s, %s a scan of its rows\n", large,
                qPrintable(BenchFigures::spreadText(largeMs, " ms")), qPrintable(BenchFigures::spreadText(largeRatios, "x")));
    BenchFigures::printAgainstTarget(QStringLiteral("show %1 / show %2 attachments").arg(large).arg(small), growth,
                                     LinearSlack * large / small);
    std::printf("statements per show: %d for %d attachments, %d for %d\n", smallShow.statements, small,
                largeShow.statements, large);
    if (largeShow.statements != smallShow.statements) {
        std::fprintf(stderr, "a show runs statements per attachment\n");
        return 1;
    }
    return 0;
}
