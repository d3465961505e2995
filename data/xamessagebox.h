#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The program's own message dialog: a dialog icon, a bold title, a wrapped
// explanation and up to three buttons. exec() returns 1 for the confirm
// button, 0 for the cancel button, Escape or closing, and 2 for the info
// button. Tab and Shift+Tab move between the buttons, Return presses the
// focused one, and the confirm button has the keyboard when the box opens.
class XAMessageBox : public QDialog
{
    Q_OBJECT

public:
    enum Result { Cancelled = QDialog::Rejected, Confirmed = QDialog::Accepted, InfoChosen = 2 };

    explicit XAMessageBox(QWidget *parent = nullptr);

    void setText(const QString &text);
    void setInformativeText(const QString &text);
    // Each also shows its button.
    void setConfirmButtonText(const QString &text);
    void setInfoButtonText(const QString &text);
    void setCancelButtonText(const QString &text);

public slots:
    void infoButtonClicked();

private:
    void fitHeight();

    QLabel *_iconLabel;
    QLabel *_titleLabel;
    QLabel *_informativeLabel;
    QPushButton *_confirmButton;
    QPushButton *_infoButton;
    QPushButton *_cancelButton;
};
