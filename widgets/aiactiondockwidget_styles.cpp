// Background styles: one number turned into the look of the task view.
#include "aiactiondockwidget.h"

#include "preferencestore.h"

#include <QColor>
#include <QFile>
#include <QUrl>

namespace {

// The appearance choices of one background style.
struct BackgroundStyle
{
    QColor color;  // used when image is empty or not installed
    QString image;
    bool repeats = false;
    QString barColor;
    bool darkText = false;
    int inspectorStyle = 1;
    int inspectorBackground = 0;
    int nodeStyle = 2;
    int markerStyle = 1;
};

QString photoWallpaper(int style)
{
    static const char *const names[] = {"boat01",       "forest01",    "london01",   "paisley01",    "rock01",
                                        "rock02",       "sphere01",    "blur01",     "blur02",       "blur03",
                                        "blur04",       "blur05",      "cherryblossom01", "desert01", "desk01",
                                        "desk02",       "gold01",      "gold02",     "hongkong01",   "lavender01",
                                        "manhattan01",  "mountain01",  "office01",   "paris01",      "raindrops01",
                                        "raindrops02",  "sea01",       "sea02",      "seoul01",      "snow01"};
    QString folder;
    if (style <= 13)
        folder = QStringLiteral("qrc:wallpapers/QMLUI/Wallpapers/Photos/");
    else if (style <= 18)
        folder = QStringLiteral("qrc:wallpapers/QMLUI/Wallpapers/c3/");
    else if (style == 19 || style >= 30)
        folder = QStringLiteral("qrc:wallpapers/QMLUI/Wallpapers/c5/");
    else
        folder = QStringLiteral("qrc:wallpapers/QMLUI/Wallpapers/c4/");
    return folder + QLatin1String(names[style - 7]) + QStringLiteral("@2x.jpg");
}

BackgroundStyle backgroundStyle(int style)
{
    BackgroundStyle look;
    look.color = QColor(0x25, 0x25, 0x25);
    look.barColor = QStringLiteral("#c0252525");
    switch (style) {
    case 0:
        return {QColor(128, 132, 143), QString(), false, QStringLiteral("#f6f6fa"), true, 0, 1, 0, 0};
    case 1:
        return {QColor(Qt::white),
                QStringLiteral("qrc:wallpapers/icons/white_paper_texture_background_seamless_pattern.jpg"),
                true, QStringLiteral("transparent"), true, 0, 2, 1, 1};
    case 2:
        return {QColor(Qt::white), QStringLiteral("qrc:wallpapers/icons/wallpapers/notebook_texture_pattern.jpg"),
                true, QStringLiteral("transparent"), true, 0, 2, 1, 1};
    case 3:
        return {QColor(0x46, 0x5a, 0x78), QStringLiteral("qrc:wallpapers/icons/wallpapers/vintage_steelblue_xs_pattern.jpeg"),
                true, QStringLiteral("#c0151650"), false, 1, 0, 0, 0};
    case 4:
        return {QColor(Qt::white), QString(), false, QStringLiteral("#f6f6fa"), true, 0, 1, 1, 1};
    case 5:
        return {QColor(0x6b, 0x4a, 0x2f), QStringLiteral("qrc:wallpapers/QMLUI/Wallpapers/Classic/wood2.jpg"), false,
                QStringLiteral("transparent"), false, 0, 1, 0, 1};
    case 6:
        look.image = QStringLiteral("qrc:wallpapers/QMLUI/Wallpapers/Classic/darkchocolate01.png");
        return look;
    default:
        break;
    }
    if (style >= 7 && style <= 36) {
        look.image = photoWallpaper(style);
        if (style == 7)
            look.barColor = QStringLiteral("#c0183677");
        else if (style == 9)
            look.barColor = QStringLiteral("#c0322317");
    }
    return look;
}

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
