/*
 * Opens addresses through a replaceable browser object and runs a fallback when nothing took them.
 * openOrTell passes a dialog to openOr, which listens for notOpened and then calls open on the
 * current browser. The default browser starts xdg-open without waiting for it, so its answer
 * arrives later, through the event loop.
 */
#include "webbrowser.h"

#include "dialogpresenter.h"
#include "logging.h"

#include <QCoreApplication>
#include <QProcess>

namespace {
// The desktop's opener of addresses; it exits with an error when no
// application could take the address.
class DesktopWebBrowser : public WebBrowser
{
public:
    void open(const QUrl &address) override
    {
        // Not a child of the caller: a browser may keep xdg-open waiting
        // for as long as it runs.
        auto *opener = new QProcess(QCoreApplication::instance());
        connect(opener, &QProcess::errorOccurred, this, [this, opener, address](QProcess::ProcessError error) {
            // A process that failed to start never emits finished, so it is answered here. A crash
            // reaches finished as well, and answering it here too would emit notOpened twice.
            if (error != QProcess::FailedToStart)
                return;
            qCWarning(lcData) << "xdg-open does not start:" << opener->errorString();
            opener->deleteLater();
            emit notOpened(address);
        });
        connect(opener, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
                [this, opener, address](int code, QProcess::ExitStatus status) {
                    opener->deleteLater();
                    if (status == QProcess::NormalExit && code == 0)
                        return;
                    qCWarning(lcData) << "No web browser took the address: xdg-open ended with" << code;
                    emit notOpened(address);
                });
        opener->start(QStringLiteral("xdg-open"), {address.toString(QUrl::FullyEncoded)});
    }
};

// Returned by reference so that install() can assign to it.
WebBrowser *&installedBrowser()
{
    static WebBrowser *browser = nullptr;
    return browser;
}
} // namespace

WebBrowser *WebBrowser::current()
{
    static DesktopWebBrowser desktop;
    return installedBrowser() ? installedBrowser() : &desktop;
}

void WebBrowser::install(WebBrowser *browser)
{
    installedBrowser() = browser;
}

void WebBrowser::openOrTell(const QUrl &address)
{
    openOr(address, [address] {
        DialogPresenter::current()->showMessage(
            QCoreApplication::translate("WebBrowser", "No Web Browser"),
            QCoreApplication::translate("WebBrowser", "No web browser could be opened for this page. Its address, to "
                                                      "copy into a browser by hand:\n%1")
                .arg(address.toString()),
            QCoreApplication::translate("WebBrowser", "Close"));
    });
}

void WebBrowser::openOr(const QUrl &address, std::function<void()> whenNotOpened)
{
    // One answer waits at a time: the latest address asked for.
    static QMetaObject::Connection answer;
    QObject::disconnect(answer);
    answer = connect(current(), &WebBrowser::notOpened, QCoreApplication::instance(),
                     [address, whenNotOpened = std::move(whenNotOpened)](const QUrl &notOpened) {
                         // An earlier address can still fail after a newer one was asked for; that
                         // must not run the newer one's action.
                         if (notOpened != address)
                             return;
                         // Cut before the action runs: the action may call openOr itself, and its
                         // new connection must survive.
                         QObject::disconnect(answer);
                         whenNotOpened();
                     });
    // Called after connecting, as a browser may emit notOpened from inside open.
    current()->open(address);
}
