/*
 * Asks QLocale for the interface language and, on Unix, the environment for the date language.
 */
#include "systemlanguage.h"

#include <QStringList>

QLocale::Language systemInterfaceLanguage()
{
    const QLocale system = QLocale::system();
    const QStringList languages = system.uiLanguages();
    return languages.isEmpty() ? system.language() : QLocale(languages.first()).language();
}

QLocale::Language systemDateLanguage()
{
#ifdef Q_OS_UNIX
    // An unset variable and an empty one both count as absent: LC_ALL empty and LC_TIME de_DE give
    // German.
    for (const char *variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty())
            return QLocale(name).language();
    }
    return QLocale::C;
#else
    return QLocale::system().language();
#endif
}
