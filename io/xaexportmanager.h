#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QMouseEvent;

// The report manager: the user picks an included or a user-defined report
// template and the folder the report goes to. On "Create Report" the dialog
// hands the template's text and the folder on and closes.
class XAExportManager : public QDialog
{
    Q_OBJECT

public:
    // View modes of the template list; loadTemplateList takes CurrentViewMode
    // for the mode on show. Any mode other than ListMode shows icons.
    enum ViewMode { CurrentViewMode = -1, ListMode = 1, IconMode = 2 };

    explicit XAExportManager(QWidget *parent = nullptr);

    // Fills the list from the report catalogue of the interface language.
    void loadTemplateList(int viewMode);
    void setViewMode(int viewMode);

signals:
    void exportWithTemplateRequested(const QString &html, const QString &exportdest);

public slots:
    void chooseUDT();
    void exportList();
    void selectExportPath();
    void revealExportPath();

protected:
    // A press on one of the two view-mode images switches the list's view.
    void mousePressEvent(QMouseEvent *event) override;

private:
    void requestExport(const QString &html);
    // A notice on top of this dialog, which would hide the main window's.
    void showMessage(const QString &title, const QString &text);

    QListWidget *_templateList;
    QLineEdit *_exportPathEdit;
    QLabel *_viewModeLabel1;
    QLabel *_viewModeLabel2;
    int _viewMode = IconMode;
};
