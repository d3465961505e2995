#pragma once

#include "addlink.h"
#include "singleinstance.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

// Links that second starts hand over before the task view can take them: a
// start-up question may be up for as long as the user likes. Each link is
// checked, written to a file of its own in the folder before the second
// start hears that it was taken, and added once the task view is ready; a
// program ended before then adds them at its next start.
class HandedOverLinks
{
    Q_DECLARE_TR_FUNCTIONS(HandedOverLinks)

public:
    // What a handed-over message asks for.
    struct Check
    {
        enum class Kind { NotALink, Refused, Add };
        Kind kind = Kind::NotALink;
        QString reason; // for the user, when refused
        AddLink link;
    };
    // A message that is no link of the program's scheme (a database path)
    // asks for nothing: the running program does not act on it.
    static Check check(const QString &message);

    // Adds the task a message's link asks for through add (which gives the
    // new task's uid, empty when it was not added) and words the answer for
    // the sender: taken once the task is stored, not saved yet while the
    // database keeps it in memory only, refused with the reason. A message
    // that is no link is taken and asks for nothing.
    static SingleInstance::Answer add(const QString &message, const std::function<QString(const AddLink &link)> &add);

    // The folder this program keeps them in.
    static QString defaultFolder();

    explicit HandedOverLinks(const QString &folder);

    // Checks the message and keeps it for later; the answer for the sender.
    SingleInstance::Answer keep(const QString &message);
    // Every kept link, oldest first, handed to add and then forgotten.
    void addKept(const std::function<void(const QString &message)> &add);

private:
    QString m_folder;
    int m_written = 0;
};
