#include "orderspacing.h"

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

} // namespace

Placement place(const PositionAt &positionAt, int moved)
{
    // A run of `before` and `after` neighbours is bounded by the positions of
    // the next two (kept), or by the limits where the level ends.
    auto exists = [&](Side side, int distance) { return positionAt(side, distance).has_value(); };
    auto low = [&](int before) { return positionAt(Side::Before, before).value_or(Floor); };
    auto high = [&](int after) { return positionAt(Side::After, after).value_or(Highest + 1); };
    auto fits = [&](int before, int after) { return high(after) - low(before) - 1 >= before + after + moved; };

    Placement placement;
    bool found = false;
    // The narrowest run first, each split of it, while that is cheap ...
    constexpr int ExactSearch = 64;
    for (int size = 0; size <= ExactSearch && !found; ++size) {
        for (int before = 0; before <= size && !found; ++before) {
            const int after = size - before;
            if ((before > 0 && !exists(Side::Before, before - 1)) || (after > 0 && !exists(Side::After, after - 1)))
                continue;
            if (fits(before, after)) {
                placement.before = before;
                placement.after = after;
                found = true;
            }
        }
    }
    // ... then it grows on the side that gives more room, one neighbour a
    // step; tasks without a position come last, so the run grows towards
    // the top past them.
    if (!found) {
        bool afterNext = true;
        while (!fits(placement.before, placement.after)) {
            const bool canBefore = exists(Side::Before, placement.before);
            const bool canAfter = exists(Side::After, placement.after);
            const qint64 gainBefore = canBefore ? low(placement.before) - low(placement.before + 1) : -1;
            const qint64 gainAfter = canAfter ? high(placement.after + 1) - high(placement.after) : -1;
            bool widenAfter = gainAfter > gainBefore || (gainAfter == gainBefore && afterNext);
            if (canBefore && high(placement.after) >= Unplaced)
                widenAfter = false;
            if (!canAfter)
                widenAfter = false;
            (widenAfter ? placement.after : placement.before) += 1;
            afterNext = !afterNext;
        }
    }
    // A run that reaches the level's top keeps the room above it for later
    // moves there, unless it reaches the tasks without a position.
    const bool reachesTop = !exists(Side::Before, placement.before);
    const qint64 upper = high(placement.after);
    const bool anchorHigh = reachesTop && exists(Side::After, placement.after) && upper < Unplaced;
    placement.positions =
        spread(low(placement.before), upper, placement.before + moved + placement.after, anchorHigh);
    return placement;
}

} // namespace OrderSpacing
