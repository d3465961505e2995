/*
 * Turns stored display preferences into QFonts, and into the names and sizes that describe them.
 * Each task title role has a constant table, and roleFont, roleDisplayName and roleDisplaySize
 * read the style set anew on every call to choose from it: sets 0 to 3 are fixed, 4 is the user's
 * own font, and other values take a fallback. The notes and map title fonts ignore the style set
 * and read their own keys. The setters write the keys these getters read, so for a title role a
 * stored font shows only while set 4 is chosen.
 */
#include "xahelper.h"

#include "logging.h"
#include "pixelscale.h"
#include "preferencestore.h"
#include "startupvalues.h"

#include <QFontDatabase>

namespace {

constexpr int kSmallestSize = 6;
// These bits are saved in the flag preferences, so renumbering them would change the look of fonts
// already stored.
constexpr int kBoldBit = 1;
constexpr int kItalicBit = 2;

int atLeastSmallest(int size)
{
    return qMax(size, kSmallestSize);
}

int storedSize(const QString &key, int defaultValue)
{
    // The floor applies on reading, not on storing: a stored 3 stays 3 in the preferences and
    // comes back as 6.
    return atLeastSmallest(PreferenceStore::intValue(key, defaultValue));
}

int styleSet()
{
    return PreferenceStore::intValue(QStringLiteral("displayTaskStyleSet4"), 0);
}

// A family that is not installed keeps its name, so QFont's substitution
// picks the face when it is drawn.
QFont familyFont(const QString &family, const QString &style, int size)
{
    // Asking the font database costs a fontconfig round per call, and every
    // row of a list asks; faces installed while the program runs count from
    // its next start.
    static QHash<QString, QFont> known;
    // The pixel scale is not part of the key, as it is applied after the lookup. Segoe UI Light at
    // 14 gives "Segoe UI/Light/14", and an empty style gives "Segoe UI//14".
    const QString key = family + QLatin1Char('/') + style + QLatin1Char('/') + QString::number(size);
    auto found = known.constFind(key);
    if (found == known.constEnd()) {
        const QFontDatabase database;
        QFont font;
        if (database.hasFamily(family)) {
            font = database.font(family, style, size);
        } else {
            // This constructor takes no style name, so Light has to be carried over as a weight.
            font = QFont(family, size);
            if (style == QLatin1String("Light"))
                font.setWeight(QFont::Light);
        }
        found = known.insert(key, font);
    }
    // Scaling a copy leaves the cached font unscaled, so a changed scale factor takes effect at
    // the next call. The pixel size replaces the point size the font was made with: 14 at a factor
    // of 1.25 is 17.5, which rounds to 18.
    QFont font = *found;
    font.setPixelSize(qRound(atLeastSmallest(size) * pixelScaleFactor()));
    return font;
}

enum class Family { SegoeUILight, SegoeUI, SegoeScript, LucidaConsole };

QFont builtFont(Family family, int size)
{
    switch (family) {
    case Family::SegoeUILight:
        return familyFont(QStringLiteral("Segoe UI"), QStringLiteral("Light"), size);
    case Family::SegoeUI:
        return familyFont(QStringLiteral("Segoe UI"), QString(), size);
    case Family::SegoeScript:
        return familyFont(QStringLiteral("Segoe Script"), QString(), size);
    case Family::LucidaConsole:
        return familyFont(QStringLiteral("Lucida Console"), QString(), size);
    }
    // The switch has a case for every enumerator, so only a value outside the enum gets here.
    return QFont();
}

// A font from a family, a size and the style bits (bit 0 bold, bit 1 italic).
QFont styledFont(const QString &family, int size, int styleBits)
{
    // On Qt 5's weight scale 75 is bold and 50 is normal. The size is not raised to the minimum
    // here: callers pass one that has been through storedSize.
    QFont font(family, size, (styleBits & kBoldBit) ? 75 : 50, (styleBits & kItalicBit) != 0);
    font.setPixelSize(qRound(size * pixelScaleFactor()));
    return font;
}

int styleBits(bool bold, bool italic)
{
    return (bold ? kBoldBit : 0) + (italic ? kItalicBit : 0);
}

// One task title role: its keys, its fixed sets, its custom defaults and what
// the display getters report.
struct TitleRole
{
    const char *keyPrefix; // "displayTaskTopLevel" and so on
    const char *signature;
    // The arrays of four are indexed by style set, so entry n of each belongs to the same set. The
    // drawn font and the reported name and size are separate entries: changing one does not change
    // the other.
    Family fixedFamily[4];
    int fixedSize[4];
    // Chooses the family used in set 4 while no name is stored: true takes defaultFontFamily(),
    // false takes Open Sans.
    bool customFamilyIsDefaultFamily;
    const char *displayNameFixed[4];
    int displaySizeFixed[4];
    const char *customDisplayName;
    // Reported, with the size below, when the style set is outside 0 to 4.
    const char *otherDisplayName;
    int otherDisplaySize;

