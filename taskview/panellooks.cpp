/*
 * Each setter records what it was given and then tries to push it into the scene, mostly as a
 * property of an item found by name. An item that is not there is skipped, so a value may arrive
 * before its scene: the load functions, showBarLooks and showBackground push the recorded values
 * again later. For the inspector and the filter bar a user setting is read on every load and can
 * take precedence over the recorded style, which itself stays unchanged.
 */
#include "panellooks.h"

#include "preferencestore.h"
#include "taskviewsceneaccess.h"

#include <QQuickItem>

namespace {
// A user setting of 1 or 2 forces a light or dark panel; anything else
// follows the style the dock chose.
bool darkPanel(int setting, int dockStyle)
{
    if (setting == 1)
        return false;
    if (setting == 2)
        return true;
    return dockStyle == 1;
}
} // namespace

PanelLooks::PanelLooks(const TaskViewSceneAccess &scene)
    : m_scene(scene)
{
}

void PanelLooks::setUiStyle(int style)
{
    m_uiStyle = style;
    loadBarUIStyle();
}

void PanelLooks::setInspectorUiStyle(int style)
{
    m_inspectorUiStyle = style;
    loadInspectorUIStyle();
}

void PanelLooks::setInspectorUiBackgroundStyle(int style)
{
    m_inspectorUiBackgroundStyle = style;
    loadInspectorUIBackgroundStyle();
}

void PanelLooks::setFilterBarUiStyle(int style)
{
    m_filterBarUiStyle = style;
    loadFilterBarUIStyle();
}

void PanelLooks::setFilterBarUiBackgroundStyle(int style)
{
    m_filterBarUiBackgroundStyle = style;
    loadFilterBarUIBackgroundStyle();
}

void PanelLooks::loadBarUIStyle() const
{
    if (QQuickItem *bar = m_scene.sceneItem(QStringLiteral("mapExtActionBar")))
        bar->setProperty("taskUIStyle", m_uiStyle);
}

void PanelLooks::loadInspectorUIStyle() const
{
    QQuickItem *inspector = m_scene.sceneItem(QStringLiteral("mapExtInspector"));
    if (!inspector)
        return;
    inspector->setProperty("_globalFontRenderType", m_scene.globalFontRenderType());
    // With a setting of 0 the recorded style decides, so style 1 gives dark. Setting 1 with style
    // 1 gives light, and setting 2 with style 0 gives dark.
    const bool dark =
        darkPanel(PreferenceStore::intValue(QStringLiteral("itemInspectorUIStyle"), 0), m_inspectorUiStyle);
    m_scene.sceneRoot()->setProperty("inspectorDarkUIStyle", dark);
    inspector->setProperty("inspectorDarkUIStyle", dark);
}

void PanelLooks::loadFilterBarUIStyle() const
{
    QQuickItem *filterBar = m_scene.sceneItem(QStringLiteral("mapExtButtonFilterBar"));
    if (!filterBar)
        return;
    const bool dark =
        darkPanel(PreferenceStore::intValue(QStringLiteral("itemFilterBarUIStyle"), 0), m_filterBarUiStyle);
    m_scene.sceneRoot()->setProperty("filterBarDarkUIStyle", dark);
    filterBar->setProperty("filterBarDarkUIStyle", dark);
}

void PanelLooks::loadInspectorUIBackgroundStyle() const
{
    if (!m_scene.sceneRoot())
        return;
    // The default -1 means no setting, since 0 is a style of its own: a setting of 0 beats a
    // recorded 2, while a negative one yields to it.
    int style = PreferenceStore::intValue(QStringLiteral("itemInspectorUIBackgroundStyle"), -1);
    if (style < 0)
        style = m_inspectorUiBackgroundStyle;
    m_scene.sceneRoot()->setProperty("inspectorSolidBackgroundColor_", style);
}

void PanelLooks::loadFilterBarUIBackgroundStyle() const
{
    if (!m_scene.sceneRoot())
        return;
    int style = PreferenceStore::intValue(QStringLiteral("itemFilterBarUIBackgroundStyle"), -1);
    if (style < 0)
        style = m_filterBarUiBackgroundStyle;
    m_scene.sceneRoot()->setProperty("filterBarSolidBackgroundColor_", style);
}

