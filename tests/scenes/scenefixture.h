/*
 * Loads the main window's QML scene for tests and gives it C++ objects under the context names its
 * QML looks up. Calls the scene makes on "QtHandler" land in RecordingTaskView, where a test reads
 * the counters and file list afterwards. MainWindowScene owns the engine but not the objects
 * passed in, so these must outlive it. It gathers QML warnings in a list that the test itself has
 * to check.
 */
#pragma once

#include "mainwindowqmlintegrated.h"
#include "startup.h"
#include "templatebrowserhandler.h"
#include "xaglobalshandler.h"

#include <QFont>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

// Stands in for the task view controller the scenes call as "QtHandler":
// fonts by pixel size, counted window calls, the store answer, and the
// template imports through the real native end.
class RecordingTaskView : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE QFont lightFont(int pixelSize) { return font(QStringLiteral("Segoe UI Light"), pixelSize); }
    Q_INVOKABLE QFont thinFont(int pixelSize) { return font(QStringLiteral("Segoe UI Light"), pixelSize); }
    Q_INVOKABLE QFont regularFont(int pixelSize) { return font(QStringLiteral("Segoe UI Semilight"), pixelSize); }
    Q_INVOKABLE void closeAllPickers() { ++closeAllPickersCalls; }
    Q_INVOKABLE void closingWindow() { ++closingWindowCalls; }
    // The argument is ignored: a test picks the reply by setting storeAnswer beforehand.
    Q_INVOKABLE bool processRatingOnAppStore(int) { return storeAnswer; }
    Q_INVOKABLE void importProjectFromIncludedTemplateRequested(const QString &fileName)
    {
        templates.importIncludedTemplate(fileName);
    }
    Q_INVOKABLE void importProjectFromTemplateFileRequested(const QString &fileName)
    {
        importedFiles << fileName;
        templates.importTemplateFile(fileName);
    }

    int closeAllPickersCalls = 0;
    int closingWindowCalls = 0;
    bool storeAnswer = false;
    QStringList importedFiles;
    TemplateBrowserHandler templates;

private:
    // Sizes below 6 are raised to 6, so 0 gives a 6 pixel font. QFont rejects a pixel size of 0 or
    // less with a warning.
    static QFont font(const QString &family, int pixelSize)
    {
        QFont result(family);
        result.setPixelSize(qMax(pixelSize, 6));
        return result;
    }
};

// The main window scene from the resources with the context start-up and the
// controllers give it; fails the test on any scene warning.
class MainWindowScene
{
public:
    MainWindowScene(QObject *taskView, QObject *mainController, XAGlobalsHandler *globals)
    {
        QQmlContext *context = engine.rootContext();
        context->setContextProperty(QStringLiteral("XAGlobalsHandler"), globals);
        context->setContextProperty(QStringLiteral("qtPixelScaleFactor"), 1.0);
        context->setContextProperty(QStringLiteral("__showOnStartup"), false);
        context->setContextProperty(QStringLiteral("__showAsVibrancy"), false);
        context->setContextProperty(QStringLiteral("__x"), 20);
        context->setContextProperty(QStringLiteral("__y"), 20);
        context->setContextProperty(QStringLiteral("__width"), 1100);
        context->setContextProperty(QStringLiteral("__height"), 700);
        context->setContextProperty(QStringLiteral("QtHandler"), taskView);
        context->setContextProperty(QStringLiteral("QtMainWindowHandler"), mainController);
        context->setContextProperty(QStringLiteral("QtWindowHandler"), mainController);
        // Connected before load(), so that warnings raised while the scene is being built are
        // caught too.
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError> &errors) {
            for (const QQmlError &error : errors)
                warnings << error.toString();
        });
        engine.load(QUrl(mainQMLFileURL()));
        // A failed load leaves no root object; value(0) then gives null and root stays null. Check
        // root before using the lookups below, which dereference it.
        root = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    }

    QObject *dialog(const char *name) const { return root->findChild<QObject *>(QLatin1String(name)); }
    // The named dialog must exist, since its property is read without a check.
    QQuickItem *dialogContent(const char *name) const
    {
        return dialog(name)->property("contentItem").value<QQuickItem *>();
    }
    QQuickItem *item(const QString &name) const { return root->findChild<QQuickItem *>(name); }

    QQmlApplicationEngine engine;
    QQuickWindow *root = nullptr;
    QStringList warnings;
};