    // "FontSize2" on the top level role gives "displayTaskTopLevelFontSize2". storeRoleFont joins
    // its keys the same way, and the two must agree or a stored font is not found again.
    QString key(const char *suffix) const
    {
        return QLatin1String(keyPrefix) + QLatin1String(suffix);
    }
};

// The values are matched to the fields by position, so a field added or moved in TitleRole means
// editing all the role tables.
const TitleRole kTopLevel = {
    "displayTaskTopLevel", "QFont XAHelper::topLevelFontWithSize(int size)",
    {Family::SegoeUILight, Family::SegoeUI, Family::SegoeScript, Family::LucidaConsole}, {14, 14, 15, 14}, false,
    {"Segoe UI", "Segoe UI", "Segoe Script", "Lucida Console"}, {14, 14, 15, 14},
    "Open Sans Bold", "Open Sans SemiBold", 14};
const TitleRole kSectionHeader = {
    "displayTaskSectionHeader", "QFont XAHelper::sectionHeaderFontWithSize(int size)",
    {Family::SegoeUILight, Family::SegoeUI, Family::SegoeScript, Family::LucidaConsole}, {14, 14, 15, 14}, false,
    {"Segoe UI", "Segoe UI", "Segoe Script", "Lucida Console"}, {14, 14, 15, 14},
    "Open Sans Light", "Helvetica", 12};
// Sets 0 and 1 both draw Segoe UI Light here, while the top level and section header switch to
// regular Segoe UI in set 1.
const TitleRole kTaskGroup = {
    "displayTaskTaskGroup", "QFont XAHelper::taskGroupFontWithSize(int size)",
    {Family::SegoeUILight, Family::SegoeUILight, Family::SegoeScript, Family::LucidaConsole}, {14, 14, 14, 14}, false,
    {"Segoe UI", "Segoe UI", "Segoe Script", "Lucida Console"}, {14, 14, 14, 14},
    "Open Sans Light", "Open Sans", 14};
const TitleRole kSingleTask = {
    "displayTaskSingleTask", "QFont XAHelper::singleTaskFontWithSize(int size)",
    {Family::SegoeUILight, Family::SegoeUILight, Family::SegoeScript, Family::LucidaConsole}, {14, 14, 14, 14}, true,
    {"Segoe UI", "Segoe UI", "Segoe Script", "Lucida Console"}, {14, 14, 14, 14},
    "Open Sans Light", "Open Sans Light", 14};

// Doubles as the number of fixed sets: testing a set against it also keeps the index inside the
// arrays of four.
constexpr int kCustomSet = 4;

// The size argument is only logged; the style set decides the size. For the top level role, set 2
// gives Segoe Script at 15 whatever was asked for, and set 7 gives the fallback at 13.
QFont roleFont(const TitleRole &role, int size)
{
    qCDebug(lcData) << role.signature << size;
    const int set = styleSet();
    qCDebug(lcData) << " using styleSet " << set;
    if (set >= 0 && set < kCustomSet)
        return builtFont(role.fixedFamily[set], role.fixedSize[set]);
    if (set != kCustomSet)
        return XAHelper::fallbackFontWithSize(13);
    const QString defaultFamily = role.customFamilyIsDefaultFamily ? defaultFontFamily() : QStringLiteral("Open Sans");
    const QString family = PreferenceStore::stringValue(role.key("FontName2"), defaultFamily);
    const int customSize = storedSize(role.key("FontSize2"), 13);
    // Without a stored flag the custom font is bold, since 1 is the bold bit.
    const int bits = PreferenceStore::intValue(role.key("Flag2"), 1);
    return styledFont(family, customSize, bits);
}

// Follows the same choice of set as roleFont but builds no font, so the name is the configured one
// even if that family is not installed.
QString roleDisplayName(const TitleRole &role)
{
    const int set = styleSet();
    if (set >= 0 && set < kCustomSet)
        return QLatin1String(role.displayNameFixed[set]);
    if (set == kCustomSet)
        return PreferenceStore::stringValue(role.key("FontName2"), QLatin1String(role.customDisplayName));
    return QLatin1String(role.otherDisplayName);
}

int roleDisplaySize(const TitleRole &role)
{
    const int set = styleSet();
    if (set >= 0 && set < kCustomSet)
        return role.displaySizeFixed[set];
    if (set == kCustomSet)
        return storedSize(role.key("FontSize2"), 12);
    return role.otherDisplaySize;
}

// A size of -1 means "keep the stored size"; other sizes are written as they are. The style set is
// left alone. Bold and italic together are stored as 3.
void storeRoleFont(const QString &keyPrefix, const QString &family, bool bold, bool italic, int size)
{
    PreferenceStore::setValue(keyPrefix + QLatin1String("Flag2"), styleBits(bold, italic));
    PreferenceStore::setValue(keyPrefix + QLatin1String("FontName2"), family);
    if (size != -1)
        PreferenceStore::setValue(keyPrefix + QLatin1String("FontSize2"), size);
}

} // namespace

