#pragma once

#include <QString>
#include <QStringList>

// The main scene a developer asks for with "--main-scene NAME" on a new
// start's command line. Only the names below are taken; a link handed over
// to a running program, or a link the program opens, never chooses a scene.
namespace MainScene {

// The main window, the edition's window, and the main window's variants:
// a plain window, an application window coloured like the task view's title
// bar, and a window with its dialogs in windows of their own.
enum class Kind { MainWindow, Edition, Generic, WindowsRuntime, MacOS };

inline constexpr char OptionName[] = "--main-scene";

// The names the option takes, the edition's first.
QStringList names();
// Takes "--main-scene NAME" (or "--main-scene=NAME") out of the parameters;
// true, with the name, when they held it.
bool takeOption(QStringList &parameters, QString *name);
// The scene of a name the option takes; any other name is the main window's.
Kind kindOf(const QString &name);
// The resource of the scene.
QString sceneURL(Kind kind);
// The documents the scene loads once it is made, read ahead with it: for the
// main window and its variants, the task view's container.
QStringList partURLs(Kind kind);
// Whether the main controller drives the scene: every kind but the edition,
// whose window has a controller of its own.
bool drivenByMainController(Kind kind);

} // namespace MainScene
