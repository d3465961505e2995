// The background styles' table: colour, wallpaper, bars, inspector, nodes
// and colour markers of each style.
#include "backgroundstyles.h"

namespace {
// The photo of a style from 7 to 36, in its folder of the wallpapers.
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
} // namespace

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
