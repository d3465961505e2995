#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

#include <QPrintDialog>
#include <QPrintPreviewDialog>

class ActionModel;
class QPrinter;

// Prints the task list of a model: a print preview, or the print dialog and
// then the printer. The manager owns the model it is given and releases the
// one before.
class XAPrintManager : public QObject
{
    Q_OBJECT

public:
    explicit XAPrintManager(QObject *parent = nullptr);
    ~XAPrintManager() override;

    void setModel(ActionModel *model);
    ActionModel *model() const { return _model.get(); }

    void showPrintPreview();
    void printCurrentList(int printLayout, int fontSize, int noteSize, bool noteBlack);
    // The dialog of the running print, until it is answered.
    QPrintDialog *printDialog() const { return _printDialog; }
    QPrintPreviewDialog *previewDialog() const { return _previewDialog; }

    // Paints the task titles, and the notes when noteSize is above 0, one row
    // per task in tree order, onto the printer's pages.
    bool printList(QPrinter *printer, int printLayout, int fontSize, int noteSize, bool noteBlack);

private:
    std::unique_ptr<ActionModel> _model;
    std::unique_ptr<QPrinter> _printer;
    QPointer<QPrintDialog> _printDialog;
    QPointer<QPrintPreviewDialog> _previewDialog;
};
