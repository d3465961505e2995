/*
 * Fills an HTML template with the tasks of a model. compose() cuts the template at its four block
 * markers into header, section part, task part and footer, then walks the rows depth-first and
 * adds one filled part for each. The values are made ready as HTML before fillMarkers() puts them
 * in, because it inserts them unchanged. A new marker therefore needs an entry in taskValues()
 * that is already escaped or built as markup.
 */
#include "reportcomposer.h"

#include "actionmodel.h"
#include "addlink.h"
#include "reserveduids.h"
#include "xadbhelper.h"
#include "xahelper.h"

#include <QRegularExpression>
#include <QTextDocument>

namespace {
const QString MarkerDelimiter = QStringLiteral("##");
const QString SectionStart = QStringLiteral("##SECTIONTITLE-START##");
const QString SectionEnd = QStringLiteral("##SECTIONTITLE-END##");
const QString RepeatStart = QStringLiteral("##REPEAT-START##");
const QString RepeatEnd = QStringLiteral("##REPEAT-END##");
const QString SectionRowType = QStringLiteral("I");
constexpr int NoteIsHTML = 1;
constexpr int ContextEntryFields = 3;
const QString PillStyle = QStringLiteral(
    "padding-left:6px; padding-right:6px; border: none; -webkit-border-radius: 6px; -moz-border-radius: 6px; "
    "border-radius: 6px; background-color:#d8dde6; color: black;");

// Any column of the row that the index belongs to, as text. An empty cell read with toInt() gives
// 0, which the choices below treat as their default.
QString cell(const QModelIndex &row, int column)
{
    return row.sibling(row.row(), column).data(Qt::EditRole).toString();
}

// An empty date stays empty and is not passed to the conversion.
QString storedDate(const QString &stored)
{
    return XAHelper::escapeHTML(stored.isEmpty() ? QString() : XAHelper::localDateTimeStringFromSQLString(stored));
}
} // namespace

ReportComposer::ReportComposer(ActionModel *model, const QString &listTitle)
    : m_model(model)
    , m_listTitle(listTitle)
{
}

// Goes through the template once and does not scan inserted values again, so a task named
// "##ACTIONCOMMENT##" is printed as typed. A marker may occur several times; an unknown one stays
// in the text.
QString ReportComposer::fillMarkers(const QString &text, const QHash<QString, QString> &values)
{
    QString filled;
    filled.reserve(text.size());
    int from = 0;
    while (from < text.size()) {
        const int open = text.indexOf(MarkerDelimiter, from);
        const int close = open < 0 ? -1 : text.indexOf(MarkerDelimiter, open + MarkerDelimiter.size());
        // No complete pair of delimiters is left, so the rest is plain text.
        if (close < 0) {
            filled += text.midRef(from);
            break;
        }
        const QString marker = text.mid(open, close + MarkerDelimiter.size() - open);
        const auto value = values.constFind(marker);
        if (value == values.constEnd()) {
            // Not a marker: its closing "##" may open the next one.
            filled += text.midRef(from, close - from);
            // In "a##b##TITLE##" the first candidate is "##b##". It is unknown, so "a##b" is
            // copied and the search resumes at the second "##", where "##TITLE##" is found.
            from = close;
            continue;
        }
        filled += text.midRef(from, open - from);
        filled += *value;
        from = close + MarkerDelimiter.size();
    }
    return filled;
}

