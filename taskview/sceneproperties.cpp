#include "sceneproperties.h"

#include <QByteArray>
#include <QHash>
#include <QMetaProperty>
#include <QObject>

namespace SceneProperties {

namespace {
// Far more than the names the program asks a type for.
constexpr int MaxNamesPerType = 4096;
} // namespace

int indexOf(const QMetaObject *type, const char *name)
{
    struct Index
    {
        QByteArray name;
        int index = -1;
    };
    struct Known
    {
        QByteArray className;
        // By the name's address: the names are literals, and a lookup that
        // allocated a key per access would cost more than the access.
        QHash<const char *, Index> byAddress;
    };
    static QHash<const QMetaObject *, Known> known;
    Known &ofType = known[type];
    // A type of a scene gone since may have left its address to another; the
    // script engine names every type it makes differently.
    if (ofType.className != type->className()) {
        ofType.className = type->className();
        ofType.byAddress.clear();
    }
    // Names put together at run time come from ever new addresses.
    if (ofType.byAddress.size() > MaxNamesPerType)
        ofType.byAddress.clear();
    // An address may have held another name before.
    Index &entry = ofType.byAddress[name];
    if (entry.name.isNull() || qstrcmp(entry.name, name) != 0)
        entry = Index{QByteArray(name), type->indexOfProperty(name)};
    return entry.index;
}

QVariant read(const QObject *object, const char *name)
{
    const int index = indexOf(object->metaObject(), name);
    return index < 0 ? object->property(name) : object->metaObject()->property(index).read(object);
}

void setIfChanged(QObject *object, const char *name, const QVariant &value)
{
    const int index = indexOf(object->metaObject(), name);
    if (index < 0) {
        if (object->property(name) != value)
            object->setProperty(name, value);
        return;
    }
    const QMetaProperty property = object->metaObject()->property(index);
    if (property.read(object) != value)
        property.write(object, value);
}

} // namespace SceneProperties
