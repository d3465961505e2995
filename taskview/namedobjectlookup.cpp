/*
 * Answers repeated lookups from a cache of weak pointers, but returns a cached object only while
 * its name and its chain of parents still fit.
 */
#include "namedobjectlookup.h"

void NamedObjectLookup::setRoot(QObject *root)
{
    _root = root;
    _found.clear();
}

QObject *NamedObjectLookup::find(const QString &name) const
{
    if (!_root)
        return nullptr;
    if (_root->objectName() == name)
        return _root;
    QObject *known = _found.value(name);
    if (known && known->objectName() == name && holds(known))
        return known;
    QObject *found = _root->findChild<QObject *>(name);
    if (found)
        _found.insert(name, found);
    else
        _found.remove(name);
    return found;
}

bool NamedObjectLookup::holds(const QObject *object) const
{
    // The walk starts at the parent, so the root itself does not count; find compares its name
    // separately.
    for (const QObject *above = object->parent(); above; above = above->parent()) {
        if (above == _root)
            return true;
    }
    return false;
}
