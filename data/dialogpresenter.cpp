#include "dialogpresenter.h"

#include <QMessageBox>
#include <QPushButton>

namespace {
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

int WidgetDialogPresenter::execDialog(const QString &title, const QString &heading, const QString &text,
                                      const QString &fourthText, const QString &infoButton,
                                      const QString &cancelButton, const QString &confirmButton)
{
    QMessageBox box;
    box.setWindowTitle(title);
    box.setText(heading);
    box.setInformativeText(fourthText.isEmpty() ? text : text + QLatin1Char('\n') + fourthText);
    QPushButton *confirm = confirmButton.isEmpty() ? nullptr : box.addButton(confirmButton, QMessageBox::AcceptRole);
    QPushButton *info = infoButton.isEmpty() ? nullptr : box.addButton(infoButton, QMessageBox::ActionRole);
    QPushButton *cancel = cancelButton.isEmpty() ? nullptr : box.addButton(cancelButton, QMessageBox::RejectRole);
    if (!confirm && !info && !cancel)
        cancel = box.addButton(QMessageBox::Close);
    box.exec();
    if (confirm && box.clickedButton() == confirm)
        return Confirm;
    if (info && box.clickedButton() == info)
        return Info;
    return Cancel;
}

void WidgetDialogPresenter::showMessage(const QString &heading, const QString &informativeText,
                                        const QString &confirmButton)
{
    QMessageBox box;
    box.setText(heading);
    box.setInformativeText(informativeText);
    box.addButton(confirmButton, QMessageBox::AcceptRole);
    box.exec();
}
