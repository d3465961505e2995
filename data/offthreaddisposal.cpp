#include "offthreaddisposal.h"

#include <QThreadPool>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {
// One thread: what is handed over is freed in order; the pool waits for the
// last of it when the program ends.
struct DisposalThread : QThreadPool
{
    DisposalThread() { setMaxThreadCount(1); }
};
Q_GLOBAL_STATIC(DisposalThread, disposalThread)
} // namespace

void OffThreadDisposal::run(std::function<void()> free)
{
    // At the program's very end the thread may be gone already.
    if (DisposalThread *thread = disposalThread())
        thread->start(std::move(free));
    else
        free();
}

void OffThreadDisposal::giveBackFreePages()
{
#ifdef __GLIBC__
    run([] { malloc_trim(0); });
#endif
}

void OffThreadDisposal::waitForDone()
{
    if (DisposalThread *thread = disposalThread())
        thread->waitForDone();
}
