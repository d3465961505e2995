#pragma once

#include <QString>

#include <functional>

class QObject;
class QPrinter;
class QWidget;

// The system print dialog behind one seam, so tests can confirm it with a
// printer of their own choosing (a PDF file).
class PrintDialogOpener
{
public:
    virtual ~PrintDialogOpener() = default;

    // Opens the dialog on the printer, as a window of parent or of none, and
    // returns at once. confirmed runs when the user prints, never when they
    // cancel, and not after context is gone.
    virtual void open(QPrinter *printer, QWidget *parent, const QString &title, QObject *context,
                      std::function<void()> confirmed) = 0;

    static PrintDialogOpener *current();
    // Takes no ownership; nullptr restores the platform dialog.
    static void install(PrintDialogOpener *opener);
};
