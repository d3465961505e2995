/*
 * Turns stored values into what the user sees (names, colours, icon paths, painted context tokens,
 * escaped text) and tells which projects are read-only. Colour marker and view options share one
 * integer: the marker sits in the low four bits, the options above them. Names are kept
 * untranslated in tables and go through tr() at lookup, with bad values falling back to a default
 * or an empty string. The single and the batch read-only check use the same SQL condition and the
 * same reading of the publish flag, so both follow one rule; a check for a task first finds its
 * project.
 */
#include "xahelper.h"

#include "actionmodel.h"
#include "contextkinds.h"
#include "dbhandler.h"
#include "dialogpresenter.h"
#include "logging.h"
#include "pixelscale.h"
#include "reserveduids.h"
#include "sqlinlist.h"
#include "xadbhelper.h"

#include <QColor>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QPixmap>

namespace {

struct ColorMarker
{
    // Source text only: the table is filled before a translator can be installed, so
    // colorMarkerName translates it on each call.
    const char *name;
    const char *colorCode;
};

// Index = marker value; 0 and every value past the table is "None".
const ColorMarker kColorMarkers[] = {
    {QT_TRANSLATE_NOOP("XAHelper", "None"), "white"},
    {QT_TRANSLATE_NOOP("XAHelper", "Yellow"), "#ffff9c"},
    {QT_TRANSLATE_NOOP("XAHelper", "Red"), "#ff2b36"},
    {QT_TRANSLATE_NOOP("XAHelper", "Brown"), "#af7129"},
    {QT_TRANSLATE_NOOP("XAHelper", "Green"), "#b2ff33"},
    {QT_TRANSLATE_NOOP("XAHelper", "Blue"), "#56b1ff"},
    {QT_TRANSLATE_NOOP("XAHelper", "Pink"), "#ffa2f8"},
    {QT_TRANSLATE_NOOP("XAHelper", "Magenta"), "#d37fff"},
};
// Must stay four bits wide, because viewSettingsWithViewOptions shifts the options by 4 to clear
// the marker.
constexpr int kMarkerMask = 0xF;
constexpr int kMarkerCount = int(sizeof(kColorMarkers) / sizeof(kColorMarkers[0]));

// Accepts a whole view settings value, since the option bits are masked off first: 0x32 gives
// marker 2, "Red".
const ColorMarker &colorMarker(int value)
{
    const int marker = value & kMarkerMask;
    // The mask lets through 0 to 15 but the table has 8 entries, so 8 to 15 would read past its
    // end; 9, for example, becomes "None".
    return kColorMarkers[marker < kMarkerCount ? marker : 0];
}

// The position is the stored level, so reordering entries would rename existing data.
const char *const kProtectionLevelNames[] = {
    QT_TRANSLATE_NOOP("XAHelper", "Unclassified"),
    QT_TRANSLATE_NOOP("XAHelper", "Controlled Unclassified"),
    QT_TRANSLATE_NOOP("XAHelper", "Restricted"),
    QT_TRANSLATE_NOOP("XAHelper", "Confidential"),
    QT_TRANSLATE_NOOP("XAHelper", "Secret"),
    QT_TRANSLATE_NOOP("XAHelper", "Top Secret"),
};

// Monday first, as QDate::dayOfWeek counts.
const char *const kShortWeekdayNames[] = {
    QT_TRANSLATE_NOOP("XAHelper", "MON"), QT_TRANSLATE_NOOP("XAHelper", "TUE"),
    QT_TRANSLATE_NOOP("XAHelper", "WED"), QT_TRANSLATE_NOOP("XAHelper", "THU"),
    QT_TRANSLATE_NOOP("XAHelper", "FRI"), QT_TRANSLATE_NOOP("XAHelper", "SAT"),
    QT_TRANSLATE_NOOP("XAHelper", "SUN"),
};

QString contextIconWord(const QString &kind)
{
    if (kind == ContextKind::People)
        return QStringLiteral("People");
    if (kind == ContextKind::Location)
        return QStringLiteral("Location");
    if (kind == ContextKind::Event)
        return QStringLiteral("Event");
    // An unknown or empty kind falls back to the desktop icon, so a context node gets an icon word
    // in every case.
    return QStringLiteral("Desktop");
}

QString reviewIconWord(const QString &uid)
{
    static const QHash<QString, QString> words = {
        {ReservedUID::ProjectDashboard, QStringLiteral("Dashboard")},
        {ReservedUID::ReviewNextSteps, QStringLiteral("ReviewNextSteps")},
        {ReservedUID::ReviewDuration, QStringLiteral("ReviewDuration")},
        {ReservedUID::ReviewFlagged, QStringLiteral("ReviewFlagged")},
        {ReservedUID::ReviewPriority, QStringLiteral("ReviewPrioritized")},
        {ReservedUID::ReviewRepeating, QStringLiteral("ReviewRepeating")},
        {ReservedUID::ReviewEverything, QStringLiteral("ReviewEverything")},
    };
    // A uid outside the table gives an empty word, which iconPathForNode turns into an empty path.
    return words.value(uid);
}

// The three built-in lists are matched first and ignore kind and flag. For the rest the word is
// built in two steps: kind "1" with flagged "1" gives "ProjectFolderFlagged".
QString projectIconWord(const QString &uid, const QString &kind, const QString &flagged)
{
    if (uid == ReservedUID::Completed)
        return QStringLiteral("Completed");
    if (uid == ReservedUID::Deleted)
        return QStringLiteral("Trash");
    if (uid == ReservedUID::Inbox)
        return QStringLiteral("Inbox");
    QString word = QStringLiteral("Project");
    if (kind == QLatin1String("1"))
        word = QStringLiteral("ProjectFolder");
    else if (kind == QLatin1String("2"))
        word = QStringLiteral("ProjectMeeting");
    if (flagged == QLatin1String("1"))
        word += QLatin1String("Flagged");
    return word;
}

const QColor kTokenBlue(109, 149, 224);

// The geometry of one context token; painting and sizing share it.
struct TokenGeometry
{
    QRect token;
    QRect text;
    QRect role;
    bool hasRole = false;
};

// Lays the token out from the left edge of rect and takes its full height; the width follows the
// text. With scale 1 and a text 40 wide, the token is 50 wide, or 60 with a role letter, and the
// text then starts 15 from the left instead of 5.
TokenGeometry tokenGeometry(int textWidth, int fontHeight, const QRect &rect, const QString &roleLetter, int scale)
{
    const int p = 5 * scale;
    const int q = 10 * scale;
    TokenGeometry geometry;
    // Centres the text vertically, then lifts it by one scaled pixel: height 20, font height 14, y
    // 0 and scale 1 give (20 - 14 + 1) / 2 - 1 = 2.
    const int textTop = (rect.height() - fontHeight + 1) / 2 + rect.y() - scale;
    geometry.text = QRect(rect.x() + p, textTop, textWidth, fontHeight);
    geometry.token = QRect(rect.x(), rect.y(), textWidth + 2 * p, rect.height());
    // Only a text of exactly one character counts as a role; an empty or longer one reserves no
    // space and is not drawn.
    geometry.hasRole = roleLetter.length() == 1;
    if (geometry.hasRole) {
        geometry.token.setWidth(geometry.token.width() + q);
        geometry.role = QRect(geometry.token.x() + 3 * scale, geometry.text.y(), q - 2 * scale, geometry.text.height());
        // Comes after the role box has been placed, and makes room for it by the same amount the
        // token was widened.
        geometry.text.translate(q, 0);
    }
    return geometry;
}

// Only shared projects (informonprogress set) carry a publish flag.
const QString SharedProject = QStringLiteral("informonprogress is not null and informonprogress <> ''");

// A publish flag of 0 is read-only, as is a shared project's flag that is not a number.
bool publishFlagIsReadOnly(const QVariant &flag)
{
    // An invalid value means no flag was found and must be ruled out first, because its empty text
    // would also convert to 0 and read as read-only.
    return flag.isValid() && flag.toString().trimmed().toInt() == 0;
}
} // namespace

