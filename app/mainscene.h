#pragma once

#include <QString>
#include <QStringList>

// The main scene a developer asks for with "--main-scene NAME" on a new
// start's command line. Only the names below are taken; a link handed over
// to a running program, or a link the program opens, never chooses a scene.
namespace MainScene {

enum class Kind { MainWindow, Edition };

inline constexpr char OptionName[] = "--main-scene";

// The names the option takes.
QStringList names();
// Takes "--main-scene NAME" (or "--main-scene=NAME") out of the parameters;
// true, with the name, when they held it.
bool takeOption(QStringList &parameters, QString *name);
// The scene of a name the option takes; any other name is the main window's.
Kind kindOf(const QString &name);
// The resource of the scene.
QString sceneURL(Kind kind);

} // namespace MainScene
