#include "systemlanguage.h"

#include <QStringList>

QLocale::Language systemInterfaceLanguage()
{
    const QLocale system = QLocale::system();
    const QStringList languages = system.uiLanguages();
    return languages.isEmpty() ? system.language() : QLocale(languages.first()).language();
}
