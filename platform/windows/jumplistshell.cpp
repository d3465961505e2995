#include "jumplistshell.h"

#include "windowslogging.h"

namespace {
JumpListShell *&installedShell()
{
    static JumpListShell *shell = nullptr;
    return shell;
}
} // namespace

JumpListShell *JumpListShell::current()
{
    static UnavailableJumpListShell systemShell;
    JumpListShell *shell = installedShell();
    return shell ? shell : &systemShell;
}

void JumpListShell::install(JumpListShell *shell)
{
    installedShell() = shell;
}

void UnavailableJumpListShell::publish(const JumpListEntry *, std::size_t count)
{
    qCDebug(lcWindows) << "jump lists are not available on this desktop:" << count << "entries kept";
}
