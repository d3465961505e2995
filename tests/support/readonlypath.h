#pragma once

#include <QFileDevice>
#include <QString>

// Takes the write permission away from a file or folder for the scope's life.
// A process running as root writes through permission bits by its
// CAP_DAC_OVERRIDE capability, so the scope also leaves that capability out of
// the thread's effective set meanwhile: root then meets the bits like any user.
class ReadOnlyPath
{
public:
    explicit ReadOnlyPath(const QString &path);
    ~ReadOnlyPath();

    ReadOnlyPath(const ReadOnlyPath &) = delete;
    ReadOnlyPath &operator=(const ReadOnlyPath &) = delete;

private:
    QString m_path;
    QFileDevice::Permissions m_permissions;
    bool m_overrideDropped = false;
};
