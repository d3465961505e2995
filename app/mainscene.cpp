/*
 * Finds scenes by walking one table of names, kinds and addresses. The main window has no row in
 * it, so a search that finds nothing falls back to the main window.
 */
#include "mainscene.h"

#include "startup.h"

namespace {
struct NamedScene
{
    const char *name;
    MainScene::Kind kind;
    const char *url;
};

// Every scene the option can name; the main window is the one it need not name.
const NamedScene Scenes[] = {
    {"edition", MainScene::Kind::Edition, "qrc:///Zan/Zanwick/main.qml"},
    {"generic", MainScene::Kind::Generic, "qrc:///QMLUI/main.qml"},
    {"winrt", MainScene::Kind::WindowsRuntime, "qrc:///QMLUI/mainWindowsRT.qml"},
    {"osx", MainScene::Kind::MacOS, "qrc:///QMLUI/mainOSX.qml"},
};

// Every main window scene's root loads it once the controller asks.
const char *const TaskViewContainer = "qrc:/QMLUI/Map/MapExtContainer.qml";
} // namespace

QStringList MainScene::names()
{
    QStringList list;
    for (const NamedScene &scene : Scenes)
        list << QLatin1String(scene.name);
    return list;
}

bool MainScene::takeOption(QStringList &parameters, QString *name)
{
    const QString option = QLatin1String(OptionName);
    // With the "=" in the prefix, a longer option that merely begins alike is not taken.
    const QString withValue = option + QLatin1Char('=');
    for (int i = 0; i < parameters.size(); ++i) {
        const QString &parameter = parameters.at(i);
        if (parameter.startsWith(withValue)) {
            *name = parameter.mid(withValue.size());
            // The name is copied before this, because the parameter refers into the list and is
            // gone afterwards.
            parameters.removeAt(i);
            return true;
        }
        if (parameter == option) {
            *name = i + 1 < parameters.size() ? parameters.at(i + 1) : QString();
            // Removes the option and its value. When the option comes last, at index 2 of 3, qMin
            // gives 3 instead of 4: only the option goes, and the name is empty.
            parameters.erase(parameters.begin() + i, parameters.begin() + qMin(i + 2, parameters.size()));
            return true;
        }
    }
    return false;
}

MainScene::Kind MainScene::kindOf(const QString &name)
{
    for (const NamedScene &scene : Scenes) {
        // Exact and case-sensitive: "osx" gives MacOS, "OSX" the main window.
        if (name == QLatin1String(scene.name))
            return scene.kind;
    }
    return Kind::MainWindow;
}

QString MainScene::sceneURL(Kind kind)
{
    for (const NamedScene &scene : Scenes) {
        if (scene.kind == kind)
            return QLatin1String(scene.url);
    }
    // Reached for Kind::MainWindow, whose address comes from the start-up code.
    return mainQMLFileURL();
}

QStringList MainScene::partURLs(Kind kind)
{
    if (!drivenByMainController(kind))
        return {};
    return {QLatin1String(TaskViewContainer)};
}

bool MainScene::drivenByMainController(Kind kind)
{
    // A kind added to the enumeration counts as driven by the main controller, and partURLs()
    // gives it the container, unless it is excluded here.
    return kind != Kind::Edition;
}
