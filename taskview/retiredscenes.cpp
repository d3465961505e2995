#include "retiredscenes.h"

#include "turnbudget.h"

#include <QQuickItem>

RetiredScenes::RetiredScenes(QObject *parent)
    : QObject(parent)
{
    m_next.setSingleShot(true);
    m_next.setInterval(0);
    connect(&m_next, &QTimer::timeout, this, &RetiredScenes::letNextGo);
}

RetiredScenes::~RetiredScenes()
{
    for (const QPointer<QQuickItem> &scene : m_retired) {
        if (scene)
            scene->deleteLater();
    }
}

void RetiredScenes::retire(QQuickItem *scene)
{
    if (!scene)
        return;
    scene->setVisible(false);
    scene->setEnabled(false);
    m_retired.push_back(scene);
    m_next.start();
}

void RetiredScenes::letNextGo()
{
    // A turn that did its share of work already leaves the scene to the next.
    if (!TurnBudget::slice(TurnBudget::TurnWorkMs).isSpent()) {
        while (!m_retired.empty()) {
            const QPointer<QQuickItem> scene = m_retired.front();
            m_retired.pop_front();
            if (scene) {
                // Deferred: the deletion comes in the next pass of the loop, and
                // waits for a nested loop a script of the scene may have opened.
                scene->deleteLater();
                break;
            }
        }
    }
    if (!m_retired.empty())
        m_next.start();
}
