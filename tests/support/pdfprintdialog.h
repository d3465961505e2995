#pragma once

#include "printdialogopener.h"

#include <QPrinter>
#include <QStringList>

// Stands for the system print dialog: with a PDF path set it confirms, the
// printer writing that file; without one it is cancelled.
class PdfPrintDialog : public PrintDialogOpener
{
public:
    PdfPrintDialog() { install(this); }
    ~PdfPrintDialog() override { install(nullptr); }

    QString pdfPath;
    QStringList titles;
    QList<bool> withParent;

    void open(QPrinter *printer, QWidget *parent, const QString &title, QObject *,
              std::function<void()> confirmed) override
    {
        titles << title;
        withParent << (parent != nullptr);
        if (pdfPath.isEmpty())
            return;
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdfPath);
        confirmed();
    }
};
