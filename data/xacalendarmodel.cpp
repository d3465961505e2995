/*
 * Fills a flat list with day rows and the calendar entries that follow them, and answers the views
 * from it. A refill frees the root's children, then appends, day by day, one row for the day and a
 * copy of each record the store returns for it. All rows share one column layout, and the level
 * column tells day, entry and failure rows apart. data() works out texts, icon and size from those
 * columns on request. The store and the clock must be in place before the first fill, which the
 * constructor itself runs.
 */
#include "xacalendarmodel.h"

#include "logging.h"
#include "pixelscale.h"
#include "preferencestore.h"
#include "reserveduids.h"
#include "xahelper.h"

#include <QColor>
#include <QIcon>
#include <QSize>

namespace {

// Positions in a row's list of values. headerValues(), the failure row, createGroupNode() and the
// copying of entries each build fourteen values in this order, so a column moved here has to move
// in all four. Positions without a name, such as 3 and 6, are filled too.
enum Column {
    TitleColumn = 0,
    CalendarColumn = 1,
    IdentifierColumn = 2,
    NotesColumn = 4,
    LocationColumn = 5,
    StartColumn = 8,
    EndColumn = 9,
    ColorColumn = 12,
    LevelColumn = 13,
};

// Begins one above Qt::UserRole (256), clear of Qt's own roles. The numbers run on from there,
// which makes SubtitleRole 262; a role put in the middle shifts those after it.
enum Role {
    SubjectRole = 257,
    NameRole,
    DayRole,
    MonthRole,
    WeekdayRole,
    SubtitleRole,
    CalendarRole,
    LevelRole,
    UidRole,
    IconPathRole,
    IconPathSelectedRole,
    RealColorMarkerRole,
    IsOpenedRole,
    HasChildrenRole,
};

constexpr int kDayLevel = -2;
constexpr int kEntryLevel = 0;
constexpr int kFailureLevel = -3;

QList<QVariant> headerValues()
{
    return {QStringLiteral("title"),     QStringLiteral("calendar"), QStringLiteral("itemIdentifier"),
            QStringLiteral("itemExternalIdentifier"), QStringLiteral("notes"), QStringLiteral("location"),
            QStringLiteral("URL"),       QStringLiteral("allDayEvent"), QStringLiteral("startDate"),
            QStringLiteral("endDate"),   QStringLiteral("hasAlarms"), QStringLiteral("timezone"),
            QColor(),                    QStringLiteral("-1")};
}

// Days shown for the stored period. 0, which stands in for a missing preference, and unknown
// values give five.
int dayCountForPeriod(int period)
{
    switch (period) {
    case 1:
        return 7;
    case 2:
        return 14;
    case 3:
        return 21;
    case 4:
        return 28;
    default:
        return 5;
    }
}

// Day rows hold a local QDateTime, entries the stored UTC text whose first
// ten characters are the date.
QDate dateOfStart(const CalendarItem *item)
{
    const QVariant start = item->data(StartColumn);
    if (start.type() == QVariant::DateTime)
        return start.toDateTime().date();
    // Text that does not begin with such a date gives an invalid QDate. The failure row has an
    // empty start, so its DayRole answers 0.
    return QDate::fromString(start.toString().left(10), QStringLiteral("yyyy-MM-dd"));
}

// Seconds are ignored. An invalid time does not count as midnight, because QTime gives -1 as its
// hour.
bool isMidnight(const QTime &time)
{
    return time.hour() == 0 && time.minute() == 0;
}

} // namespace

XACalendarModel::XACalendarModel(std::unique_ptr<CalendarStore> store, QObject *parent)
    : TreeItemModel(parent)
    , m_store(std::move(store))
    , m_clock([] { return QDateTime::currentDateTime(); })
{
    // The root has to exist before the fill, which clears its children and appends to it. The fill
    // also calls m_clock, so a clock given to setClock() counts only from the next refill.
    rootItem = new CalendarItem(headerValues());
    setupModelDataFromCalendarStore(rootItem);
}

// Reads nothing from the store: the views are only told to lay out the present rows again. New
// calendar data comes in through reloadFromCalendarStore().
void XACalendarModel::reload()
{
    qCDebug(lcData) << "void XACalendarModel::reload()";
    emit layoutAboutToBeChanged();
    emit layoutChanged();
}

void XACalendarModel::reloadFromCalendarStore()
{
    setupModelDataFromCalendarStore(rootItem);
}

