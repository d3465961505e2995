/*
 * Checks how stored display preferences become fonts, and how the font setters write those
 * preferences back. Tests store keys through PreferenceStore and read the result through XAHelper,
 * either as a ready QFont or as the name and size meant for display. The style set chooses between
 * built-in fonts and, for set 4, the user's own keys. Sizes are stored and displayed unscaled, and
 * only the pixel size of a QFont includes the screen's scale factor. Settings are cleared before
 * each data row, so a test sees no keys but those it stores itself.
 */
#include "pixelscale.h"
#include "preferencestore.h"
#include "startupvalues.h"
#include "testenvironment.h"
#include "xahelper.h"

#include <QSettings>

namespace {
using FontGetter = QFont (*)(int);
using NameGetter = QString (*)();
using SizeGetter = int (*)();

// Bundles the getters of one text role, so one loop or data table can run the same checks over all
// four.
struct Role
{
    const char *name;
    const char *keyPrefix;
    FontGetter font;
    NameGetter displayName;
    SizeGetter displaySize;
};

// The position is the role number used in the data tables: 0 top level, 1 section header, 2 task
// group, 3 single task. Reordering the array would shift the meaning of those tables.
const Role kRoles[] = {
    {"top level", "displayTaskTopLevel", XAHelper::topLevelFontWithSize, XAHelper::topLevelFontName,
     XAHelper::topLevelFontSize},
    {"section header", "displayTaskSectionHeader", XAHelper::sectionHeaderFontWithSize,
     XAHelper::sectionHeaderFontName, XAHelper::sectionHeaderFontSize},
    {"task group", "displayTaskTaskGroup", XAHelper::taskGroupFontWithSize, XAHelper::taskGroupFontName,
     XAHelper::taskGroupFontSize},
    {"single task", "displayTaskSingleTask", XAHelper::singleTaskFontWithSize, XAHelper::singleTaskFontName,
     XAHelper::singleTaskFontSize},
};

// Applies the current scale factor, so the expected pixel sizes hold on screens of different
// density.
int scaled(int size)
{
    return qRound(size * pixelScaleFactor());
}

void clearSettings()
{
    QSettings().clear();
    QSettings().sync();
}
} // namespace

class TestDisplayFonts : public QObject
{
    Q_OBJECT

private slots:
    void init() { clearSettings(); }

    void roleFontsPerStyleSet_data();
    void roleFontsPerStyleSet();
    void displayGettersPerStyleSet_data();
    void displayGettersPerStyleSet();
    void customSizeIsRaisedToSix();
    void customFontTakesStyleBitsAndFamily();
    void singleTaskCustomFamilyDefaultsToInterfaceFamily();
    void fallbackFontSize_data();
    void fallbackFontSize();
    void notesAndMapTitleDefaults();
    void settersStoreStyleBits_data();
    void settersStoreStyleBits();
    void sizeMinusOneKeepsStoredSize();
    void mapTitleSetterNeverStoresBold();
    void calendarEntryFont_data();
    void calendarEntryFont();
};

// Sets 0 to 3 have fonts of their own. In set 1 the two heading roles are regular and the two task
// roles light; in set 2 the headings are one pixel larger than the tasks. The unknown sets 7 and
// -1 fall back to light Segoe UI at 13.
void TestDisplayFonts::roleFontsPerStyleSet_data()
{
    QTest::addColumn<int>("styleSet");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("light");

    struct Row { int set; int role; const char *family; int size; bool light; };
    const Row rows[] = {
        {0, 0, "Segoe UI", 14, true},        {0, 1, "Segoe UI", 14, true},
        {0, 2, "Segoe UI", 14, true},        {0, 3, "Segoe UI", 14, true},
        {1, 0, "Segoe UI", 14, false},       {1, 1, "Segoe UI", 14, false},
        {1, 2, "Segoe UI", 14, true},        {1, 3, "Segoe UI", 14, true},
        {2, 0, "Segoe Script", 15, false},   {2, 1, "Segoe Script", 15, false},
        {2, 2, "Segoe Script", 14, false},   {2, 3, "Segoe Script", 14, false},
        {3, 0, "Lucida Console", 14, false}, {3, 3, "Lucida Console", 14, false},
        {7, 0, "Segoe UI", 13, true},        {7, 1, "Segoe UI", 13, true},
        {-1, 3, "Segoe UI", 13, true},
    };
    for (const Row &row : rows)
        QTest::addRow("set %d %s", row.set, kRoles[row.role].name)
            << row.set << row.role << QString::fromLatin1(row.family) << row.size << row.light;
}

