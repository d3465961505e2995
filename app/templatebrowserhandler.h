#pragma once

#include <QObject>
#include <QPointer>

class TemplateModel;

// The native ends of the main window's template browser: opens it with a
// fresh list of the included templates and the user's template folder, and
// imports the chosen template into the database.
class TemplateBrowserHandler : public QObject
{
    Q_OBJECT

public:
    explicit TemplateBrowserHandler(QObject *parent = nullptr);

    // Loads the browser into the main window scene, hands it the lists and
    // shows it. The list of the previous opening is released.
    void openTemplateBrowser(QObject *mainWindowRoot);

    // Imports a template of the catalogue, or a template file on disk, as a
    // new top-level project; a failure is reported to the user.
    bool importIncludedTemplate(const QString &fileName);
    bool importTemplateFile(const QString &path);

private:
    QPointer<TemplateModel> _templateModel;
};
