/*
 * Shows the print dialog and turns the task tree into pages for a preview, a printer or a PDF
 * file. A repaint request from the preview, a confirmed print dialog and saveAsPDF() meet in
 * paintPages(), which walks the model depth first and hands the rows to a delegate chosen by the
 * current options. The option slots store the new value first and then repaint the preview, so
 * every output reads the same four fields. The preview and the print dialog share one QPrinter, so
 * the preview has to go before that printer is replaced or destroyed.
 */
#include "xaprintmanager.h"

#include "actionmodel.h"
#include "dialogpresenter.h"
#include "filechooser.h"
#include "iologging.h"
#include "printdialogopener.h"
#include "printtaskfacts.h"
#include "xaprintchecklistviewdelegate.h"
#include "xaprinttasklistviewdelegate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyleOptionViewItem>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// Dots per inch. Row heights, indents and page sizes in this code are device pixels at this
// resolution, so changing it alone resizes everything on paper that is given in plain pixels.
constexpr int PrintResolution = 300;
// In device pixels: at 300 dots per inch, 40 is about 3.4 mm for each level of nesting.
constexpr int IndentPerLevel = 40;
constexpr int PrintDialogWidth = 656;
constexpr int PrintDialogHeight = 600;
constexpr int PrintStretch = 100;

struct ComboItem
{
    const char *text;
    const char *data;
};

QComboBox *comboBox(const char *objectName, std::initializer_list<ComboItem> items)
{
    auto *box = new QComboBox;
    box->setObjectName(QLatin1String(objectName));
    // The texts arrive as untranslated keys marked with QT_TR_NOOP and are looked up here in the
    // class's own translation context, which a free function has to name.
    for (const ComboItem &item : items)
        box->addItem(XAPrintManager::tr(item.text), QString::fromLatin1(item.data));
    return box;
}

QLabel *rowLabel(const QString &text)
{
    auto *label = new QLabel(text);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}
} // namespace

XAPrintManager::XAPrintManager(QWidget *parent)
    : QDialog(parent)
{
    buildDialog();
}

// Members are destroyed before the base class deletes child widgets, so without this call the
// printer would be gone while the preview still pointed to it. The destructor also has to stay in
// this file, where ActionModel is a complete type for its unique_ptr.
XAPrintManager::~XAPrintManager()
{
    // The preview paints through the printer; it goes first.
    removePreview();
}

