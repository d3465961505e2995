#pragma once

#include <QString>
#include <QUrl>

// A link of the program's own URL scheme that adds a task to the Inbox:
// "quorvane:///add?name=...&note=...&type=HTML|TEXT" (also "quorvane://add/?...").
// Reports carry one per task; any page or program may hand one over.
struct AddLink
{
    // A link of the scheme adds a task only in the add form.
    bool isOwnScheme = false;
    bool isAddLink = false;
    // The task's name, cleaned (see ItemName); why it cannot be used, when
    // it cannot (a blank or too long name adds nothing).
    QString name;
    QString nameRefusal;
    QString note;
    bool noteIsHTML = false;

    // Whether the link is of the scheme, whether it is an add link, and its
    // values, each percent-decoded once as UTF-8.
    static AddLink parse(const QUrl &url);
    // The link for a task, with "&" written for the HTML text it is placed
    // into when forHTML holds; empty for an empty name.
    static QString build(const QString &name, const QString &note, bool noteIsHTML, bool forHTML);
};