QFont XAHelper::topLevelFontWithSize(int size)
{
    return roleFont(kTopLevel, size);
}

QFont XAHelper::sectionHeaderFontWithSize(int size)
{
    return roleFont(kSectionHeader, size);
}

QFont XAHelper::taskGroupFontWithSize(int size)
{
    return roleFont(kTaskGroup, size);
}

QFont XAHelper::singleTaskFontWithSize(int size)
{
    return roleFont(kSingleTask, size);
}

// A size below the minimum becomes 13 rather than being raised to 6: 5 gives 13, while 6 stays 6.
QFont XAHelper::fallbackFontWithSize(int size)
{
    return builtFont(Family::SegoeUILight, size < kSmallestSize ? 13 : size);
}

QString XAHelper::topLevelFontName()
{
    return roleDisplayName(kTopLevel);
}

QString XAHelper::sectionHeaderFontName()
{
    return roleDisplayName(kSectionHeader);
}

QString XAHelper::taskGroupFontName()
{
    return roleDisplayName(kTaskGroup);
}

QString XAHelper::singleTaskFontName()
{
    return roleDisplayName(kSingleTask);
}

int XAHelper::topLevelFontSize()
{
    return roleDisplaySize(kTopLevel);
}

int XAHelper::sectionHeaderFontSize()
{
    return roleDisplaySize(kSectionHeader);
}

int XAHelper::taskGroupFontSize()
{
    return roleDisplaySize(kTaskGroup);
}

int XAHelper::singleTaskFontSize()
{
    return roleDisplaySize(kSingleTask);
}

QString XAHelper::taskNotesFontName()
{
    return PreferenceStore::stringValue(QStringLiteral("displayTaskNotesFontName2"), QStringLiteral("Lucida Console"));
}

int XAHelper::taskNotesFontSize()
{
    return storedSize(QStringLiteral("displayTaskNotesFontSize2"), 11);
}

int XAHelper::taskNotesFontFlag()
{
    return PreferenceStore::intValue(QStringLiteral("displayTaskNotesFlag2"), 0);
}

