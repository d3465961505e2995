#pragma once

#include <QStringList>

// The lists and projects shown on the project dashboard, in order, as the
// settings keep them ("projectDashboardTiles", "projectDashboardTileCount").
namespace DashboardTiles {

// Whether a list was ever stored.
bool everStored();
// The stored list, or the default one when none was ever stored.
QStringList stored();
void store(const QStringList &tiles);

} // namespace DashboardTiles
