#include "orderspacing.h"

#include <algorithm>

namespace OrderSpacing {
namespace {

// The positions strictly between low and high for count rows: a gap each
// where there is room for it, spread evenly where there is not.
QVector<qint64> spread(qint64 low, qint64 high, int count, bool anchorHigh)
{
    QVector<qint64> positions;
    positions.reserve(count);
    const bool roomy = high - low > Gap * (count + 1);
    for (int i = 0; i < count; ++i) {
        if (roomy && anchorHigh)
            positions << high - Gap * (count - i);
        else if (roomy)
            positions << low + Gap * (i + 1);
        else
            positions << low + (high - low) * (i + 1) / (count + 1);
    }
    return positions;
}

// The rows of the longest run (not necessarily adjacent) whose stored
// positions already rise along the list; rows without one take no part.
QVector<bool> inOrder(const QVector<qint64> &stored)
{
    QVector<int> tails; // the row that ends the best run of each length
    QVector<int> previous(stored.size(), -1);
    for (int row = 0; row < stored.size(); ++row) {
        if (stored.at(row) == Unplaced)
            continue;
        const auto at = std::lower_bound(tails.cbegin(), tails.cend(), stored.at(row),
                                         [&](int tail, qint64 position) { return stored.at(tail) < position; });
        const int length = int(at - tails.cbegin());
        if (length > 0)
            previous[row] = tails.at(length - 1);
        if (length == tails.size())
            tails << row;
        else
            tails[length] = row;
    }
    QVector<bool> kept(stored.size(), false);
    for (int row = tails.isEmpty() ? -1 : tails.constLast(); row >= 0; row = previous.at(row))
        kept[row] = true;
    return kept;
}

} // namespace

Placement place(const PositionAt &positionAt, int moved)
{
    // A run of `before` and `after` neighbours is bounded by the positions of
    // the next two (kept), or by the limits where the level ends.
    auto exists = [&](Side side, int distance) { return positionAt(side, distance).has_value(); };
    auto low = [&](int before) { return positionAt(Side::Before, before).value_or(Floor - 1); };
    auto high = [&](int after) { return positionAt(Side::After, after).value_or(Highest + 1); };
    auto fits = [&](int before, int after) { return high(after) - low(before) - 1 >= before + after + moved; };
    // Runs of that many neighbours exist on that side.
    auto reaches = [&](Side side, int count) { return count == 0 || exists(side, count - 1); };

    int bestBefore = -1;
    int bestAfter = -1;
    auto better = [&](int before, int after) { return bestBefore < 0 || before + after < bestBefore + bestAfter; };
    // The narrowest runs first, each split of them, while that is cheap ...
    constexpr int Near = 64;
    for (int size = 0; size <= Near && bestBefore < 0; ++size) {
        for (int before = 0; before <= size && bestBefore < 0; ++before) {
            const int after = size - before;
            if (reaches(Side::Before, before) && reaches(Side::After, after) && fits(before, after)) {
                bestBefore = before;
                bestAfter = after;
            }
        }
    }
    // ... then runs that reach far to one side (an older file's positions
    // 0 to n-1 leave room only where the moved tasks were, or at the ends),
    // with a few neighbours on the other. Both sides are searched in step,
    // so that the nearer room ends the search of the farther.
    const bool farRun = bestBefore < 0;
    for (int near = 0; farRun && near <= Near; ++near) {
        bool afterOpen = reaches(Side::Before, near);
        bool beforeOpen = reaches(Side::After, near);
        for (int far = 0; afterOpen || beforeOpen; ++far) {
            for (const Side farSide : {Side::After, Side::Before}) {
                bool &open = farSide == Side::After ? afterOpen : beforeOpen;
                const int before = farSide == Side::After ? near : far;
                const int after = farSide == Side::After ? far : near;
                if (!open)
                    continue;
                if (!reaches(farSide, far) || !better(before, after)) {
                    open = false;
                } else if (fits(before, after)) {
                    bestBefore = before;
                    bestAfter = after;
                    open = false;
                }
            }
        }
    }
    // The whole level always has room.
    if (bestBefore < 0) {
        bestBefore = 0;
        bestAfter = 0;
        while (exists(Side::Before, bestBefore))
            ++bestBefore;
        while (exists(Side::After, bestAfter))
            ++bestAfter;
    }

    Placement placement;
    placement.before = bestBefore;
    placement.after = bestAfter;
    // A run that reaches the level's top keeps the room above it for later
    // moves there, unless it reaches the tasks without a position; one that
    // starts from the top counts its gaps from 0 where there is room.
    const bool reachesTop = !exists(Side::Before, placement.before);
    const qint64 upper = high(placement.after);
    const bool anchorHigh = reachesTop && exists(Side::After, placement.after) && upper < Unplaced;
    const int count = placement.before + moved + placement.after;
    const bool fromZero = reachesTop && !anchorHigh && upper - Floor > Gap * (count + 1);
    placement.positions = spread(fromZero ? Floor : low(placement.before), upper, count, anchorHigh);
    return placement;
}

Arrangement arrange(const QVector<qint64> &stored)
{
    const QVector<bool> kept = inOrder(stored);
    QVector<int> keptRows;
    for (int row = 0; row < kept.size(); ++row) {
        if (kept.at(row))
            keptRows << row;
    }
    Arrangement arrangement;
    arrangement.positions = stored;
    QVector<qint64> &positions = arrangement.positions;
    QVector<bool> renewed(stored.size(), false);
    // Each run of rows out of order is placed in turn, from the top: the
    // rows before it are all in place by then, after it only the kept ones.
    for (int first = 0; first < stored.size();) {
        if (kept.at(first)) {
            ++first;
            continue;
        }
        int end = first;
        while (end < stored.size() && !kept.at(end))
            ++end;
        const int nextKept = int(std::lower_bound(keptRows.cbegin(), keptRows.cend(), end) - keptRows.cbegin());
        auto rowAt = [&](Side side, int distance) {
            if (side == Side::Before)
                return first - 1 - distance;
            return nextKept + distance < keptRows.size() ? keptRows.at(nextKept + distance) : -1;
        };
        const Placement placement = place(
            [&](Side side, int distance) -> std::optional<qint64> {
                const int row = rowAt(side, distance);
                if (row < 0)
                    return std::nullopt;
                return positions.at(row);
            },
            end - first);
        QVector<int> rows;
        for (int distance = placement.before - 1; distance >= 0; --distance)
            rows << rowAt(Side::Before, distance);
        for (int row = first; row < end; ++row)
            rows << row;
        for (int distance = 0; distance < placement.after; ++distance)
            rows << rowAt(Side::After, distance);
        for (int i = 0; i < rows.size(); ++i) {
            positions[rows.at(i)] = placement.positions.at(i);
            renewed[rows.at(i)] = true;
        }
        first = end;
    }
    for (int row = 0; row < stored.size(); ++row) {
        if (renewed.at(row) && (stored.at(row) == Unplaced || positions.at(row) != stored.at(row)))
            arrangement.rewritten << row;
    }
    return arrangement;
}

} // namespace OrderSpacing
