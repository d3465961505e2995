/*
 * Maps each field to its scene property and its blank, and writes a row's values to a scene object
 * through that map. Values starts out as a full set of blanks, the caller sets what its row has,
 * and write brings each value to its blank's type and hands it to SceneProperties. Fields are used
 * directly as positions in the table and in Values, so the enum, the table and the split at
 * FirstRowOnlyField have to change together.
 */
#include "rowfields.h"

#include "sceneproperties.h"

#include <QPersistentModelIndex>

namespace RowFields {

namespace {
// Without a review date the scene's pickers start on these positions.
constexpr int ReviewDayIndexToday = 700;
// A position in the picker, not an hour: the blank of the hour itself is 9.
constexpr int ReviewHourIndexDefault = 14;
constexpr int ReviewMinuteIndexDefault = 7;

// The blank's type counts as much as its value, since write converts to it: false makes a field a
// bool, 0 makes it an int.
struct FieldRow
{
    Field field;
    const char *property;
    QVariant blank;
};

// Built once, on the first call. A new field needs a row at the same position as in the enum. If
// the row is forgotten, the array's last element is zeroed, with field 0 (ModelIndex) and a null
// property name, and inOrder returns false.
const std::array<FieldRow, FieldCount> &table()
{
    // A variant made from this still has the string type; an invalid variant would give write no
    // type to convert to.
    const QString none;
    static const std::array<FieldRow, FieldCount> rows = {{
        {ModelIndex, "itemModelIndex", sceneIndex(QModelIndex())},
        {IsReadOnly, "itemIsReadOnly", false},
        {UID, "itemUID", none},
        {Title, "itemTitle", none},
        {Type, "itemType", none},
        {ProjectUID, "itemProjectUID", none},
        {ProjectName, "itemProjectName", none},
        {SuperUID, "itemSuperUID", none},
        {Completed, "itemCompleted", false},
        {Deleted, "itemDeleted", false},
        {IsFlagged, "itemIsFlagged", 0},
        {Priority, "itemPriority", 0},
        {AIDType, "itemAIDType", 0},
        {AttachmentCount, "itemAttachmentCount", 0},
        {HasNote, "itemHasNote", false},
        {Note, "itemNote", none},
        {BackgroundColor, "itemBackgroundColor", 0},
        {Progress, "itemProgress", 0},
        {Duration, "itemDuration", none},
        {DurationInMinutes, "itemDurationInMinutes", 0},
        {ReviewDTS, "itemReviewDTS", none},
        {ReviewSQLDTS, "itemReviewSQLDTS", none},
        {ReviewDayIndex, "itemReviewDayIndex", ReviewDayIndexToday},
        {ReviewHourIndex, "itemReviewHourIndex", ReviewHourIndexDefault},
        {ReviewMinuteIndex, "itemReviewMinuteIndex", ReviewMinuteIndexDefault},
        {ReviewDTSIsOverdue, "itemReviewDTSIsOverdue", 0},
        {ReviewYear, "itemReviewYear", 2016},
        {ReviewMonth, "itemReviewMonth", 1},
        {ReviewDay, "itemReviewDay", 1},
        {ReviewHour, "itemReviewHour", 9},
        {ReviewMinutes, "itemReviewMinutes", 0},
        {StartDTS, "itemStartDTS", none},
        {StartSQLDTS, "itemStartSQLDTS", none},
        {StartYear, "itemStartYear", 0},
        {StartMonth, "itemStartMonth", 0},
        {StartDay, "itemStartDay", 0},
        {EndDTS, "itemEndDTS", none},
        {EndSQLDTS, "itemEndSQLDTS", none},
        {EndYear, "itemEndYear", 0},
        {EndMonth, "itemEndMonth", 0},
        {EndDay, "itemEndDay", 0},
        {RepeatPattern, "itemRepeatPattern", none},
        {RepeatReviewDTS, "itemRepeatReviewDTS", none},
        {RepeatReviewIcon, "itemRepeatReviewIcon", 0},
        {CompletedDTS, "itemCompletedDTS", none},
        {CreatedDTS, "itemCreatedDTS", none},
        {Status, "itemStatus", 0},
        {Runstatus, "itemRunstatus", 0},
        {IconPathSelected, "itemIconPathSelected", none},
        {CurrentListUID, "itemCurrentListUID", none},
        {NotePreview, "itemNotePreview", none},
        {ProjectType, "itemProjectType", 0},
        {StartDTSIsOverdue, "itemStartDTSIsOverdue", 0},
        {EndDTSIsOverdue, "itemEndDTSIsOverdue", 0},
        {ContextPillCount, "contextPillCount", 0},
    }};
    return rows;
}

// The table lists the fields in their order: a field is its row.
bool inOrder()
{
    // Lookups index the table without searching, so two swapped rows would send each field's value
    // to the other's property.
    for (int field = 0; field < FieldCount; ++field) {
        if (table()[std::size_t(field)].field != field)
            return false;
    }
    return true;
}
} // namespace

QVariant sceneIndex(const QModelIndex &index)
{
    // An invalid index is wrapped too, so the blank and a real row's index have the same type and
    // write need not convert either.
    return QVariant::fromValue(QPersistentModelIndex(index));
}

const char *propertyName(Field field)
{
    return table()[std::size_t(field)].property;
}

const QVariant &blank(Field field)
{
    return table()[std::size_t(field)].blank;
}

Values::Values()
{
    // Runs only in builds where Q_ASSERT is active, so a change to the table has to be tried in a
    // debug build.
    Q_ASSERT(inOrder());
    for (int field = 0; field < FieldCount; ++field)
        m_values[std::size_t(field)] = blank(Field(field));
}

void write(QObject *object, const Values &values, bool rowFields)
{
    // The inspector stops before Status, so a field added after Status never reaches it.
    const int end = rowFields ? FieldCount : FirstRowOnlyField;
    for (int i = 0; i < end; ++i) {
        const Field field = Field(i);
        // A copy, because convert changes the variant in place, even when it fails. For Priority
        // the text "3" becomes the number 3 and "" becomes 0; for ReviewYear "" becomes 2016, that
        // field's blank.
        QVariant value = values[field];
        // A text where a number belongs ("" for a project without a
        // category) would not be written at all, and the scene would keep
        // the value of the row it showed before.
        if (value.userType() != blank(field).userType() && !value.convert(blank(field).userType()))
            value = blank(field);
        SceneProperties::setIfChanged(object, propertyName(field), value);
    }
}

} // namespace RowFields
