#include "dialogpresenter.h"

#include "xamessagebox.h"

#include <QApplication>
#include <QInputDialog>
#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>

namespace {
// Shown once the operation has run for a moment. Application-modal, so that
// while the event loop runs between steps the only input it hands on is the
// cancel button's; until the dialog shows, input waits. The window it stands
// on owns it, and a window that goes away ends the operation.
class WidgetProgress : public DialogPresenter::Progress
{
public:
    WidgetProgress(const QString &label, int total)
        : m_dialog(new QProgressDialog(label, QCoreApplication::translate("DialogPresenter", "Cancel"), 0, total,
                                       QApplication::activeWindow()))
    {
        m_dialog->setWindowModality(Qt::ApplicationModal);
        m_dialog->setMinimumDuration(ShowAfterMs);
        m_dialog->setAutoReset(false);
        m_dialog->setAutoClose(false);
        m_dialog->setValue(0);
    }

    ~WidgetProgress() override { delete m_dialog; }
    Q_DISABLE_COPY(WidgetProgress)

    bool advance(int done) override
    {
        if (!m_dialog)
            return false;
        const int value = qBound(0, done, m_dialog->maximum());
        if (m_dialog->isVisible()) {
            // A shown dialog's own setValue runs the event loop and then reads
            // its bar, which a window closed in that loop has deleted with the
            // dialog: the loop runs here instead, after the bar is set.
            if (auto *bar = m_dialog->findChild<QProgressBar *>())
                bar->setValue(value);
            QCoreApplication::processEvents();
        } else {
            m_dialog->setValue(value);
            if (m_dialog && !m_dialog->isVisible())
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        return m_dialog && !m_dialog->wasCanceled();
    }

private:
    static constexpr int ShowAfterMs = 500;
    QPointer<QProgressDialog> m_dialog;
};

// Without widgets (a run without a QApplication) the event loop still gets
// its turns, and nothing can be cancelled.
class QuietProgress : public DialogPresenter::Progress
{
public:
    bool advance(int) override
    {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return true;
    }
};

DialogPresenter *&installedPresenter()
{
    static DialogPresenter *presenter = nullptr;
    return presenter;
}
} // namespace

DialogPresenter *DialogPresenter::current()
{
    static WidgetDialogPresenter widgetPresenter;
    return installedPresenter() ? installedPresenter() : &widgetPresenter;
}

void DialogPresenter::install(DialogPresenter *presenter)
{
    installedPresenter() = presenter;
}

DialogPresenter::RatingAnswer DialogPresenter::execRatingInput(const QString &, const QString &, const QString &,
                                                              const QString &, int)
{
    return RatingAnswer();
}

std::unique_ptr<DialogPresenter::Progress> DialogPresenter::beginProgress(const QString &label, int total)
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return std::make_unique<QuietProgress>();
    return std::make_unique<WidgetProgress>(label, total);
}

int DialogPresenter::execInput(const QString &title, const QString &heading, const QString &text,
                               const QString &cancelButton, const QString &confirmButton, const QString &inputValue,
                               QString *entered)
{
    QInputDialog dialog;
    dialog.setWindowTitle(title);
    dialog.setLabelText(text.isEmpty() ? heading : heading + QLatin1Char('\n') + text);
    dialog.setTextValue(inputValue);
    dialog.setOkButtonText(confirmButton);
    dialog.setCancelButtonText(cancelButton);
    if (dialog.exec() != QDialog::Accepted)
        return Cancel;
    if (entered)
        *entered = dialog.textValue();
    return Confirm;
}

int WidgetDialogPresenter::execDialog(const QString &title, const QString &heading, const QString &text,
                                      const QString &fourthText, const QString &infoButton,
                                      const QString &cancelButton, const QString &confirmButton)
{
    return execDialogOver(QApplication::activeWindow(), title, heading, text, fourthText, infoButton, cancelButton,
                          confirmButton);
}

int DialogPresenter::execDialogOver(QWidget *window, const QString &title, const QString &heading,
                                    const QString &text, const QString &fourthText, const QString &infoButton,
                                    const QString &cancelButton, const QString &confirmButton)
{
    XAMessageBox box(window);
    box.setWindowTitle(title);
    box.setText(heading);
    box.setInformativeText(fourthText.isEmpty() ? text : text + QLatin1Char('\n') + fourthText);
    if (!infoButton.isEmpty())
        box.setInfoButtonText(infoButton);
    if (!cancelButton.isEmpty())
        box.setCancelButtonText(cancelButton);
    // The box always has its confirm button; without a label it only closes.
    const bool asksConfirm = !confirmButton.isEmpty();
    box.setConfirmButtonText(asksConfirm ? confirmButton : QCoreApplication::translate("DialogPresenter", "Close"));
    const int result = box.exec();
    if (result == XAMessageBox::Confirmed)
        return asksConfirm ? Confirm : Cancel;
    return result == XAMessageBox::InfoChosen && !infoButton.isEmpty() ? Info : Cancel;
}

void DialogPresenter::showMessageOver(QWidget *window, const QString &heading, const QString &informativeText,
                                      const QString &confirmButton)
{
    XAMessageBox box(window);
    box.setWindowTitle(heading);
    box.setText(heading);
    box.setInformativeText(informativeText);
    box.setConfirmButtonText(confirmButton);
    box.exec();
}

void DialogPresenter::withdrawMessage(const QString &heading)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<XAMessageBox *>(window);
        if (box && box->isVisible() && box->windowTitle() == heading)
            box->reject();
    }
}

void WidgetDialogPresenter::showMessage(const QString &heading, const QString &informativeText,
                                        const QString &confirmButton)
{
    showMessageOver(QApplication::activeWindow(), heading, informativeText, confirmButton);
}
