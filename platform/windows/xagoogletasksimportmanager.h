#pragma once

#include "googlesignin.h"
#include "googletasksfetch.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QPointer>
#include <QSslError>
#include <QString>
#include <QTimer>
#include <QVariant>

class ActionModel;
class ProjectListModel;
class QLabel;
class QLineEdit;
class QNetworkAccessManager;
class QNetworkReply;
class QPushButton;

// Copies every task list and task of a Google account into the library: the
// user signs in in the browser (the window meanwhile says so and offers
// Cancel; when no browser could be opened it shows the address to open by
// hand, with a button that copies it), the code Google sends back is exchanged for tokens, and the lists
// and tasks are read and stored, all of them or nothing. The tokens live in
// memory only, for the run: a second import in the same run starts from the
// held refresh token, without the browser.
class XAGoogleTasksImportManager : public QDialog
{
    Q_OBJECT

public:
    enum class State { Ready, SigningIn, Exchanging, Importing, Done, Failed };
    Q_ENUM(State)

    explicit XAGoogleTasksImportManager(QWidget *parent = nullptr);
    ~XAGoogleTasksImportManager() override;

    // The models the import writes through; set before every import.
    void setLibraryModel(ProjectListModel *model);
    void setTaskModel(ActionModel *model);

    // Starts one import; with bForce the browser sign-in is shown even when
    // a refresh token is held. While an import runs, only raises the window.
    void startLogin(QWidget *parent, bool bForce);

    State state() const { return _state; }
    GoogleSignIn *signIn() const { return _signIn; }
    // The pending renewal of the access token, -1 when none is.
    int refreshIntervalMs() const { return _refreshTimer.isActive() ? _refreshTimer.interval() : -1; }
    // The top project of the last import that stored its rows.
    QString lastTopProjectUID() const { return _lastTopProjectUID; }

signals:
    void reloadAfterImport();

public slots:
    void reject() override;

private slots:
    void codeObtained(const QString &code, const QString &redirectAddress);
    void signInFailed(GoogleSignIn::Failure failure, const QString &detail);
    void browserNotOpened(const QString &authorizationAddress);
    void getAccessTokenFromRefreshToken();
    void replyFinished(QNetworkReply *reply);
    void loginDone();
    void handleSslErrors(QNetworkReply *reply, const QList<QSslError> &errors);
    void resetBrowserView();
    void getMyTaskLists(const QString &accessToken);
    void tasksFetched(const QVector<GoogleTaskList> &lists);
    void resetBrowserViewOnFinished();

private:
    // Why a token request was sent.
    enum class TokenRequest { Code, ImportRefresh, TimerRefresh };

    void setupWindow();
    void beginSignIn();
    void requestToken(const QList<QPair<QString, QString>> &fields, TokenRequest purpose);
    void requestRefresh(TokenRequest purpose);
    void cancelImport();
    void fail(const QString &message);
    void showStatus(const QString &html, const QString &buttonText);

    QPointer<ProjectListModel> _libraryModel;
    QPointer<ActionModel> _taskModel;
    QLabel *_statusView = nullptr;
    // The sign-in address to open by hand, shown when no browser could be opened.
    QLineEdit *_addressView = nullptr;
    QPushButton *_copyButton = nullptr;
    QPushButton *_closeButton = nullptr;
    State _state = State::Ready;
    QString _accessToken;
    QString _refreshToken;
    QString _authorizationCode;
    QString _redirectURI;
    QString _lastTopProjectUID;
    int _tasksAdded = 0;
    // Google task list id to the uid of the project made for it.
    QMap<QString, QVariant> _listMap;
    QNetworkAccessManager *_tokenNetwork = nullptr;
    QNetworkAccessManager *_tasksNetwork = nullptr;
    QPointer<QNetworkReply> _tokenReply;
    GoogleSignIn *_signIn = nullptr;
    QPointer<GoogleTasksFetch> _fetch;
    // One pending renewal at most.
    QTimer _refreshTimer;
};