QString XAHelper::colorMarkerName(int value)
{
    return tr(colorMarker(value).name);
}

QString XAHelper::colorMarkerColorCode(int value)
{
    return QLatin1String(colorMarker(value).colorCode);
}

// Draws a 28 pixel square inside a 32 pixel light grey one. The selected state's black pen is 4
// wide and centred on the square's edge, so it covers the 2 pixel grey margin too.
QIcon XAHelper::colorMarkerIcon(const QString &color, bool selected)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::lightGray);
    QColor fill;
    fill.setNamedColor(color);
    QPainter painter(&pixmap);
    if (selected)
        painter.setPen(QPen(Qt::black, 4, Qt::SolidLine));
    else
        painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(fill, Qt::SolidPattern));
    painter.drawRect(QRect(2, 2, 28, 28));
    // Painting has to be finished before the pixmap is handed to the icon.
    painter.end();
    return QIcon(pixmap);
}

// The marker is merged in unmasked, so it must be 0 to 15 or it would alter the view options.
// Marker 3 with settings 0x52 gives 0x53.
int XAHelper::viewSettingsWithColorMarker(int marker, int viewsettings)
{
    return marker | (viewsettings & ~kMarkerMask);
}

// Counterpart of viewSettingsWithColorMarker: replaces the options and keeps the marker. Options 5
// with settings 0x23 give 0x53.
int XAHelper::viewSettingsWithViewOptions(int options, int viewsettings)
{
    return (options << 4) | (viewsettings & kMarkerMask);
}

