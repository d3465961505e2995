#pragma once

#include "dialogpresenter.h"
#include "filechooser.h"

#include <QPointer>
#include <QWindow>

// While it lives, every question and file dialog of the start-up shows with
// the splash screen hidden: the splash stays on top of all windows, so a
// dialog under it could be neither read nor answered. The splash comes back
// when the dialog is done. The dialogs themselves are those that were
// installed before.
class SplashAsideDialogs : public DialogPresenter, public FileChooser
{
public:
    explicit SplashAsideDialogs(QWindow *splash);
    ~SplashAsideDialogs() override;
    SplashAsideDialogs(const SplashAsideDialogs &) = delete;
    SplashAsideDialogs &operator=(const SplashAsideDialogs &) = delete;

    int execDialog(const QString &title, const QString &heading, const QString &text, const QString &fourthText,
                   const QString &infoButton, const QString &cancelButton, const QString &confirmButton) override;
    void showMessage(const QString &heading, const QString &informativeText, const QString &confirmButton) override;
    void showMessageOver(QWidget *window, const QString &heading, const QString &informativeText,
                         const QString &confirmButton) override;
    int execInput(const QString &title, const QString &heading, const QString &text, const QString &cancelButton,
                  const QString &confirmButton, const QString &inputValue, QString *entered) override;

    QString saveFileName(QWidget *parent, const QString &caption, const QString &startPath,
                         const QString &filter) override;
    QString openFileName(QWidget *parent, const QString &caption, const QString &startPath,
                         const QString &filter) override;
    QString existingDirectory(QWidget *parent, const QString &caption, const QString &startPath) override;

private:
    // The splash hidden for one dialog, shown again after it.
    class Aside
    {
    public:
        explicit Aside(QWindow *splash);
        ~Aside();

    private:
        QPointer<QWindow> m_splash;
        bool m_wasVisible = false;
    };

    QPointer<QWindow> m_splash;
    DialogPresenter *m_presenter;
    FileChooser *m_chooser;
};
