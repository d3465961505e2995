/*
 * Sorts a link by its scheme, asks the user when the scheme is not on a short list, and then hands
 * it to the browser or to the desktop.
 */
#include "linkgate.h"

#include "dialogpresenter.h"
#include "logging.h"
#include "webbrowser.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QStringList>
#include <QUrl>

namespace LinkGate {

// A link with no scheme, such as the relative "notes/page", has an empty one that the list lacks,
// so it is asked about like file.
bool opensWithoutAsking(const QUrl &url)
{
    static const QStringList schemes = {QStringLiteral("http"),    QStringLiteral("https"), QStringLiteral("mailto"),
                                        QStringLiteral("message"), QStringLiteral("ical")};
    return schemes.contains(url.scheme().toLower());
}

bool open(const QUrl &url)
{
    if (!url.isValid() || url.isEmpty()) {
        qCWarning(lcData) << "Link not opened: not a valid address";
        return false;
    }
    // The dialog runs only when the first test is true; any result other than Confirm refuses the
    // link.
    if (!opensWithoutAsking(url)
        && DialogPresenter::current()->execDialog(
               QCoreApplication::translate("LinkGate", "Open Link"),
               QCoreApplication::translate("LinkGate", "Open this link?"), url.toString(), QString(), QString(),
               QCoreApplication::translate("LinkGate", "Cancel"), QCoreApplication::translate("LinkGate", "Open"))
               != DialogPresenter::Confirm) {
        qCDebug(lcData) << "Link not opened: refused by the user, scheme" << url.scheme();
        return false;
    }
    // A web page goes to the browser, which tells when none takes it.
    if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) {
        // True here means handed to WebBrowser, not that a page has opened.
        WebBrowser::openOrTell(url);
        return true;
    }
    if (!QDesktopServices::openUrl(url)) {
        qCWarning(lcData) << "Link could not be opened, scheme" << url.scheme();
        return false;
    }
    return true;
}

} // namespace LinkGate
