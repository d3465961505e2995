/*
 * Gives callers the installed opener or, without one, a shared built-in opener that shows a
 * QPrintDialog modal to its parent window.
 */
#include "printdialogopener.h"

#include <QPrintDialog>

namespace {
class PlatformPrintDialogOpener : public PrintDialogOpener
{
public:
    void open(QPrinter *printer, QWidget *parent, const QString &title, QObject *context,
              std::function<void()> confirmed) override
    {
        auto *dialog = new QPrintDialog(printer, parent);
        // Nobody keeps the pointer; the dialog deletes itself when closed.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setWindowTitle(title);
        dialog->setModal(true);
        dialog->setWindowModality(Qt::WindowModal);
        // With context as receiver, Qt drops the connection when context is destroyed.
        QObject::connect(dialog, &QDialog::accepted, context, std::move(confirmed));
        dialog->open();
    }
};

// Returns a reference to the pointer, so that install() can assign through it.
PrintDialogOpener *&installedOpener()
{
    static PrintDialogOpener *opener = nullptr;
    return opener;
}
} // namespace

PrintDialogOpener *PrintDialogOpener::current()
{
    static PlatformPrintDialogOpener platformOpener;
    return installedOpener() ? installedOpener() : &platformOpener;
}

void PrintDialogOpener::install(PrintDialogOpener *opener)
{
    installedOpener() = opener;
}
