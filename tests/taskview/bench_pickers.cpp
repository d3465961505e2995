// Keystroke figures of the inspector's context selector and project picker:
// each typed key filters the one live context list of the selector over N
// contexts, or the project picker's one list over N projects, timed
// against a plain scan of the table through the same driver; then the same
// keys typed into the context picker scene itself, list rows included. Each
// size runs in a fresh process, the sizes taking turns over a few rounds; the
// growths are the medians of the rounds', printed against their target.
// Sizes on the command line (default 1000 5000); "--fonts" times only the
// note editor's font family list, opened with 50 and with 2,000 families.
// Prints figures, never fails on time.
#include "benchfigures.h"
#include "contextmodel.h"
#include "taskviewactions.h"
#include "taskviewscene.h"
#include "testenvironment.h"
#include "xaglobalshandler.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickView>
#include <QSGRendererInterface>
#include <QSqlQuery>
#include <cstdio>
#include <functional>
#include <memory>
#include <unistd.h>

namespace {
constexpr int Keystrokes = 200;
const int Rounds = BenchFigures::rounds(3);
constexpr int ScanRepeats = 20;
constexpr int ContextLevels = 6;
const QString Selector = QStringLiteral("extInspectorContextInPlacePickerSelector");
// What the user types and takes back, one key at a time.
const QString Typed = QStringLiteral("Context 00");

bool exec(QSqlQuery &query, const QString &sql, const QVariantList &values)
{
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    return query.exec();
}

// n more contexts in chains of six levels, one linked to the task.
bool generate(int from, int to)
{
    QSqlDatabase db = TestDatabase::master();
    QSqlQuery query(db);
    bool ok = db.transaction();
    for (int i = from; i < to && ok; ++i) {
        const QString uid = QStringLiteral("C%1").arg(i);
        const QString parent = i % ContextLevels != 0 ? QStringLiteral("C%1").arg(i - 1) : QString();
        ok = exec(query, QStringLiteral("insert into aicontexts (uid, subject, super_uid) values (?, ?, ?)"),
                  {uid, QStringLiteral("Context %1").arg(i, 6, 10, QLatin1Char('0')),
                   parent.isEmpty() ? QVariant(QVariant::String) : QVariant(parent)});
    }
    ok = ok && exec(query, QStringLiteral("insert into aiitemcontext (uid, itemuid, contextuid, type) values (?, ?, ?, '')"),
                    {QStringLiteral("L%1").arg(from), QStringLiteral("B1"), QStringLiteral("C%1").arg(from)});
    return ok && db.commit();
}

double msPer(int times, const std::function<void(int)> &work)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < times; ++i)
        work(i);
    return double(timer.nsecsElapsed()) / 1e6 / times;
}

double scanMs()
{
    return msPer(ScanRepeats, [](int) {
        QSqlQuery query(TestDatabase::master());
        query.exec(QStringLiteral("select uid, super_uid, subject, type, viewsettings from aicontexts"));
        int rows = 0;
        while (query.next())
            rows += query.value(0).toString().isEmpty() ? 0 : 1;
        Q_UNUSED(rows);
    });
}

// The filter text after keystroke i: typing the text, then taking it back.
QString filterAfter(int keystroke, const QString &typed = Typed)
{
    const int cycle = 2 * typed.size();
    const int step = keystroke % cycle;
    return step < typed.size() ? typed.left(step + 1) : typed.left(cycle - step - 1);
}

// The context picker scene: the inspector's picker, hosted below the task
// view scene where the controller finds it, typed into through its field.
constexpr int SceneKeystrokes = 500;
constexpr int EarlyKeystrokes = 50;
constexpr double MaxGrowth = 5.5;
constexpr double MaxMemoryDrift = 0.10;

struct SceneFigures
{
    double keyMs = 0;
    qint64 residentAfterEarly = 0;
    qint64 residentAfterAll = 0;
};

// The process's resident memory in kB, from the kernel's status file.
qint64 residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

QQuickItem *hostContextPicker(TaskViewScene &scene, XAGlobalsHandler *globals)
{
    auto *context = new QQmlContext(scene.view.engine()->rootContext(), scene.container());
    context->setContextProperty(QStringLiteral("QtHandler"), &scene.controller);
    context->setContextProperty(QStringLiteral("XAGlobalsHandler"), globals);
    QQmlComponent component(scene.view.engine());
    component.setData(QByteArrayLiteral("import QtQuick 2.7\n"
                                        "PickerContext { objectName: \"extInspectorRACIInPlacePickerSelector\"; "
                                        "width: 320; height: 600 }"),
                      QUrl(QStringLiteral("qrc:/QMLUI/Map/ContextPickerBenchScene.qml")));
    auto *picker = qobject_cast<QQuickItem *>(component.create(context));
    if (!picker) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return nullptr;
    }
    picker->setParent(scene.container());
    picker->setParentItem(scene.container());
    return picker;
}

