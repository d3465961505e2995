#pragma once

#include "editiontaskmap.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QString>

#include <memory>

class ProjectListModel;
class QQmlContext;

// The controller of the edition's window scene (Zan/Zanwick/main), its
// "QtHandler". The scene calls it by name and never reads an answer; the
// controller writes the window's properties and calls its functions. It
// moves, resizes, minimizes, zooms and closes the window for the scene's own
// title bar and edges, holds the three library models the deck shows, and
// hosts the task map, whose container holds only the nodes of the rows on
// show. The calls whose work comes with the task nodes, the deck and the
// panels are traced and change nothing yet.
class EditionController : public QObject
{
    Q_OBJECT
    // The colour of the deck's captions.
    Q_PROPERTY(QColor fontColor READ fontColor CONSTANT)

public:
    // The window never gets smaller than this.
    static constexpr int MinimumWidth = 320;
    static constexpr int MinimumHeight = 180;

    explicit EditionController(QObject *parent = nullptr);
    ~EditionController() override;

    // What the edition's scene reads from its engine's root context: this
    // controller, the library models over the database "MASTER" and the
    // caption colour.
    void setSceneContext(QQmlContext *context);
    // The scene's window, once made: the controller sets its scale, mode,
    // account and the title of the list on show.
    void attachWindow(QQuickWindow *window, double scale);
    QQuickWindow *window() const { return m_window; }
    EditionTaskMap &taskMap() { return m_taskMap; }

    QColor fontColor() const { return QColor(QStringLiteral("white")); }

public slots:
    // The scene's title bar and edges.
    void closeWindow();
    void minimizeWindow();
    void zoomWindow();
    void setWindowPosition(double x, double y);
    void setWindowSize(double width, double height);

    // The deck and the menu bar.
    void addFocus();
    void addProject();
    void addContext();
    void addTask();
    void titleClicked();
    void showSettings();
    void projectSelectionChanged(const QString &uid);

    // The task map: the width its items get (the height is not used).
    void setMapSizeByMax(double width, double height);
    void tapAction(double x, double y, bool doubleTap = false);
    void addPinchAction(double x, double y);
    void flagOrAddPinchAction(double x, double y, int level);
    void completePinchAction(double x, double y);
    void deselectAll();
    void keysUpPressed();
    void keysDownPressed();
    void keysEditPressed();
    void keysDeletePressed();
    void keysEscapePressed();
    void keysToggleQuickLook();
    void keysExpandPressed();
    void keysCollapsePressed();

    // What the dialogs and pills hand back.
    void dataChanged(const QString &type, const QString &uid, const QString &field, const QString &value);
    void dateChanged(const QString &field, const QString &dts);
    void removeContextForTypeFromItem(const QString &pillUID, const QString &pillType, const QString &itemUID);
    // The About layer opened: the screen's figures into the trace.
    void debugScreen();

private:
    void callWindow(const char *function, const QVariantList &arguments = {});

    QPointer<QQuickWindow> m_window;
    EditionTaskMap m_taskMap;
    std::unique_ptr<ProjectListModel> m_focusModel;
    std::unique_ptr<ProjectListModel> m_projectModel;
    std::unique_ptr<ProjectListModel> m_contextModel;
};
