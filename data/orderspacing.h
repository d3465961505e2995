#pragma once

#include <QVector>
#include <functional>
#include <optional>

// Where moved rows go among the stored positions of one level of a list in
// the user's own order: the fewest neighbours are given new positions, and
// new positions leave room between them for the next moves. Positions stay
// integers, as the table and the cloud's records hold them.
namespace OrderSpacing {

// The position the list's query gives a task without a stored one: such
// tasks follow every placed task, in the database's order.
constexpr qint64 Unplaced = 999999999;
// The room a new position leaves to its neighbours where there is room.
constexpr qint64 Gap = 1024;
// Positions written lie between these.
constexpr qint64 Floor = 0;
constexpr qint64 Highest = 2147483647;

enum class Side { Before, After };

// The stored position of the level's task `distance` places before or
// after the place the moved tasks go to (0 the nearest), Unplaced for one
// without; nothing past the level's end.
using PositionAt = std::function<std::optional<qint64>(Side side, int distance)>;

struct Placement
{
    int before = 0; // neighbours before the place that get new positions
    int after = 0;  // and after it
    // The new positions in the list's order: the `before` neighbours
    // (farthest first), the moved tasks, the `after` neighbours.
    QVector<qint64> positions;
};

// The narrowest run of neighbours around the place that leaves room for
// itself and `moved` tasks, with their new positions.
Placement place(const PositionAt &positionAt, int moved);

// Positions that make a whole list follow the order given, from the stored
// positions of its rows in that order (Unplaced for a row without one): the
// longest run of rows already in order keeps its positions, the others are
// placed among them, a run of neighbours renumbered only where there is no
// room.
struct Arrangement
{
    QVector<qint64> positions; // every row's position, stored or new
    QVector<int> rewritten;    // the rows given a new one, in the list's order
};

Arrangement arrange(const QVector<qint64> &stored);

} // namespace OrderSpacing