QString XAHelper::protectionLevelName(int level)
{
    const int count = int(sizeof(kProtectionLevelNames) / sizeof(kProtectionLevelNames[0]));
    // A level outside the table, negative ones included, shows as "Unclassified".
    return tr(kProtectionLevelNames[level >= 0 && level < count ? level : 0]);
}

QString XAHelper::monthName(const QDate &date)
{
    return date.isValid() ? monthNameForIndex(date.month() - 1) : QString();
}

// The validity test matters here: an invalid date has day of week 0, which would otherwise come
// out as Sunday.
QString XAHelper::weekdayName(const QDate &date)
{
    // The day-name table starts on Sunday; dayOfWeek counts Monday as 1.
    return date.isValid() ? weekdayNameForIndex(date.dayOfWeek() % 7) : QString();
}

QString XAHelper::shortWeekdayName(const QDate &date)
{
    // Monday is day 1 and entry 0. An invalid date would give index -1, so it is caught before the
    // table is read.
    return date.isValid() ? tr(kShortWeekdayNames[date.dayOfWeek() - 1]) : QString();
}

// Builds the path from icon set folder, icon word and pixel scale suffix. An empty result means
// the node has no icon, as for type "I" and for unknown review nodes.
QString XAHelper::iconPathForNode(const QString &uid, const QString &type, const QString &kind,
                                  const QString &flagged, bool small, bool white)
{
    const QString suffix = QLatin1String(pixelScaleSuffix()) + QLatin1String(".png");
    if (type == QLatin1String("I"))
        return QString();
    // Contexts ignore the small flag; they are looked up in the full-size sets only.
    if (type == QLatin1String("C")) {
        const QString word = contextIconWord(kind);
        if (white)
            return QStringLiteral("qrc:/ISB/icons/Icon Set White/isbContext") + word + QLatin1String("White") + suffix;
        return QStringLiteral("qrc:/ISB/icons/Icon Set Black/isbContext") + word + suffix;
    }
    // Any type other than "I", "C" and "R" is treated as a project.
    const QString word = type == QLatin1String("R") ? reviewIconWord(uid) : projectIconWord(uid, kind, flagged);
    if (word.isEmpty())
        return QString();
    if (small && white)
        return QStringLiteral("qrc:/ISB/icons/Icon Set White Small/isb") + word + suffix;
    if (small)
        return QStringLiteral("qrc:/ISB/icons/Icon Set Black Small/isb") + word + suffix;
    // File names in the large white set repeat "White" after the word, while those in the small
    // white set do not.
    if (white)
        return QStringLiteral("qrc:/ISB/icons/Icon Set White/isb") + word + QLatin1String("White") + suffix;
    return QStringLiteral("qrc:/ISB/icons/Icon Set Black/isb") + word + suffix;
}