QString ReportComposer::sanitisedHTML(const QString &html)
{
    // The rich text importer keeps formatting and drops scripts, frames and
    // event handler attributes; links to scripts are cut by hand.
    QTextDocument document;
    document.setHtml(html);
    QString clean = document.toHtml();
    // toHtml() writes a whole document with its own head; only the inside of the body can be
    // placed within a report. The dot has to match line breaks, as the body spans several lines.
    static const QRegularExpression body(QStringLiteral("<body[^>]*>(.*)</body>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = body.match(clean);
    if (match.hasMatch())
        clean = match.captured(1).trimmed();
    // Expects href in double quotes, the way toHtml() writes it, so it has to run on that output
    // and not on the note as stored. The link's text stays, with "#" as its target.
    static const QRegularExpression scriptLink(QStringLiteral("href=\"\\s*(javascript|vbscript|data):[^\"]*\""),
                                               QRegularExpression::CaseInsensitiveOption);
    clean.replace(scriptLink, QStringLiteral("href=\"#\""));
    return clean;
}

namespace {
// Where the four block markers of a template start.
struct BlockMarkers
{
    // Takes the first occurrence of each marker; a missing one is -1.
    explicit BlockMarkers(const QString &html)
        : sectionStart(html.indexOf(SectionStart)), sectionEnd(html.indexOf(SectionEnd)),
          repeatStart(html.indexOf(RepeatStart)), repeatEnd(html.indexOf(RepeatEnd))
    {
    }
    // The chain of comparisons also rules out missing markers: the first must be at least 0 and
    // the others must each be greater than the one before.
    bool inOrder() const
    {
        return sectionStart >= 0 && sectionEnd > sectionStart && repeatStart > sectionEnd && repeatEnd > repeatStart;
    }
    int sectionStart;
    int sectionEnd;
    int repeatStart;
    int repeatEnd;
};
} // namespace

// The same test that compose() uses to choose between filling the blocks and filling the title
// alone.
bool ReportComposer::isTemplate(const QString &html)
{
    return BlockMarkers(html).inOrder();
}

QString ReportComposer::compose(const QString &html, bool removeCommentFormatting) const
{
    const BlockMarkers markers(html);
    // A template without its four block markers in order is filled as a header only.
    if (!markers.inOrder())
        return fillMarkers(html, {{QStringLiteral("##TITLE##"), XAHelper::escapeHTML(m_listTitle)}});
    const int sectionStart = markers.sectionStart;
    const int sectionEnd = markers.sectionEnd;
    const int repeatStart = markers.repeatStart;
    const int repeatEnd = markers.repeatEnd;
    const QString header = html.left(sectionStart);
    // The part between the markers, without them. With the start marker, 22 characters long, at
    // 100 and the end marker at 180, it begins at 122 and is 180 - 100 - 22 = 58 long.
    const QString sectionPart = html.mid(sectionStart + SectionStart.size(), sectionEnd - sectionStart - SectionStart.size());
    const QString taskPart = html.mid(repeatStart + RepeatStart.size(), repeatEnd - repeatStart - RepeatStart.size());
    // Added at the end as it stands; markers in the footer are not filled.
    const QString footer = html.mid(repeatEnd + RepeatEnd.size());

    QString report = fillMarkers(header, {{QStringLiteral("##TITLE##"), XAHelper::escapeHTML(m_listTitle)}});
    // Without a model the loop does not run and the report is header and footer. The methods below
    // use m_model unchecked and rely on this test.
    for (int row = 0; m_model && row < m_model->rowCount(); ++row) {
        const QModelIndex index = m_model->index(row, 0);
        // The recently completed section and everything after it stay out.
        if (cell(index, ActionModel::UIDColumn) == ReservedUID::RecentlyCompleted)
            break;
        report += composeRow(index, sectionPart, taskPart, removeCommentFormatting);
    }
    return report + footer;
}

// Adds the row first and its children after it, at any depth, so subtasks follow their parent. A
// section's children are reached in the same way.
QString ReportComposer::composeRow(const QModelIndex &row, const QString &sectionPart, const QString &taskPart,
                                   bool removeCommentFormatting) const
{
    QString html = cell(row, ActionModel::TypeColumn) == SectionRowType
        ? fillMarkers(sectionPart,
                      {{QStringLiteral("##SECTIONTITLE##"), XAHelper::escapeHTML(cell(row, ActionModel::NameColumn))}})
        : fillMarkers(taskPart, taskValues(row, removeCommentFormatting));
    for (int child = 0; child < m_model->rowCount(row); ++child)
        html += composeRow(m_model->index(child, 0, row), sectionPart, taskPart, removeCommentFormatting);
    return html;
}

// The values for one task, keyed by the complete marker with both delimiters, as fillMarkers()
// looks them up.
QHash<QString, QString> ReportComposer::taskValues(const QModelIndex &row, bool removeCommentFormatting) const
{
    const QString uid = cell(row, ActionModel::UIDColumn);
    const QString name = cell(row, ActionModel::NameColumn);
    const QString comment = cell(row, ActionModel::CommentColumn);
    // The flag telling whether the comment is HTML is read from DelegatedToColumn; 1 means it is.
    const bool noteIsHTML = cell(row, ActionModel::DelegatedToColumn).toInt() == NoteIsHTML;
    QString note = noteIsHTML ? sanitisedHTML(comment) : XAHelper::escapeHTML(comment);
    // At this point the note is HTML in both cases. A plain "a < b" was escaped above, so its "<"
    // is not read as a tag when the formatting is removed. The result is plain text and has to be
    // escaped once more.
    if (removeCommentFormatting)
        note = XAHelper::escapeHTML(XADBHelper::htmlToPlainText(note, true));

    QString priority;
    // An empty or unknown number falls to Low, not to Normal, which is 1.
    switch (cell(row, ActionModel::PriorityColumn).toInt()) {
    case 1: priority = tr("Normal"); break;
    case 2: priority = tr("Medium"); break;
    case 3: priority = tr("High"); break;
    default: priority = tr("Low"); break;
    }
    QString aid;
    switch (cell(row, ActionModel::TaskTypeColumn).toInt()) {
    case 1: aid = tr("Information"); break;
    case 2: aid = tr("Decision"); break;
    default: aid = tr("Action"); break;
    }
    // Fetched ahead of the table because an empty result is replaced by a non-breaking space.
    const QString pills = contextPills(uid);
    // Progress is shown without its sign, so a stored -50 appears as 50.
    return {
        {QStringLiteral("##ACTIONTITLE##"), XAHelper::escapeHTML(name)},
        {QStringLiteral("##ACTIONREVIEWDTS##"), storedDate(cell(row, ActionModel::ReviewColumn))},
        {QStringLiteral("##ACTIONSTARTDTS##"), storedDate(cell(row, ActionModel::StartColumn))},
        {QStringLiteral("##ACTIONENDDTS##"), storedDate(cell(row, ActionModel::EndColumn))},
        {QStringLiteral("##ACTIONREPEAT##"), XAHelper::escapeHTML(XAHelper::repeatPatternText(cell(row, ActionModel::RepeatColumn)))},
        {QStringLiteral("##ACTIONDURATION##"), XAHelper::escapeHTML(XAHelper::durationText(cell(row, ActionModel::DurationColumn), true))},
        {QStringLiteral("##ACTIONCREATEDDTS##"), storedDate(m_model->getCreatedDateForUID(uid))},
        {QStringLiteral("##ACTIONCOMPLETEDDTS##"), storedDate(cell(row, ActionModel::CompletedColumn))},
        {QStringLiteral("##ACTIONPROGRESSPERCENT##"), XAHelper::escapeHTML(QString::number(qAbs(cell(row, ActionModel::ProgressPercentColumn).toInt())))},
        {QStringLiteral("##ACTIONLOCATION##"), XAHelper::escapeHTML(cell(row, ActionModel::LocationColumn))},
        {QStringLiteral("##ACTIONFLAGTAG##"), XAHelper::escapeHTML(cell(row, ActionModel::FlaggedColumn).toInt() != 0 ? tr("Flagged") : QString())},
        {QStringLiteral("##ACTIONPRIORITY##"), XAHelper::escapeHTML(priority)},
        {QStringLiteral("##ACTIONAIDTAG##"), XAHelper::escapeHTML(aid)},
        {QStringLiteral("##ACTIONCOMMENT##"), note},
        {QStringLiteral("##ADDITEMHREF##"), AddLink::build(name, comment, noteIsHTML, true)},
        {QStringLiteral("##ACTIONPROJECT##"), XAHelper::escapeHTML(m_model->getProjectNameForProjectUID(m_model->getProjectUIDForUID(uid), true))},
        {QStringLiteral("##ACTIONRACIPILLS##"), pills.isEmpty() ? QStringLiteral("&nbsp;") : pills},
    };
}

// Builds one styled span per entry, from its second field as an optional coloured prefix and its
// third as the text. The style is written inline, so a template needs no rules for it.
QString ReportComposer::contextPills(const QString &uid) const
{
    QStringList pills;
    for (const QStringList &entry : m_model->getContextRACIUIDListForUID(uid, QStringLiteral("ALL"))) {
        // Shorter entries are skipped, since the fields at 1 and 2 are read below without a
        // further check.
        if (entry.size() < ContextEntryFields)
            continue;
        QString pill = QStringLiteral("<span style=\"%1\">").arg(PillStyle);
        if (!entry.at(1).isEmpty())
            pill += QStringLiteral("<span style=\"color:#7c9be4;\">%1 </span>").arg(XAHelper::escapeHTML(entry.at(1)));
        pills << pill + XAHelper::escapeHTML(entry.at(2)) + QStringLiteral("</span>");
    }
    return pills.join(QLatin1Char(' '));
}
