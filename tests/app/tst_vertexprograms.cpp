#include "scenegraphbackend.h"
#include "testenvironment.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The functions Mesa's software driver builds for a program's vertices and
// for its fragments, as it names them.
const QByteArray VertexFunction = "draw_llvm_vs_variant";
const QByteArray FragmentFunction = "fs_variant_partial";
// Only a guard against a child that hangs.
constexpr int RunLimitMs = 120000;

// What one run of the splash had the driver build, and Qt link.
struct SplashRun
{
    int vertexFunctions = 0;
    int fragmentFunctions = 0;
    int linkedPrograms = -1;
};

// The splash through that many frames in a process of its own, on an empty
// cache folder, the driver's functions noted as it builds them.
SplashRun runSplash(int frames)
{
    SplashRun run;
    QTemporaryDir folder;
    if (!folder.isValid())
        return run;
    const QString log = folder.filePath(QStringLiteral("functions"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), folder.filePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(LLVM_FUNCTION_LOG));
    environment.insert(QStringLiteral("QUORVANE_LLVM_FUNCTIONS"), log);
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QStringLiteral(SPLASH_FRAMES), {QString::number(frames)});
    if (!child.waitForFinished(RunLimitMs) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return run;
    const QByteArray output = child.readAllStandardOutput().trimmed();
    if (!output.startsWith("programs "))
        return run;
    run.linkedPrograms = output.mid(9).toInt();
    QFile functions(log);
    if (functions.open(QIODevice::ReadOnly)) {
        for (const QByteArray &name : functions.readAll().split('\n')) {
            run.vertexFunctions += name == VertexFunction;
            run.fragmentFunctions += name == FragmentFunction;
        }
    }
    return run;
}
} // namespace

// In a real X display, drawn by its OpenGL: a driver that draws on the
// processor builds code for each program a scene draws, and on a first
// start compiles it; the splash, the start's first scene, has it build
// each program's vertex code once.
class TestVertexPrograms : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        startLoadingOpenGLDriver();
        chooseSceneGraphBackend();
        if (!scenesDrawnInSoftware())
            QSKIP("the display's OpenGL draws with graphics hardware");
    }

    // The splash through three of the start's progress lines: the code for
    // each program's vertices is built once, whatever the order of the
    // draws (about 20 ms each, the largest share of a first start).
    void eachProgramsVertexCodeIsBuiltOnce()
    {
        const SplashRun run = runSplash(3);
        QVERIFY2(run.linkedPrograms > 0, "the splash did not draw");
        if (run.fragmentFunctions == 0)
            QSKIP("the driver builds no code through LLVM");
        QCOMPARE(run.vertexFunctions, run.linkedPrograms);
    }
};

QUORVANE_TEST_MAIN(TestVertexPrograms)

#include "tst_vertexprograms.moc"
