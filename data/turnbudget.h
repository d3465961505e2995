#pragma once

#include "threadclock.h"

// The GUI thread's own work that one turn of its event loop gives to work
// done in slices. A slice takes what is left of its turn: the work the turn
// did before it (a list switch that builds its scene, the slices of other
// lists whose timers came due with it) counts, so the turn stays short
// however much came before the slice.
namespace TurnBudget {

// The work after which a turn leaves what its slices did not do to the
// next turns: well below the turn a user notices, what comes after the
// slices in the same turn included.
constexpr qint64 TurnWorkMs = 25;

// The budget of a slice that begins now: `ms` of the calling thread's own
// work, and no more than is left of the turn running now.
ThreadWorkBudget slice(qint64 ms);

// Leaves what is left of the turn running now to work that comes later in
// it and cannot be cut, such as the first frame of a window shown now (its
// polish and the scene's hand-over to the render thread): the slices begun
// in the turn from now on do nothing, not even their least.
void spendTurn();
// Whether the turn running now was left to other work (spendTurn()): work
// that must make progress in every turn makes it in the next.
bool leastWaits();

// The turn running now: a number no turn before it had. Work that must
// make progress in every turn (a row at least) does its least once in it.
quint64 turn();

} // namespace TurnBudget
