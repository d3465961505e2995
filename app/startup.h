#pragma once

#include <QLocale>
#include <QString>

class MyDayWindow;
class QObject;
class QQuickWindow;
class XAGlobalsHandler;

// Program-wide values of the start-up unit: set once, read everywhere.
QString mainQMLFileURL();
QString newUUIDString();
QString currentVersionString();
QString fullProductLabel();

XAGlobalsHandler *globalsHandler();
void setGlobalsHandler(XAGlobalsHandler *handler);

// The My Day window, made once the database is open; null before and after.
MyDayWindow *myDayWindow();
void setMyDayWindow(MyDayWindow *window);
// Shows the My Day window with that list (empty: the tab it shows); nothing
// without the window.
void showMyDayOverlay(const QString &list);
// My Day in front of the main window that is shown after it, where the two
// overlap; nothing without the window.
void showMyDayInFrontOf(QQuickWindow *mainWindow);
// The My Day window's "LOADING" strip, on while the main window is built.
void globalStartLoadAnimation();
void globalEndLoadAnimation();

// "de", "fr" or empty for English.
QString activeLanguageCode();
void setActiveLanguageCode(const QString &code);
// The code for the setting "appLanguage": 0 follows the system's language.
QString languageCodeForSetting(int appLanguage, QLocale::Language systemLanguage);
// Loads and installs the scene translations, then the program's.
void installTranslators(const QString &code);
// The locale whose dates, clock and weeks the program shows for its
// language: the system's when it speaks that language and writes its dates in
// it (keeping its country), else the language's own; the system's for English.
QLocale localeForLanguage(const QString &code, const QLocale &system, QLocale::Language systemDateLanguage);

// The root item of the main window scene. Setting it lets the scene answer
// the program's questions; until then (and once it is gone) widget dialogs do.
QObject *mainWindowRootObject();
void setMainWindowRootObject(QObject *root);

// "UUID" once, "appOpenCounter", "lastOpenedVersion", "currentVersionOpenCounter".
void updateLaunchCounters();
