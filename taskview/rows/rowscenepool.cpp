/*
 * Binds reusable QQuickItem scenes to record numbers and keeps released ones as spares, sorted by
 * kind. m_sceneOf and m_recordOf hold the same pairs from either side and are changed together,
 * except where a scene was deleted elsewhere: its guarded pointer then reads null and the
 * leftovers are passed over or swept later. A released scene is a spare at once, but may wait in
 * m_unparked until parkReleased() parks it. A busy scene whose record is gone waits among the
 * orphans, out of reach of bind(), until releaseWhere() finds it done.
 */
#include "rowscenepool.h"

#include <QQuickItem>
#include <algorithm>
#include <utility>

RowScenePool::RowScenePool(Scenes scenes)
    : m_scenes(std::move(scenes))
{
}

QQuickItem *RowScenePool::sceneOf(int record) const
{
    return m_sceneOf.value(record);
}

int RowScenePool::recordOf(const QQuickItem *scene) const
{
    // A scene deleted elsewhere leaves its address behind; one made later
    // at that address is no scene of this pool.
    const int record = m_recordOf.value(scene, -1);
    return record >= 0 && scene && m_sceneOf.value(record) == scene ? record : -1;
}

// A record that has a scene gets it back without being bound again. Null means that no scene could
// be created, or that the scene was let go during the binding.
QQuickItem *RowScenePool::bind(int record)
{
    if (QQuickItem *bound = sceneOf(record))
        return bound;
    // What may be left here is the null entry of a scene deleted elsewhere.
    m_sceneOf.remove(record);
    const quint64 kind = m_scenes.kindOf(record);
    m_lastKind = kind;
    QQuickItem *scene = spareOf(kind);
    if (!scene) {
        scene = m_scenes.create(kind);
        if (!scene)
            return nullptr;
        ++m_made;
        m_kindOf.insert(scene, kind);
    }
    // Both tables are filled before the callback runs, so that code called from it already finds
    // the pair.
    m_sceneOf.insert(record, scene);
    m_recordOf.insert(scene, record);
    m_scenes.bind(scene, record, true);
    // The scene's script may have let it go while it was bound.
    return sceneOf(record);
}

// Scenes not parked yet are taken first. Removing one from the spares also proves that it still is
// one, as m_unparked may hold scenes taken or let go since.
QQuickItem *RowScenePool::spareOf(quint64 kind)
{
    for (auto it = m_unparked.begin(); it != m_unparked.end(); ++it) {
        QQuickItem *spare = *it;
        if (spare && m_kindOf.value(spare) == kind && m_spares.remove(kind, spare) > 0) {
            m_unparked.erase(it);
            return spare;
        }
    }
    // Each take() removes an entry, so spares deleted elsewhere drop out here until a live one
    // turns up.
    while (m_spares.contains(kind)) {
        if (QQuickItem *spare = m_spares.take(kind))
            return spare;
    }
    return nullptr;
}

void RowScenePool::unbind(int record, Release release)
{
    // The entry goes before the scene is parked, so the record already counts as unbound in that
    // call.
    const QPointer<QQuickItem> scene = m_sceneOf.take(record);
    if (!scene)
        return;
    m_recordOf.remove(scene);
    if (release == Release::Park)
        m_scenes.park(scene);
    else
        m_unparked.append(scene);
    m_spares.insert(m_kindOf.value(scene), scene);
}

void RowScenePool::parkReleased(const std::function<bool(const QQuickItem *scene)> &wait)
{
    // The list is swapped out first, so scenes that have to wait longer can be appended to the new
    // one during the loop. Without a `wait` function all of them are parked.
    for (const QPointer<QQuickItem> &scene : std::exchange(m_unparked, {})) {
        // Only a spare still waiting here: one taken since shows a record.
        if (!scene || !m_spares.contains(m_kindOf.value(scene), scene))
            continue;
        if (wait && wait(scene))
            m_unparked.append(scene);
        else
            m_scenes.park(scene);
    }
}

// The order matters: the second loop checks each address against the table the first has swept.
// The addresses are only compared, as the scenes behind them may be gone.
void RowScenePool::forgetDeletedScenes()
{
    for (auto it = m_sceneOf.begin(); it != m_sceneOf.end();)
        it = it.value() ? std::next(it) : m_sceneOf.erase(it);
    for (auto it = m_recordOf.begin(); it != m_recordOf.end();)
        it = m_sceneOf.value(it.value()) == it.key() ? std::next(it) : m_recordOf.erase(it);
}

void RowScenePool::releaseWhere(const std::function<bool(int record)> &keep, Release release)
{
    forgetDeletedScenes();
    // The loop runs over a copy of the record numbers, because unbind() changes the table. A busy
    // scene stays bound even if its record is not to be kept.
    for (const int record : boundRecords()) {
        QQuickItem *scene = sceneOf(record);
        if (!scene || (!keep(record) && !m_scenes.busy(scene)))
            unbind(record, release);
    }
    // Scenes kept busy past their record's end go once they are done.
    m_orphans.erase(std::remove_if(m_orphans.begin(), m_orphans.end(),
                                   [this](const QPointer<QQuickItem> &scene) {
                                       if (scene && m_scenes.busy(scene))
                                           return false;
                                       letGo(scene);
                                       return true;
                                   }),
                    m_orphans.end());
}

