#pragma once

#include "dialogpresenter.h"

#include <QObject>
#include <QString>
#include <QVariantList>

class QEventLoop;
class QQmlEngine;

// The program's modal dialogs, shown by the main window scene. A dialog
// object fills the scene's dialog through scene functions and waits in a
// nested event loop for the button the scene reports. Requests that arrive
// while another dialog is open wait their turn and are shown one after the
// other. Answers: 0 cancel, 1 confirm, 2 info.
class XAQMLHelper : public QObject
{
    Q_OBJECT

public:
    explicit XAQMLHelper(QObject *parent = nullptr);
    ~XAQMLHelper() override;

    int execDialogForApplication(const QString &title, const QString &text, const QString &informativeText,
                                 const QString &detailedText, const QString &infoButtonLabel,
                                 const QString &cancelButtonLabel, const QString &confirmButtonLabel);
    int execInputForApplication(const QString &title, const QString &text, const QString &informativeText,
                                const QString &detailedText, const QString &infoButtonLabel,
                                const QString &cancelButtonLabel, const QString &confirmButtonLabel,
                                const QString &inputValue);
    // The scene shows its own default buttons; the labels are not passed on.
    int execRatingInputForApplication(const QString &title, const QString &text,
                                      const QString &informativeTextForLocalReview,
                                      const QString &informativeTextForAppStoreReview, const QString &replyText,
                                      const QString &detailedText, const QString &infoButtonLabel,
                                      const QString &cancelButtonLabel, const QString &confirmButtonLabel,
                                      const QString &reviewText, int initialRating);

    // The scene's last values; empty while this object's dialog is open.
    QString inputGetLastValue();
    QString ratingInputGetLastRatingValue();
    QString ratingInputGetLastReviewValue();
    QString ratingInputGetLastReplyValue();
    bool ratingInputGetLastRateOnAppStoreValue();

    // Closes the message dialogs of that title, on show or waiting, as if confirmed.
    static void withdrawMessageDialogs(const QString &title);

    static QString getPathFromQMLFolder(const QString &filename, bool includeURLDescriptor);
    static bool hideAllPicker();
    static void setAppImportPath(QQmlEngine *engine);
    // Shows the My Day window again, with the list it showed.
    static void showMyDayView();

public slots:
    void dialogCancelButtonClicked();
    void dialogConfirmButtonClicked();
    void dialogInfoButtonClicked();
    void inputCancelButtonClicked();
    void inputConfirmButtonClicked();
    void inputInfoButtonClicked();
    void ratingInputCancelButtonClicked();
    void ratingInputConfirmButtonClicked();
    void ratingInputInfoButtonClicked();

private:
    struct SceneCall
    {
        const char *function;
        QVariantList arguments;
    };

    int runDialog(const char *handlerProperty, const SceneCall &prepare, const SceneCall &show);
    bool presentOnScene();
    void answer(int code);
    void buttonClicked(const char *handlerProperty, int code);
    QVariant lastSceneValue(const char *function);
    static void presentNextWaiting();

    QEventLoop *_runningLoop = nullptr;
    // Its question has been put to the scene.
    bool _presented = false;
    int _result = 0;
    bool _answered = false;
    const char *_handlerProperty = nullptr;
    QList<SceneCall> _sceneCalls;
};

// Shows the data layer's questions in the main window scene.
class XAQMLDialogPresenter : public DialogPresenter
{
public:
    int execDialog(const QString &title, const QString &heading, const QString &text, const QString &fourthText,
                   const QString &infoButton, const QString &cancelButton, const QString &confirmButton) override;
    void showMessage(const QString &heading, const QString &informativeText,
                     const QString &confirmButton) override;
    void withdrawMessage(const QString &heading) override;
    RatingAnswer execRatingInput(const QString &title, const QString &explanation, const QString &reviewLabel,
                                 const QString &replyLabel, int initialRating) override;
    int execInput(const QString &title, const QString &heading, const QString &text, const QString &cancelButton,
                  const QString &confirmButton, const QString &inputValue, QString *entered) override;
};