void TestDisplayFonts::roleFontsPerStyleSet()
{
    QFETCH(int, styleSet);
    QFETCH(int, role);
    QFETCH(QString, family);
    QFETCH(int, size);
    QFETCH(bool, light);

    PreferenceStore::setValue(QStringLiteral("displayTaskStyleSet4"), styleSet);
    // A size of -1 asks for the size that belongs to the style set.
    const QFont font = kRoles[role].font(-1);
    QCOMPARE(font.family(), family);
    QCOMPARE(font.pixelSize(), scaled(size));
    // Comparing two booleans also catches a font that is light where the table says it is not.
    QCOMPARE(font.weight() == QFont::Light, light);
}

// The displayed name and size come from a table of their own and need not match the QFont. For set
// 7 the top level font is Segoe UI at 13, while its displayed values are Open Sans SemiBold and
// 14. A change to one side therefore does not carry over to the other.
void TestDisplayFonts::displayGettersPerStyleSet_data()
{
    QTest::addColumn<int>("styleSet");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("sizes");

    QTest::newRow("set 0") << 0 << QStringList{"Segoe UI", "Segoe UI", "Segoe UI", "Segoe UI"}
                           << QList<int>{14, 14, 14, 14};
    QTest::newRow("set 1") << 1 << QStringList{"Segoe UI", "Segoe UI", "Segoe UI", "Segoe UI"}
                           << QList<int>{14, 14, 14, 14};
    QTest::newRow("set 2") << 2 << QStringList{"Segoe Script", "Segoe Script", "Segoe Script", "Segoe Script"}
                           << QList<int>{15, 15, 14, 14};
    QTest::newRow("set 3") << 3
                           << QStringList{"Lucida Console", "Lucida Console", "Lucida Console", "Lucida Console"}
                           << QList<int>{14, 14, 14, 14};
    // Set 4 reads the user's keys; with none stored, these are the defaults.
    QTest::newRow("set 4 without keys")
        << 4 << QStringList{"Open Sans Bold", "Open Sans Light", "Open Sans Light", "Open Sans Light"}
        << QList<int>{12, 12, 12, 12};
    QTest::newRow("set 7") << 7 << QStringList{"Open Sans SemiBold", "Helvetica", "Open Sans", "Open Sans Light"}
                           << QList<int>{14, 12, 14, 14};
}

void TestDisplayFonts::displayGettersPerStyleSet()
{
    QFETCH(int, styleSet);
    QFETCH(QStringList, names);
    QFETCH(QList<int>, sizes);

    PreferenceStore::setValue(QStringLiteral("displayTaskStyleSet4"), styleSet);
    for (int role = 0; role < 4; ++role) {
        QCOMPARE(kRoles[role].displayName(), names.at(role));
        // Displayed sizes are compared without scaling.
        QCOMPARE(kRoles[role].displaySize(), sizes.at(role));
    }
}

// The lower limit applies to the stored size, before scaling: 3 becomes 6, and the font gets
// scaled(6) pixels.
void TestDisplayFonts::customSizeIsRaisedToSix()
{
    PreferenceStore::setValue(QStringLiteral("displayTaskStyleSet4"), 4);
    PreferenceStore::setValue(QStringLiteral("displayTaskTopLevelFontSize2"), 3);
    QCOMPARE(XAHelper::topLevelFontWithSize(-1).pixelSize(), scaled(6));
    QCOMPARE(XAHelper::topLevelFontSize(), 6);
}

void TestDisplayFonts::customFontTakesStyleBitsAndFamily()
{
    // With set 4 chosen and no other key stored, the top level font is bold Open Sans at 13. The
    // display getter reports 12 in the same state.
    PreferenceStore::setValue(QStringLiteral("displayTaskStyleSet4"), 4);
    QFont font = XAHelper::topLevelFontWithSize(-1);
    QCOMPARE(font.family(), QStringLiteral("Open Sans"));
    QCOMPARE(font.pixelSize(), scaled(13));
    QCOMPARE(font.weight(), 75);
    QVERIFY(!font.italic());

    PreferenceStore::setValue(QStringLiteral("displayTaskSectionHeaderFontName2"), QStringLiteral("Liberation Serif"));
    PreferenceStore::setValue(QStringLiteral("displayTaskSectionHeaderFontSize2"), 20);
    // Flag 2 is the italic bit alone, so the weight drops to the normal 50. Bold would be bit 1
    // and weight 75.
    PreferenceStore::setValue(QStringLiteral("displayTaskSectionHeaderFlag2"), 2);
    font = XAHelper::sectionHeaderFontWithSize(-1);
    QCOMPARE(font.family(), QStringLiteral("Liberation Serif"));
    QCOMPARE(font.pixelSize(), scaled(20));
    QCOMPARE(font.weight(), 50);
    QVERIFY(font.italic());
    QCOMPARE(XAHelper::sectionHeaderFontName(), QStringLiteral("Liberation Serif"));
    QCOMPARE(XAHelper::sectionHeaderFontSize(), 20);
}