// Returns the size of the painted token so that the caller can place what follows. The painter's
// pen, brush and font stay changed, so a caller that needs the old ones must save and restore
// them.
QSize XAHelper::paintContextToken(QPainter *painter, const QFont &font, const QRect &rect,
                                  const QString &roleLetter, const QString &text,
                                  bool highlighted, bool selected, int scale)
{
    // Measures for the device painted on, so the text box fits the resolution the text is drawn
    // at.
    const QFontMetrics metrics(font, painter->device());
    const TokenGeometry geometry = tokenGeometry(metrics.boundingRect(rect, 0, text).width(), metrics.height(),
                                                 rect, roleLetter, scale);
    QColor fill = kTokenBlue;
    // Selection wins over highlighting: a selected token is opaque blue, a highlighted one the
    // same blue at alpha 80, a plain one a paler blue at alpha 50.
    if (!selected) {
        fill = highlighted ? kTokenBlue : QColor(164, 189, 236);
        fill.setAlpha(highlighted ? 80 : 50);
    }
    const int radius = 5 * scale;
    painter->setPen(Qt::NoPen);
    painter->setBrush(fill);
    painter->drawRoundedRect(geometry.token, radius, radius);
    painter->setFont(font);

    if (geometry.hasRole) {
        QColor lineColor = kTokenBlue;
        lineColor.setAlpha(100);
        painter->setPen(selected ? QColor(Qt::white) : lineColor);
        // The divider stands just right of the role box: at scale 1 and x 0 the box covers 3 to
        // 10, the line is at 12 and the text starts at 15.
        const int lineX = geometry.role.right() + 2 * scale;
        painter->drawLine(lineX, geometry.token.top() + scale, lineX, geometry.token.bottom() - scale);
        QColor letterColor = selected ? QColor(Qt::white) : kTokenBlue;
        // From scale 2 on the letter is black even when selected, matching the token text below.
        if (scale >= 2)
            letterColor = Qt::black;
        painter->setPen(letterColor);
        painter->drawText(geometry.role, Qt::AlignCenter, roleLetter);
    }
    painter->setPen(selected && scale <= 1 ? QColor(Qt::white) : QColor(Qt::black));
    painter->drawText(geometry.text, 0, text);
    return geometry.token.size();
}

// Measures without a painter, for layout before anything is drawn. Pass the same role letter and
// scale as for painting, since both change the width.
QSize XAHelper::contextTokenSize(const QFont &font, const QRect &rect, const QString &roleLetter,
                                 const QString &text, int scale)
{
    const QFontMetrics metrics(font);
    const int textWidth = metrics.boundingRect(rect, Qt::AlignLeft, text).width();
    return tokenGeometry(textWidth, metrics.height(), rect, roleLetter, scale).token.size();
}

QString XAHelper::escapeHTML(const QString &text)
{
    QString escaped = text;
    // The ampersand goes first, or it would escape the entities the other steps insert; line
    // breaks go last, or the angle brackets of their tag would be escaped.
    escaped.replace(QLatin1Char('&'), QLatin1String("&amp;"))
        .replace(QLatin1Char('<'), QLatin1String("&lt;"))
        .replace(QLatin1Char('>'), QLatin1String("&gt;"))
        .replace(QLatin1Char('"'), QLatin1String("&quot;"))
        .replace(QLatin1Char('\''), QLatin1String("&apos;"))
        .replace(QLatin1Char('\n'), QLatin1String("<br/>"));
    // Keeps an empty text or a lone space from collapsing to nothing in the rendered HTML.
    if (escaped.isEmpty() || escaped == QLatin1String(" "))
        return QStringLiteral("&nbsp;");
    return escaped;
}

