/*
 * Keeps the dashboard's tile list in QSettings as an array plus a separate count key. The presence
 * of that key, not its number, decides whether stored() reads the array or returns five built-in
 * tiles, so an emptied list stays empty.
 */
#include "dashboardtiles.h"
#include "reserveduids.h"

#include <QSettings>

namespace {
const QString TileCountKey = QStringLiteral("projectDashboardTileCount");
const QString TilesArray = QStringLiteral("projectDashboardTiles");
const QString TileValue = QStringLiteral("dashboardTile");
} // namespace

bool DashboardTiles::everStored()
{
    return QSettings().contains(TileCountKey);
}

QStringList DashboardTiles::stored()
{
    QSettings settings;
    if (!settings.contains(TileCountKey))
        return {ReservedUID::ReviewCompletedDaily, ReservedUID::ReviewCompletedWeekly, ReservedUID::ReviewOverdue,
                ReservedUID::ReviewToday, ReservedUID::ReviewThisWeek};
    QStringList tiles;
    const int count = settings.beginReadArray(TilesArray);
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        tiles << settings.value(TileValue).toString();
    }
    settings.endArray();
    return tiles;
}

void DashboardTiles::store(const QStringList &tiles)
{
    QSettings settings;
    // Dropping the old array first keeps a shorter list from leaving entries behind: after five
    // tiles, storing two would otherwise leave entries three to five.
    settings.remove(TilesArray);
    settings.beginWriteArray(TilesArray, tiles.size());
    for (int i = 0; i < tiles.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(TileValue, tiles.at(i));
    }
    settings.endArray();
    settings.setValue(TileCountKey, tiles.size());
    settings.sync();
}
