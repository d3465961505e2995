#pragma once

#include "taskviewratingoffer.h"

#include <QColor>
#include <QString>

// How the bars and panels of the task view look, as the dock hands it over,
// pushed into the scenes: the styles of the action bar, the task inspector
// and the filter bar (a user setting may force a light or dark panel or a
// background of its own), the top bar's colours, duration and progress, and
// the map's background. A layer of the task view controller: the scenes
// call these on it by name.
class TaskViewPanelStyles : public TaskViewRatingOffer
{
    Q_OBJECT

public:
    using TaskViewRatingOffer::TaskViewRatingOffer;

    Q_INVOKABLE int uiStyle() const;
    Q_INVOKABLE int inspectorUiStyle() const;
    Q_INVOKABLE int inspectorUiBackgroundStyle() const;
    Q_INVOKABLE int filterBarUiStyle() const;
    Q_INVOKABLE int filterBarUiBackgroundStyle() const;
    void setUiStyle(int style);
    void setInspectorUiStyle(int style);
    void setInspectorUiBackgroundStyle(int style);
    void setFilterBarUiStyle(int style);
    void setFilterBarUiBackgroundStyle(int style);
    Q_INVOKABLE void loadBarUIStyle();
    Q_INVOKABLE void loadInspectorUIStyle();
    Q_INVOKABLE void loadInspectorUIBackgroundStyle();
    Q_INVOKABLE void loadFilterBarUIStyle();
    Q_INVOKABLE void loadFilterBarUIBackgroundStyle();
    Q_INVOKABLE int uiFeatureRenderStyle() const;
    void setTopBarBackgroundColor(const QString &htmlColor);
    void setTopBarDarkColorMode(bool darkOnLightBackground);
    void setDuration(const QString &duration);
    void setProgress(int progresspercent);
    void setBackgroundColor(const QColor &color);
    void setBackgroundImage(const QString &arg, bool repeats);

protected:
    // What was handed over, again, for a new top bar or scene.
    void showBarLooks();
    void showBackground();

    // The background styles are used only while the user setting is negative.
    int _uiStyle = 0;
    int _inspectorUiStyle = 0;
    int _inspectorUiBackgroundStyle = 0;
    int _filterBarUiStyle = 0;
    int _filterBarUiBackgroundStyle = 0;

private:
    enum BackgroundKind { ColorBackground = 0, ImageBackground = 2 };
    QString m_topBarBackgroundColor = QStringLiteral("transparent");
    bool m_topBarDarkColorMode = true;
    QString m_durationText;
    int m_progress = 0;
    int m_backgroundKind = ColorBackground;
    QColor m_backgroundColor;
    QString m_backgroundImagePath;
    bool m_backgroundImageRepeats = false;
};