QString XAHelper::decodeURLEscapes(const QString &text)
{
    // The order matters: "%25" goes second, so "%257C" ends as "|".
    static const char *const replacements[][2] = {
        {"%22", "\""}, {"%25", "%"}, {"%7C", "|"}, {"%7c", "|"}, {"%3E", ">"},
        {"%3e", ">"},  {"%3C", "<"}, {"%3c", "<"}, {"%20", " "},
    };
    // Each pass covers the whole text, so a decoded percent sign can form an escape for a later
    // pass but not for an earlier one: "%2520" ends as a space, "%2522" stays "%22". Escapes
    // outside the table are left alone.
    QString decoded = text;
    for (const auto &pair : replacements)
        decoded.replace(QLatin1String(pair[0]), QLatin1String(pair[1]));
    return decoded;
}

// Any n below 1 counts as 1, and a text with fewer lines comes back whole.
QString XAHelper::firstLinesOfText(const QString &text, int n)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    return lines.mid(0, qMax(n, 1)).join(QLatin1Char('\n'));
}

// Counts the ancestors, so a top-level row is 0; an invalid index gives 0 as well.
int XAHelper::levelOfIndex(const QModelIndex &index)
{
    int level = 0;
    for (QModelIndex ancestor = index.parent(); ancestor.isValid(); ancestor = ancestor.parent())
        ++level;
    return level;
}

QIcon XAHelper::windowIcon()
{
    return QIcon(QStringLiteral(":/ZanderwickApplicationIcon10.ico"));
}

// Batch form of isProjectReadOnly without a dialog; moveTasksWithSubtasks uses it to check all
// projects of a move up front instead of querying per task.
QSet<QString> XAHelper::readOnlyProjectsAmong(const QStringList &uids)
{
    QStringList shareable;
    for (const QString &uid : uids) {
        if (!ReservedUID::isReserved(uid) && !shareable.contains(uid))
            shareable << uid;
    }
    QSet<QString> readOnly;
    // A null flag is read as empty text, which counts as 0 and so as read-only. Unshared projects
    // return no row and stay out of the set.
    const QString select =
        QStringLiteral("select uid, coalesce(publish_flag, '') from aiprojects where uid in (%1) and ") + SharedProject;
    const QSqlDatabase db = QSqlDatabase::database(QString::fromLatin1(DBHandler::MasterConnectionName), false);
    for (const SqlStatement &sql : SqlInList::statements(db, select, shareable)) {
        SqlRows query;
        // A failed statement is skipped and the others still run; its projects are then absent
        // from the result.
        if (!SqlRunner::exec(db, sql, &query))
            continue;
        while (query.next()) {
            if (publishFlagIsReadOnly(query.value(1)))
                readOnly.insert(query.value(0).toString());
        }
    }
    return readOnly;
}

// Without a model the project uid passed on is empty.
bool XAHelper::isTaskInReadOnlyProject(ActionModel *model, bool displayWarningDialog, const QString &taskUID)
{
    return isProjectReadOnly(model, displayWarningDialog, model ? model->getProjectUIDForUID(taskUID) : QString());
}

bool XAHelper::isProjectReadOnly(ActionModel *, bool displayWarningDialog, const QString &uid)
{
    qCDebug(lcData) << "void XAHelper::isProjectReadOnly(ActionModel *model, bool displayWarningDialog, QString uid)"
                    << uid;
    // Built-in lists are never shared; they are answered without a query.
    if (ReservedUID::isReserved(uid))
        return false;
    const QVariant flag = XADBHelper::getValueFromSQL(
        SqlStatement(QStringLiteral("select coalesce(publish_flag, '') from aiprojects where uid=? and ") + SharedProject,
                     {uid}));
    if (!publishFlagIsReadOnly(flag))
        return false;
    // The dialog only informs: its answer is logged and the result is true either way. The move
    // methods pass false and refuse silently.
    if (displayWarningDialog) {
        qCDebug(lcData) << "Read Only Access";
        const int answer = DialogPresenter::current()->execDialog(
            tr("Read Only Access"), QString(),
            tr("This is a Shared Project. The Project Owner has allowed you to read, but not update tasks "
               "directly. For task updates contact the Project Owner."),
            QString(), QString(), QString(), tr("Close"));
        qCDebug(lcData) << "DIALOG RETURN VALUE: " << answer;
    }
    return true;
}
