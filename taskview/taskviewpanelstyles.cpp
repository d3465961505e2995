/*
 * Keeps the look values that the dock hands over and pushes each into the QML items that show it.
 * Setters store first and push second, so a value set while its item is missing is kept and can be
 * pushed again later. For the inspector and the filter bar, a user preference is read on each load
 * and wins over the stored style, which stays untouched underneath. showBarLooks and
 * showBackground send the stored values through the same setters once a new bar or scene exists.
 */
#include "taskviewpanelstyles.h"

#include "preferencestore.h"

#include <QQuickItem>

namespace {
// A user setting of 1 or 2 forces a light or dark panel; anything else
// follows the style the dock chose.
bool darkPanel(int setting, int dockStyle)
{
    // Setting 2 with dock style 0 gives a dark panel, and setting 1 with dock style 1 a light one.
    // With setting 0 the dock decides, and only its style 1 is dark.
    if (setting == 1)
        return false;
    if (setting == 2)
        return true;
    return dockStyle == 1;
}
} // namespace

int TaskViewPanelStyles::uiStyle() const
{
    return _uiStyle;
}

int TaskViewPanelStyles::inspectorUiStyle() const
{
    // This is the dock's value. The look on screen can differ, because the user setting is applied
    // only in loadInspectorUIStyle.
    return _inspectorUiStyle;
}

int TaskViewPanelStyles::inspectorUiBackgroundStyle() const
{
    return _inspectorUiBackgroundStyle;
}

int TaskViewPanelStyles::filterBarUiStyle() const
{
    return _filterBarUiStyle;
}

int TaskViewPanelStyles::filterBarUiBackgroundStyle() const
{
    return _filterBarUiBackgroundStyle;
}

void TaskViewPanelStyles::setUiStyle(int style)
{
    // The field has to be set first, because the load method takes no argument and reads it; the
    // other style setters here follow the same order.
    _uiStyle = style;
    loadBarUIStyle();
}

void TaskViewPanelStyles::setInspectorUiStyle(int style)
{
    _inspectorUiStyle = style;
    loadInspectorUIStyle();
}

void TaskViewPanelStyles::setInspectorUiBackgroundStyle(int style)
{
    _inspectorUiBackgroundStyle = style;
    loadInspectorUIBackgroundStyle();
}

void TaskViewPanelStyles::setFilterBarUiStyle(int style)
{
    _filterBarUiStyle = style;
    loadFilterBarUIStyle();
}

void TaskViewPanelStyles::setFilterBarUiBackgroundStyle(int style)
{
    _filterBarUiBackgroundStyle = style;
    loadFilterBarUIBackgroundStyle();
}

void TaskViewPanelStyles::loadBarUIStyle()
{
    if (QQuickItem *bar = sceneItem(QStringLiteral("mapExtActionBar")))
        bar->setProperty("taskUIStyle", _uiStyle);
}

void TaskViewPanelStyles::loadInspectorUIStyle()
{
    QQuickItem *inspector = sceneItem(QStringLiteral("mapExtInspector"));
    if (!inspector)
        return;
    inspector->setProperty("_globalFontRenderType", globalFontRenderType());
    const bool dark = darkPanel(PreferenceStore::intValue(QStringLiteral("itemInspectorUIStyle"), 0), _inspectorUiStyle);
    // The root and the inspector each hold a flag of their own, so both are written to keep them
    // in agreement.
    _sceneRoot->setProperty("inspectorDarkUIStyle", dark);
    inspector->setProperty("inspectorDarkUIStyle", dark);
}

void TaskViewPanelStyles::loadFilterBarUIStyle()
{
    QQuickItem *filterBar = sceneItem(QStringLiteral("mapExtButtonFilterBar"));
    if (!filterBar)
        return;
    // Worked out from the filter bar's own preference and style, so it can be dark while the
    // inspector is light.
    const bool dark = darkPanel(PreferenceStore::intValue(QStringLiteral("itemFilterBarUIStyle"), 0), _filterBarUiStyle);
    _sceneRoot->setProperty("filterBarDarkUIStyle", dark);
    filterBar->setProperty("filterBarDarkUIStyle", dark);
}

void TaskViewPanelStyles::loadInspectorUIBackgroundStyle()
{
    if (!_sceneRoot)
        return;
    // The default -1 marks a missing preference, since 0 is a valid choice: a stored 0 overrides a
    // dock style of 1, while -1 lets the 1 through.
    int style = PreferenceStore::intValue(QStringLiteral("itemInspectorUIBackgroundStyle"), -1);
    if (style < 0)
        style = _inspectorUiBackgroundStyle;
    _sceneRoot->setProperty("inspectorSolidBackgroundColor_", style);
}

