#pragma once

#include <QObject>
#include <QString>

class GoogleSignIn;

// What the Google Tasks sign-in form's OAuth script needs of the program:
// the client values and addresses from the settings, the loopback listener
// of one sign-in at a time, and the refresh token, kept in the secret store.
// The browser comes back to the listener, which checks the state; the
// address it came back to is handed on as redirected(), for the form's web
// view to report, and the script then takes the state, once.
class GoogleOAuthSession : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString clientId READ clientId CONSTANT)
    Q_PROPERTY(QString clientSecret READ clientSecret CONSTANT)
    Q_PROPERTY(QString tokenAddress READ tokenAddress CONSTANT)
    Q_PROPERTY(QString authorizationAddress READ authorizationAddress NOTIFY signInChanged)
    Q_PROPERTY(QString redirectAddress READ redirectAddress NOTIFY signInChanged)
    Q_PROPERTY(QString refreshToken READ refreshToken WRITE setRefreshToken NOTIFY refreshTokenChanged)
    Q_PROPERTY(int tokenAnswerTimeout READ tokenAnswerTimeout WRITE setTokenAnswerTimeout NOTIFY
                   tokenAnswerTimeoutChanged)

public:
    static constexpr int DefaultTokenAnswerTimeoutMs = 30 * 1000;

    explicit GoogleOAuthSession(QObject *parent = nullptr);

    QString clientId() const;
    QString clientSecret() const;
    QString tokenAddress() const;
    // Of the latest sign-in, also after its listener closed; empty before the first.
    QString authorizationAddress() const { return m_authorizationAddress; }
    QString redirectAddress() const { return m_redirectAddress; }
    QString refreshToken() const;
    void setRefreshToken(const QString &token);
    // How long the script waits for the token endpoint's answer, in ms.
    int tokenAnswerTimeout() const { return m_tokenAnswerTimeout; }
    void setTokenAnswerTimeout(int ms);

    GoogleSignIn *signIn() const { return m_signIn; }

    // Opens a listener with a new redirect address and state, unless one
    // still waits; false, after failed(), when none could be opened.
    Q_INVOKABLE bool listen();
    // True once for the latest sign-in's state, never again after.
    Q_INVOKABLE bool acceptState(const QString &state);

signals:
    // The listener's redirect address with the code and the state.
    void redirected(const QString &address);
    void failed(const QString &message);
    void signInChanged();
    void refreshTokenChanged();
    void tokenAnswerTimeoutChanged();

private:
    void codeReceived(const QString &code, const QString &redirectAddress);

    GoogleSignIn *m_signIn;
    QString m_authorizationAddress;
    QString m_redirectAddress;
    // Until the script takes it.
    QString m_state;
    int m_tokenAnswerTimeout = DefaultTokenAnswerTimeoutMs;
};
