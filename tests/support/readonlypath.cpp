/*
 * Clears the write bits and drops one capability on construction, then undoes both in reverse
 * order on destruction. Capabilities belong to a thread, so the scope has to end on the thread
 * that began it.
 */
#include "readonlypath.h"

#include <QFile>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {
// Switches one capability in the calling thread's effective set; true when it
// was in the effective set before.
bool setEffectiveCapability(int capability, bool enabled)
{
    __user_cap_header_struct header = {_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (syscall(SYS_capget, &header, data) != 0)
        return false;
    // The set is split into 32-bit words: capability 33 would be bit 1 of word 1.
    const int word = capability / 32;
    const __u32 bit = 1u << (capability % 32);
    const bool wasEnabled = data[word].effective & bit;
    data[word].effective = enabled ? (data[word].effective | bit) : (data[word].effective & ~bit);
    // Only the effective set changes; the permitted set keeps the capability, which is what allows
    // raising it again.
    syscall(SYS_capset, &header, data);
    return wasEnabled;
}

const QFileDevice::Permissions WritePermissions =
    QFileDevice::WriteOwner | QFileDevice::WriteUser | QFileDevice::WriteGroup | QFileDevice::WriteOther;
} // namespace

ReadOnlyPath::ReadOnlyPath(const QString &path)
    : m_path(path)
    , m_permissions(QFile::permissions(path))
{
    QFile::setPermissions(m_path, m_permissions & ~WritePermissions);
    m_overrideDropped = setEffectiveCapability(CAP_DAC_OVERRIDE, false);
}

ReadOnlyPath::~ReadOnlyPath()
{
    // Raises the capability only if this scope dropped it, so an ordinary user's process or an
    // inner scope leaves it alone.
    if (m_overrideDropped)
        setEffectiveCapability(CAP_DAC_OVERRIDE, true);
    QFile::setPermissions(m_path, m_permissions);
}
