/*
 * Presets a picker form from a stored field value and turns the user's pick back into a signal. A
 * setter stores the value, loadValues passes it to the form and finishes with
 * onPresetValuesCompleted, and a slot that receives the pick emits the change. The base class runs
 * loadValues again in show(). Only the protection level stores the pick itself; the other windows
 * preset the old value again until their setter is called.
 */
#include "aifieldpopovers.h"

#include "pixelscale.h"
#include "taskviewlogging.h"

namespace {
constexpr int MinutesPerDay = 1440;
constexpr int MinutesPerHour = 60;
const QColor PopOverColor(QStringLiteral("#f0000000"));
} // namespace

// ---- AID ----

AIAIDInspector::AIAIDInspector(QObject *globalsHandler, QWindow *parent)
    : AIPickerPopOver(globalsHandler, parent)
{
    // Loading the form already calls this class's initPropertiesForQML and contentSizeForPopOver,
    // so neither may rely on work done later in this constructor.
    createPropertiesView(QStringLiteral("AIAIDPicker.qml"), false);
    setShowHandle(false);
    setPopOverColor(PopOverColor);
    setOptionFlag(true);
}

// Runs before the form loads, so that its bindings find these names from the start.
void AIAIDInspector::initPropertiesForQML()
{
    setContextValue("qtPixelScaleFactor", pixelScaleFactor());
    setContextValue("qtAIDSelection", -1);
}

void AIAIDInspector::loadValues()
{
    // A QML property signals a change only when its value differs, so presetting the same type
    // twice would go unnoticed. With type 2 again, the form sees 2, then -1, then 2.
    setContextValue("qtAIDSelection", -1);
    setContextValue("qtWindowGotFocus", 0);
    setContextValue("qtAIDSelection", _aidType);
    callForm("onPresetValuesCompleted");
}

QSize AIAIDInspector::contentSizeForPopOver() const
{
    return scaledSize(136, 64);
}

// Stores the type for the next loadValues and also calls the form at once, so a pop-over already
// on screen follows. Without a form the call does nothing.
void AIAIDInspector::setSelectedAID(int type)
{
    _aidType = type;
    callForm("setAID", {type});
}

// Hides before emitting, so directly connected receivers already find the window hidden.
void AIAIDInspector::aidSelected(int level)
{
    qCDebug(lcTaskView) << "AID picked" << level;
    hide();
    emit aidSelectionChanged(level);
}

// ---- Priority ----

AIPriorityInspector::AIPriorityInspector(QObject *globalsHandler, QWindow *parent)
    : AIPickerPopOver(globalsHandler, parent)
{
    createPropertiesView(QStringLiteral("AIPriorityPicker.qml"), false);
    setShowHandle(false);
}

void AIPriorityInspector::initPropertiesForQML()
{
    setContextValue("qtPixelScaleFactor", pixelScaleFactor());
    setContextValue("qtPrioritySelection", -1);
}

void AIPriorityInspector::loadValues()
{
    setContextValue("qtPrioritySelection", -1);
    setContextValue("qtWindowGotFocus", 0);
    setContextValue("qtPrioritySelection", _priority);
    callForm("onPresetValuesCompleted");
}

QSize AIPriorityInspector::contentSizeForPopOver() const
{
    return scaledSize(136, 68);
}

void AIPriorityInspector::setSelectedPriority(int priority)
{
    _priority = priority;
    callForm("setPriority", {priority});
}

void AIPriorityInspector::prioritySelected(int level)
{
    qCDebug(lcTaskView) << "priority picked" << level;
    hide();
    emit prioritySelectionChanged(level);
}

// ---- Protection level ----

AIProtectionLevelInspector::AIProtectionLevelInspector(QObject *globalsHandler, QWindow *parent)
    : AIPickerPopOver(globalsHandler, parent)
{
    createPropertiesView(QStringLiteral("AIProtectionLevelPicker.qml"), false);
    setShowHandle(false);
    setPopOverColor(PopOverColor);
    setOptionFlag(true);
}

void AIProtectionLevelInspector::initPropertiesForQML()
{
    setContextValue("qtPixelScaleFactor", pixelScaleFactor());
    // The form holds the level as an integer.
    setContextValue("qtProtectionLevel", 0);
}

void AIProtectionLevelInspector::loadValues()
{
    setContextValue("qtProtectionLevel", -1);
    setContextValue("qtProtectionLevel", _level);
    callForm("onPresetValuesCompleted");
}

QSize AIProtectionLevelInspector::contentSizeForPopOver() const
{
    return scaledSize(300, 94);
}

void AIProtectionLevelInspector::setSelectedProtectionLevel(const QModelIndex &, int level)
{
    _level = level;
    loadValues();
}

// The level is stored after the signal, so the user's pick is what the form ends up showing even
// if a directly connected receiver calls setSelectedProtectionLevel in between.
void AIProtectionLevelInspector::protectionLevelSelected(int level)
{
    qCDebug(lcTaskView) << "protection level picked" << level;
    emit protectionLevelChanged(level);
    _level = level;
    loadValues();
}

