/*
 * Lets QML scenes run without the real edition controller by writing the calls they make into a
 * log. A scene calls a slot on "QtHandler"; the slot adds its own name and its arguments, in
 * parameter order, to the log and changes nothing else. The same log is visible to the scene as
 * "editionCalls", so calls can be checked from QML. A few methods answer with fixed values instead
 * and leave no entry. Controller and log are held together by one object, which must live as long
 * as the context they are set on.
 */
#pragma once

#include "scenecalllog.h"

#include <QObject>
#include <QQmlContext>

// The calls the edition's scenes made ("editionCalls").
using EditionCallLog = SceneCallLog;

// Stands in for EditionController as the scenes' "QtHandler": every call
// the shell and the task nodes make is recorded, nothing happens.
class RecordingEditionController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString termsPageAddress READ termsPageAddress CONSTANT)
    Q_PROPERTY(QString productSiteAddress READ productSiteAddress CONSTANT)
    Q_PROPERTY(QString productSiteDomain READ productSiteDomain CONSTANT)

public:
    // The log is borrowed: it must exist before the first recorded call and outlive the
    // controller.
    explicit RecordingEditionController(EditionCallLog *log)
        : m_log(log)
    {
    }

    // Fixed values that suit the CONSTANT properties: a binding reads them without a notify signal
    // and never needs to update.
    static QString termsPageAddress() { return QStringLiteral("https://terms.example/tos"); }
    static QString productSiteAddress() { return QStringLiteral("https://www.site.example/"); }
    static QString productSiteDomain() { return QStringLiteral("site.example"); }

