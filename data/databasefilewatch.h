#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

// Watches the SQLite file that the "MASTER" connection has open. The open
// connection keeps the file itself, wherever it goes, but SQLite writes no
// more into a file whose path names it no longer, and a new connection on
// that path would make an empty database there. So a file moved under the
// program is followed to its new path, and one deleted or replaced is
// reported while the connection can still read it.
class DatabaseFileWatch : public QObject
{
    Q_OBJECT

public:
    enum class Situation {
        InPlace,  // the path still names the open file (or there is no file to watch)
        Moved,    // the open file has another path now: see movedTo
        Deleted,  // no path names the open file any longer
        Replaced, // the path names another file now
    };

    explicit DatabaseFileWatch(QObject *parent = nullptr);

    // Takes the file that "MASTER" has open now as the one to watch (after
    // every open of it); a server connection is not watched.
    void watchMasterFile();
    // Looks at once; signals what it found when the file is no longer in
    // its place. Also run whenever the file or its folder changes.
    Situation check();
    QString watchedPath() const { return m_path; }
    // Where the open file is now, after Moved.
    QString movedTo() const { return m_movedTo; }

signals:
    void fileMoved(const QString &from, const QString &to);
    // Deleted, or replaced by another file.
    void fileLost(const QString &path, bool replaced);

private:
    struct Identity
    {
        quint64 device = 0;
        quint64 inode = 0;
        bool isValid() const { return inode != 0; }
        bool operator==(const Identity &other) const { return device == other.device && inode == other.inode; }
    };
    static Identity identityOf(const QString &path);
    // The path that an open descriptor of this process has for that file;
    // empty when none has it, or its last name was deleted.
    static QString openPathOf(const Identity &identity);
    Situation judge();

    QString m_path;
    QString m_movedTo;
    Identity m_identity;
    // Told once for each loss: a later check of the same loss stays silent.
    Situation m_told = Situation::InPlace;
    QFileSystemWatcher m_watcher;
};