QFont XAHelper::taskNotesFont()
{
    return styledFont(taskNotesFontName(), taskNotesFontSize(),
                      PreferenceStore::intValue(QStringLiteral("displayTaskNotesFlag2"), 1));
}

QString XAHelper::mapTitleFontName()
{
    return PreferenceStore::stringValue(QStringLiteral("displayMapTitleFontName2"), QStringLiteral("Segoe UI"));
}

int XAHelper::mapTitleFontSize()
{
    return storedSize(QStringLiteral("displayMapTitleFontSize2"), 13);
}

QFont XAHelper::mapTitleFont()
{
    return styledFont(mapTitleFontName(), mapTitleFontSize(),
                      PreferenceStore::intValue(QStringLiteral("displayMapTitleFontFlag2"), 1));
}

void XAHelper::setTopLevelFont(const QString &family, bool bold, bool italic, int size)
{
    storeRoleFont(QStringLiteral("displayTaskTopLevel"), family, bold, italic, size);
}

void XAHelper::setSectionHeaderFont(const QString &family, int weight, bool bold, bool italic, int size)
{
    storeRoleFont(QStringLiteral("displayTaskSectionHeader"), family, bold, italic, size);
    // Kept under a key of its own; roleFont builds the header from family, size and flag, and does
    // not read this weight.
    PreferenceStore::setValue(QStringLiteral("displayTaskSectionHeaderFontWeight2"), weight);
}

void XAHelper::setTaskGroupFont(const QString &family, bool bold, bool italic, int size)
{
    storeRoleFont(QStringLiteral("displayTaskTaskGroup"), family, bold, italic, size);
}

void XAHelper::setSingleTaskFont(const QString &family, bool bold, bool italic, int size)
{
    storeRoleFont(QStringLiteral("displayTaskSingleTask"), family, bold, italic, size);
}

void XAHelper::setTaskNotesFont(const QString &family, bool bold, bool italic, int size)
{
    storeRoleFont(QStringLiteral("displayTaskNotes"), family, bold, italic, size);
}

void XAHelper::setMapTitleFont(const QString &family, int weight, bool italic, int size)
{
    qCDebug(lcData) << "void XAHelper::setMapTitleFont(QString family, int weight, bool italic, int size)"
                    << family << weight << italic << size;
    // The map title is never stored bold: only the italic bit is written.
    PreferenceStore::setValue(QStringLiteral("displayMapTitleFontFlag2"), italic ? kItalicBit : 0);
    // The map title's flag key ends in "FontFlag2", not "Flag2", so storeRoleFont cannot write it:
    // mapTitleFont would not see the result.
    PreferenceStore::setValue(QStringLiteral("displayMapTitleFontName2"), family);
    PreferenceStore::setValue(QStringLiteral("displayMapTitleFontWeight2"), weight);
    if (size != -1)
        PreferenceStore::setValue(QStringLiteral("displayMapTitleFontSize2"), size);
}

QFont XAHelper::calendarEntryFont(bool small, int sizeSelection, bool light)
{
    static const int lightSmall[] = {11, 13, 15};
    static const int lightLarge[] = {13, 15, 17};
    static const int regular[] = {11, 12, 13};

    QFont font(light ? QStringLiteral("Open Sans Light") : QStringLiteral("Open Sans"), 9, light ? 50 : 75, false);
    // An unknown selection returns the font at 9 points, without the pixel scaling. The check also
    // guards the index into the tables of three.
    if (sizeSelection < 0 || sizeSelection > 2)
        return font;
    // The small flag matters only for the light font. Light and small with selection 1 is 13
    // pixels, light and large is 15, and regular is 12 either way, each before scaling.
    const int *sizes = light ? (small ? lightSmall : lightLarge) : regular;
    font.setPixelSize(qRound(sizes[sizeSelection] * pixelScaleFactor()));
    return font;
}

QString XAHelper::defaultFontFamily()
{
    // The leading :: is needed: without it the name would resolve to this very function, which
    // would call itself without end.
    return ::defaultFontFamily();
}
