/*
 * Makes scenes of one kind on a zero-interval timer until the wanted number wait. They stay here
 * until handOver passes them on; a change of kind or destruction deletes them. Scenes deleted
 * elsewhere turn null in the list and no longer count.
 */
#include "rowscenesahead.h"

#include "turnbudget.h"

#include <QQuickItem>
#include <algorithm>
#include <utility>

namespace {
// What one turn gives to making scenes ahead: input and frames come between
// such turns, and none of them grows noticeably.
constexpr qint64 TurnWorkMs = 8;
} // namespace

RowScenesAhead::RowScenesAhead(Make make, QObject *parent)
    : QObject(parent), m_make(std::move(make))
{
    m_turns.setInterval(0);
    connect(&m_turns, &QTimer::timeout, this, &RowScenesAhead::makeInThisTurn);
}

RowScenesAhead::~RowScenesAhead()
{
    letGo();
}

void RowScenesAhead::makeAhead(quint64 kind, int count)
{
    if (kind != m_kind)
        letGo();
    m_kind = kind;
    m_wanted = count;
    if (waiting() < m_wanted)
        m_turns.start();
}

void RowScenesAhead::handOver(const std::function<void(QQuickItem *scene, quint64 kind)> &take)
{
    m_turns.stop();
    // Emptied before take runs, so a call back into this object meets none of the scenes being
    // handed over.
    const QVector<QPointer<QQuickItem>> scenes = std::exchange(m_scenes, {});
    for (const QPointer<QQuickItem> &scene : scenes) {
        if (scene)
            take(scene, m_kind);
    }
}

int RowScenesAhead::waiting() const
{
    return int(std::count_if(m_scenes.cbegin(), m_scenes.cend(), [](const QPointer<QQuickItem> &scene) { return scene; }));
}

void RowScenesAhead::makeInThisTurn()
{
    const ThreadWorkBudget turn = TurnBudget::slice(TurnWorkMs);
    // The budget is checked after a scene, so even a turn already spent makes one.
    do {
        if (waiting() >= m_wanted) {
            m_turns.stop();
            return;
        }
        QQuickItem *scene = m_make(m_kind);
        // Without the stop, the timer would ask again in every turn.
        if (!scene) {
            m_turns.stop();
            return;
        }
        m_scenes.append(scene);
    } while (!turn.isSpent());
}

void RowScenesAhead::letGo()
{
    m_turns.stop();
    for (const QPointer<QQuickItem> &scene : qAsConst(m_scenes)) {
        if (scene)
            scene->deleteLater();
    }
    m_scenes.clear();
}
