#pragma once

#include <cstddef>

struct JumpListEntry;
class JumpListItem;

// Runs the action of the entry the user chose in the jump list.
using JumpListActivation = void (*)(JumpListItem *item);

// The shell's side of the taskbar button's jump list: the application's id,
// the callback a chosen entry runs, and the list on show. This desktop has
// no jump lists: the system shell takes every call and shows nothing.
class JumpListShell
{
public:
    virtual ~JumpListShell() = default;

    // A NUL-terminated wide text.
    virtual void registerApplicationId(const wchar_t *applicationId) = 0;
    virtual void registerActivationCallback(JumpListActivation activation) = 0;
    virtual void publish(const JumpListEntry *entries, std::size_t count) = 0;

    static JumpListShell *current();
    // Takes no ownership; nullptr restores the system shell.
    static void install(JumpListShell *shell);
};

class UnavailableJumpListShell : public JumpListShell
{
public:
    void registerApplicationId(const wchar_t *) override {}
    void registerActivationCallback(JumpListActivation) override {}
    void publish(const JumpListEntry *, std::size_t) override;
};
