// Background styles: one number turned into the look of the task view.
#include "aiactiondockwidget.h"

#include "backgroundstyles.h"
#include "preferencestore.h"

#include <QColor>
#include <QFile>
#include <QUrl>

namespace {

// The wallpaper pictures are not installed with this build: a style whose
// picture is missing shows its plain colour instead.
bool wallpaperInstalled(const QString &image)
{
    return !image.isEmpty() && QFile::exists(QStringLiteral(":/") + QUrl(image).path());
}

} // namespace

void AIActionDockWidget::setUIStyle(int style, bool saveAsDefault)
{
    const BackgroundStyle look = backgroundStyle(style);
    if (wallpaperInstalled(look.image))
        _mapWidget->setBackgroundImage(look.image, look.repeats);
    else
        _mapWidget->setBackgroundColor(look.color);
    _mapWidget->setTopBarBackgroundColor(look.barColor);
    _mapWidget->setTopBarDarkColorMode(look.darkText);
    _mapWidget->setInspectorUiStyle(look.inspectorStyle);
    _mapWidget->setInspectorUiBackgroundStyle(look.inspectorBackground);
    _mapWidget->setFilterBarUiStyle(look.inspectorStyle);
    _mapWidget->setFilterBarUiBackgroundStyle(look.inspectorBackground);
    _mapWidget->setNodeStyle(look.nodeStyle);
    _mapWidget->setColorMarkerStyle(look.markerStyle);
    _mapWidget->setUiStyle(style);
    if (!saveAsDefault)
        return;
    PreferenceStore::setValue(QStringLiteral("displayTaskUIStyle2Selection"), style);
    if (displaysAsList() || displaysAsListWithPreview())
        reloadWithFilterApplied(false, false);
    else
        _mapWidget->reload(true);
}

void AIActionDockWidget::setUIStyle(int backgroundStyle)
{
    setUIStyle(backgroundStyle, true);
}

void AIActionDockWidget::setUIStyle()
{
    setUIStyle(0, true);
}
