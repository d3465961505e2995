/*
 * Keeps the program-wide objects and the language code in file-local variables behind plain
 * getters and setters, without a lock. A setting is turned into a language code, which the
 * translators and the choice of locale both take; an empty code stands for English in each.
 * Setting the main window's root also switches which presenter answers dialogs. The launch
 * counters live in QSettings, apart from this state.
 */
#include "startup.h"

#include "applogging.h"
#include "dialogpresenter.h"
#include "mydaywindow.h"
#include "productidentity.h"
#include "xaqmlhelper.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QSettings>
#include <QTranslator>
#include <QUuid>

namespace {
const QString TranslationFolder = QStringLiteral(":/i18n/i18n/");

// Both raw pointers are borrowed: setting a new value deletes nothing, and whoever destroys the
// object must set null first, or the getters hand out a dangling pointer.
XAGlobalsHandler *s_globalsHandler = nullptr;
MyDayWindow *s_myDayWindow = nullptr;
QString s_activeLanguageCode;
// Becomes null by itself when the root is destroyed, so the getter needs no reset.
QPointer<QObject> s_mainWindowRootObject;
QMetaObject::Connection s_rootDestroyedConnection;

XAQMLDialogPresenter &scenePresenter()
{
    // Built on first use and kept until the process exits, so the address given to install() stays
    // valid across changes of the root.
    static XAQMLDialogPresenter presenter;
    return presenter;
}
} // namespace

QString mainQMLFileURL()
{
    return QStringLiteral("qrc:///QMLUI/mainWindows.qml");
}

QString newUUIDString()
{
    return QUuid::createUuid().toString();
}

QString currentVersionString()
{
    return ProductIdentity::shortVersionString();
}

QString fullProductLabel()
{
    return ProductIdentity::fullProductLabel();
}

XAGlobalsHandler *globalsHandler()
{
    return s_globalsHandler;
}

void setGlobalsHandler(XAGlobalsHandler *handler)
{
    s_globalsHandler = handler;
}

MyDayWindow *myDayWindow()
{
    return s_myDayWindow;
}

void setMyDayWindow(MyDayWindow *window)
{
    s_myDayWindow = window;
}

void showMyDayOverlay(const QString &list)
{
    if (s_myDayWindow)
        s_myDayWindow->show(list);
}

void showMyDayInFrontOf(QQuickWindow *mainWindow)
{
    if (s_myDayWindow)
        s_myDayWindow->showInFrontOf(mainWindow);
}

void globalStartLoadAnimation()
{
    if (s_myDayWindow)
        s_myDayWindow->setLoadAnimation(true);
}

void globalEndLoadAnimation()
{
    qCDebug(lcApp) << "void globalEndLoadAnimation()";
    if (s_myDayWindow)
        s_myDayWindow->setLoadAnimation(false);
}

QString activeLanguageCode()
{
    return s_activeLanguageCode;
}

void setActiveLanguageCode(const QString &code)
{
    s_activeLanguageCode = code;
}

QString languageCodeForSetting(int appLanguage, QLocale::Language systemLanguage)
{
    // Setting 0 on a French system gives "fr" and on a Spanish one an empty code; 2 gives "de"
    // whatever the system speaks. Values without a case of their own end in English.
    switch (appLanguage) {
    case 0:
        if (systemLanguage == QLocale::German)
            return QStringLiteral("de");
        if (systemLanguage == QLocale::French)
            return QStringLiteral("fr");
        return QString();
    case 2:
        return QStringLiteral("de");
    case 3:
        return QStringLiteral("fr");
    default:
        return QString();
    }
}

void installTranslators(const QString &code)
{
    if (code.isEmpty())
        return;
    // Qt asks the translator installed last first, so where both files translate the same text,
    // the "quorvane_" one wins.
    for (const QString &prefix : {QStringLiteral("qml_"), QStringLiteral("quorvane_")}) {
        // Installed even when loading fails: it then simply translates nothing.
        auto *translator = new QTranslator(QCoreApplication::instance());
        if (!translator->load(prefix + code, TranslationFolder))
            qCWarning(lcApp) << "translation not found:" << prefix + code;
        QCoreApplication::installTranslator(translator);
    }
}

QLocale localeForLanguage(const QString &code, const QLocale &system, QLocale::Language systemDateLanguage)
{
    if (code.isEmpty())
        return system;
    const QLocale language(code);
    // Both the system's language and its date language must match. For "de" on an Austrian system
    // with German dates the Austrian locale is kept; with English dates the result is the plain
    // "de" locale.
    const bool systemSpeaksIt = system.language() == language.language() && systemDateLanguage == language.language();
    return systemSpeaksIt ? system : language;
}

QObject *mainWindowRootObject()
{
    return s_mainWindowRootObject;
}

void setMainWindowRootObject(QObject *root)
{
    // Has to come first: otherwise the later destruction of an old root would uninstall the
    // presenter that a new root had put in place.
    QObject::disconnect(s_rootDestroyedConnection);
    s_mainWindowRootObject = root;
    DialogPresenter::install(root ? &scenePresenter() : nullptr);
    if (root)
        s_rootDestroyedConnection =
            QObject::connect(root, &QObject::destroyed, [] { DialogPresenter::install(nullptr); });
}

void updateLaunchCounters()
{
    QSettings settings;
    if (!settings.contains(QStringLiteral("UUID")))
        settings.setValue(QStringLiteral("UUID"), newUUIDString());
    // Stores a newly made UUID before the counting starts, and takes in changes another process
    // has written meanwhile.
    settings.sync();

    settings.setValue(QStringLiteral("appOpenCounter"), settings.value(QStringLiteral("appOpenCounter"), 0).toInt() + 1);
    const QString version = currentVersionString();
    // The counter is zeroed here and raised below, so the first launch of a version leaves 1 and
    // the third leaves 3, while "appOpenCounter" runs on across versions.
    if (settings.value(QStringLiteral("lastOpenedVersion")).toString() != version) {
        settings.setValue(QStringLiteral("lastOpenedVersion"), version);
        settings.setValue(QStringLiteral("currentVersionOpenCounter"), 0);
    }
    settings.setValue(QStringLiteral("currentVersionOpenCounter"),
                      settings.value(QStringLiteral("currentVersionOpenCounter"), 0).toInt() + 1);
    qCDebug(lcApp) << "lastRatedVersion" << settings.value(QStringLiteral("lastRatedVersion")).toString();
    settings.sync();
}
