/*
 * Puts itself in place of the installed dialog presenter and file chooser, and passes each call on
 * to them with the splash hidden. Each method holds an Aside for the length of the call: its
 * constructor hides the splash and its destructor brings it back after the result is known. The
 * earlier presenter and chooser are not owned and must outlive this object, which calls them and
 * installs them again at its end.
 */
#include "splashasidedialogs.h"

SplashAsideDialogs::Aside::Aside(QWindow *splash)
    : m_splash(splash)
    , m_wasVisible(splash && splash->isVisible())
{
    if (m_wasVisible)
        m_splash->hide();
}

SplashAsideDialogs::Aside::~Aside()
{
    // The pointer turns null if the splash is destroyed while the dialog is open.
    if (m_wasVisible && m_splash)
        m_splash->show();
}

SplashAsideDialogs::SplashAsideDialogs(QWindow *splash)
    : m_splash(splash)
    , m_presenter(DialogPresenter::current())
    , m_chooser(FileChooser::current())
{
    // The current ones are read in the initializers, before this; read afterwards, they would be
    // this object, and each call would call itself without end.
    DialogPresenter::install(this);
    FileChooser::install(this);
}

SplashAsideDialogs::~SplashAsideDialogs()
{
    DialogPresenter::install(m_presenter);
    FileChooser::install(m_chooser);
}

int SplashAsideDialogs::execDialog(const QString &title, const QString &heading, const QString &text,
                                   const QString &fourthText, const QString &infoButton, const QString &cancelButton,
                                   const QString &confirmButton)
{
    const Aside aside(m_splash);
    return m_presenter->execDialog(title, heading, text, fourthText, infoButton, cancelButton, confirmButton);
}

void SplashAsideDialogs::showMessage(const QString &heading, const QString &informativeText,
                                     const QString &confirmButton)
{
    const Aside aside(m_splash);
    m_presenter->showMessage(heading, informativeText, confirmButton);
}

void SplashAsideDialogs::showMessageOver(QWidget *window, const QString &heading, const QString &informativeText,
                                         const QString &confirmButton)
{
    const Aside aside(m_splash);
    m_presenter->showMessageOver(window, heading, informativeText, confirmButton);
}

int SplashAsideDialogs::execInput(const QString &title, const QString &heading, const QString &text,
                                  const QString &cancelButton, const QString &confirmButton,
                                  const QString &inputValue, QString *entered)
{
    const Aside aside(m_splash);
    return m_presenter->execInput(title, heading, text, cancelButton, confirmButton, inputValue, entered);
}

QString SplashAsideDialogs::saveFileName(QWidget *parent, const QString &caption, const QString &startPath,
                                         const QString &filter)
{
    const Aside aside(m_splash);
    return m_chooser->saveFileName(parent, caption, startPath, filter);
}

QString SplashAsideDialogs::openFileName(QWidget *parent, const QString &caption, const QString &startPath,
                                         const QString &filter)
{
    const Aside aside(m_splash);
    return m_chooser->openFileName(parent, caption, startPath, filter);
}

QString SplashAsideDialogs::existingDirectory(QWidget *parent, const QString &caption, const QString &startPath)
{
    const Aside aside(m_splash);
    return m_chooser->existingDirectory(parent, caption, startPath);
}
