#pragma once

#include <QHash>
#include <QString>

class QObject;
class QQmlComponent;
class QQmlEngine;
struct ViewStyleRow;

// The scene files the task view makes its rows, pills, lines and dashboard
// panels of, from one folder, each compiled once per engine. The task view
// owns it; the components are children of the owner given.
class SceneComponents
{
public:
    explicit SceneComponents(QObject &owner) : m_owner(owner) {}

    // A URL ending in "/".
    void setFolder(const QString &folder) { m_folder = folder; }
    QString rowScene(const ViewStyleRow &style) const;
    QString pillScene() const { return m_folder + QLatin1String("ItemContextPill.qml"); }
    QString lineScene() const { return m_folder + QLatin1String("ConnectionViewBasic.qml"); }
    QString dashboardFrameScene() const { return m_folder + QLatin1String("DashboardFrame.qml"); }
    QString dashboardChartScene() const { return m_folder + QLatin1String("DashboardGraphCompletion.qml"); }

    // Compiled at once unless it was before, or is loading; null without an engine.
    QQmlComponent *component(QQmlEngine *engine, const QString &path);
    // Compiled on the engine's loader thread unless it was before; component() gives it while it loads.
    void compileInBackground(QQmlEngine *engine, const QString &path);
    // The row, pill, line and dashboard scenes start loading on the engine's
    // loader thread, so the first list or dashboard does not wait for them.
    void preloadScenes(QQmlEngine *engine);
    // Those of an engine before go.
    void clear();

private:
    QObject &m_owner;
    QString m_folder = QStringLiteral("qrc:/QMLUI/Map/");
    QHash<QString, QQmlComponent *> m_compiled;
    QHash<QString, QQmlComponent *> m_preloaded;
};
