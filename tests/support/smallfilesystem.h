#pragma once

#include <QString>
#include <QTemporaryDir>

// A folder on a file system of its own of a few megabytes (tmpfs), which a
// test fills up to the last bytes and frees again: a real full disk. Mounting
// needs root rights, which CI may not grant; isMounted() says whether it
// worked, error() why not.
class SmallFilesystem
{
public:
    explicit SmallFilesystem(qint64 bytes);
    ~SmallFilesystem();
    SmallFilesystem(const SmallFilesystem &) = delete;
    SmallFilesystem &operator=(const SmallFilesystem &) = delete;

    bool isMounted() const { return m_mounted; }
    QString error() const { return m_error; }
    QString path() const { return m_folder.path(); }

    // A filler file takes all but about this much space; free() removes it.
    bool fill(qint64 bytesLeftFree);
    void free();
    qint64 bytesFree() const;

private:
    QTemporaryDir m_folder;
    bool m_mounted = false;
    QString m_error;
};
