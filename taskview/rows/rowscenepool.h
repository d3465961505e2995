#pragma once

#include <QHash>
#include <QMultiHash>
#include <QPointer>
#include <QVector>
#include <functional>

class QQuickItem;

// The scenes that show records, made only for the records on show: a scene
// whose record leaves the view goes back to the spares, and the next record
// coming in takes a spare of its kind before a new scene is made. A scene in
// the middle of something the user does (an edit, a drag) stays with its
// record until it is done.
class RowScenePool
{
public:
    // What the pool asks of its owner.
    struct Scenes
    {
        // A new scene, not bound yet; null when none can be made.
        std::function<QQuickItem *(quint64 kind)> create;
        // What a scene takes at its creation that a record needs: a spare
        // shows only records of its own kind.
        std::function<quint64(int record)> kindOf;
        // Shows the record in the scene; `fresh` when the scene showed
        // another record, or none, before.
        std::function<void(QQuickItem *scene, int record, bool fresh)> bind;
        // The scene is busy with the user: it stays with its record.
        std::function<bool(const QQuickItem *scene)> busy;
        // The scene leaves its record: out of sight and out of reach.
        std::function<void(QQuickItem *scene)> park;
    };

    explicit RowScenePool(Scenes scenes);
    RowScenePool(const RowScenePool &) = delete;
    RowScenePool &operator=(const RowScenePool &) = delete;

    // The record's scene, null when it has none.
    QQuickItem *sceneOf(int record) const;
    // The record a scene shows, -1 for a spare or a scene of another pool.
    int recordOf(const QQuickItem *scene) const;
    // The record's scene, bound now when it has none; null when no scene can be made.
    QQuickItem *bind(int record);
    // How a scene that leaves its record goes to the spares.
    enum class Release {
        // Parked at once.
        Park,
        // Left as it is until parkReleased(): one bound again before then
        // goes from its record to the next without being hidden in between,
        // which would run every part's visibility bindings twice.
        ParkLater
    };
    // The scenes of records `keep` rejects go to the spares, busy ones excepted.
    void releaseWhere(const std::function<bool(int record)> &keep, Release release = Release::Park);
    // The spares released to be parked later and not bound since are parked
    // now; those `wait` accepts stay as they are, for a later call.
    void parkReleased(const std::function<bool(const QQuickItem *scene)> &wait = {});
    // The records changed: each scene moves to the record `map` gives for
    // its old one, or to the spares for -1 (a busy scene whose record is
    // gone is let go when it is done). A moved scene is bound again when the
    // records' values may have changed (`rebind`).
    void remap(const std::function<int(int record)> &map, bool rebind = true);
    // Keeps `keep` spares at most and lets the others go: those of the kind
    // asked for last first, then those of other kinds (the list shown before
    // finds its scenes again when it comes back).
    void trimSpares(int keep);
    // Every scene goes, bound or spare (they are deleted later, in the event loop).
    void clear();
    // A spare of the kind leaves the pool, for a pool elsewhere; null when there is none.
    QQuickItem *giveSpare(quint64 kind);
    // A scene of another pool, parked, joins the spares.
    void takeSpare(QQuickItem *scene, quint64 kind);
    // Every scene leaves the pool, bound or spare, for `take` with its kind;
    // those busy with the user are let go.
    void handOver(const std::function<void(QQuickItem *scene, quint64 kind)> &take);

    // The records with a scene, in ascending order.
    QVector<int> boundRecords() const;
    int boundCount() const;
    int spareCount() const { return int(m_spares.size()); }
    // Scenes made since the pool began.
    int madeCount() const { return m_made; }

private:
    // Scenes deleted elsewhere (with the item they were placed in) leave the tables.
    void forgetDeletedScenes();
    void unbind(int record, Release release);
    // A spare of the kind, one still unparked first.
    QQuickItem *spareOf(quint64 kind);
    void letGo(QQuickItem *scene);

    Scenes m_scenes;
    QHash<int, QPointer<QQuickItem>> m_sceneOf;
    QHash<const QQuickItem *, int> m_recordOf;
    QHash<const QQuickItem *, quint64> m_kindOf;
    QMultiHash<quint64, QPointer<QQuickItem>> m_spares;
    // Spares released to be parked later, not parked yet.
    QVector<QPointer<QQuickItem>> m_unparked;
    // Busy scenes whose record is gone, let go once they are done.
    QVector<QPointer<QQuickItem>> m_orphans;
    quint64 m_lastKind = 0;
    int m_made = 0;
};
