#include "xagoogletasksimportmanager.h"

#include "actionmodel.h"
#include "dialogpresenter.h"
#include "googleservice.h"
#include "googletasksmapping.h"
#include "projectlistmodel.h"
#include "windowslogging.h"
#include "xahelper.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

namespace {
// The token is renewed this long before it expires.
constexpr int RenewBeforeExpirySeconds = 120;
const char *const PurposeProperty = "tokenRequest";
} // namespace

XAGoogleTasksImportManager::XAGoogleTasksImportManager(QWidget *parent)
    : QDialog(parent)
    , _tokenNetwork(new QNetworkAccessManager(this))
    , _tasksNetwork(new QNetworkAccessManager(this))
    , _signIn(new GoogleSignIn(this))
{
    connect(_tokenNetwork, &QNetworkAccessManager::finished, this, &XAGoogleTasksImportManager::replyFinished);
    for (QNetworkAccessManager *network : {_tokenNetwork, _tasksNetwork})
        connect(network, &QNetworkAccessManager::sslErrors, this, &XAGoogleTasksImportManager::handleSslErrors);
    connect(_signIn, &GoogleSignIn::codeReceived, this, &XAGoogleTasksImportManager::codeObtained);
    connect(_signIn, &GoogleSignIn::failed, this, &XAGoogleTasksImportManager::signInFailed);
    connect(_signIn, &GoogleSignIn::browserNotOpened, this, &XAGoogleTasksImportManager::browserNotOpened);
    _refreshTimer.setSingleShot(true);
    connect(&_refreshTimer, &QTimer::timeout, this, &XAGoogleTasksImportManager::getAccessTokenFromRefreshToken);
    setupWindow();
}

XAGoogleTasksImportManager::~XAGoogleTasksImportManager() = default;

void XAGoogleTasksImportManager::setLibraryModel(ProjectListModel *model)
{
    _libraryModel = model;
}

void XAGoogleTasksImportManager::setTaskModel(ActionModel *model)
{
    _taskModel = model;
}

void XAGoogleTasksImportManager::setupWindow()
{
    setWindowTitle(tr("Google Tasks Import"));
    setWindowFlags(Qt::Dialog);
    setWindowIcon(XAHelper::windowIcon());
    setSizeGripEnabled(false);
    _statusView = new QLabel(this);
    _statusView->setObjectName(QStringLiteral("googleTasksStatus"));
    _statusView->setTextFormat(Qt::RichText);
    _statusView->setWordWrap(true);
    _statusView->setAlignment(Qt::AlignCenter);
    _statusView->setMinimumSize(420, 110);
    _addressView = new QLineEdit(this);
    _addressView->setObjectName(QStringLiteral("googleTasksAddress"));
    _addressView->setReadOnly(true);
    _copyButton = new QPushButton(tr("Copy Address"), this);
    _copyButton->setObjectName(QStringLiteral("googleTasksCopyAddress"));
    connect(_copyButton, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(_addressView->text()); });
    _closeButton = new QPushButton(this);
    _closeButton->setObjectName(QStringLiteral("googleTasksButton"));
    connect(_closeButton, &QPushButton::clicked, this, &XAGoogleTasksImportManager::reject);

    auto *addressRow = new QHBoxLayout;
    addressRow->setContentsMargins(0, 0, 0, 0);
    addressRow->addWidget(_addressView, 100);
    addressRow->addWidget(_copyButton);
    auto *bottomRow = new QHBoxLayout;
    bottomRow->setContentsMargins(0, 0, 0, 0);
    bottomRow->addStretch(100);
    bottomRow->addWidget(_closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->addWidget(_statusView);
    layout->addLayout(addressRow);
    layout->addLayout(bottomRow);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    showStatus(QString(), tr("Close"));
}

void XAGoogleTasksImportManager::showStatus(const QString &html, const QString &buttonText)
{
    _statusView->setText(html);
    _closeButton->setText(buttonText);
    _addressView->clear();
    _addressView->hide();
    _copyButton->hide();
}

void XAGoogleTasksImportManager::startLogin(QWidget *parent, bool bForce)
{
    Q_UNUSED(parent)
    if (_state == State::SigningIn || _state == State::Exchanging || _state == State::Importing) {
        show();
        raise();
        return;
    }
    if (GoogleService::clientId().isEmpty()) {
        _state = State::Failed;
        DialogPresenter::current()->showMessage(
            tr("Google Tasks Import"),
            tr("The Google Tasks import is not set up on this computer: the client id that Google issues for "
               "this program is missing from the program's settings. Nothing was imported."),
            tr("OK"));
        return;
    }
    show();
    raise();
    if (!_refreshToken.isEmpty() && !bForce) {
        _state = State::Exchanging;
        resetBrowserView();
        requestRefresh(TokenRequest::ImportRefresh);
        return;
    }
    beginSignIn();
}

