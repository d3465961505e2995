#include "xaprintmanager.h"

#include "actionmodel.h"
#include "iologging.h"
#include "xadbhelper.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {
constexpr int PrintResolution = 300;
constexpr int DefaultFontSize = 10;
constexpr int IndentPoints = 14;
} // namespace

XAPrintManager::XAPrintManager(QObject *parent)
    : QObject(parent)
{
}

XAPrintManager::~XAPrintManager() = default;

void XAPrintManager::setModel(ActionModel *model)
{
    if (model != _model.get())
        _model.reset(model);
}

void XAPrintManager::showPrintPreview()
{
    _printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    _printer->setResolution(PrintResolution);
    auto *preview = new QPrintPreviewDialog(_printer.get());
    preview->setAttribute(Qt::WA_DeleteOnClose);
    connect(preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter *printer) { printList(printer, 0, DefaultFontSize, DefaultFontSize, true); });
    _previewDialog = preview;
    preview->open();
}

void XAPrintManager::printCurrentList(int printLayout, int fontSize, int noteSize, bool noteBlack)
{
    _printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    _printer->setResolution(PrintResolution);
    auto *dialog = new QPrintDialog(_printer.get());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(tr("Print Document"));
    dialog->setWindowModality(Qt::WindowModal);
    connect(dialog, &QDialog::accepted, this, [this, printLayout, fontSize, noteSize, noteBlack] {
        printList(_printer.get(), printLayout, fontSize, noteSize, noteBlack);
    });
    _printDialog = dialog;
    dialog->open();
}

bool XAPrintManager::printList(QPrinter *printer, int printLayout, int fontSize, int noteSize, bool noteBlack)
{
    qCDebug(lcIo) << "printing list, layout" << printLayout;
    if (!printer || !_model)
        return false;
    QPainter painter;
    if (!painter.begin(printer)) {
        qCWarning(lcIo) << "printer could not be opened";
        return false;
    }
    const qreal toDevice = printer->resolution() / 72.0;
    QFont titleFont = painter.font();
    titleFont.setPointSize(fontSize > 0 ? fontSize : DefaultFontSize);
    QFont noteFont = painter.font();
    noteFont.setPointSize(noteSize > 0 ? noteSize : DefaultFontSize);
    const QRect page = painter.viewport();
    int y = 0;
    const auto paintLine = [&](const QString &text, const QFont &font, const QColor &color, int indent) {
        painter.setFont(font);
        painter.setPen(color);
        const QRect area(int(indent * IndentPoints * toDevice), y, page.width() - int(indent * IndentPoints * toDevice),
                         page.height() - y);
        QRect needed = painter.boundingRect(area, Qt::TextWordWrap, text);
        if (y > 0 && needed.bottom() > page.height()) {
            printer->newPage();
            y = 0;
            needed.moveTop(0);
        }
        painter.drawText(needed, Qt::TextWordWrap, text);
        y = needed.bottom() + int(2 * toDevice);
    };
    for (const QModelIndex &index : _model->flatListOfAllIndexes(QModelIndex())) {
        int depth = 0;
        for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
            ++depth;
        paintLine(_model->data(index.sibling(index.row(), ActionModel::NameColumn), Qt::DisplayRole).toString(),
                  titleFont, Qt::black, depth);
        if (noteSize <= 0)
            continue;
        const QString note =
            XADBHelper::htmlToPlainText(
                _model->data(index.sibling(index.row(), ActionModel::CommentColumn), Qt::EditRole).toString(), false)
                .trimmed();
        if (!note.isEmpty())
            paintLine(note, noteFont, noteBlack ? Qt::black : Qt::darkGray, depth + 1);
    }
    return painter.end();
}
