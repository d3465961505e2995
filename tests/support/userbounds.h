#pragma once

#include "threadclock.h"

// What a user notices, for a test that holds the GUI thread's own work to
// it: a turn of the event loop. The work is counted on the thread's own
// clock (a busy machine stretches a turn on the wall clock, not the work in
// it), and a slow machine has room above the bound, so that the verdict
// depends on the program alone.
namespace UserBounds {
constexpr double TurnMs = 50;
constexpr double SlowMachineRoom = 3;
constexpr double TurnWithRoomMs = TurnMs * SlowMachineRoom;
// What a user cannot tell from an answer beside it: a frame and a half more.
constexpr double UnnoticedMs = 25;
constexpr double UnnoticedWithRoomMs = UnnoticedMs * SlowMachineRoom;
} // namespace UserBounds