void TaskViewPanelStyles::loadFilterBarUIBackgroundStyle()
{
    if (!_sceneRoot)
        return;
    // The same rule as for the inspector background: zero or more is the user's choice, and a
    // negative value falls back to the dock's style.
    int style = PreferenceStore::intValue(QStringLiteral("itemFilterBarUIBackgroundStyle"), -1);
    if (style < 0)
        style = _filterBarUiBackgroundStyle;
    _sceneRoot->setProperty("filterBarSolidBackgroundColor_", style);
}

int TaskViewPanelStyles::uiFeatureRenderStyle() const
{
    return 1;
}

void TaskViewPanelStyles::showBarLooks()
{
    // Each setter gets its own field back and stores the same value again, so the fields do not
    // change and only the push to the items is repeated.
    setTopBarBackgroundColor(m_topBarBackgroundColor);
    setTopBarDarkColorMode(m_topBarDarkColorMode);
    setDuration(m_durationText);
    setProgress(m_progress);
}

void TaskViewPanelStyles::showBackground()
{
    // Only the kind set last is shown again. The colour or image of the other kind stays stored
    // but is not pushed.
    if (m_backgroundKind == ImageBackground)
        setBackgroundImage(m_backgroundImagePath, m_backgroundImageRepeats);
    else
        setBackgroundColor(m_backgroundColor);
}

void TaskViewPanelStyles::setTopBarBackgroundColor(const QString &htmlColor)
{
    // Kept even when neither bar exists yet; showBarLooks hands it to them later.
    m_topBarBackgroundColor = htmlColor;
    for (const QString &bar : {QStringLiteral("mapExtTopBar"), QStringLiteral("mapExtActionBar")}) {
        if (QQuickItem *item = sceneItem(bar))
            item->setProperty("backgroundColor", htmlColor);
    }
    // The inspector takes its base colour from the top bar, so both change together.
    if (_sceneRoot)
        _sceneRoot->setProperty("inspectorBackgroundBaseColor_", htmlColor);
}

void TaskViewPanelStyles::setTopBarDarkColorMode(bool darkOnLightBackground)
{
    m_topBarDarkColorMode = darkOnLightBackground;
    for (const QString &bar : {QStringLiteral("mapExtTopBar"), QStringLiteral("mapExtActionBar")}) {
        if (QQuickItem *item = sceneItem(bar))
            item->setProperty("darkColorMode", darkOnLightBackground);
    }
}

void TaskViewPanelStyles::setDuration(const QString &duration)
{
    // Keeps the bare text without the "Duration: " label. If the labelled text were stored,
    // showBarLooks would add the label a second time. An empty duration clears the display, label
    // included.
    m_durationText = duration;
    if (QQuickItem *topBar = sceneItem(QStringLiteral("mapExtTopBar")))
        topBar->setProperty("projectDuration", duration.isEmpty() ? QString() : tr("Duration: ") + duration);
}

void TaskViewPanelStyles::setProgress(int progresspercent)
{
    m_progress = progresspercent;
    // 45 shows as "Progress: 45 %", while 0 or less clears the text. No upper limit is applied, so
    // 120 would show as it is.
    if (QQuickItem *topBar = sceneItem(QStringLiteral("mapExtTopBar")))
        topBar->setProperty("projectProgress", progresspercent > 0
                                                   ? tr("Progress: ") + QString::number(progresspercent)
                                                         + QStringLiteral(" %")
                                                   : QString());
}

void TaskViewPanelStyles::setBackgroundColor(const QColor &color)
{
    // Remembers that a colour is in force, so that showBackground repeats this call and not an
    // earlier image.
    m_backgroundKind = ColorBackground;
    m_backgroundColor = color;
    // Style 0 matches ColorBackground. The image path and the repeat flag stay on the item as they
    // were.
    if (QQuickItem *background = sceneItem(QStringLiteral("mapBackground")))
        background->setProperty("backgroundStyle", 0);
    if (QQuickItem *area = sceneItem(QStringLiteral("contentAreaBackgroundColor")))
        area->setProperty("color", color);
}

void TaskViewPanelStyles::setBackgroundImage(const QString &arg, bool repeats)
{
    m_backgroundKind = ImageBackground;
    m_backgroundImagePath = arg;
    m_backgroundImageRepeats = repeats;
    if (QQuickItem *background = sceneItem(QStringLiteral("mapBackground"))) {
        // Style 2 matches ImageBackground. The colour of the content area is not reset here.
        background->setProperty("backgroundStyle", 2);
        background->setProperty("backgroundImage", arg);
        background->setProperty("backgroundRepeat", repeats);
    }
}
