#include "mainscene.h"

#include "startup.h"

namespace {
const QString EditionName = QStringLiteral("edition");
} // namespace

QStringList MainScene::names()
{
    return {EditionName};
}

bool MainScene::takeOption(QStringList &parameters, QString *name)
{
    const QString option = QLatin1String(OptionName);
    const QString withValue = option + QLatin1Char('=');
    for (int i = 0; i < parameters.size(); ++i) {
        const QString &parameter = parameters.at(i);
        if (parameter.startsWith(withValue)) {
            *name = parameter.mid(withValue.size());
            parameters.removeAt(i);
            return true;
        }
        if (parameter == option) {
            *name = i + 1 < parameters.size() ? parameters.at(i + 1) : QString();
            parameters.erase(parameters.begin() + i, parameters.begin() + qMin(i + 2, parameters.size()));
            return true;
        }
    }
    return false;
}

MainScene::Kind MainScene::kindOf(const QString &name)
{
    return name == EditionName ? Kind::Edition : Kind::MainWindow;
}

QString MainScene::sceneURL(Kind kind)
{
    return kind == Kind::Edition ? QStringLiteral("qrc:///Zan/Zanwick/main.qml") : mainQMLFileURL();
}
