/*
 * Maps the two phases of an import onto one bar of 1000 steps, 300 for reading and 700 for
 * writing, and remembers a cancel.
 */
#include "importprogress.h"

#include "dbhandler.h"
#include "iologging.h"
#include "sqlrunner.h"

namespace {
constexpr int BarSteps = 1000;
constexpr int ReadingSteps = 300;

int share(qint64 done, qint64 total, int steps)
{
    // A total of zero counts as done, which also avoids dividing by it. Writing 50 of 200 gives
    // 300 + 50 * 700 / 200 = 475.
    return total <= 0 ? steps : int(qBound<qint64>(0, done, total) * steps / total);
}
} // namespace

ImportProgress::ImportProgress(const QString &label)
    : m_progress(DialogPresenter::current()->beginProgress(label, BarSteps))
{
}

bool ImportProgress::reading(qint64 done, qint64 total)
{
    return advance(share(done, total, ReadingSteps));
}

bool ImportProgress::writing(qint64 done, qint64 total)
{
    return advance(ReadingSteps + share(done, total, BarSteps - ReadingSteps));
}

bool ImportProgress::advance(int step)
{
    // The import's transaction is open while the event loop runs here.
    const ForeignWriteBarrier barrier(QSqlDatabase::database(QString::fromLatin1(DBHandler::MasterConnectionName), false));
    // After a cancel the presenter is not asked again.
    if (!m_cancelled && !m_progress->advance(step)) {
        qCDebug(lcIo) << "Import cancelled by the user";
        m_cancelled = true;
    }
    return !m_cancelled;
}
