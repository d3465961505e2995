#pragma once

#include <QList>
#include <QMetaObject>
#include <QPair>
#include <QString>
#include <QStringList>

// The native objects each scene reaches by name, read from the real
// classes' meta-objects. Shared by the scene and the test-double checks.
namespace ContractNames {

using Objects = QList<QPair<QString, const QMetaObject *>>;

// The objects the scene at the resource path (for example
// "QMLUI/Map/MapExtContainer.qml") finds under each name.
Objects objectsForScene(const QString &path);

// Every name under which the program places a native object into a scene,
// in any scene.
QStringList allNames();

// The real class of that name among those the scenes reach; nullptr when none.
const QMetaObject *realClass(const QString &className);

} // namespace ContractNames