public slots:
    // The name is passed as text, so renaming a slot means changing the string too, along with the
    // tests that expect it. Calls without arguments pass an empty list.
    void closeWindow() { m_log->add("closeWindow", {}); }
    void minimizeWindow() { m_log->add("minimizeWindow", {}); }
    void zoomWindow() { m_log->add("zoomWindow", {}); }
    void setWindowPosition(double x, double y) { m_log->add("setWindowPosition", {x, y}); }
    void setWindowSize(double width, double height) { m_log->add("setWindowSize", {width, height}); }
    void addFocus() { m_log->add("addFocus", {}); }
    void addProject() { m_log->add("addProject", {}); }
    void addContext() { m_log->add("addContext", {}); }
    void addTask() { m_log->add("addTask", {}); }
    void titleClicked() { m_log->add("titleClicked", {}); }
    void showSettings() { m_log->add("showSettings", {}); }
    void projectSelectionChanged(const QString &uid) { m_log->add("projectSelectionChanged", {uid}); }
    void updateProjectTitle(const QString &uid, const QString &title) { m_log->add("updateProjectTitle", {uid, title}); }
    void updateContextTitle(const QString &uid, const QString &title) { m_log->add("updateContextTitle", {uid, title}); }
    void deleteProject(const QString &uid) { m_log->add("deleteProject", {uid}); }
    void deleteContext(const QString &uid) { m_log->add("deleteContext", {uid}); }
    // Answers no and records nothing, so a scene that asks takes the path for debug mode being off
    // and its question does not show up among the expected calls.
    bool featureCheckDebugMode() const { return false; }
    void settingsActionSelected(const QString &actionId) { m_log->add("settingsActionSelected", {actionId}); }
    void setMapSizeByMax(double width, double height) { m_log->add("setMapSizeByMax", {width, height}); }
    // The flag is added only when true: tapAction(3, 4) and tapAction(3, 4, false) both record 3,
    // 4, while tapAction(3, 4, true) records 3, 4, true. An expected single tap therefore has two
    // values.
    void tapAction(double x, double y, bool doubleTap = false)
    {
        m_log->add("tapAction", doubleTap ? QVariantList{x, y, true} : QVariantList{x, y});
    }
    void addPinchAction(double x, double y) { m_log->add("addPinchAction", {x, y}); }
    // The level is required and recorded even when it is 0, unlike the optional arguments of
    // tapAction and selectionChanged.
    void flagOrAddPinchAction(double x, double y, int level) { m_log->add("flagOrAddPinchAction", {x, y, level}); }
    void completePinchAction(double x, double y) { m_log->add("completePinchAction", {x, y}); }
    void deselectAll() { m_log->add("deselectAll", {}); }
    void keysUpPressed() { m_log->add("keysUpPressed", {}); }
    void keysDownPressed() { m_log->add("keysDownPressed", {}); }
    void keysEditPressed() { m_log->add("keysEditPressed", {}); }
    void keysDeletePressed() { m_log->add("keysDeletePressed", {}); }
    void keysEscapePressed() { m_log->add("keysEscapePressed", {}); }
    void keysToggleQuickLook() { m_log->add("keysToggleQuickLook", {}); }
    void keysExpandPressed() { m_log->add("keysExpandPressed", {}); }
    void keysCollapsePressed() { m_log->add("keysCollapsePressed", {}); }
    // The value is declared as text, so a number or boolean from a scene is converted before it is
    // recorded and has to be expected as a string.
    void dataChanged(const QString &type, const QString &uid, const QString &field, const QString &value)
    {
        m_log->add("dataChanged", {type, uid, field, value});
    }
    void dateChanged(const QString &field, const QString &dts) { m_log->add("dateChanged", {field, dts}); }
    void moveToProject(const QString &projectUID) { m_log->add("moveToProject", {projectUID}); }
    // The parameter is an int, so a fractional hue from a scene loses its fraction: 12.7 is
    // recorded as 12.
    void colorSelectionChanged(int hue) { m_log->add("colorSelectionChanged", {hue}); }
    // The pill's uid and type come first and the uid of the item that carries it last.
    void removeContextForTypeFromItem(const QString &pillUID, const QString &pillType, const QString &itemUID)
    {
        m_log->add("removeContextForTypeFromItem", {pillUID, pillType, itemUID});
    }
    void debugScreen() { m_log->add("debugScreen", {}); }
    void loginButtonPressed(const QString &email, const QString &password)
    {
        m_log->add("loginButtonPressed", {email, password});
    }
    void logoutButtonPressed() { m_log->add("logoutButtonPressed", {}); }
    void signupButtonPressed(const QString &email, const QString &password)
    {
        m_log->add("signupButtonPressed", {email, password});
    }
    void resyncButtonPressed() { m_log->add("resyncButtonPressed", {}); }
    void hide() { m_log->add("hide", {}); }
    // Not recorded: the about pages ask whenever they show their title.
    QString getFullVersionString() const { return QStringLiteral("Zanwick 9.8.7"); }
    // Modifiers are added only when they are not 0. A plain selection records three values, type,
    // uid and selected; one with modifiers 5 records a fourth, 5. Passing 0 explicitly looks the
    // same as leaving it out.
    void selectionChanged(const QString &type, const QString &uid, bool selected, int modifiers = 0)
    {
        m_log->add("selectionChanged", modifiers ? QVariantList{type, uid, selected, modifiers}
                                                 : QVariantList{type, uid, selected});
    }
    void adjustNodemapToActualNodeHeight() { m_log->add("adjustNodemapToActualNodeHeight", {}); }
    void edit() { m_log->add("edit", {}); }
    void endEdit(bool success, bool hideKeyboard) { m_log->add("endEdit", {success, hideKeyboard}); }
    void expandItem(const QString &uid, const QString &projectUID) { m_log->add("expandItem", {uid, projectUID}); }
    void collapseItem(const QString &uid, const QString &projectUID) { m_log->add("collapseItem", {uid, projectUID}); }
    // The node is named by its uid.
    void dragStarted(QObject *node, const QString &uid, double y)
    {
        // The uid is read from the node during the call, so the log keeps no pointer to an item
        // the scene may destroy later. A null node, or one without an itemUID property, gives an
        // invalid value, but the entry still has three values with y as the last.
        m_log->add("dragStarted", {node ? node->property("itemUID") : QVariant(), uid, y});
    }
    void dragItemMovedToPos(QObject *node, const QString &uid, double y)
    {
        // Same form as in dragStarted, so the start and the moves of one drag can be compared
        // value by value.
        m_log->add("dragItemMovedToPos", {node ? node->property("itemUID") : QVariant(), uid, y});
    }
    void dropItemOnPos(int ordinal, const QString &uid, int position)
    {
        m_log->add("dropItemOnPos", {ordinal, uid, position});
    }
    void toggleCompletedForItem(const QString &uid) { m_log->add("toggleCompletedForItem", {uid}); }
    // The value is an int and is recorded as a number, so expect 1 and not true.
    void setFlaggedForItem(const QString &uid, int value) { m_log->add("setFlaggedForItem", {uid, value}); }
    void displayMoveToPickerAt(double x, double y, const QString &uid)
    {
        m_log->add("displayMoveToPickerAt", {x, y, uid});
    }
    // The field comes before the position here, while the move and comment pickers begin with x
    // and y.
    void displayDatePickerAt(const QString &field, double x, double y, const QString &uid)
    {
        m_log->add("displayDatePickerAt", {field, x, y, uid});
    }
    void displayCommentPickerAt(double x, double y, const QString &uid)
    {
        m_log->add("displayCommentPickerAt", {x, y, uid});
    }
    void completeSwipeAction(const QString &uid) { m_log->add("completeSwipeAction", {uid}); }
    // Two positions come before the uid, so the uid is the fifth value.
    void showContextMenu(double x, double y, double nodeX, double nodeY, const QString &uid)
    {
        m_log->add("showContextMenu", {x, y, nodeX, nodeY, uid});
    }
    void goToAttachmentForItem(const QString &uid) { m_log->add("goToAttachmentForItem", {uid}); }

private:
    // Not owned.
    EditionCallLog *m_log;
};

// What every edition scene test hands its scenes: the recording controller
// as "QtHandler" and its log as "editionCalls".
class RecordedEdition
{
public:
    // Call this before the scene is created, as its bindings look both names up from the start.
    // The context does not take ownership of either object, so this one has to outlive the context
    // and the scenes in it.
    void shareWith(QQmlContext *context)
    {
        context->setContextProperty(QStringLiteral("QtHandler"), &m_controller);
        context->setContextProperty(QStringLiteral("editionCalls"), &m_calls);
    }

private:
    // Must stay declared before the controller: members are constructed in this order and
    // destroyed in reverse, so the controller receives a finished log and is gone before the log
    // is.
    EditionCallLog m_calls;
    RecordingEditionController m_controller{&m_calls};
};
