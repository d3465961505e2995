#include "scriptgarbageatrest.h"

#include "offthreaddisposal.h"

namespace {
// How long the program rests before the collection: the frames that show
// the last rows come first, and a key pressed right after the switch is
// answered before it.
constexpr int RestMs = 100;
} // namespace

ScriptGarbageAtRest::ScriptGarbageAtRest(QObject *parent)
    : QObject(parent)
    , m_rest(RestMs)
{
}

void ScriptGarbageAtRest::afterWork(QJSEngine *engine, std::function<bool()> busy)
{
    m_engine = engine;
    m_rest.wait(
        [this] {
            if (!m_engine)
                return;
            m_engine->collectGarbage();
            // The collection has freed the scenes of the rows left behind;
            // the allocator keeps their pages until it is told.
            OffThreadDisposal::giveBackFreePages();
        },
        std::move(busy));
}
