#pragma once

#include <QString>

// The modal questions and notices that the data layer needs. The application
// installs the scene-based presenter once the main window scene exists; until
// then (and when nothing is installed) a widget presenter asks the same thing.
class DialogPresenter
{
public:
    enum Result { Cancel = 0, Confirm = 1, Info = 2 };

    virtual ~DialogPresenter() = default;

    // An empty button label hides that button.
    virtual int execDialog(const QString &title, const QString &heading, const QString &text,
                           const QString &fourthText, const QString &infoButton,
                           const QString &cancelButton, const QString &confirmButton) = 0;
    virtual void showMessage(const QString &heading, const QString &informativeText,
                             const QString &confirmButton) = 0;

    static DialogPresenter *current();
    // Takes no ownership; nullptr restores the widget presenter.
    static void install(DialogPresenter *presenter);
};

class WidgetDialogPresenter : public DialogPresenter
{
public:
    int execDialog(const QString &title, const QString &heading, const QString &text,
                   const QString &fourthText, const QString &infoButton,
                   const QString &cancelButton, const QString &confirmButton) override;
    void showMessage(const QString &heading, const QString &informativeText,
                     const QString &confirmButton) override;
};
