/*
 * Builds the URLs of the scene files and keeps one component per URL for the callers. component()
 * and compileInBackground() share m_compiled, so each finds what the other made, while the early
 * loads of preloadScenes() stay in m_preloaded. Both tables hold plain pointers to children of
 * m_owner, and clear() deletes what they point to, which ends the pointers handed out before.
 */
#include "scenecomponents.h"

#include "viewstyles.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QUrl>

QString SceneComponents::rowScene(const ViewStyleRow &style) const
{
    return m_folder + QLatin1String(style.nodeScene);
}

QQmlComponent *SceneComponents::component(QQmlEngine *engine, const QString &path)
{
    if (!engine)
        return nullptr;
    QQmlComponent *component = m_compiled.value(path);
    if (!component) {
        component = new QQmlComponent(engine, QUrl(path), QQmlComponent::PreferSynchronous, &m_owner);
        m_compiled.insert(path, component);
    }
    return component;
}

void SceneComponents::compileInBackground(QQmlEngine *engine, const QString &path)
{
    if (engine && !m_compiled.contains(path))
        m_compiled.insert(path, new QQmlComponent(engine, QUrl(path), QQmlComponent::Asynchronous, &m_owner));
}

void SceneComponents::preloadScenes(QQmlEngine *engine)
{
    if (!engine)
        return;
    QStringList paths{pillScene(), lineScene(), dashboardFrameScene(), dashboardChartScene()};
    for (const ViewStyleRow &style : ViewStyles::rows())
        paths << rowScene(style);
    for (const QString &path : qAsConst(paths)) {
        // A component asked for later at once waits for the load under way.
        if (!m_compiled.contains(path) && !m_preloaded.contains(path))
            m_preloaded.insert(path, new QQmlComponent(engine, QUrl(path), QQmlComponent::Asynchronous, &m_owner));
    }
}

void SceneComponents::clear()
{
    // Deleting a component also takes it out of m_owner's children, so the owner does not delete
    // it a second time.
    qDeleteAll(m_compiled);
    m_compiled.clear();
    qDeleteAll(m_preloaded);
    m_preloaded.clear();
}