void XAGoogleTasksImportManager::beginSignIn()
{
    _state = State::SigningIn;
    showStatus(tr("Your web browser shows Google's sign-in page.<br/>Sign in there and allow access to your "
                  "tasks; the import starts when Google sends you back."),
               tr("Cancel"));
    _signIn->start();
}

void XAGoogleTasksImportManager::codeObtained(const QString &code, const QString &redirectAddress)
{
    _authorizationCode = code;
    _redirectURI = redirectAddress;
    _state = State::Exchanging;
    resetBrowserView();
    raise();
    activateWindow();
    requestToken({{QStringLiteral("client_id"), GoogleService::clientId()},
                  {QStringLiteral("redirect_uri"), _redirectURI},
                  {QStringLiteral("client_secret"), GoogleService::clientSecret()},
                  {QStringLiteral("grant_type"), QStringLiteral("authorization_code")},
                  {QStringLiteral("code"), _authorizationCode}},
                 TokenRequest::Code);
    // The code is good for one exchange only.
    _authorizationCode.clear();
}

void XAGoogleTasksImportManager::signInFailed(GoogleSignIn::Failure failure, const QString &detail)
{
    fail(GoogleSignIn::failureText(failure, detail) + QLatin1Char(' ') + tr("Nothing was imported."));
}

void XAGoogleTasksImportManager::browserNotOpened(const QString &authorizationAddress)
{
    if (_state != State::SigningIn)
        return;
    showStatus(tr("No web browser could be opened for Google's sign-in page.<br/>Copy this address into a web "
                  "browser on this computer, sign in there and allow access to your tasks; the import starts when "
                  "Google sends you back."),
               tr("Cancel"));
    _addressView->setText(authorizationAddress);
    _addressView->setCursorPosition(0);
    _addressView->show();
    _copyButton->show();
    show();
    raise();
}

void XAGoogleTasksImportManager::getAccessTokenFromRefreshToken()
{
    // A renewal on the timer only renews the token; an import runs when the user asks.
    if (_refreshToken.isEmpty() || _tokenReply)
        return;
    requestRefresh(TokenRequest::TimerRefresh);
}

void XAGoogleTasksImportManager::requestRefresh(TokenRequest purpose)
{
    requestToken({{QStringLiteral("client_id"), GoogleService::clientId()},
                  {QStringLiteral("client_secret"), GoogleService::clientSecret()},
                  {QStringLiteral("grant_type"), QStringLiteral("refresh_token")},
                  {QStringLiteral("refresh_token"), _refreshToken}},
                 purpose);
}

void XAGoogleTasksImportManager::requestToken(const QList<QPair<QString, QString>> &fields, TokenRequest purpose)
{
    QNetworkRequest request = GoogleService::jsonRequest(QUrl(GoogleService::tokenAddress(), QUrl::StrictMode));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    if (_tokenReply) {
        // Its answer is no longer awaited.
        QNetworkReply *earlier = _tokenReply;
        _tokenReply = nullptr;
        earlier->abort();
    }
    _tokenReply = _tokenNetwork->post(request, GoogleService::formEncoded(fields));
    _tokenReply->setProperty(PurposeProperty, int(purpose));
}

void XAGoogleTasksImportManager::replyFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    if (reply != _tokenReply)
        return;
    _tokenReply = nullptr;
    const auto purpose = TokenRequest(reply->property(PurposeProperty).toInt());
    // A reply aborted for its certificate has nothing to read.
    const QByteArray body = reply->isOpen() ? reply->readAll() : QByteArray();
    const QJsonObject answer = QJsonDocument::fromJson(body).object();
    const QString problem = GoogleService::replyProblem(reply, body);
    const QString refreshToken = answer.value(QStringLiteral("refresh_token")).toString();
    if (!refreshToken.isEmpty() && refreshToken != _refreshToken)
        _refreshToken = refreshToken;
    const QString accessToken = problem.isEmpty() ? answer.value(QStringLiteral("access_token")).toString() : QString();
    if (!accessToken.isEmpty()) {
        const qint64 renewIn = qint64(answer.value(QStringLiteral("expires_in")).toInt()) - RenewBeforeExpirySeconds;
        if (renewIn > 0)
            _refreshTimer.start(int(qMin<qint64>(renewIn * 1000, std::numeric_limits<int>::max())));
        else
            _refreshTimer.stop();
        _accessToken = accessToken;
    }
    qCDebug(lcWindows) << "Google token answer" << (accessToken.isEmpty() ? "without" : "with") << "an access token";
    switch (purpose) {
    case TokenRequest::TimerRefresh:
        return;
    case TokenRequest::ImportRefresh:
        // Google no longer takes the held token (revoked, expired): sign in anew.
        if (accessToken.isEmpty() && answer.contains(QStringLiteral("error"))) {
            _refreshToken.clear();
            _accessToken.clear();
            _refreshTimer.stop();
            beginSignIn();
            return;
        }
        break;
    case TokenRequest::Code:
        break;
    }
    if (accessToken.isEmpty()) {
        fail(tr("Google did not accept the sign-in (%1). Nothing was imported.")
                 .arg(problem.isEmpty() ? tr("no access token") : problem));
        return;
    }
    loginDone();
}

