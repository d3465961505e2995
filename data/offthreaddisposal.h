#pragma once

#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

// Frees on a thread of its own what its owner lets go, so the teardown of a
// long list (tens of thousands of items and records) costs the thread that
// shows it nothing. What is handed over must hold only values (no QObject,
// no pixmap, nothing tied to a thread) and be reached by no one any more.
namespace OffThreadDisposal {
// Runs `free` on the disposal thread, after what was handed over before.
void run(std::function<void()> free);

// Takes the values over (moved) and frees them on the disposal thread.
template <typename... Values>
void dispose(Values &&...values)
{
    auto *held = new std::tuple<std::decay_t<Values>...>(std::forward<Values>(values)...);
    run([held] { delete held; });
}

// Gives the pages the heap holds free back to the system, on the disposal
// thread after what was handed over before: reading or freeing a long list
// leaves many behind between the blocks that stay.
void giveBackFreePages();

// Returns once everything handed over so far is freed.
void waitForDone();
} // namespace OffThreadDisposal
