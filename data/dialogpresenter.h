#pragma once

#include <QString>

#include <memory>

class QWidget;

// The modal questions and notices that the data layer needs. The application
// installs the scene-based presenter once the main window scene exists; until
// then (and when nothing is installed) a widget presenter asks the same thing.
class DialogPresenter
{
public:
    enum Result { Cancel = 0, Confirm = 1, Info = 2 };

    // A long operation's progress, shown while the object lives.
    class Progress
    {
    public:
        virtual ~Progress() = default;
        // done of the total so far; lets the window repaint and answer, and
        // returns false once the user has cancelled.
        virtual bool advance(int done) = 0;
    };

    virtual ~DialogPresenter() = default;

    // An empty button label hides that button.
    virtual int execDialog(const QString &title, const QString &heading, const QString &text,
                           const QString &fourthText, const QString &infoButton,
                           const QString &cancelButton, const QString &confirmButton) = 0;
    virtual void showMessage(const QString &heading, const QString &informativeText,
                             const QString &confirmButton) = 0;
    // A notice of showMessage with that heading that is still on show, or
    // waits its turn, closes: what it said is no longer so. Nothing happens
    // when none is.
    virtual void withdrawMessage(const QString &heading);
    // The same notice over a window of widgets (a dialog built in code),
    // which would hide the main window's scene: the program's message box
    // on top of that window, whatever presenter is installed.
    virtual void showMessageOver(QWidget *window, const QString &heading, const QString &informativeText,
                                 const QString &confirmButton);
    // The question of execDialog over such a window, for the same reason.
    virtual int execDialogOver(QWidget *window, const QString &title, const QString &heading, const QString &text,
                               const QString &fourthText, const QString &infoButton, const QString &cancelButton,
                               const QString &confirmButton);
    // What the user left in the rating form.
    struct RatingAnswer
    {
        int result = Cancel;
        QString rating;
        QString review;
        QString replyTo;
    };
    // The rating form, titled and headed by the title, its review and reply
    // fields empty under their labels. Only the main window scene has the
    // form; every other presenter answers Cancel.
    virtual RatingAnswer execRatingInput(const QString &title, const QString &explanation,
                                         const QString &reviewLabel, const QString &replyLabel,
                                         int initialRating);
    // A question with one line of text to enter, preset with inputValue; on
    // Confirm the entered text is put into *entered.
    virtual int execInput(const QString &title, const QString &heading, const QString &text,
                          const QString &cancelButton, const QString &confirmButton, const QString &inputValue,
                          QString *entered);
    // Scenes have no progress dialog: every presenter shows the widget one
    // unless it has its own.
    virtual std::unique_ptr<Progress> beginProgress(const QString &label, int total);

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
