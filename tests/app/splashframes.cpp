// The start's splash as the start shows it, drawn by the program's choice of
// renderer, through the number of frames named (default 1), each after the
// first with a new progress line as the start writes them; then prints
// "programs N": the shader programs Qt linked for it.
//   splashframes [frames]
#include "linkedprograms.h"
#include "quorvanemain.h"
#include "scenegraphbackend.h"
#include "startup.h"
#include "xaglobalshandler.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QQuickView>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {
// Only a guard against a window that never draws.
constexpr int FrameLimitMs = 60000;

// Until the deadline, whether `drawn` came true.
template <typename Drawn>
bool waitFor(const QDeadlineTimer &limit, Drawn drawn)
{
    while (!drawn()) {
        if (limit.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return true;
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
    LinkedPrograms programs;
    XAGlobalsHandler globals;
    setGlobalsHandler(&globals);
    startLoadingOpenGLDriver();
    chooseSceneGraphBackend();
    const QDeadlineTimer limit(FrameLimitMs);
    // The window's first frame is drawn while its exposure waits for it.
    const std::unique_ptr<QQuickView> splash(showSplash(1.0));
    if (!waitFor(limit, [&splash] { return splash->isExposed(); })) {
        std::fprintf(stderr, "the splash was not shown\n");
        return 1;
    }
    for (int frame = 2; frame <= frames; ++frame) {
        bool drawn = false;
        const QMetaObject::Connection swapped
            = QObject::connect(splash.get(), &QQuickWindow::frameSwapped, splash.get(), [&drawn] { drawn = true; });
        showSplashMessage(splash.get(), QStringLiteral("Step %1 of the start...").arg(frame));
        const bool shown = waitFor(limit, [&drawn] { return drawn; });
        QObject::disconnect(swapped);
        if (!shown) {
            std::fprintf(stderr, "the splash drew no frame %d\n", frame);
            return 1;
        }
    }
    std::printf("programs %d\n", programs.count());
    setGlobalsHandler(nullptr);
    return 0;
}
