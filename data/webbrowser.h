#pragma once

#include <QObject>
#include <QUrl>
#include <functional>

// The user's web browser, for a page the program asks the user to visit.
// On this desktop the address goes to xdg-open, which ends with an error
// when it finds no browser to hand it to: that comes as notOpened, so that
// the caller can show the address instead. Tests install a browser of their
// own.
class WebBrowser : public QObject
{
    Q_OBJECT

public:
    static WebBrowser *current();
    // Takes no ownership; nullptr restores the desktop's browser.
    static void install(WebBrowser *browser);

    // Hands the address on; notOpened follows when no browser took it.
    virtual void open(const QUrl &address) = 0;

    // A page the user asked for (a help page, the online templates): opened
    // in the current browser, and when none takes it the user is told, with
    // the address to copy by hand.
    static void openOrTell(const QUrl &address);
    // The same for any address, a file the program wrote included (xdg-open
    // hands it to the desktop's program for its type): whenNotOpened runs
    // when nothing took it.
    static void openOr(const QUrl &address, std::function<void()> whenNotOpened);

signals:
    void notOpened(const QUrl &address);
};
