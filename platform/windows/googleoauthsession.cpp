/*
 * Wraps one GoogleSignIn for the form's script and turns its signals into redirected() and
 * failed(). listen() copies the state and both addresses, because the sign-in forgets its state as
 * soon as it ends, while the script still needs it for acceptState(). Client values, token address
 * and refresh token are read through GoogleService on each call and not cached here.
 */
#include "googleoauthsession.h"

#include "googleservice.h"
#include "googlesignin.h"
#include "windowslogging.h"

GoogleOAuthSession::GoogleOAuthSession(QObject *parent)
    : QObject(parent)
    , m_signIn(new GoogleSignIn(this))
{
    connect(m_signIn, &GoogleSignIn::codeReceived, this, &GoogleOAuthSession::codeReceived);
    connect(m_signIn, &GoogleSignIn::failed, this, [this](GoogleSignIn::Failure failure, const QString &detail) {
        // Cleared before the signal, so that acceptState() refuses every state once a sign-in has
        // failed.
        m_state.clear();
        emit failed(GoogleSignIn::failureText(failure, detail));
    });
}

QString GoogleOAuthSession::clientId() const
{
    return GoogleService::clientId();
}

QString GoogleOAuthSession::clientSecret() const
{
    return GoogleService::clientSecret();
}

QString GoogleOAuthSession::tokenAddress() const
{
    return GoogleService::tokenAddress();
}

QString GoogleOAuthSession::refreshToken() const
{
    return GoogleService::refreshToken();
}

// The getter reads the store, so the change is announced only after the store took the token.
void GoogleOAuthSession::setRefreshToken(const QString &token)
{
    if (!GoogleService::setRefreshToken(token)) {
        emit failed(tr("Google's sign-in could not be kept for the next time: the system's secret service did "
                       "not take it."));
        return;
    }
    emit refreshTokenChanged();
}

void GoogleOAuthSession::setTokenAnswerTimeout(int ms)
{
    if (ms == m_tokenAnswerTimeout)
        return;
    m_tokenAnswerTimeout = ms;
    emit tokenAnswerTimeoutChanged();
}

bool GoogleOAuthSession::listen()
{
    if (m_signIn->isListening())
        return true;
    // A failure needs no signal here: the sign-in has already sent its own, which the constructor
    // passes on.
    if (!m_signIn->listen())
        return false;
    m_state = m_signIn->state();
    m_redirectAddress = m_signIn->redirectAddress();
    m_authorizationAddress = m_signIn->authorizationAddress();
    emit signInChanged();
    return true;
}

bool GoogleOAuthSession::acceptState(const QString &state)
{
    if (m_state.isEmpty() || state != m_state)
        return false;
    m_state.clear();
    return true;
}

// By now the sign-in has cleared its own state, so the address is rebuilt with the copy from
// listen(), which stays until acceptState() takes it.
void GoogleOAuthSession::codeReceived(const QString &code, const QString &redirectAddress)
{
    qCDebug(lcWindows) << "Google sign-in came back to the form's listener";
    emit redirected(redirectAddress + QLatin1Char('?')
                    + QString::fromLatin1(GoogleService::formEncoded(
                        {{QStringLiteral("code"), code}, {QStringLiteral("state"), m_state}})));
}