// Keys typed into the picker's field; each change rebuilds the list and its
// shown rows before the next key.
SceneFigures typeIntoPicker(QQuickItem *picker)
{
    QQuickItem *field = picker->findChild<QQuickItem *>(QStringLiteral("filterTextInput"));
    SceneFigures figures;
    figures.keyMs = msPer(SceneKeystrokes, [field, &figures](int i) {
        field->setProperty("text", filterAfter(i));
        QCoreApplication::processEvents();
        if (i + 1 == EarlyKeystrokes)
            figures.residentAfterEarly = residentKb();
    });
    figures.residentAfterAll = residentKb();
    return figures;
}

void printSceneFigures(int size, const SceneFigures &figures)
{
    const double drift = figures.residentAfterEarly > 0
        ? double(figures.residentAfterAll - figures.residentAfterEarly) / figures.residentAfterEarly
        : 0;
    std::printf("%6d contexts: picker keystroke %8.2f ms; memory after %d keys %lld kB, after %d %lld kB "
                "(%+.1f%%, within %.0f%%: %s)\n",
                size, figures.keyMs, EarlyKeystrokes, figures.residentAfterEarly, SceneKeystrokes,
                figures.residentAfterAll, drift * 100, MaxMemoryDrift * 100, drift <= MaxMemoryDrift ? "yes" : "no");
}

bool buildTask(QSqlDatabase db)
{
    using namespace TaskFixture;
    return insertProject(db, QStringLiteral("P-B"), QStringLiteral("Bench")) && insertTask(db, task("B1", "P-B"));
}
} // namespace

