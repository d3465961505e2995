#ifndef NAMEDOBJECTLOOKUP_H
#define NAMEDOBJECTLOOKUP_H

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

// Finds objects by name below a root and remembers what it found. The task
// view's scene holds every row's objects, so a full search per lookup grows
// with the list shown; a remembered object is searched again only once it is
// gone, renamed or moved out from under the root.
class NamedObjectLookup
{
public:
    void setRoot(QObject *root);
    QObject *root() const { return _root; }
    QObject *find(const QString &name) const;

private:
    bool holds(const QObject *object) const;

    QPointer<QObject> _root;
    mutable QHash<QString, QPointer<QObject>> _found;
};

#endif // NAMEDOBJECTLOOKUP_H
