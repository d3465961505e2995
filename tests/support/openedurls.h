/*
 * Registers one object as Qt's handler for a fixed list of URL schemes and installs a recording
 * WebBrowser beside it. Both append to the same list, which therefore shows the order of arrival
 * across the two routes; destruction removes both.
 */
#pragma once

#include "webbrowser.h"

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

// Collects the URLs handed to the desktop, and the pages handed to the web
// browser, instead of starting programs.
class OpenedUrls : public QObject
{
    Q_OBJECT

public:
    OpenedUrls()
        : m_browser(urls)
    {
        // Qt finds the slot by this name, so open(const QUrl &) must stay a slot.
        for (const char *scheme : schemes)
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
        WebBrowser::install(&m_browser);
    }
    ~OpenedUrls() override
    {
        WebBrowser::install(nullptr);
        for (const char *scheme : schemes)
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls << url; }

private:
    class RecordingBrowser : public WebBrowser
    {
    public:
        explicit RecordingBrowser(QList<QUrl> &opened)
            : m_opened(opened)
        {
        }
        void open(const QUrl &address) override { m_opened << address; }

    private:
        // Refers to the owner's list, which is declared before the browser and so is destroyed
        // after it.
        QList<QUrl> &m_opened;
    };

    static constexpr const char *schemes[] = {"http", "https", "file", "mailto", "ical", "message", "smb"};
    RecordingBrowser m_browser;
};