// ---- Repeat ----

AIRepeatInspector::AIRepeatInspector(QObject *globalsHandler, QWindow *parent)
    : AIPickerPopOver(globalsHandler, parent)
{
    createPropertiesView(QStringLiteral("AIRepeatPicker.qml"), false);
    setShowHandle(false);
}

void AIRepeatInspector::initPropertiesForQML()
{
    setContextValue("qtPixelScaleFactor", pixelScaleFactor());
    setContextValue("qtInputDTSRepeat", QString());
    setContextValue("qtWindowGotFocus", 0);
}

void AIRepeatInspector::loadValues()
{
    // The dash does for this text what -1 does for the numeric fields: an unchanged rule still
    // arrives as a change.
    setContextValue("qtInputDTSRepeat", QStringLiteral("-"));
    setContextValue("qtWindowGotFocus", 0);
    setContextValue("qtInputDTSRepeat", _repeatString);
    callForm("onPresetValuesCompleted");
}

QSize AIRepeatInspector::contentSizeForPopOver() const
{
    return scaledSize(270, 358);
}

void AIRepeatInspector::setSelectedRepeatString(const QModelIndex &, const QString &repeatString)
{
    _repeatString = repeatString;
    loadValues();
}

void AIRepeatInspector::repeatStringUpdated(const QString &repeatString)
{
    qCDebug(lcTaskView) << "repeat rule picked" << repeatString;
    emit repeatStringChanged(repeatString);
}

// ---- Duration ----

AIDurationInspector::AIDurationInspector(QObject *globalsHandler, QWindow *parent)
    : AIPickerPopOver(globalsHandler, parent)
{
    createPropertiesView(QStringLiteral("AIDurationPicker.qml"), false);
    setShowHandle(false);
    setPopOverColor(PopOverColor);
    setOptionFlag(true);
}

void AIDurationInspector::initPropertiesForQML()
{
    setContextValue("qtPixelScaleFactor", pixelScaleFactor());
    for (const char *part : {"days", "hours", "minutes"})
        setContextValue(part, 0);
}

void AIDurationInspector::loadValues()
{
    for (const char *part : {"days", "hours", "minutes"})
        setContextValue(part, -1);
    // Each remainder feeds the next smaller unit. For 1600 minutes, 1600 / 1440 is 1 day, the
    // remaining 160 minutes give 2 hours, and 40 minutes are left.
    const int days = _minutes / MinutesPerDay;
    const int hours = (_minutes % MinutesPerDay) / MinutesPerHour;
    const int minutes = (_minutes % MinutesPerDay) % MinutesPerHour;
    const QList<QPair<const char *, int>> parts{{"days", days}, {"hours", hours}, {"minutes", minutes}};
    for (const auto &part : parts)
        setContextValue(part.first, part.second);
    // The parts are also written to the form's root object, because a property it declares under
    // the same name hides the context value from its bindings.
    for (const auto &part : parts)
        setFormProperty(part.first, part.second);
    callForm("onPresetValuesCompleted");
}

QSize AIDurationInspector::contentSizeForPopOver() const
{
    return scaledSize(300, 374);
}

void AIDurationInspector::setSelectedDurationInMinutes(const QModelIndex &, const QString &uid, int minutes)
{
    _uid = uid;
    _minutes = minutes;
    loadValues();
}

// Reverses the split in loadValues: 1 day, 2 hours and 40 minutes give 1440 + 120 + 40 = 1600.
// Larger parts simply add up, so 25 hours and 90 minutes give 1590.
void AIDurationInspector::durationAssignmentChanged(int days, int hours, int minutes)
{
    emit durationChanged(days * MinutesPerDay + hours * MinutesPerHour + minutes);
}

// ---- Progress ----

AIProgressInspector::AIProgressInspector(QObject *globalsHandler, QWindow *parent)
    : AIPickerPopOver(globalsHandler, parent)
{
    createPropertiesView(QStringLiteral("AIProgressPicker.qml"), false);
    setShowHandle(false);
    setPopOverColor(PopOverColor);
    setOptionFlag(true);
}

void AIProgressInspector::initPropertiesForQML()
{
    setContextValue("progress", 0);
}

void AIProgressInspector::loadValues()
{
    setContextValue("progress", -1);
    setContextValue("progress", _progress);
    setFormProperty("progress", _progress);
    callForm("onPresetValuesCompleted");
}

// Does not go through scaledSize, and initPropertiesForQML gives this form no qtPixelScaleFactor
// either; the two have to change together.
QSize AIProgressInspector::contentSizeForPopOver() const
{
    return QSize(280, 374);
}

void AIProgressInspector::setSelectedProgress(const QModelIndex &, const QString &uid, int progress)
{
    _uid = uid;
    _progress = progress;
    loadValues();
}

void AIProgressInspector::progressAssignmentChanged(int progress)
{
    emit progressChanged(progress);
}
