// Top bar, action bar and visual styles: the header of the current list and
// the style values that the dock hands over, pushed into the scenes.
#include "aiactionmapwidget.h"

#include "actionmodel.h"
#include "preferencestore.h"
#include "reserveduids.h"
#include "taskviewlogging.h"
#include "xahelper.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

namespace {
constexpr int MyDayDelayMs = 50;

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

QString AIActionMapWidget::objectNameForActionBarButton(AIActionBarButton button)
{
    static const char *const names[] = {"addButton",      "quickAddButton",           "deleteButton",
                                        "showCompletedToggleButton", "authorizeButton", "uiStylePickerButton"};
    if (button < AddButton || button > UIStylePickerButton)
        return QString();
    return QString::fromLatin1(names[button]);
}

QObject *AIActionMapWidget::actionBarButton(AIActionBarButton button) const
{
    // Looked for in the action bar alone: other parts of the scene have
    // buttons of the same names, and a button the bar does not have is
    // missed without a walk through every row of the list.
    const QString name = objectNameForActionBarButton(button);
    QObject *bar = name.isEmpty() ? nullptr : sceneObject(QStringLiteral("mapExtActionBar"));
    return bar ? bar->findChild<QObject *>(name) : nullptr;
}

void AIActionMapWidget::setEnabled(AIActionBarButton button, bool enabled)
{
    if (QObject *object = actionBarButton(button))
        object->setProperty("enabled", enabled);
}

void AIActionMapWidget::setChecked(AIActionBarButton button, bool checked)
{
    if (QObject *object = actionBarButton(button))
        object->setProperty("checked", checked);
}

int AIActionMapWidget::actionBarTop() const
{
    const QQuickItem *bar = sceneItem(QStringLiteral("mapExtActionBar"));
    return bar ? int(bar->y()) : 0;
}

int AIActionMapWidget::topBarBottom() const
{
    const QQuickItem *bar = sceneItem(QStringLiteral("mapExtTopBar"));
    return bar ? int(bar->y() + bar->height()) : 0;
}

void AIActionMapWidget::initTopBar()
{
    QQuickItem *topBar = sceneItem(QStringLiteral("mapExtTopBar"));
    if (!topBar || !_model)
        return;
    const QString uid = _currentProjectUID;
    const int kind = _currentListKind;
    QString title;
    if (kind == 0 || kind == 4)
        title = _model->getProjectNameForProjectUID(uid, false);
    else if (kind == 1)
        title = _model->getContextNameForContextUID(uid);
    const bool internal = uid.startsWith(ReservedUID::InternalPrefix);
    const bool builtIn = (uid.startsWith(ReservedUID::GlobalPrefix) && uid != ReservedUID::Inbox) || internal;
    topBar->setProperty("viewStyleSelectionEnabled", !builtIn && (kind == 0 || kind == 4));

    const QString access = _model->getSyncAccessTypeForProjectUID(uid);
    topBar->setProperty("projectIsSharedByMe", access == QLatin1String("2"));
    topBar->setProperty("projectIsReadOnly", _projectIsReadOnly);
    topBar->setProperty("joinedProjectAsTeamMember", access == QLatin1String("0"));
    topBar->setProperty("joinedProjectAsManager", access == QLatin1String("1"));

    setTopBarBackgroundColor(_topBarBackgroundColor);
    setTopBarDarkColorMode(_topBarDarkColorMode);
    topBar->setProperty("projectUID", uid);
    topBar->setProperty("projectTitle", title);
    setDuration(_topBarDurationText);
    setProgress(_topBarProgress);

    QString type;
    if (kind == 4)
        type = QStringLiteral("P");
    else if (kind == 1)
        type = QStringLiteral("C");
    else if (kind == 0)
        type = internal ? QStringLiteral("R") : QStringLiteral("P");
    topBar->setProperty("projectType", type);
    const bool context = type == QLatin1String("C");
    topBar->setProperty("projectCategory", context ? QString::number(_model->getContextTypeForContextUID(uid))
                                                   : _model->getProjectCategoryForProjectUID(uid));
    topBar->setProperty("projectFlagged", context ? QString() : _model->getProjectFlaggedForProjectUID(uid));
}

void AIActionMapWidget::setTopBarBackgroundColor(const QString &htmlColor)
{
    _topBarBackgroundColor = htmlColor;
    for (const QString &bar : {QStringLiteral("mapExtTopBar"), QStringLiteral("mapExtActionBar")}) {
        if (QQuickItem *item = sceneItem(bar))
            item->setProperty("backgroundColor", htmlColor);
    }
    if (_sceneRoot)
        _sceneRoot->setProperty("inspectorBackgroundBaseColor_", htmlColor);
}

void AIActionMapWidget::setTopBarDarkColorMode(bool darkOnLightBackground)
{
    _topBarDarkColorMode = darkOnLightBackground;
    for (const QString &bar : {QStringLiteral("mapExtTopBar"), QStringLiteral("mapExtActionBar")}) {
        if (QQuickItem *item = sceneItem(bar))
            item->setProperty("darkColorMode", darkOnLightBackground);
    }
}

void AIActionMapWidget::setDuration(const QString &duration)
{
    _topBarDurationText = duration;
    if (QQuickItem *topBar = sceneItem(QStringLiteral("mapExtTopBar")))
        topBar->setProperty("projectDuration", duration.isEmpty() ? QString() : tr("Duration: ") + duration);
}

void AIActionMapWidget::setProgress(int progresspercent)
{
    _topBarProgress = progresspercent;
    if (QQuickItem *topBar = sceneItem(QStringLiteral("mapExtTopBar")))
        topBar->setProperty("projectProgress", progresspercent > 0
                                                   ? tr("Progress: ") + QString::number(progresspercent)
                                                         + QStringLiteral(" %")
                                                   : QString());
}

int AIActionMapWidget::uiStyle() const
{
    return _uiStyle;
}

int AIActionMapWidget::inspectorUiStyle() const
{
    return _inspectorUiStyle;
}

int AIActionMapWidget::inspectorUiBackgroundStyle() const
{
    return _inspectorUiBackgroundStyle;
}

int AIActionMapWidget::filterBarUiStyle() const
{
    return _filterBarUiStyle;
}

int AIActionMapWidget::filterBarUiBackgroundStyle() const
{
    return _filterBarUiBackgroundStyle;
}

void AIActionMapWidget::setUiStyle(int style)
{
    _uiStyle = style;
    loadBarUIStyle();
}

void AIActionMapWidget::setInspectorUiStyle(int style)
{
    _inspectorUiStyle = style;
    loadInspectorUIStyle();
}

void AIActionMapWidget::setInspectorUiBackgroundStyle(int style)
{
    _inspectorUiBackgroundStyle = style;
    loadInspectorUIBackgroundStyle();
}

void AIActionMapWidget::setFilterBarUiStyle(int style)
{
    _filterBarUiStyle = style;
    loadFilterBarUIStyle();
}

void AIActionMapWidget::setFilterBarUiBackgroundStyle(int style)
{
    _filterBarUiBackgroundStyle = style;
    loadFilterBarUIBackgroundStyle();
}

void AIActionMapWidget::loadBarUIStyle()
{
    if (QQuickItem *bar = sceneItem(QStringLiteral("mapExtActionBar")))
        bar->setProperty("taskUIStyle", _uiStyle);
}

void AIActionMapWidget::loadInspectorUIStyle()
{
    QQuickItem *inspector = sceneItem(QStringLiteral("mapExtInspector"));
    if (!inspector)
        return;
    inspector->setProperty("_globalFontRenderType", globalFontRenderType());
    const bool dark = darkPanel(PreferenceStore::intValue(QStringLiteral("itemInspectorUIStyle"), 0), _inspectorUiStyle);
    _sceneRoot->setProperty("inspectorDarkUIStyle", dark);
    inspector->setProperty("inspectorDarkUIStyle", dark);
}

void AIActionMapWidget::loadFilterBarUIStyle()
{
    QQuickItem *filterBar = sceneItem(QStringLiteral("mapExtButtonFilterBar"));
    if (!filterBar)
        return;
    const bool dark = darkPanel(PreferenceStore::intValue(QStringLiteral("itemFilterBarUIStyle"), 0), _filterBarUiStyle);
    _sceneRoot->setProperty("filterBarDarkUIStyle", dark);
    filterBar->setProperty("filterBarDarkUIStyle", dark);
}

void AIActionMapWidget::loadInspectorUIBackgroundStyle()
{
    if (!_sceneRoot)
        return;
    int style = PreferenceStore::intValue(QStringLiteral("itemInspectorUIBackgroundStyle"), -1);
    if (style < 0)
        style = _inspectorUiBackgroundStyle;
    _sceneRoot->setProperty("inspectorSolidBackgroundColor_", style);
}

void AIActionMapWidget::loadFilterBarUIBackgroundStyle()
{
    if (!_sceneRoot)
        return;
    int style = PreferenceStore::intValue(QStringLiteral("itemFilterBarUIBackgroundStyle"), -1);
    if (style < 0)
        style = _filterBarUiBackgroundStyle;
    _sceneRoot->setProperty("filterBarSolidBackgroundColor_", style);
}

int AIActionMapWidget::uiFeatureRenderStyle() const
{
    return 1;
}

void AIActionMapWidget::uiStyleSelectionChanged(int style)
{
    _uiStyle = style;
    repaint();
    emit uistyleChanged(style);
}

void AIActionMapWidget::setBackgroundColor(const QColor &color)
{
    _backgroundKind = 0;
    _backgroundColor = color;
    if (QQuickItem *background = sceneItem(QStringLiteral("mapBackground")))
        background->setProperty("backgroundStyle", 0);
    if (QQuickItem *area = sceneItem(QStringLiteral("contentAreaBackgroundColor")))
        area->setProperty("color", color);
}

void AIActionMapWidget::setBackgroundImage(const QString &arg, bool repeats)
{
    _backgroundKind = 2;
    _backgroundImagePath = arg;
    _backgroundImageRepeats = repeats;
    if (QQuickItem *background = sceneItem(QStringLiteral("mapBackground"))) {
        background->setProperty("backgroundStyle", 2);
        background->setProperty("backgroundImage", arg);
        background->setProperty("backgroundRepeat", repeats);
    }
}

void AIActionMapWidget::hideAccessoryButtons()
{
    // Only a row on show can show them.
    for (QQuickItem *node : rowScenesOnShow()) {
        if (node->property("itemType").toString().isEmpty() && node->property("accessoryButtonVisible").toBool())
            callScene(node, "hideAccessoryButtons");
    }
}

void AIActionMapWidget::toggleSideBarLeftTriggered()
{
    emit toggleViewLibrary();
}

void AIActionMapWidget::toggleSideBarRightTriggered()
{
    emit toggleViewCalendar();
}

QString AIActionMapWidget::projectIconPath(const QString &uid, const QString &type, const QString &category,
                                           const QString &flagged, int iconStyle, bool multiColorIcons) const
{
    return XAHelper::iconPathForNode(uid, type, category, flagged, iconStyle != 0, multiColorIcons);
}

void AIActionMapWidget::viewMyDayPanel()
{
    qCDebug(lcTaskView) << Q_FUNC_INFO;
    QTimer::singleShot(MyDayDelayMs, this, &AIActionMapWidget::_viewMyDayPanel);
}

void AIActionMapWidget::_viewMyDayPanel()
{
    emit myDayViewRequested();
}