void TestDisplayFonts::singleTaskCustomFamilyDefaultsToInterfaceFamily()
{
    PreferenceStore::setValue(QStringLiteral("displayTaskStyleSet4"), 4);
    // Two empty names would compare equal, so the family is first checked to be present.
    QVERIFY(!defaultFontFamily().isEmpty());
    QCOMPARE(XAHelper::singleTaskFontWithSize(-1).family(), defaultFontFamily());
    QCOMPARE(XAHelper::defaultFontFamily(), defaultFontFamily());
    // The interface family is the default for single tasks only; the task group role keeps Open
    // Sans in the same state.
    QCOMPARE(XAHelper::taskGroupFontWithSize(-1).family(), QStringLiteral("Open Sans"));
}

// A size below six is replaced by 13 here, not raised to six as a stored size is: 5 gives 13,
// while 6 stays 6.
void TestDisplayFonts::fallbackFontSize_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("expected");
    QTest::newRow("below six") << 5 << 13;
    QTest::newRow("negative") << -1 << 13;
    QTest::newRow("six") << 6 << 6;
    QTest::newRow("twenty") << 20 << 20;
}

void TestDisplayFonts::fallbackFontSize()
{
    QFETCH(int, size);
    QFETCH(int, expected);
    const QFont font = XAHelper::fallbackFontWithSize(size);
    QCOMPARE(font.family(), QStringLiteral("Segoe UI"));
    QCOMPARE(font.pixelSize(), scaled(expected));
}

void TestDisplayFonts::notesAndMapTitleDefaults()
{
    const QFont notes = XAHelper::taskNotesFont();
    QCOMPARE(notes.family(), QStringLiteral("Lucida Console"));
    QCOMPARE(notes.pixelSize(), scaled(11));
    // With no flag stored the notes font is bold although the flag getter reports 0. A stored 0
    // gives weight 50 instead, as the setter test shows, so an absent key and a stored 0 are
    // different states.
    QCOMPARE(notes.weight(), 75);
    QCOMPARE(XAHelper::taskNotesFontFlag(), 0);

    const QFont title = XAHelper::mapTitleFont();
    QCOMPARE(title.family(), QStringLiteral("Segoe UI"));
    QCOMPARE(title.pixelSize(), scaled(13));
    QCOMPARE(title.weight(), 75);

    PreferenceStore::setValue(QStringLiteral("displayTaskNotesFontSize2"), 2);
    QCOMPARE(XAHelper::taskNotesFontSize(), 6);
}

// Bold counts 1 and italic 2, so both together are stored as 3.
void TestDisplayFonts::settersStoreStyleBits_data()
{
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<int>("bits");
    QTest::newRow("bold and italic") << true << true << 3;
    QTest::newRow("italic") << false << true << 2;
    QTest::newRow("bold") << true << false << 1;
    QTest::newRow("neither") << false << false << 0;
}

void TestDisplayFonts::settersStoreStyleBits()
{
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(int, bits);

    XAHelper::setTaskNotesFont(QStringLiteral("Liberation Mono"), bold, italic, 12);
    QCOMPARE(PreferenceStore::intValue(QStringLiteral("displayTaskNotesFlag2")), bits);
    QCOMPARE(XAHelper::taskNotesFontFlag(), bits);
    QCOMPARE(XAHelper::taskNotesFontName(), QStringLiteral("Liberation Mono"));
    QCOMPARE(XAHelper::taskNotesFont().italic(), italic);
    // Reading the font back shows that the stored bits decide the weight: 75 with the bold bit, 50
    // without it.
    QCOMPARE(XAHelper::taskNotesFont().weight(), bold ? 75 : 50);

    // This setter also takes a numeric weight. It goes into a key of its own and leaves the style
    // bits alone: 63 is stored as given in all four cases.
    XAHelper::setSectionHeaderFont(QStringLiteral("Open Sans"), 63, bold, italic, 15);
    QCOMPARE(PreferenceStore::intValue(QStringLiteral("displayTaskSectionHeaderFlag2")), bits);
    QCOMPARE(PreferenceStore::intValue(QStringLiteral("displayTaskSectionHeaderFontWeight2")), 63);
    QCOMPARE(PreferenceStore::intValue(QStringLiteral("displayTaskSectionHeaderFontSize2")), 15);
}

