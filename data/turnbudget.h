#pragma once

#include <QDeadlineTimer>

// The time that work done in slices shares in one turn of the GUI thread's
// event loop. Slices that fall into the same turn (the timers of several
// lists coming due together, say) take from one budget, so the turn stays as
// short as one slice, however many lists are slicing their work.
namespace TurnBudget {

// The deadline of the slices of the turn running now: the first to ask in
// a turn starts it `ms` from then; those after it in the same turn get the
// same deadline.
QDeadlineTimer deadline(qint64 ms);

} // namespace TurnBudget