void XAGoogleTasksImportManager::loginDone()
{
    getMyTaskLists(_accessToken);
}

void XAGoogleTasksImportManager::handleSslErrors(QNetworkReply *reply, const QList<QSslError> &errors)
{
    const QString problem = errors.isEmpty() ? tr("SSL error") : errors.first().errorString();
    qCWarning(lcWindows).noquote() << "SSL ERROR: " + problem;
    reply->setProperty(GoogleService::SslProblemProperty, problem);
    reply->abort();
}

void XAGoogleTasksImportManager::resetBrowserView()
{
    showStatus(tr("Starting Import.<br/>Please Wait"), tr("Cancel"));
}

void XAGoogleTasksImportManager::getMyTaskLists(const QString &accessToken)
{
    _state = State::Importing;
    if (_fetch)
        _fetch->deleteLater();
    _fetch = new GoogleTasksFetch(_tasksNetwork, accessToken, this);
    connect(_fetch, &GoogleTasksFetch::finished, this, &XAGoogleTasksImportManager::tasksFetched);
    connect(_fetch, &GoogleTasksFetch::failed, this, [this](const QString &problem) {
        fail(tr("The tasks could not be read from Google (%1). Nothing was imported.").arg(problem));
    });
    _fetch->start();
}

void XAGoogleTasksImportManager::tasksFetched(const QVector<GoogleTaskList> &lists)
{
    if (_fetch)
        _fetch->deleteLater();
    if (!_libraryModel || !_taskModel) {
        fail(tr("The Google tasks could not be stored. Nothing was imported."));
        return;
    }
    GoogleTasksMapping mapping(_libraryModel, _taskModel);
    const bool stored = mapping.write(lists);
    if (!stored) {
        // The library may show rows whose writing was undone: it is read again.
        emit reloadAfterImport();
        fail(tr("The Google tasks could not be stored. Nothing was imported."));
        return;
    }
    _lastTopProjectUID = mapping.topProjectUID();
    _tasksAdded = mapping.tasksAdded();
    const QStringList projects = mapping.listProjectUIDs();
    for (int i = 0; i < lists.size() && i < projects.size(); ++i)
        _listMap.insert(lists.at(i).id, projects.at(i));
    emit reloadAfterImport();
    resetBrowserViewOnFinished();
}

void XAGoogleTasksImportManager::resetBrowserViewOnFinished()
{
    _state = State::Done;
    showStatus(_tasksAdded > 0
                   ? tr("Import Completed.<br/>Tasks added to the Library from your Google Tasks: %1.").arg(_tasksAdded)
                   : tr("No tasks were added: your Google Tasks lists hold none."),
               tr("Close"));
}

void XAGoogleTasksImportManager::reject()
{
    cancelImport();
    QDialog::reject();
}

void XAGoogleTasksImportManager::cancelImport()
{
    switch (_state) {
    case State::SigningIn:
        _signIn->cancel();
        break;
    case State::Exchanging:
    case State::Importing:
        if (_tokenReply) {
            QNetworkReply *reply = _tokenReply;
            _tokenReply = nullptr;
            reply->abort();
        }
        if (_fetch)
            _fetch->abort();
        fail(tr("The Google Tasks import was cancelled. Nothing was imported."));
        break;
    default:
        break;
    }
}

void XAGoogleTasksImportManager::fail(const QString &message)
{
    _state = State::Failed;
    if (_fetch) {
        _fetch->abort();
        _fetch->deleteLater();
    }
    hide();
    showStatus(QString(), tr("Close"));
    DialogPresenter::current()->showMessage(tr("Google Tasks Import"), message, tr("OK"));
}