void XAPrintManager::buildDialog()
{
    // The position of an item is its meaning: the index is stored and compared with Layout, or
    // passed on as a Size of the task sheet. Reordering the items, or inserting one before the
    // end, changes what is printed.
    _listTypeBox = comboBox("listTypeBox", {{QT_TR_NOOP("Checklist"), "CHECKLIST"}, {QT_TR_NOOP("Tasksheet"), "TASKSHEET"}});
    _fontSizeBox = comboBox("fontSizeBox", {{QT_TR_NOOP("Large"), "LARGE"}, {QT_TR_NOOP("Normal"), "NORMAL"},
                                            {QT_TR_NOOP("Small"), "SMALL"}});
    _noteSizeBox = comboBox("noteSizeBox", {{QT_TR_NOOP("Large"), "LARGE"}, {QT_TR_NOOP("Normal"), "NORMAL"},
                                            {QT_TR_NOOP("Small"), "SMALL"}, {QT_TR_NOOP("None"), "NONE"}});
    _highContrastBox = new QCheckBox(tr("High Contrast"));
    _highContrastBox->setObjectName(QStringLiteral("highContrastBox"));
    _listTypeBox->setCurrentIndex(_printLayout);
    _fontSizeBox->setCurrentIndex(_fontSize);
    _noteSizeBox->setCurrentIndex(_noteSize);
    _highContrastBox->setChecked(_noteBlack);
    for (QWidget *control : {static_cast<QWidget *>(_fontSizeBox), static_cast<QWidget *>(_noteSizeBox),
                             static_cast<QWidget *>(_highContrastBox)})
        control->setEnabled(_printLayout != Checklist);

    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(rowLabel(tr("List Type:")), 0, 0);
    grid->addWidget(_listTypeBox, 0, 1);
    grid->addWidget(rowLabel(tr("Font Size:")), 1, 0);
    grid->addWidget(_fontSizeBox, 1, 1);
    grid->addWidget(rowLabel(tr("Note Size:")), 2, 0);
    grid->addWidget(_noteSizeBox, 2, 1);
    grid->addWidget(_highContrastBox, 3, 1);

    auto *previewContainer = new QWidget;
    _previewLayout = new QVBoxLayout(previewContainer);
    _previewLayout->setContentsMargins(0, 0, 0, 0);
    auto *previewColumn = new QVBoxLayout;
    previewColumn->setContentsMargins(0, 0, 0, 0);
    previewColumn->addSpacing(20);
    previewColumn->addWidget(previewContainer);
    previewColumn->addSpacing(20);

    auto *optionsColumn = new QVBoxLayout;
    optionsColumn->setContentsMargins(0, 0, 0, 0);
    optionsColumn->addSpacing(20);
    optionsColumn->addLayout(grid);
    optionsColumn->addStretch(PrintStretch);

    auto *topRow = new QHBoxLayout;
    topRow->setContentsMargins(0, 0, 0, 0);
    topRow->addSpacing(22);
    topRow->addLayout(previewColumn, PrintStretch);
    topRow->addSpacing(10);
    topRow->addLayout(optionsColumn, 0);
    topRow->addSpacing(20);

    auto *pdfButton = new QPushButton(tr("Save as PDF..."));
    auto *cancelButton = new QPushButton(tr("Cancel"));
    auto *printButton = new QPushButton(tr("Print"));
    pdfButton->setDefault(true);
    printButton->setDefault(true);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->addSpacing(20);
    buttonRow->addWidget(pdfButton);
    buttonRow->addStretch(PrintStretch);
    buttonRow->addWidget(cancelButton);
    buttonRow->addWidget(printButton);
    buttonRow->addSpacing(20);

    // Installing the layout on the dialog gives the widgets created above without a parent their
    // owner.
    auto *dialogLayout = new QVBoxLayout(this);
    dialogLayout->setContentsMargins(0, 0, 0, 0);
    dialogLayout->addLayout(topRow);
    dialogLayout->addLayout(buttonRow);
    dialogLayout->addSpacing(12);

    // Connected after the initial values are set, so filling the boxes runs none of the slots.
    // That is why the three task sheet controls are enabled or disabled by hand above.
    connect(_listTypeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &XAPrintManager::layoutSelectionChanged);
    connect(_fontSizeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &XAPrintManager::fontSizeSelectionChanged);
    connect(_noteSizeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &XAPrintManager::noteSizeSelectionChanged);
    connect(_highContrastBox, &QCheckBox::stateChanged, this, &XAPrintManager::noteColorSelectionChanged);
    connect(pdfButton, &QPushButton::clicked, this, &XAPrintManager::saveAsPDF);
    connect(cancelButton, &QPushButton::clicked, this, &XAPrintManager::reject);
    // The lambda drops the checked flag of clicked(). Connected directly, that flag would arrive
    // as attachToWindow, and for a plain button it is false.
    connect(printButton, &QPushButton::clicked, this, [this] { print(true); });

    setFixedSize(PrintDialogWidth, PrintDialogHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setModal(true);
    // setModal(true) on its own stands for application-wide modality; this limits the blocking to
    // the parent window.
    setWindowModality(Qt::WindowModal);
    setSizeGripEnabled(false);
    setWindowTitle(tr("Quorvane Print Manager"));
    setWindowIcon(QIcon(QStringLiteral(":/IC/icons/XACheckBlue16px.png")));
}

void XAPrintManager::setModel(ActionModel *model)
{
    // Resetting a unique_ptr to the pointer it already holds would delete the model and keep a
    // dangling pointer. Any other pointer, null included, releases the old model.
    if (model != _model.get())
        _model.reset(model);
}

void XAPrintManager::makePrinter()
{
    // A preview paints through the printer it was made on.
    removePreview();
    _printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    _printer->setResolution(PrintResolution);
}

void XAPrintManager::showPrintPreview()
{
    makePrinter();
    _preview = new QPrintPreviewWidget(_printer.get(), this);
    connect(_preview, &QPrintPreviewWidget::paintRequested, this,
            QOverload<QPrinter *>::of(&XAPrintManager::printCurrentList));
    _previewLayout->addWidget(_preview);
    // A change of index runs layoutSelectionChanged(), which updates _printLayout and the enabled
    // state and repaints the preview made just above.
    if (_listTypeBox->currentIndex() != Checklist)
        _listTypeBox->setCurrentIndex(Checklist);
    show();
    for (QComboBox *box : {_listTypeBox, _fontSizeBox, _noteSizeBox})
        box->clearFocus();
}

void XAPrintManager::removePreview()
{
    if (!_preview)
        return;
    _previewLayout->removeWidget(_preview);
    // _preview is a QPointer and turns null with the deletion, so a second call returns early and
    // refreshPreview() does nothing.
    delete _preview;
}

void XAPrintManager::refreshPreview()
{
    if (_preview)
        _preview->updatePreview();
}

void XAPrintManager::layoutSelectionChanged(int newindex)
{
    // Stored before the repaint, because makeRowPainter() reads the field while the preview is
    // painted.
    _printLayout = newindex;
    for (QWidget *control : {static_cast<QWidget *>(_fontSizeBox), static_cast<QWidget *>(_noteSizeBox),
                             static_cast<QWidget *>(_highContrastBox)})
        control->setEnabled(newindex != Checklist);
    refreshPreview();
    _listTypeBox->clearFocus();
}

void XAPrintManager::fontSizeSelectionChanged(int newindex)
{
    _fontSize = newindex;
    refreshPreview();
    _fontSizeBox->clearFocus();
}

void XAPrintManager::noteSizeSelectionChanged(int newindex)
{
    _noteSize = newindex;
    refreshPreview();
    _noteSizeBox->clearFocus();
}

void XAPrintManager::noteColorSelectionChanged(int)
{
    // The slot's argument is a Qt::CheckState, in which checked is 2, so the flag is taken from
    // the box itself.
    _noteBlack = _highContrastBox->isChecked();
    refreshPreview();
    _highContrastBox->clearFocus();
}

void XAPrintManager::print(bool attachToWindow)
{
    openPrintDialog(attachToWindow ? this : nullptr);
}

void XAPrintManager::openPrintDialog(QWidget *parent)
{
    // Reuses the printer of the preview when there is one; a call without a preview gets a fresh
    // one.
    if (!_printer)
        makePrinter();
    PrintDialogOpener::current()->open(_printer.get(), parent, tr("Print Document"), this,
                                       [this] { printDialogConfirmed(); });
}

void XAPrintManager::printDialogConfirmed()
{
    // This is a public slot and may run before a printer exists. The null test comes first because
    // paintPages() uses its argument unchecked. After a failure the dialog and its preview stay as
    // they are for another try.
    if (!_printer || !paintPages(_printer.get())) {
        showFailure(tr("Printing failed"), tr("The list could not be printed. Please check the printer and try again."));
        return;
    }
    closeAfterPrinting();
}

// Prints without showing the options. The numbers are those of the boxes: (1, 0, 3, false) gives a
// task sheet in the large font without notes.
void XAPrintManager::printCurrentList(int printLayout, int fontSize, int noteSize, bool noteBlack)
{
    makePrinter();
    _printLayout = printLayout;
    _fontSize = fontSize;
    _noteSize = noteSize;
    _noteBlack = noteBlack;
    openPrintDialog(nullptr);
}

void XAPrintManager::printCurrentList(QPrinter *printer)
{
    paintPages(printer);
}

void XAPrintManager::saveAsPDF()
{
    QString path = FileChooser::current()->saveFileName(
        this, tr("Save as PDF"), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        tr("PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    // A name typed as "list" becomes "list.pdf", while "list.txt" already has a suffix and is
    // kept.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    // A printer of its own, so that the file name and the PDF format do not stick to the one
    // shared by the preview and the print dialog.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setResolution(PrintResolution);
    if (!paintPages(&printer)) {
        showFailure(tr("PDF not saved"), tr("The PDF file %1 could not be written. Please choose another folder.")
                                             .arg(QDir::toNativeSeparators(path)));
        return;
    }
    // The painter has ended inside paintPages(), so the file is finished before it is opened
    // below.
    closeAfterPrinting();
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void XAPrintManager::reject()
{
    // The Cancel button, the Escape key and closing the window all end up here, so the preview is
    // dropped on each of these ways out.
    removePreview();
    QDialog::reject();
}

void XAPrintManager::closeAfterPrinting()
{
    removePreview();
    // The manager is hidden and keeps its model and options; showPrintPreview() can show it again
    // with a new printer and preview.
    hide();
}

void XAPrintManager::showFailure(const QString &title, const QString &text)
{
    // When printing was started without the dialog, it is not visible and cannot serve as the
    // window to show the message over.
    DialogPresenter::current()->showMessageOver(isVisible() ? this : nullptr, title, text, tr("Close"));
}

// A new delegate for each pass, so the options are read afresh and the line heights a task sheet
// caches last for that pass. Any layout other than Checklist gives a task sheet.
std::unique_ptr<XAPrintItemDelegate> XAPrintManager::makeRowPainter() const
{
    if (_printLayout == Checklist)
        return std::make_unique<XAPrintChecklistViewDelegate>();
    auto sheet = std::make_unique<XAPrintTasklistViewDelegate>();
    sheet->setFontSize(_fontSize);
    sheet->setNoteSize(_noteSize);
    sheet->setNoteBlack(_noteBlack);
    return sheet;
}

bool XAPrintManager::paintPages(QPrinter *printer)
{
    qCDebug(lcIo) << "printing list, layout" << _printLayout;
    // Has to come before begin(), since a QPrinter's resolution cannot be changed while it is
    // being painted on. The page height and width read below depend on it.
    printer->setResolution(PrintResolution);
    QPainter painter;
    if (!painter.begin(printer)) {
        qCWarning(lcIo) << "The printer could not be opened.";
        return false;
    }
    const std::unique_ptr<XAPrintItemDelegate> rowPainter = makeRowPainter();
    // Read once for the whole pass and handed over by address, so this local has to outlive the
    // row loop.
    const PrintTaskFacts facts = PrintTaskFacts::readFor(_model.get());
    rowPainter->setTaskFacts(&facts);
    _y = 0;
    _pageHeight = printer->height();
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 0, 0);
    if (_model) {
        for (int row = 0; row < _model->rowCount(QModelIndex()); ++row) {
            // setLeft() keeps the right edge and so changes the width; the width is therefore set
            // after it.
            option.rect.setLeft(0);
            option.rect.setWidth(printer->width());
            printRow(&painter, printer, *rowPainter, option, _model->index(row, 0, QModelIndex()));
        }
    }
    return painter.end();
}

void XAPrintManager::printRow(QPainter *painter, QPrinter *printer, const XAPrintItemDelegate &rowPainter,
                              QStyleOptionViewItem &option, const QModelIndex &index)
{
    const int height = rowPainter.printSizeHint(painter, option, index).height();
    option.rect.moveTop(_y);
    option.rect.setHeight(height);
    // A row never splits; one taller than a page starts a page of its own,
    // never after an empty one.
    if (_y > 0 && _y + height >= _pageHeight) {
        printer->newPage();
        _y = 0;
        option.rect.moveTop(0);
    }
    rowPainter.paint(painter, option, index);
    _y += height;
    const int children = _model->rowCount(index);
    if (children == 0)
        return;
    // The right edge stays, so children get narrower as they move in: a parent 2400 wide has
    // children 2360 wide. This happens before they are measured, because their height depends on
    // the width.
    option.rect.setLeft(option.rect.left() + IndentPerLevel);
    for (int row = 0; row < children; ++row)
        printRow(painter, printer, rowPainter, option, _model->index(row, 0, index));
    // The option is shared by the whole recursion. Without this step back, the rows after a parent
    // would stay indented by its children's 40 pixels.
    option.rect.setLeft(option.rect.left() - IndentPerLevel);
}