// The project picker of the inspector, from the resources, in the task view
// scene: each keystroke asks the controller to filter the picker's list and
// the picker lays out its rows. Projects in chains of four levels, each with a manual
// order row.
namespace ProjectSide {
const QString Selector = QStringLiteral("extInspectorProjectInPlacePickerSelector");
const QString Typed = QStringLiteral("Project 00");
constexpr int ProjectLevels = 4;
constexpr int FewKeystrokes = 50;
constexpr int ManyKeystrokes = 500;
constexpr double MemoryTolerance = 0.10;

bool generate(int from, int to)
{
    QSqlDatabase db = TestDatabase::master();
    QSqlQuery query(db);
    bool ok = db.transaction();
    for (int i = from; i < to && ok; ++i) {
        const QString uid = QStringLiteral("P%1").arg(i);
        const QString parent = i % ProjectLevels == 0 ? QString() : QStringLiteral("P%1").arg(i - 1);
        ok = exec(query, QStringLiteral("insert into aiprojects (uid, name, super_uid, type) values (?, ?, ?, 'P')"),
                  {uid, QStringLiteral("Project %1").arg(i, 6, 10, QLatin1Char('0')),
                   parent.isEmpty() ? QVariant(QVariant::String) : QVariant(parent)})
            && exec(query, QStringLiteral("insert into aiitemsorting (uid, aitype, aiprojects_uid, itemuid, sorting) "
                                          "values (?, 'P', ?, ?, ?)"),
                    {QStringLiteral("S") + uid, QStringLiteral("PSORT ") + uid, uid, to - i});
    }
    return ok && db.commit();
}

double scanMs()
{
    return msPer(ScanRepeats, [](int) {
        QSqlQuery query(TestDatabase::master());
        query.exec(QStringLiteral("select uid, name, super_uid, type from aiprojects"));
        int rows = 0;
        while (query.next())
            rows += query.value(0).toString().isEmpty() ? 0 : 1;
        Q_UNUSED(rows);
    });
}

// The resident memory of this process, in kB, once the scene engine has let
// go of what it no longer holds.
long residentKB(QQmlEngine *engine)
{
    engine->collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

QQuickItem *loadPicker(TaskViewScene &scene, XAGlobalsHandler *globals)
{
    QQmlEngine *engine = scene.view.engine();
    auto *context = new QQmlContext(engine->rootContext(), scene.container());
    context->setContextProperty(QStringLiteral("XAGlobalsHandler"), globals);
    QQmlComponent component(engine);
    component.setData("import QtQuick 2.7\nPickerProject { objectName: \"" + Selector.toLatin1()
                          + "\"; width: 300; height: 600; pixelScaleFactor: 1; itemUID: \"B1\"; projectUID: \"P-B\" }",
                      QUrl(QStringLiteral("qrc:/QMLUI/Map/BenchProjectPicker.qml")));
    auto *picker = qobject_cast<QQuickItem *>(component.create(context));
    if (!picker) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return nullptr;
    }
    picker->setParent(scene.container());
    picker->setParentItem(scene.container());
    return picker;
}

// Keystroke i: the new text, the list the controller filters for it, the
// rows in view, and what was let go of.
void keystroke(QQuickItem *picker, QObject *list, int i)
{
    picker->setProperty("text", filterAfter(i, Typed));
    QMetaObject::invokeMethod(list, "forceLayout");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The picker's keystroke over size projects, in ms; its memory after few
// and many keystrokes is printed. Negative when the picker could not load.
double run(TaskViewScene &scene, int size)
{
    XAGlobalsHandler globals;
    QQuickItem *picker = loadPicker(scene, &globals);
    QObject *list = picker ? picker->findChild<QObject *>(QStringLiteral("treeView")) : nullptr;
    if (!list || !generate(0, size)) {
        std::fprintf(stderr, "could not build %d projects\n", size);
        return -1;
    }
    scene.controller.resetProjectModelForSelector(Selector);
    const double scan = scanMs();
    const double key = msPer(Keystrokes, [&](int i) { keystroke(picker, list, i); });
    std::printf("%6d projects: picker keystroke %8.2f ms (%.2fx a scan of %.2f ms)\n", size, key, key / scan, scan);
    // Earlier keys leave nothing piling up.
    for (int i = 0; i < FewKeystrokes; ++i)
        keystroke(picker, list, i);
    const long few = residentKB(scene.view.engine());
    for (int i = FewKeystrokes; i < ManyKeystrokes; ++i)
        keystroke(picker, list, i);
    const long many = residentKB(scene.view.engine());
    std::printf("memory after %d picker keystrokes %ld kB, after %d %ld kB (%+.1f %%), within %.0f %%: %s\n",
                FewKeystrokes, few, ManyKeystrokes, many, 100.0 * (many - few) / few, 100 * MemoryTolerance,
                many <= few * (1 + MemoryTolerance) ? "yes" : "no");
    delete picker;
    return key;
}
} // namespace ProjectSide

// The note editor's font family list, from the resources, opened with a few
// and with very many installed families: the picker made, filled, shown and
// its first frame drawn, as the user waits for it.
namespace FontSide {
constexpr int FewFamilies = 50;
constexpr int ManyFamilies = 2000;
constexpr int Openings = 10;
constexpr double MaxGrowth = 3.0;

QStringList families(int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QStringLiteral("Family %1 Sans").arg(i, 4, 10, QLatin1Char('0'));
    return names;
}

// One opening in ms: a new picker over the list, shown in the window and drawn.
double openOnce(QQuickView &view, const QStringList &list)
{
    QElapsedTimer timer;
    timer.start();
    QQmlComponent component(view.engine());
    component.setData("import QtQuick 2.7\nPickerFontFamily { width: 200; height: 300; visible: false }",
                      QUrl(QStringLiteral("qrc:/QMLUI/Map/BenchFontFamilyPicker.qml")));
    std::unique_ptr<QQuickItem> picker(qobject_cast<QQuickItem *>(component.create()));
    if (!picker) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return -1;
    }
    picker->setParentItem(view.contentItem());
    picker->setProperty("model", list);
    picker->setVisible(true);
    view.grabWindow();
    return double(timer.nsecsElapsed()) / 1e6;
}

// The few and the many take turns; prints each round's medians and the growth.
int run()
{
    // Frames are drawn by the software renderer, as on a machine without GL.
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    XAGlobalsHandler globals;
    QQuickView view;
    view.rootContext()->setContextProperty(QStringLiteral("XAGlobalsHandler"), &globals);
    view.rootContext()->setContextProperty(QStringLiteral("QtHandler"), static_cast<QObject *>(nullptr));
    view.rootContext()->setContextProperty(QStringLiteral("qtPixelScaleFactor"), 1.0);
    view.resize(400, 400);
    view.show();
    const QStringList few = families(FewFamilies);
    const QStringList many = families(ManyFamilies);
    QVector<double> growth;
    for (int round = 1; round <= Rounds; ++round) {
        QVector<double> fewMs;
        QVector<double> manyMs;
        for (int i = 0; i < Openings; ++i) {
            fewMs << openOnce(view, few);
            manyMs << openOnce(view, many);
        }
        if (fewMs.contains(-1) || manyMs.contains(-1))
            return 1;
        const double fewMedian = BenchFigures::median(fewMs);
        const double manyMedian = BenchFigures::median(manyMs);
        std::printf("round %d: font family picker opening %.2f ms with %d families, %.2f ms with %d\n", round,
                    fewMedian, FewFamilies, manyMedian, ManyFamilies);
        growth << manyMedian / fewMedian;
    }
    BenchFigures::printAgainstTarget(QStringLiteral("growth %1 -> %2 families: font family picker opening")
                                         .arg(FewFamilies)
                                         .arg(ManyFamilies),
                                     growth, MaxGrowth);
    return 0;
}
} // namespace FontSide