// The parent has to be the root item. The rows freed here are the root's children, so one of them
// passed as parent would be gone before the new rows are appended to it.
void XACalendarModel::setupModelDataFromCalendarStore(CalendarItem *parent)
{
    qCDebug(lcData) << "void XACalendarModel::setupModelDataFromCalendarStore(CalendarItem *parent)";
    // A refill replaces every row: views hear it as a reset.
    beginResetModel();
    qDeleteAll(rootItem->childItems);
    rootItem->childItems.clear();

    if (!m_store || !m_store->hasEventStore()) {
        parent->appendChild(new CalendarItem({tr("Calendar disabled."), QString(), ReservedUID::ReviewFailure,
                                              ReservedUID::ReviewFailure, QString(), QString(), QString(), QString(),
                                              QString(), QString(), QString(), QString(), QColor(), kFailureLevel},
                                             parent));
    } else {
        const int dayCount = dayCountForPeriod(PreferenceStore::intValue(QStringLiteral("calsidebarPeriodeSelection"), 0));
        const QDate today = m_clock().date();
        appendDay(parent, QString::number(today.day()) + QLatin1Char(' ') + tr("TODAY"), ReservedUID::ReviewToday,
                  today);
        const QDate tomorrow = today.addDays(1);
        appendDay(parent, QString::number(tomorrow.day()) + QLatin1Char(' ') + tr("TOMORROW"),
                  ReservedUID::ReviewTomorrow, tomorrow);
        // Today and tomorrow are already in, so the offset starts at 2. With five days it runs to
        // 4, and the ids end in 3, 4 and 5, the day's place counted from 1.
        for (int offset = 2; offset < dayCount; ++offset) {
            const QDate day = today.addDays(offset);
            appendDay(parent, QString::number(day.day()) + QLatin1Char(' ') + XAHelper::weekdayName(day).toUpper(),
                      ReservedUID::ReviewDayPrefix + QString::number(offset + 1), day);
        }
    }
    // The reset is closed before the signals below go out, so a receiver that reads the model at
    // once finds the new rows.
    endResetModel();

    emit calendarListDidReload();
    emit layoutAboutToBeChanged();
    emit layoutChanged();
}

// The day row goes in before its entries and under the same parent. This order alone ties an entry
// to its day: it belongs to the nearest day row above it.
void XACalendarModel::appendDay(CalendarItem *parent, const QString &title, const QString &uid, const QDate &day)
{
    const QDateTime from(day, QTime(0, 0));
    // Taken from the next date instead of adding 24 hours, so a day on which the clocks change
    // still ends at its own midnight.
    const QDateTime till(day.addDays(1), QTime(0, 0));
    parent->appendChild(createGroupNode(title, uid, from, till, parent));
    setupModelDataFromCalendarStore(parent, from, till);
}

// Appends without telling the views, so it has to run between beginResetModel() and
// endResetModel(), as it does when reached through appendDay().
void XACalendarModel::setupModelDataFromCalendarStore(CalendarItem *parent, const QDateTime &start,
                                                      const QDateTime &end)
{
    qCDebug(lcData) << "void XACalendarModel::setupModelDataFromCalendarStore(CalendarItem *parent, QDateTime start, "
                       "QDateTime end)";
    if (!m_store)
        return;
    // The records belong to this method once returned. Their values are copied into new items, and
    // the records themselves are deleted at the end.
    const QList<CalendarItem *> records = m_store->calendarEventList(start, end);
    for (const CalendarItem *record : records) {
        QList<QVariant> values;
        // Columns 0 to 11 become text, the start and end included, which is why dateOfStart() and
        // subtitleForItem() parse strings for entries. Colour and level follow as 12 and 13.
        for (int column = 0; column < ColorColumn; ++column)
            values << record->data(column).toString();
        values << record->data(ColorColumn).value<QColor>() << kEntryLevel;
        parent->appendChild(new CalendarItem(values, parent));
        // The entry's text stays out of the trace; its id is enough to follow it.
        qCDebug(lcData) << "XACalendarModel ADDS: " << values.value(IdentifierColumn).toString();
    }
    qDeleteAll(records);
}

// Puts the uid into columns 2 and 3 and keeps both times as QDateTime, the type by which
// dateOfStart() knows a day row. Appending the new item is left to the caller.
CalendarItem *XACalendarModel::createGroupNode(const QString &title, const QString &uid, const QDateTime &from,
                                               const QDateTime &till, CalendarItem *parent)
{
    qCDebug(lcData) << "CalendarItem createGroupNode(QString title, QString uid, QDateTime from, QDateTime till)"
                    << title << uid << from << till;
    return new CalendarItem({title, QString(), uid, uid, QString(), QString(), QString(), QString(), from, till,
                             QString(), QString(), QColor(), kDayLevel},
                            parent);
}

