#pragma once

#include <QDialog>
#include <QPointer>
#include <QPrintPreviewWidget>

#include <memory>

class ActionModel;
class QCheckBox;
class QComboBox;
class QPainter;
class QPrinter;
class QStyleOptionViewItem;
class QVBoxLayout;
class XAPrintItemDelegate;

// Prints the shown task list as a checklist or a task sheet: a dialog with a
// live preview and the print options, the system print dialog, and the same
// pages saved as a PDF file. The manager owns the print copy of the list it
// is given and releases the one before.
class XAPrintManager : public QDialog
{
    Q_OBJECT

public:
    enum Layout { Checklist = 0, Tasksheet = 1 };

    explicit XAPrintManager(QWidget *parent = nullptr);
    ~XAPrintManager() override;

    void setModel(ActionModel *model);
    ActionModel *model() const { return _model.get(); }

    void showPrintPreview();
    // The preview of the shown dialog, while there is one.
    QPrintPreviewWidget *previewWidget() const { return _preview; }

public slots:
    void saveAsPDF();
    void print(bool attachToWindow = true);
    void printDialogConfirmed();
    void printCurrentList(int printLayout, int fontSize, int noteSize, bool noteBlack);
    void printCurrentList(QPrinter *printer);
    void reject() override;

private slots:
    void layoutSelectionChanged(int newindex);
    void fontSizeSelectionChanged(int newindex);
    void noteSizeSelectionChanged(int newindex);
    void noteColorSelectionChanged(int newindex);

private:
    void buildDialog();
    void makePrinter();
    void openPrintDialog(QWidget *parent);
    void removePreview();
    void refreshPreview();
    void closeAfterPrinting();
    // Paints every task onto the printer's pages; false when the printer or
    // the file could not be written.
    bool paintPages(QPrinter *printer);
    std::unique_ptr<XAPrintItemDelegate> makeRowPainter() const;
    void printRow(QPainter *painter, QPrinter *printer, const XAPrintItemDelegate &rowPainter,
                  QStyleOptionViewItem &option, const QModelIndex &index);
    void showFailure(const QString &title, const QString &text);

    std::unique_ptr<ActionModel> _model;
    std::unique_ptr<QPrinter> _printer;
    QVBoxLayout *_previewLayout = nullptr;
    QPointer<QPrintPreviewWidget> _preview;
    QComboBox *_listTypeBox = nullptr;
    QComboBox *_fontSizeBox = nullptr;
    QComboBox *_noteSizeBox = nullptr;
    QCheckBox *_highContrastBox = nullptr;

    int _printLayout = Checklist;
    int _fontSize = 1;
    int _noteSize = 1;
    bool _noteBlack = false;

    // During a paint pass: the running position on the page and its height.
    int _y = 0;
    int _pageHeight = 0;
};
