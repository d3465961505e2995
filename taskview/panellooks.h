#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QString>

class TaskViewSceneAccess;

// How the bars and panels of the task view look, as the dock hands it over,
// pushed into the scenes: the styles of the action bar, the task inspector
// and the filter bar (a user setting may force a light or dark panel or a
// background of its own), the top bar's colours, duration and progress, and
// the map's background. What was handed over is kept for the next scene.
class PanelLooks
{
    Q_DECLARE_TR_FUNCTIONS(PanelLooks)

public:
    explicit PanelLooks(const TaskViewSceneAccess &scene);

    int uiStyle() const { return m_uiStyle; }
    int inspectorUiStyle() const { return m_inspectorUiStyle; }
    int inspectorUiBackgroundStyle() const { return m_inspectorUiBackgroundStyle; }
    int filterBarUiStyle() const { return m_filterBarUiStyle; }
    int filterBarUiBackgroundStyle() const { return m_filterBarUiBackgroundStyle; }
    void setUiStyle(int style);
    // The style the user picked: kept for the bar's next load.
    void keepUiStyle(int style) { m_uiStyle = style; }
    void setInspectorUiStyle(int style);
    void setInspectorUiBackgroundStyle(int style);
    void setFilterBarUiStyle(int style);
    void setFilterBarUiBackgroundStyle(int style);
    void loadBarUIStyle() const;
    void loadInspectorUIStyle() const;
    void loadInspectorUIBackgroundStyle() const;
    void loadFilterBarUIStyle() const;
    void loadFilterBarUIBackgroundStyle() const;
    int uiFeatureRenderStyle() const;
    void setTopBarBackgroundColor(const QString &htmlColor);
    void setTopBarDarkColorMode(bool darkOnLightBackground);
    void setDuration(const QString &duration);
    void setProgress(int progresspercent);
    void setBackgroundColor(const QColor &color);
    void setBackgroundImage(const QString &arg, bool repeats);

    // What was handed over, again, for a new top bar or scene.
    void showBarLooks();
    void showBackground();

private:
    enum BackgroundKind { ColorBackground = 0, ImageBackground = 2 };

    const TaskViewSceneAccess &m_scene;
    // The background styles are used only while the user setting is negative.
    int m_uiStyle = 0;
    int m_inspectorUiStyle = 0;
    int m_inspectorUiBackgroundStyle = 0;
    int m_filterBarUiStyle = 0;
    int m_filterBarUiBackgroundStyle = 0;
    QString m_topBarBackgroundColor = QStringLiteral("transparent");
    bool m_topBarDarkColorMode = true;
    QString m_durationText;
    int m_progress = 0;
    int m_backgroundKind = ColorBackground;
    QColor m_backgroundColor;
    QString m_backgroundImagePath;
    bool m_backgroundImageRepeats = false;
};