// Moves the scenes to new record numbers after the records have changed; a negative result from
// `map` means the record is gone. The tables are built anew, as old and new numbers may overlap.
void RowScenePool::remap(const std::function<int(int record)> &map, bool rebind)
{
    const QHash<int, QPointer<QQuickItem>> before = std::exchange(m_sceneOf, {});
    m_recordOf.clear();
    QVector<QPair<int, QQuickItem *>> moved;
    for (auto it = before.constBegin(); it != before.constEnd(); ++it) {
        QQuickItem *scene = it.value();
        if (!scene)
            continue;
        const int record = map(it.key());
        // If two records map to the same number, the first one met keeps its scene and the other's
        // is released.
        if (record >= 0 && !m_sceneOf.contains(record)) {
            m_sceneOf.insert(record, scene);
            m_recordOf.insert(scene, record);
            moved.append({record, scene});
        } else if (m_scenes.busy(scene)) {
            // Kept out of the spares, so that a scene in the middle of something is not bound to
            // another record.
            m_scenes.park(scene);
            m_orphans.append(scene);
        } else {
            m_scenes.park(scene);
            m_spares.insert(m_kindOf.value(scene), scene);
        }
    }
    // A scene keeps its own record when the kind still fits; otherwise it
    // is made anew when next shown.
    for (const auto &entry : qAsConst(moved)) {
        // Kinds are compared only after all scenes have moved. One that no longer fits becomes a
        // spare of its own kind.
        if (m_kindOf.value(entry.second) == m_scenes.kindOf(entry.first)) {
            if (rebind)
                m_scenes.bind(entry.second, entry.first, false);
        } else {
            m_sceneOf.remove(entry.first);
            m_recordOf.remove(entry.second);
            m_scenes.park(entry.second);
            m_spares.insert(m_kindOf.value(entry.second), entry.second);
        }
    }
}

// Spares of the kind bound last are put back first. With keep = 10, six of that kind and eight
// others, the six and four of the others stay and four are let go.
void RowScenePool::trimSpares(int keep)
{
    QVector<QPointer<QQuickItem>> sameKind;
    QVector<QPair<quint64, QPointer<QQuickItem>>> others;
    for (auto it = m_spares.constBegin(); it != m_spares.constEnd(); ++it) {
        if (it.key() == m_lastKind)
            sameKind.append(it.value());
        else
            others.append({it.key(), it.value()});
    }
    m_spares.clear();
    for (const QPointer<QQuickItem> &scene : qAsConst(sameKind)) {
        if (scene && m_spares.size() < keep)
            m_spares.insert(m_lastKind, scene);
        else
            letGo(scene);
    }
    for (const auto &other : qAsConst(others)) {
        if (other.second && m_spares.size() < keep)
            m_spares.insert(other.first, other.second);
        else
            letGo(other.second);
    }
}

// Hidden at once, because the deletion waits for the event loop and the scene would show until
// then. m_sceneOf and the spares are left to the caller.
void RowScenePool::letGo(QQuickItem *scene)
{
    if (!scene)
        return;
    m_kindOf.remove(scene);
    m_recordOf.remove(scene);
    scene->setVisible(false);
    // Deferred: the scene may be running script at the moment.
    scene->deleteLater();
}

void RowScenePool::clear()
{
    for (const QPointer<QQuickItem> &scene : qAsConst(m_sceneOf))
        letGo(scene);
    for (const QPointer<QQuickItem> &scene : qAsConst(m_spares))
        letGo(scene);
    for (const QPointer<QQuickItem> &scene : qAsConst(m_orphans))
        letGo(scene);
    m_sceneOf.clear();
    m_recordOf.clear();
    m_spares.clear();
    m_unparked.clear();
    m_orphans.clear();
    m_kindOf.clear();
}

// The kind is forgotten, so the pool no longer tracks the scene; takeSpare() is the way into a
// pool, with the kind named again.
QQuickItem *RowScenePool::giveSpare(quint64 kind)
{
    QQuickItem *spare = spareOf(kind);
    if (spare)
        m_kindOf.remove(spare);
    return spare;
}

void RowScenePool::takeSpare(QQuickItem *scene, quint64 kind)
{
    if (!scene)
        return;
    m_scenes.park(scene);
    m_kindOf.insert(scene, kind);
    m_spares.insert(kind, scene);
}

void RowScenePool::handOver(const std::function<void(QQuickItem *scene, quint64 kind)> &take)
{
    // Mapping every record to -1 turns all bound scenes into spares, or into orphans if busy, so
    // the loop below reaches those that can be handed over.
    remap([](int) { return -1; });
    for (auto it = m_spares.constBegin(); it != m_spares.constEnd(); ++it) {
        if (it.value())
            take(it.value(), it.key());
    }
    m_spares.clear();
    m_kindOf.clear();
    // Busy scenes go with their panel as before: they are in the middle of something.
    for (const QPointer<QQuickItem> &scene : qAsConst(m_orphans))
        letGo(scene);
    m_orphans.clear();
}

int RowScenePool::boundCount() const
{
    return int(std::count_if(m_sceneOf.cbegin(), m_sceneOf.cend(),
                             [](const QPointer<QQuickItem> &scene) { return !scene.isNull(); }));
}

QVector<int> RowScenePool::boundRecords() const
{
    // A scene deleted elsewhere (with the item it was placed in) shows no record.
    QVector<int> records;
    records.reserve(m_sceneOf.size());
    for (auto it = m_sceneOf.constBegin(); it != m_sceneOf.constEnd(); ++it) {
        if (it.value())
            records.append(it.key());
    }
    // The hash has no order of its own; sorting gives the records in ascending order.
    std::sort(records.begin(), records.end());
    return records;
}
