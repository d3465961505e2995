#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QModelIndex>
#include <QString>

class ActionModel;

// Fills an HTML report template with the tasks of a task model. The template
// is cut by "##SECTIONTITLE-START##", "##SECTIONTITLE-END##",
// "##REPEAT-START##" and "##REPEAT-END##" into header, section part, task
// part and footer; "##NAME##" markers inside them are filled in one pass, so
// text of a value is never read as a marker. Notes stored as HTML are
// cleaned of scripts before they are placed into the page.
class ReportComposer
{
    Q_DECLARE_TR_FUNCTIONS(ReportComposer)

public:
    ReportComposer(ActionModel *model, const QString &listTitle);

    QString compose(const QString &html, bool removeCommentFormatting) const;

    // True when the text holds the four block markers, in their order.
    static bool isTemplate(const QString &html);

    // Replaces every known "##NAME##" marker of the text by its value; other
    // text, including unknown markers, is kept as it is.
    static QString fillMarkers(const QString &text, const QHash<QString, QString> &values);
    // An HTML note as it may be shown in a page: formatting kept, no scripts,
    // event handlers or script links.
    static QString sanitisedHTML(const QString &html);

private:
    QString composeRow(const QModelIndex &row, const QString &sectionPart, const QString &taskPart,
                       bool removeCommentFormatting) const;
    QHash<QString, QString> taskValues(const QModelIndex &row, bool removeCommentFormatting) const;
    QString contextPills(const QString &uid) const;

    ActionModel *m_model;
    QString m_listTitle;
};
