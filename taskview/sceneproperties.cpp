#include "sceneproperties.h"

#include <QByteArray>
#include <QHash>
#include <QMetaProperty>
#include <QObject>

namespace SceneProperties {

int indexOf(const QMetaObject *type, const char *name)
{
    struct Known
    {
        QByteArray className;
        QHash<QByteArray, int> indexes;
    };
    static QHash<const QMetaObject *, Known> known;
    Known &ofType = known[type];
    // A type of a scene gone since may have left its address to another; the
    // script engine names every type it makes differently.
    if (ofType.className != type->className()) {
        ofType.className = type->className();
        ofType.indexes.clear();
    }
    const QByteArray key = QByteArray::fromRawData(name, int(qstrlen(name)));
    const auto found = ofType.indexes.constFind(key);
    if (found != ofType.indexes.constEnd())
        return *found;
    const int index = type->indexOfProperty(name);
    ofType.indexes.insert(QByteArray(name), index);
    return index;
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