// A size of -1 means "leave the size alone". The second call replaces the name but keeps 17, and
// where no size was stored before, none is written.
void TestDisplayFonts::sizeMinusOneKeepsStoredSize()
{
    XAHelper::setTopLevelFont(QStringLiteral("Open Sans"), true, false, 17);
    XAHelper::setTopLevelFont(QStringLiteral("Liberation Sans"), false, false, -1);
    QCOMPARE(PreferenceStore::intValue(QStringLiteral("displayTaskTopLevelFontSize2")), 17);
    QCOMPARE(PreferenceStore::stringValue(QStringLiteral("displayTaskTopLevelFontName2")),
             QStringLiteral("Liberation Sans"));
    XAHelper::setTaskGroupFont(QStringLiteral("Open Sans"), false, false, -1);
    XAHelper::setSingleTaskFont(QStringLiteral("Open Sans"), false, false, -1);
    QVERIFY(!PreferenceStore::contains(QStringLiteral("displayTaskTaskGroupFontSize2")));
    QVERIFY(!PreferenceStore::contains(QStringLiteral("displayTaskSingleTaskFontSize2")));
}

void TestDisplayFonts::mapTitleSetterNeverStoresBold()
{
    // The second argument is a weight, not a bold switch. It is stored as 75, yet the bold bit
    // stays clear and the resulting font has weight 50.
    XAHelper::setMapTitleFont(QStringLiteral("Liberation Serif"), 75, false, 22);
    // The fallback of -1 tells a stored 0 from a key that was never written.
    QCOMPARE(PreferenceStore::intValue(QStringLiteral("displayMapTitleFontFlag2"), -1), 0);
    QCOMPARE(XAHelper::mapTitleFont().weight(), 50);
    QCOMPARE(XAHelper::mapTitleFontName(), QStringLiteral("Liberation Serif"));
    QCOMPARE(XAHelper::mapTitleFontSize(), 22);
    QCOMPARE(PreferenceStore::intValue(QStringLiteral("displayMapTitleFontWeight2")), 75);

    // Italic still reaches the flag as 2, and the size of -1 keeps the 22 from the first call.
    XAHelper::setMapTitleFont(QStringLiteral("Liberation Serif"), 75, true, -1);
    QCOMPARE(PreferenceStore::intValue(QStringLiteral("displayMapTitleFontFlag2")), 2);
    QVERIFY(XAHelper::mapTitleFont().italic());
    QCOMPARE(XAHelper::mapTitleFontSize(), 22);
}

// The light variant comes from the family name, which is why its weight is the normal 50. Its
// large form is two pixels bigger than the small one: 11 and 13 for selection 0, 15 and 17 for
// selection 2.
void TestDisplayFonts::calendarEntryFont_data()
{
    QTest::addColumn<bool>("small");
    QTest::addColumn<int>("sizeSelection");
    QTest::addColumn<bool>("light");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("weight");
    QTest::addColumn<int>("pixelSize");

    QTest::newRow("light small 0") << true << 0 << true << "Open Sans Light" << 50 << 11;
    QTest::newRow("light small 2") << true << 2 << true << "Open Sans Light" << 50 << 15;
    QTest::newRow("light large 0") << false << 0 << true << "Open Sans Light" << 50 << 13;
    QTest::newRow("light large 1") << false << 1 << true << "Open Sans Light" << 50 << 15;
    QTest::newRow("light large 2") << false << 2 << true << "Open Sans Light" << 50 << 17;
    QTest::newRow("regular small 1") << true << 1 << false << "Open Sans" << 75 << 12;
    QTest::newRow("regular large 2") << false << 2 << false << "Open Sans" << 75 << 13;
    QTest::newRow("regular large 0") << false << 0 << false << "Open Sans" << 75 << 11;
}

void TestDisplayFonts::calendarEntryFont()
{
    QFETCH(bool, small);
    QFETCH(int, sizeSelection);
    QFETCH(bool, light);
    QFETCH(QString, family);
    QFETCH(int, weight);
    QFETCH(int, pixelSize);

    const QFont font = XAHelper::calendarEntryFont(small, sizeSelection, light);
    QCOMPARE(font.family(), family);
    QCOMPARE(font.weight(), weight);
    QCOMPARE(font.pixelSize(), scaled(pixelSize));

    // Selection 3 lies past the three known sizes. The font then has a size in points, and QFont
    // reports -1 pixels for a font sized that way, so the scale factor plays no part.
    const QFont outOfRange = XAHelper::calendarEntryFont(small, 3, light);
    QCOMPARE(outOfRange.pointSize(), 9);
    QCOMPARE(outOfRange.pixelSize(), -1);
}

// The moc output belongs after the class, since Q_OBJECT is used in a .cpp file.
QUORVANE_TEST_MAIN(TestDisplayFonts)
#include "tst_displayfonts.moc"