Qt::ItemFlags XACalendarModel::flags(const QModelIndex &index) const
{
    // Rows can be selected but not edited, although data() answers EditRole.
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

QHash<int, QByteArray> XACalendarModel::roleNames() const
{
    return {{SubjectRole, "subject"},          {NameRole, "name"},
            {DayRole, "day"},                  {MonthRole, "month"},
            {WeekdayRole, "weekday"},          {SubtitleRole, "subtitle"},
            {LevelRole, "level"},              {UidRole, "uid"},
            {IconPathRole, "iconpath"},        {IconPathSelectedRole, "iconpathSelected"},
            {RealColorMarkerRole, "realColorMarker"}, {IsOpenedRole, "isOpened"},
            {HasChildrenRole, "hasChildren"}};
}

QVariant XACalendarModel::data(const QModelIndex &index, int role) const
{
    const CalendarItem *item = itemForIndex(index);
    if (!item)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return item->data(index.column());
    case Qt::DecorationRole:
        return decorationForItem(item);
    case Qt::FontRole:
        return XAHelper::calendarEntryFont(smallEntries, sizeSelection, false);
    case Qt::ForegroundRole:
        return QColor(Qt::darkGray);
    case Qt::SizeHintRole:
        // The three sizes give heights of 26, 28 and 30; the width of -1 sets none. Another
        // selection gives an invalid size, which leaves the height to the view.
        if (sizeSelection < 0 || sizeSelection > 2)
            return QSize();
        return QSize(-1, 26 + 2 * sizeSelection);
    case SubjectRole:
    case NameRole:
        return item->data(TitleColumn);
    case DayRole:
        return dateOfStart(item).day();
    case MonthRole:
        return XAHelper::monthName(dateOfStart(item)).toUpper();
    case WeekdayRole:
        return XAHelper::weekdayName(dateOfStart(item)).toUpper();
    case SubtitleRole:
        return subtitleForItem(item);
    case CalendarRole:
        return item->data(CalendarColumn);
    case LevelRole:
        return item->data(LevelColumn);
    case UidRole:
        return item->data(IdentifierColumn);
    case IconPathRole:
    case IconPathSelectedRole:
        return XAHelper::iconPathForNode(item->data(IdentifierColumn).toString(), item->data(CalendarColumn).toString(),
                                         item->data(NotesColumn).toString(), item->data(LocationColumn).toString(),
                                         false, true);
    case RealColorMarkerRole: {
        // Day and failure rows hold an invalid colour: they have no marker.
        const QColor color = item->data(ColorColumn).value<QColor>();
        // An entry's colour comes out as text such as "#ff0000", without its alpha part.
        if (!color.isValid() || color == QColor(Qt::transparent))
            return QString();
        return color.name();
    }
    case IsOpenedRole:
    case HasChildrenRole:
        return false;
    default:
        return QVariant();
    }
}

QVariant XACalendarModel::decorationForItem(const CalendarItem *item) const
{
    // Rows with a reserved id get no icon. Eight characters are compared, so the prefix has to be
    // exactly that long to match a longer id.
    if (item->data(IdentifierColumn).toString().left(8) == ReservedUID::InternalPrefix)
        return QIcon();
    const QString suffix = QLatin1String(pixelScaleSuffix()) + QLatin1String(".png");
    // The side grows with the pixel scale: a factor of 2 asks for 48 pixels, to go with the image
    // file picked by the suffix.
    const int side = qRound(24 * pixelScaleFactor());
    QIcon icon;
    icon.addFile(QStringLiteral(":/ISB/icons/Icon Set Black/isbReviewNextSteps") + suffix, QSize(side, side),
                 QIcon::Normal, QIcon::Off);
    // Qt takes this picture for a selected row, where the black one would be hard to see on the
    // highlight.
    icon.addFile(QStringLiteral(":/ISB/icons/Icon Set White/isbReviewNextStepsWhite") + suffix, QSize(side, side),
                 QIcon::Selected, QIcon::Off);
    return icon;
}

// Chooses the shortest text that still tells the span. The cases are tried in order, and the later
// ones rely on the earlier having returned.
QString XACalendarModel::subtitleForItem(const CalendarItem *item) const
{
    const QString startText = item->data(StartColumn).toString();
    const QString endText = item->data(EndColumn).toString();
    const QDateTime start = XAHelper::dateTimeFromSQLString(startText);
    const QDateTime end = XAHelper::dateTimeFromSQLString(endText);
    const bool bothMidnight = isMidnight(start.time()) && isMidnight(end.time());
    const QString separator = QStringLiteral(" - ");

    if (start.date() == end.date()) {
        // An entry without length shows its one moment instead of the same time twice.
        if (start.time() == end.time())
            return XAHelper::localeStringFromSQLString(startText, true);
        if (bothMidnight)
            return XAHelper::localeDateStringFromSQLString(startText) + separator
                + XAHelper::localeDateStringFromSQLString(endText);
        return XAHelper::localeStringFromSQLString(startText, true) + separator
            + XAHelper::localeStringFromSQLString(endText, true);
    }
    // From 00:00 on the 3rd to 00:00 on the 4th is one whole day. This has to be tested before the
    // next case, which deals with longer spans between midnights.
    if (start.date().addDays(1) == end.date() && start.time() == end.time())
        return tr("All Day", "Calendar View");
    if (start.date().addDays(1) != end.date() && bothMidnight)
        return XAHelper::localeDateStringFromSQLString(startText) + separator
            + XAHelper::localeDateStringFromSQLString(endText);
    return XAHelper::localeStringFromSQLString(startText) + separator + XAHelper::localeStringFromSQLString(endText);
}