namespace {

// One size in this process: the context selector's keystroke, the context
// picker scene's keystroke and the project picker's keystroke, printed and
// given as "keys <selector ms> <picker ms> <project ms>".
int measureOneSize(int size)
{
    if (!TaskViewScene::prepareOnFreshMaster(buildTask))
        return 1;
    XAGlobalsHandler globals;
    TaskViewScene scene;
    TaskViewActions::showList(scene, TaskViewFixture::project(QStringLiteral("P-B")));
    scene.controller.changeSelectionByIndex(QString(), QStringLiteral("B1"), 0);
    // The selector the inspector's context section holds.
    QQuickItem selector(scene.container());
    selector.setObjectName(Selector);
    selector.setProperty("contextModel", QVariant::fromValue<QObject *>(nullptr));
    QQuickItem *picker = hostContextPicker(scene, &globals);
    if (!picker || !generate(0, size)) {
        std::fprintf(stderr, "could not build %d contexts\n", size);
        return 1;
    }
    scene.controller.resetContextModelForSelector(Selector);
    QObject *live = selector.property("contextModel").value<QObject *>();
    const double scan = scanMs();
    const double key =
        msPer(Keystrokes, [&scene](int i) { scene.controller.filterDisplayContentBy(Selector, QString(), filterAfter(i)); });
    const bool oneModel = selector.property("contextModel").value<QObject *>() == live
                          && selector.findChildren<ContextModel *>().size() == 1;
    std::printf("%6d contexts: keystroke %8.2f ms (%.2fx a scan of %.2f ms), one live list: %s\n", size, key,
                key / scan, scan, oneModel ? "yes" : "no");
    const SceneFigures sceneFigures = typeIntoPicker(picker);
    printSceneFigures(size, sceneFigures);
    const double projectKey = ProjectSide::run(scene, size);
    if (projectKey < 0)
        return 1;
    std::printf("keys %.4f %.4f %.4f\n", key, sceneFigures.keyMs, projectKey);
    return 0;
}
} // namespace

int main(int argc, char *argv[])
{
    TestEnvironment environment;
    QGuiApplication app(argc, argv);
    environment.configureApplication();
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.size() == 2 && arguments.first() == QLatin1String("--one"))
        return measureOneSize(arguments.at(1).toInt());
    if (arguments == QStringList{QStringLiteral("--fonts")})
        return FontSide::run();
    QList<int> sizes;
    for (const QString &argument : arguments)
        sizes << argument.toInt();
    if (sizes.isEmpty())
        sizes = {1000, 5000};

    // Each size in a fresh process of its own, the sizes taking turns; each
    // growth is taken between sizes measured one right after the other.
    BenchFigures::printMachineLoad("at the start");
    QVector<QVector<double>> keys(sizes.size());
    for (int round = 1; round <= Rounds; ++round) {
        std::printf("round %d of %d\n", round, Rounds);
        for (int s = 0; s < sizes.size(); ++s) {
            const QByteArray output = BenchFigures::runOwnProcess({QStringLiteral("--one"), QString::number(sizes.at(s))});
            for (const QByteArray &line : output.split('\n')) {
                if (!line.isEmpty() && !line.startsWith("keys "))
                    std::printf("%s\n", line.constData());
            }
            const QVector<double> values = BenchFigures::valuesOfLine(output, "keys");
            if (values.size() != 3)
                return 1;
            keys[s] = keys.at(s) + values;
        }
    }
    const int last = sizes.size() - 1;
    const char *names[] = {"context selector keystroke", "context picker keystroke", "project picker keystroke"};
    for (int figure = 0; figure < 3 && last > 0; ++figure) {
        QVector<double> growth;
        for (int round = 0; round < Rounds; ++round)
            growth << keys.at(last).at(3 * round + figure) / keys.first().at(3 * round + figure);
        BenchFigures::printAgainstTarget(QStringLiteral("growth %1 -> %2 (%3x): %4")
                                             .arg(sizes.first())
                                             .arg(sizes.at(last))
                                             .arg(double(sizes.at(last)) / sizes.first(), 0, 'f', 1)
                                             .arg(QLatin1String(names[figure])),
                                         growth, MaxGrowth);
    }
    if (FontSide::run() != 0)
        return 1;
    BenchFigures::printMachineLoad("at the end");
    return 0;
}
