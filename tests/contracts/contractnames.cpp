#include "contractnames.h"

#include "aiactionmapwidget.h"
#include "aialertviewer.h"
#include "aiattachmentspreview.h"
#include "aicollectiondetailsinspector.h"
#include "aicloudinspectorhandlers.h"
#include "aicloudsharingpopovers.h"
#include "aicommentinspector.h"
#include "aicalendarinspector.h"
#include "aicontextinspector.h"
#include "aifieldpopovers.h"
#include "aipickerpopover.h"
#include "ailistpopovers.h"
#include "aistarthereinspector.h"
#include "aiprojectinspector.h"
#include "contextmodel.h"
#include "invitationmodel.h"
#include "membermodel.h"
#include "editioncontroller.h"
#include "googleoauthsession.h"
#include "aicommentinspectorhandler.h"
#include "aiquickaddinspector.h"
#include "calendarbarlist.h"
#include "mainwindowqmlintegrated.h"
#include "preferenceshandler.h"
#include "projectlistmodel.h"
#include "xacalendarmodel.h"
#include "xaglobalshandler.h"
#include "xamydayhandler.h"
#include "xaqmlhelper.h"
#include "xatexteditorhandler.h"

#include <QRegularExpression>

namespace {
const QPair<QString, const QMetaObject *> Globals = {QStringLiteral("XAGlobalsHandler"),
                                                     &XAGlobalsHandler::staticMetaObject};

// The main window's engine: its root context (start-up and the task view
// controller set it), the root object's handler properties, and the task
// nodes' own contexts, whose QtHandler is the same task view controller.
ContractNames::Objects mainWindowObjects()
{
    const QMetaObject *mainController = &MainWindowQMLIntegrated::staticMetaObject;
    const QMetaObject *sceneDialogs = &XAQMLHelper::staticMetaObject;
    return {
        {QStringLiteral("QtHandler"), &AIActionMapWidget::staticMetaObject},
        {QStringLiteral("QtApplicationHandler"), mainController},
        {QStringLiteral("QtMainWindowHandler"), mainController},
        {QStringLiteral("QtWindowHandler"), mainController},
        {QStringLiteral("applicationHandler"), mainController},
        {QStringLiteral("QtPreferencesHandler"), &PreferencesHandler::staticMetaObject},
        {QStringLiteral("QtCommentHandler"), &AICommentInspectorHandler::staticMetaObject},
        {QStringLiteral("QtCloudLoginHandler"), &AICloudLoginInspectorHandler::staticMetaObject},
        {QStringLiteral("QtCloudShareHandler"), &AICloudShareInspectorHandler::staticMetaObject},
        {QStringLiteral("QtCloudActivityHandler"), &AICloudActivityInspectorHandler::staticMetaObject},
        Globals,
        {QStringLiteral("messageDialogHandler"), sceneDialogs},
        {QStringLiteral("messageInputHandler"), sceneDialogs},
        {QStringLiteral("messageRatingInputHandler"), sceneDialogs},
        {QStringLiteral("focusSelectionModel"), &ProjectListModel::staticMetaObject},
        {QStringLiteral("projectSelectionModel"), &ProjectListModel::staticMetaObject},
        {QStringLiteral("contextSelectionModel"), &ProjectListModel::staticMetaObject},
        {QStringLiteral("calendarSelectionModel"), &XACalendarModel::staticMetaObject},
        {QStringLiteral("sideBarFilterCalendarButtonModel"), &CalendarBarList::staticMetaObject},
        {QStringLiteral("sideBarFilterDurationButtonModel"), &CalendarBarList::staticMetaObject},
    };
}

struct SceneRole
{
    QRegularExpression scenes;
    ContractNames::Objects objects;
};

SceneRole popOverRole(const char *form, const QMetaObject *window)
{
    return {QRegularExpression(QStringLiteral("^QMLUI/%1\\.qml$").arg(QLatin1String(form))),
            {{QStringLiteral("QtHandler"), window}, Globals}};
}

// Which scenes run in which context; the first matching row holds. The one
// place that knows that QtHandler differs per scene.
const QList<SceneRole> &sceneRoles()
{
    static const QList<SceneRole> roles = {
        // The splash has an engine of its own.
        {QRegularExpression(QStringLiteral("^welcome/")), {Globals}},
        // The riruzaz kit's wheel pickers read the global scene object alone,
        // in whichever engine places them.
        {QRegularExpression(QStringLiteral("^riruzaz/")), {Globals}},
        // The edition's note editor: every format goes through its document
        // handler, the registered type it holds as "document".
        {QRegularExpression(QStringLiteral(R"(^Zan/Zanwick/Container/Inspectors/XAHTMLEditorView\.qml$)")),
         {{QStringLiteral("document"), &XATextEditorHandler::staticMetaObject}, Globals}},
        // The edition's window scene: its controller and the library models it holds.
        {QRegularExpression(QStringLiteral("^Zan/")),
         {{QStringLiteral("QtHandler"), &EditionController::staticMetaObject},
          {QStringLiteral("focusSelectionModel"), &ProjectListModel::staticMetaObject},
          {QStringLiteral("projectSelectionModel"), &ProjectListModel::staticMetaObject},
          {QStringLiteral("contextSelectionModel"), &ProjectListModel::staticMetaObject},
          Globals}},
        // The My Day window has one too.
        {QRegularExpression(QStringLiteral(R"(^QMLUI/XAMyDay\w+\.qml$)")),
         {{QStringLiteral("QtMyDayHandler"), &XAMyDayHandler::staticMetaObject}, Globals}},
        // Title bar of the quick-add window, whose scene's controller is the window.
        {QRegularExpression(QStringLiteral(R"(^QMLUI/imports/XAComponents/XAWindowTitleBar\.qml$)")),
         {{QStringLiteral("QtHandler"), &AIQuickAddInspector::staticMetaObject}, Globals}},
        // Title bar of the note window (the window is both names of its scene).
        // In place inside the main window its drag area is hidden and only the
        // close control calls, which the main controller answers as well.
        {QRegularExpression(QStringLiteral(R"(^QMLUI/imports/XAComponents/XAWindowTitleBarNotepad\.qml$)")),
         {{QStringLiteral("QtWindowHandler"), &AICommentInspector::staticMetaObject},
          {QStringLiteral("QtHandler"), &AICommentInspector::staticMetaObject},
          Globals}},
        // The note page, whose controller is its note window. Shown in place
        // inside the main window it reports no edits and hides its bottom
        // bar, so none of these calls is made there.
        {QRegularExpression(QStringLiteral(R"(^QMLUI/AICommentInspector\.qml$)")),
         {{QStringLiteral("QtWindowHandler"), &AICommentInspector::staticMetaObject},
          {QStringLiteral("QtHandler"), &AICommentInspector::staticMetaObject},
          {QStringLiteral("QtCommentHandler"), &AICommentInspectorHandler::staticMetaObject},
          Globals}},
        // The attachment preview window, whose scene, tiles and white title
        // bar have the window as their controller.
        {QRegularExpression(QStringLiteral(
             R"(^QMLUI/(AIAttachmentsPreview|AIAttachmentsBrowserDelegate|imports/XAComponents/XAWindowTitleBarWhite)\.qml$)")),
         {{QStringLiteral("QtHandler"), &AIAttachmentsPreview::staticMetaObject}, Globals}},
        // The collection details window, whose scene's controller is the
        // window, with the people list it gives the scene's picker.
        {QRegularExpression(QStringLiteral(R"(^QMLUI/AICollectionDetailsInspector\.qml$)")),
         {{QStringLiteral("QtHandler"), &AICollectionDetailsInspector::staticMetaObject},
          {QStringLiteral("contextModel"), &ContextModel::staticMetaObject},
          Globals}},
        // The alert window, whose scene's controller is the window.
        {QRegularExpression(QStringLiteral(R"(^QMLUI/AlertViewer\.qml$)")),
         {{QStringLiteral("QtHandler"), &AIAlertViewer::staticMetaObject}, Globals}},
        // The pop-over forms, each the scene of its own window.
        popOverRole("AIAIDPicker", &AIAIDInspector::staticMetaObject),
        popOverRole("AIPriorityPicker", &AIPriorityInspector::staticMetaObject),
        popOverRole("AIProtectionLevelPicker", &AIProtectionLevelInspector::staticMetaObject),
        popOverRole("AIRepeatPicker", &AIRepeatInspector::staticMetaObject),
        popOverRole("AIDurationPicker", &AIDurationInspector::staticMetaObject),
        popOverRole("AIProgressPicker", &AIProgressInspector::staticMetaObject),
        popOverRole("AICalendarPicker", &AICalendarInspector::staticMetaObject),
        // The context pop-over's form and the context list it hosts.
        {QRegularExpression(
             QStringLiteral(R"(^QMLUI/(AIContextPicker|imports/XAComponents/XAQMLAddressBookPicker)\.qml$)")),
         {{QStringLiteral("QtHandler"), &AIContextInspector::staticMetaObject},
          {QStringLiteral("contextModel"), &ContextModel::staticMetaObject},
          Globals}},
        popOverRole("AIProjectPicker", &AIProjectInspector::staticMetaObject),
        // The older sharing and invitations pop-overs, whose windows no code
        // opens, with their rows and the models the windows give them.
        {QRegularExpression(QStringLiteral(R"(^QMLUI/AIShareOnCloud(MemberBrowserDelegate|InfoRow)?\.qml$)")),
         {{QStringLiteral("QtHandler"), &AIShareOnCloudInspector::staticMetaObject},
          {QStringLiteral("memberModel"), &MemberModel::staticMetaObject},
          Globals}},
        {QRegularExpression(QStringLiteral(R"(^QMLUI/AICloudActivity(MemberBrowserDelegate)?\.qml$)")),
         {{QStringLiteral("QtHandler"), &AICloudActivityInspector::staticMetaObject},
          {QStringLiteral("invitationModel"), &InvitationModel::staticMetaObject},
          Globals}},
        // The list pop-overs, their shared form and the start-here card.
        popOverRole("AIScopePicker", &AIScopeInspector::staticMetaObject),
        popOverRole("AISortOrderPicker", &AISortOrderInspector::staticMetaObject),
        popOverRole("AIFontFamilyPicker", &AIFontPickerInspector::staticMetaObject),
        popOverRole("AIFontSizePicker", &AIFontSizePickerInspector::staticMetaObject),
        popOverRole("PopOverTextListForm", &AIListPickerPopOver::staticMetaObject),
        popOverRole("AIStartHere", &AIStartHereInspector::staticMetaObject),
        // The Google Tasks sign-in form, whose window no code opens, and its
        // script; both reach the program's side of the sign-in by its id.
        {QRegularExpression(QStringLiteral(R"(^QMLUI/(AIGoogleImport\.qml|Google/google_oauth\.js)$)")),
         {{QStringLiteral("QtHandler"), &AIPickerPopOver::staticMetaObject},
          {QStringLiteral("settingsManager"), &GoogleOAuthSession::staticMetaObject},
          Globals}},
        // The inspector's context picker: the task view's objects, and the
        // list the controller sets as the picker's own property.
        {QRegularExpression(QStringLiteral(R"(^QMLUI/Map/PickerContext\.qml$)")),
         mainWindowObjects() + ContractNames::Objects{{QStringLiteral("contextModel"), &ContextModel::staticMetaObject}}},
        // The quick-add window, whose scene's controller is the window, and
        // its context button, which no other scene hosts.
        popOverRole("AIQuickAddInspector", &AIQuickAddInspector::staticMetaObject),
        popOverRole("Inspector/AIInspectorContextPicker", &AIQuickAddInspector::staticMetaObject),
        // The older detail panels, which no scene places: their one call,
        // closeAllPicker, is the quick-add window's (and the dock's; the task
        // view controller offers only closeAllPickers).
        popOverRole("Inspector/AIActionDetails(Review|More|Note)Panel", &AIQuickAddInspector::staticMetaObject),
        {QRegularExpression(QStringLiteral("^QMLUI/")), mainWindowObjects()},
    };
    return roles;
}
} // namespace

namespace ContractNames {

Objects objectsForScene(const QString &path)
{
    for (const SceneRole &role : sceneRoles())
        if (role.scenes.match(path).hasMatch())
            return role.objects;
    return {};
}

QStringList allNames()
{
    QStringList names;
    const auto add = [&names](const Objects &objects) {
        for (const auto &object : objects)
            if (!names.contains(object.first))
                names << object.first;
    };
    for (const SceneRole &role : sceneRoles())
        add(role.objects);
    return names;
}

const QMetaObject *realClass(const QString &className)
{
    QList<Objects> all;
    for (const SceneRole &role : sceneRoles())
        all << role.objects;
    for (const Objects &objects : qAsConst(all))
        for (const auto &object : objects)
            if (QLatin1String(object.second->className()) == className)
                return object.second;
    return nullptr;
}

} // namespace ContractNames
