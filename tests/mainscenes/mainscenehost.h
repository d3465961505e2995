#pragma once

#include "countingdialoghandler.h"
#include "scenecalllog.h"
#include "xaglobalshandler.h"

#include <QColor>
#include <QFont>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QSet>

#include <memory>

// Stands in for the task view controller the main window scenes and their
// dialogs call as "QtHandler": fonts by pixel size, the store's answer by a
// rule, and the calls whose effect lies elsewhere, recorded.
class RecordingTaskController : public QObject
{
    Q_OBJECT

public:
    explicit RecordingTaskController(SceneCallLog *log)
        : m_log(log)
    {
    }

    Q_INVOKABLE QFont lightFont(int pixelSize) { return font(QStringLiteral("Segoe UI Light"), pixelSize); }
    Q_INVOKABLE QFont regularFont(int pixelSize) { return font(QStringLiteral("Segoe UI Semilight"), pixelSize); }
    Q_INVOKABLE QFont thinFont(int pixelSize) { return font(QStringLiteral("Segoe UI Light"), pixelSize); }
    // The store takes the ratings from storeFrom up; 0 for none.
    Q_INVOKABLE bool processRatingOnAppStore(int rating) { return storeFrom > 0 && rating >= storeFrom; }

    int storeFrom = 0;

public slots:
    void closeAllPickers() { m_log->add("closeAllPickers", {}); }
    void closingWindow() { m_log->add("closingWindow", {}); }
    void importProjectFromTemplateFileRequested(const QString &fileName)
    {
        m_log->add("importProjectFromTemplateFileRequested", {fileName});
    }
    void importProjectFromIncludedTemplateRequested(const QString &fileName)
    {
        m_log->add("importProjectFromIncludedTemplateRequested", {fileName});
    }

private:
    static QFont font(const QString &family, int pixelSize)
    {
        QFont result(family);
        result.setPixelSize(qMax(pixelSize, 6));
        return result;
    }

    SceneCallLog *m_log;
};

// Stands in for the main controller, as the scenes' "applicationHandler" and
// "QtMainWindowHandler": every call recorded.
class RecordingMainController : public QObject
{
    Q_OBJECT

public:
    explicit RecordingMainController(SceneCallLog *log)
        : m_log(log)
    {
    }

    Q_INVOKABLE QString windowTitle() const { return QStringLiteral("Quorvane:Me 4"); }

public slots:
    void finalizeStartup() { m_log->add("finalizeStartup", {}); }
    void frontendLoadFailed(const QString &text) { m_log->add("frontendLoadFailed", {text}); }
    void setWindowTitleBarColor(const QColor &backgroundColor)
    {
        m_log->add("setWindowTitleBarColor", {backgroundColor.name(QColor::HexArgb)});
    }
    void endEdit(bool success) { m_log->add("endEdit", {success}); }
    void _addAttachmentWithPathToItem(const QString &filename, const QString &uid)
    {
        m_log->add("_addAttachmentWithPathToItem", {filename, uid});
    }
    void _saveAttachmentsForSelectionWithPath(const QString &dir)
    {
        m_log->add("_saveAttachmentsForSelectionWithPath", {dir});
    }

private:
    SceneCallLog *m_log;
};

// A main window scene of the resources in an engine of its own, with the
// context start-up gives it and the recording controllers; the task view
// container, the note window and the My Day panel are small fixtures of
// the same interface, and a document can be made to fail to load.
class MainSceneHost
{
public:
    // The four main window scenes, by the name the tests give them.
    static QString sceneURL(const QString &scene);

    MainSceneHost(XAGlobalsHandler *globals, const QRect &savedWindow = QRect(20, 20, 1100, 700));
    ~MainSceneHost();

    // Loads the scene; false, with the reason in `problem`, when it did not come.
    bool load(const QString &scene);
    // As the main controller sets the scene up once it is made (its scale,
    // its place at the saved rectangle, the task view controller, itself),
    // and asks for the task view container.
    void setUpAsTheHost(bool withApplicationHandler = true);
    // The task view container's fixture, once it is loaded.
    QObject *container() const;
    bool waitForContainer() const;
    // Loading a document whose address ends so fails from now on.
    void breakDocument(const QString &path);

    QObject *object(const QString &name) const;
    QQuickItem *item(const QString &name) const;
    QVariant call(const char *function, const QVariantList &arguments = {}) const;
    // The scene's warnings and errors since the last take.
    QStringList takeWarnings();

    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow *root = nullptr;
    SceneCallLog calls;
    RecordingTaskController taskController{&calls};
    RecordingMainController mainController{&calls};
    // What the set-up gives the scene as its application handler.
    QObject *applicationHandler = &mainController;
    QString problem;

private:
    class Fixtures;

    QRect m_savedWindow;
    std::unique_ptr<Fixtures> m_fixtures;
    QStringList m_warnings;
};