int PanelLooks::uiFeatureRenderStyle() const
{
    return 1;
}

void PanelLooks::showBarLooks()
{
    // The argument is a reference to the very member the setter assigns; assigning a QString to
    // itself leaves it unchanged, so the replay keeps the value.
    setTopBarBackgroundColor(m_topBarBackgroundColor);
    setTopBarDarkColorMode(m_topBarDarkColorMode);
    setDuration(m_durationText);
    setProgress(m_progress);
}

void PanelLooks::showBackground()
{
    // Only the kind set last is replayed; the path of an earlier image or an earlier colour stays
    // in its member without effect.
    if (m_backgroundKind == ImageBackground)
        setBackgroundImage(m_backgroundImagePath, m_backgroundImageRepeats);
    else
        setBackgroundColor(m_backgroundColor);
}

void PanelLooks::setTopBarBackgroundColor(const QString &htmlColor)
{
    m_topBarBackgroundColor = htmlColor;
    for (const QString &bar : {QStringLiteral("mapExtTopBar"), QStringLiteral("mapExtActionBar")}) {
        if (QQuickItem *item = m_scene.sceneItem(bar))
            item->setProperty("backgroundColor", htmlColor);
    }
    // The inspector's base colour is a property of the root, so it is set even when neither bar is
    // found.
    if (m_scene.sceneRoot())
        m_scene.sceneRoot()->setProperty("inspectorBackgroundBaseColor_", htmlColor);
}

void PanelLooks::setTopBarDarkColorMode(bool darkOnLightBackground)
{
    m_topBarDarkColorMode = darkOnLightBackground;
    for (const QString &bar : {QStringLiteral("mapExtTopBar"), QStringLiteral("mapExtActionBar")}) {
        if (QQuickItem *item = m_scene.sceneItem(bar))
            item->setProperty("darkColorMode", darkOnLightBackground);
    }
}

void PanelLooks::setDuration(const QString &duration)
{
    // The bare text is recorded, not the labelled one, or showBarLooks would add the label a
    // second time. Untranslated, "3 d" shows as "Duration: 3 d"; an empty text leaves out the
    // label too.
    m_durationText = duration;
    if (QQuickItem *topBar = m_scene.sceneItem(QStringLiteral("mapExtTopBar")))
        topBar->setProperty("projectDuration", duration.isEmpty() ? QString() : tr("Duration: ") + duration);
}

void PanelLooks::setProgress(int progresspercent)
{
    m_progress = progresspercent;
    // Untranslated, 40 gives "Progress: 40 %", while 0 and negative values give an empty text.
    if (QQuickItem *topBar = m_scene.sceneItem(QStringLiteral("mapExtTopBar")))
        topBar->setProperty("projectProgress", progresspercent > 0
                                                   ? tr("Progress: ") + QString::number(progresspercent)
                                                         + QStringLiteral(" %")
                                                   : QString());
}

void PanelLooks::setBackgroundColor(const QColor &color)
{
    m_backgroundKind = ColorBackground;
    m_backgroundColor = color;
    // Style 0 goes with a colour and 2 with an image, the same numbers as in BackgroundKind. The
    // colour itself is set on a separate item, so either item may be missing without holding up
    // the other.
    if (QQuickItem *background = m_scene.sceneItem(QStringLiteral("mapBackground")))
        background->setProperty("backgroundStyle", 0);
    if (QQuickItem *area = m_scene.sceneItem(QStringLiteral("contentAreaBackgroundColor")))
        area->setProperty("color", color);
}

void PanelLooks::setBackgroundImage(const QString &arg, bool repeats)
{
    m_backgroundKind = ImageBackground;
    m_backgroundImagePath = arg;
    m_backgroundImageRepeats = repeats;
    if (QQuickItem *background = m_scene.sceneItem(QStringLiteral("mapBackground"))) {
        background->setProperty("backgroundStyle", 2);
        background->setProperty("backgroundImage", arg);
        background->setProperty("backgroundRepeat", repeats);
    }
}
