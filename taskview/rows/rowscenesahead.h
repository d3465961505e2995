#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVector>
#include <functional>

class QQuickItem;

// Row scenes made in idle time, a few a turn, for rows that are not shown
// yet and whose kind is known beforehand: handed over to those rows' spares
// when they are built, they bind a scene made ahead (a fraction of a
// millisecond) instead of making one with all its parts (milliseconds each).
class RowScenesAhead : public QObject
{
    Q_OBJECT

public:
    // Makes a scene of the kind, not bound; null when none can be made.
    using Make = std::function<QQuickItem *(quint64 kind)>;

    explicit RowScenesAhead(Make make, QObject *parent = nullptr);
    ~RowScenesAhead() override;

    // Scenes of the kind are made until that many wait; those of another
    // kind go.
    void makeAhead(quint64 kind, int count);
    // Every scene made ahead leaves, for `take` with its kind, and no more
    // are made: the rows are built now and make what they lack.
    void handOver(const std::function<void(QQuickItem *scene, quint64 kind)> &take);
    int waiting() const;
    bool isMaking() const { return m_turns.isActive(); }

private:
    void makeInThisTurn();
    void letGo();

    Make m_make;
    quint64 m_kind = 0;
    int m_wanted = 0;
    QVector<QPointer<QQuickItem>> m_scenes;
    QTimer m_turns;
};
