#pragma once

#include <QString>
#include <QTemporaryDir>

// A private HOME with its XDG folders for this process and the processes it
// starts, and no session bus: nothing reaches the user's own files or
// session. Made before the application object, since Qt reads some of these
// folders only once.
class PrivateHome
{
public:
    PrivateHome();

    QString path() const { return m_home.path(); }

private:
    QTemporaryDir m_home;
};
