#ifndef SCENEPROPERTIES_H
#define SCENEPROPERTIES_H

#include <QVariant>

class QMetaObject;
class QObject;

// Property access by name on scene objects whose types have some two hundred
// properties: the index of a name is looked up once per type, not by
// comparing every name on each access.
namespace SceneProperties {

// The index of the property on the type, -1 when the type lacks it.
int indexOf(const QMetaObject *type, const char *name);

// The value of the property, or of the dynamic property of that name.
QVariant read(const QObject *object, const char *name);

// Writes only a value that differs: every string written into a scene
// property becomes a new script string, and an equal write changes nothing
// on show. A name the type lacks is kept beside the object, as setProperty does.
void setIfChanged(QObject *object, const char *name, const QVariant &value);

} // namespace SceneProperties

#endif // SCENEPROPERTIES_H
