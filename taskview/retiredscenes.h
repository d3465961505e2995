#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <deque>

class QQuickItem;

// Scenes that left the screen for good go one at a time, each in a turn of
// its own after the one that let them go: a dashboard's panels and charts
// take milliseconds each to delete, and deleted with the switch that
// replaced them they would all hold the input in that switch's turn.
class RetiredScenes : public QObject
{
    Q_OBJECT

public:
    explicit RetiredScenes(QObject *parent = nullptr);
    ~RetiredScenes() override;

    // Out of sight and reach now, deleted in a later turn.
    void retire(QQuickItem *scene);
    int waiting() const { return int(m_retired.size()); }

private:
    void letNextGo();

    std::deque<QPointer<QQuickItem>> m_retired;
    QTimer m_next;
};
