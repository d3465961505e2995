#pragma once

#include <QVariant>
#include <array>

class QModelIndex;
class QObject;

// Every value a task row or node shows, in one table: a scene taken from the
// pool shows another task or a header next, so each bind writes all of them,
// those the new row has no value for with their blanks. The inspector shows
// the same values, less those only rows show.
namespace RowFields {

enum Field {
    ModelIndex,
    IsReadOnly,
    UID,
    Title,
    Type,
    ProjectUID,
    ProjectName,
    SuperUID,
    Completed,
    Deleted,
    IsFlagged,
    Priority,
    AIDType,
    AttachmentCount,
    HasNote,
    Note,
    BackgroundColor,
    Progress,
    Duration,
    DurationInMinutes,
    ReviewDTS,
    ReviewSQLDTS,
    ReviewDayIndex,
    ReviewHourIndex,
    ReviewMinuteIndex,
    ReviewDTSIsOverdue,
    ReviewYear,
    ReviewMonth,
    ReviewDay,
    ReviewHour,
    ReviewMinutes,
    StartDTS,
    StartSQLDTS,
    StartYear,
    StartMonth,
    StartDay,
    EndDTS,
    EndSQLDTS,
    EndYear,
    EndMonth,
    EndDay,
    RepeatPattern,
    RepeatReviewDTS,
    RepeatReviewIcon,
    CompletedDTS,
    CreatedDTS,
    // Shown by rows and nodes only, not by the inspector: a header's (a
    // project's, a context's, a section's), then a task's.
    Status,
    Runstatus,
    IconPathSelected,
    CurrentListUID,
    NotePreview,
    ProjectType,
    StartDTSIsOverdue,
    EndDTSIsOverdue,
    ContextPillCount,
    FieldCount
};

// The first field only rows show.
constexpr Field FirstRowOnlyField = Status;

// The model index a row or the inspector holds for its task, as the scene
// keeps it: the model moves it with the row and makes it invalid when the
// row, the list or the model is gone, so that a scene's call made after
// that names no row instead of one freed.
QVariant sceneIndex(const QModelIndex &index);

// The scene property of a field.
const char *propertyName(Field field);
// What a row shows for a field it has no value for; also the field's type.
const QVariant &blank(Field field);

// One row's values; a field never set keeps its blank.
class Values
{
public:
    Values();
    void set(Field field, const QVariant &value) { m_values[field] = value; }
    const QVariant &operator[](Field field) const { return m_values[field]; }

private:
    std::array<QVariant, FieldCount> m_values;
};

// Writes every field (the inspector's: those before the row-only ones) that
// differs from what the object shows. A value is written in its field's
// type: one that does not convert is written as the blank, never left out.
void write(QObject *object, const Values &values, bool rowFields);

} // namespace RowFields
