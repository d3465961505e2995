/*
 * Opens the scene's template picker with a newly made model, and imports a chosen template through
 * a short-lived DBHandler. The picker is reached by names alone, so the scene function, object
 * name and property names here must match those in QML. Both imports return false silently for an
 * empty name, and show a dialog when the import itself fails.
 */
#include "templatebrowserhandler.h"

#include "applogging.h"
#include "dbhandler.h"
#include "namedcalls.h"
#include "templatemodel.h"
#include "xadbhelper.h"
#include "xaqmlhelper.h"

#include <QQuickItem>

namespace {
void reportFailure(const QString &title, const QString &message)
{
    XAQMLHelper helper;
    // The answer is only logged, so an import returns false whichever way the dialog was closed.
    const int result = helper.execDialogForApplication(title, title, message, QString(), QString(), QString(),
                                                       TemplateBrowserHandler::tr("Close"));
    qCDebug(lcApp) << "DIALOG RETURN VALUE: " << result;
}
} // namespace

TemplateBrowserHandler::TemplateBrowserHandler(QObject *parent)
    : QObject(parent)
{
}

void TemplateBrowserHandler::openTemplateBrowser(QObject *mainWindowRoot)
{
    // Has to run before the lookup, which finds the picker only once it is loaded. Without a
    // picker the method ends before a model is made.
    invokeSceneFunction(mainWindowRoot, "loadTemplatePicker");
    QObject *browser = mainWindowRoot
        ? mainWindowRoot->findChild<QQuickItem *>(QStringLiteral("applicationTemplatePicker_"))
        : nullptr;
    if (!browser)
        return;
    qCDebug(lcApp) << "Setting templateModel";
    // The old model is kept until the picker holds the new one, and deleteLater() then puts off
    // its end until control is back in the event loop.
    TemplateModel *previous = _templateModel;
    _templateModel = new TemplateModel(this);
    browser->setProperty("templateModel", QVariant::fromValue<QObject *>(_templateModel));
    if (previous)
        previous->deleteLater();

    const QString folder = XADBHelper::getUDFTemplatePath();
    qCDebug(lcApp) << "LOADING UDF FROM " << folder;
    // Assigning an unchanged path would signal no change in QML; clearing it first makes the
    // picker take up the folder again at each opening.
    browser->setProperty("userDefinedTemplatesFolder", QString());
    browser->setProperty("userDefinedTemplatesFolder", folder);
    invokeSceneFunction(browser, "show");
}

bool TemplateBrowserHandler::importIncludedTemplate(const QString &fileName)
{
    if (fileName.isEmpty())
        return false;
    if (DBHandler().importProjectFromIncludedTemplateFile(nullptr, QString(), fileName))
        return true;
    reportFailure(tr("Add Project from included Template failed"),
                  tr("There was an issue opening the template. Please check your installation or select a "
                     "different template."));
    return false;
}

bool TemplateBrowserHandler::importTemplateFile(const QString &path)
{
    if (path.isEmpty())
        return false;
    if (DBHandler().importProjectFromTemplateFile(nullptr, QString(), path))
        return true;
    reportFailure(tr("Add Project from Template failed"),
                  tr("The selected file does not seem to be a valid template. Please check your selection."));
    return false;
}
