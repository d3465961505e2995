/*
 * Holds the display helpers of XAHelper to fixed expectations: marker colours, packed view
 * settings, names, icon paths, text conversion, item depth, token geometry and the read-only check
 * on projects. Tests whose name has a partner ending in _data run once for each row that partner
 * adds, and fetch the row by column name. Apart from the read-only check, the tests use no
 * database. That check fills the master database through execOnMaster and watches the shared fake
 * dialog presenter, which has to be cleared before each call because it outlives a single test.
 */
#include "dbhandler.h"
#include "pixelscale.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "xahelper.h"

#include <QImage>
#include <QPainter>
#include <QSqlQuery>
#include <QStandardItemModel>

namespace {
// Expected icon paths take the suffix from the same function that serves the scale in use, so the
// table holds on screens of different density.
QString scaleSuffix()
{
    return QLatin1String(pixelScaleSuffix());
}

// Values are bound by position, so the list must follow the order of the question marks. QVERIFY2
// leaves only this function: a failed statement marks the test as failed while the calling test
// carries on.
void execOnMaster(const QString &sql, const QVariantList &values = {})
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    QVERIFY2(query.exec(), qPrintable(sql));
}
} // namespace

// QtTest finds the private slots through the meta-object and runs them in the order declared. A
// slot without a _data partner runs once.
class TestDisplayHelpers : public QObject
{
    Q_OBJECT

private slots:
    void colorMarkers_data();
    void colorMarkers();
    void colorMarkerIconPaintsTheColour();
    void viewSettingsPacking_data();
    void viewSettingsPacking();
    void protectionLevelNames_data();
    void protectionLevelNames();
    void monthAndWeekdayNames_data();
    void monthAndWeekdayNames();
    void namesOfInvalidDateAreEmpty();
    void iconPaths_data();
    void iconPaths();
    void escapeHTML_data();
    void escapeHTML();
    void decodeURLEscapes_data();
    void decodeURLEscapes();
    void firstLinesOfText_data();
    void firstLinesOfText();
    void levelOfIndex();
    void contextTokenGeometry_data();
    void contextTokenGeometry();
    void isProjectReadOnly_data();
    void isProjectReadOnly();
    void readOnlyWarningAsksOnce();
};

void TestDisplayHelpers::colorMarkers_data()
{
    // The type and name given here must match the QFETCH in the test exactly; a mismatch shows up
    // at run time, not when compiling.
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");

    QTest::newRow("0") << 0 << "None" << "white";
    QTest::newRow("1") << 1 << "Yellow" << "#ffff9c";
    QTest::newRow("2") << 2 << "Red" << "#ff2b36";
    QTest::newRow("3") << 3 << "Brown" << "#af7129";
    QTest::newRow("4") << 4 << "Green" << "#b2ff33";
    QTest::newRow("5") << 5 << "Blue" << "#56b1ff";
    QTest::newRow("6") << 6 << "Pink" << "#ffa2f8";
    QTest::newRow("7") << 7 << "Magenta" << "#d37fff";
    // Markers run from 0 to 7. A value beyond them falls back to the entry of 0 and gives no empty
    // name.
    QTest::newRow("8 is none") << 8 << "None" << "white";
    // Only the low four bits select the marker: 0x23 & 0xF is 3, so Brown. The 2 above them
    // belongs to the view options.
    QTest::newRow("0x23 low bits") << 0x23 << "Brown" << "#af7129";
    QTest::newRow("0x24 low bits") << 0x24 << "Green" << "#b2ff33";
    // All bits of -1 are set, so its low four bits read 15, which is no marker either.
    QTest::newRow("negative") << -1 << "None" << "white";
}

void TestDisplayHelpers::colorMarkers()
{
    QFETCH(int, value);
    QFETCH(QString, name);
    QFETCH(QString, code);
    QCOMPARE(XAHelper::colorMarkerName(value), name);
    QCOMPARE(XAHelper::colorMarkerColorCode(value), code);
}

void TestDisplayHelpers::colorMarkerIconPaintsTheColour()
{
    // The icon has a light grey rim, seen at (0, 0), and its fill has begun by (2, 2). The centre
    // pixel shows that the fill reaches inwards.
    const QImage plain = XAHelper::colorMarkerIcon(QStringLiteral("#ff2b36"), false).pixmap(32, 32).toImage();
    QCOMPARE(plain.size(), QSize(32, 32));
    QCOMPARE(plain.pixelColor(0, 0), QColor(Qt::lightGray));
    QCOMPARE(plain.pixelColor(2, 2), QColor(QStringLiteral("#ff2b36")));
    QCOMPARE(plain.pixelColor(16, 16), QColor(QStringLiteral("#ff2b36")));

    // The pixel at (2, 2) tells the two states apart: it is black when selected and has the fill
    // colour when not. White as the fill makes the black frame unmistakable.
    const QImage selected = XAHelper::colorMarkerIcon(QStringLiteral("white"), true).pixmap(32, 32).toImage();
    QCOMPARE(selected.pixelColor(2, 2), QColor(Qt::black));
    QCOMPARE(selected.pixelColor(16, 16), QColor(Qt::white));
}

void TestDisplayHelpers::viewSettingsPacking_data()
{
    QTest::addColumn<int>("marker");
    QTest::addColumn<int>("options");
    QTest::addColumn<int>("viewsettings");
    QTest::addColumn<int>("withMarker");
    QTest::addColumn<int>("withOptions");

    // The marker sits in the low four bits and the options above them. In 0x47, marker 5 replaces
    // the 7 and gives 0x45; options 3 replace the 4 and give 0x37. Each setter must leave the
    // other part alone.
    QTest::newRow("marker 5, options 3") << 5 << 3 << 0x47 << 0x45 << 0x37;
    QTest::newRow("zero word") << 7 << 1 << 0 << 0x07 << 0x10;
    // Options may need more than four bits: 0x1F << 4 is 0x1F0, and the kept marker 3 makes 0x1F3.
    // Setting marker 0 clears the low bits and leaves 0x1F0.
    QTest::newRow("high options") << 0 << 0x1F << 0x1F3 << 0x1F0 << 0x1F3;
}

void TestDisplayHelpers::viewSettingsPacking()
{
    QFETCH(int, marker);
    QFETCH(int, options);
    QFETCH(int, viewsettings);
    QFETCH(int, withMarker);
    QFETCH(int, withOptions);

    QCOMPARE(XAHelper::viewSettingsWithColorMarker(marker, viewsettings), withMarker);
    QCOMPARE(XAHelper::viewSettingsWithViewOptions(options, viewsettings), withOptions);
    // Round trip: options and marker written one after the other both survive.
    const int packed = XAHelper::viewSettingsWithColorMarker(marker, XAHelper::viewSettingsWithViewOptions(options, 0));
    // For marker 5 and options 3 the packed word is 0x35, which splits back into 5 and 3.
    QCOMPARE(packed & 0xF, marker);
    QCOMPARE(packed >> 4, options);
    // A packed word can go straight into the name lookup without masking, because the lookup
    // ignores the option bits.
    QCOMPARE(XAHelper::colorMarkerName(packed), XAHelper::colorMarkerName(marker));
}

void TestDisplayHelpers::protectionLevelNames_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("name");
    QTest::newRow("0") << 0 << "Unclassified";
    QTest::newRow("1") << 1 << "Controlled Unclassified";
    QTest::newRow("2") << 2 << "Restricted";
    QTest::newRow("3") << 3 << "Confidential";
    QTest::newRow("4") << 4 << "Secret";
    QTest::newRow("5") << 5 << "Top Secret";
    // Levels outside 0 to 5, on either side, read as level 0.
    QTest::newRow("6") << 6 << "Unclassified";
    QTest::newRow("-1") << -1 << "Unclassified";
}

void TestDisplayHelpers::protectionLevelNames()
{
    QFETCH(int, level);
    QFETCH(QString, name);
    QCOMPARE(XAHelper::protectionLevelName(level), name);
}

void TestDisplayHelpers::monthAndWeekdayNames_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("weekday");
    QTest::addColumn<QString>("shortWeekday");

    // The dates take in both ends of the week and of the year: Monday is 1 and Sunday 7 in QDate's
    // numbering, and January and December are months 1 and 12. An index off by one would show
    // there.
    QTest::newRow("Wednesday 5 October 2016") << QDate(2016, 10, 5) << "October" << "Wednesday" << "WED";
    QTest::newRow("Sunday 9 October 2016") << QDate(2016, 10, 9) << "October" << "Sunday" << "SUN";
    QTest::newRow("Monday 2 January 2017") << QDate(2017, 1, 2) << "January" << "Monday" << "MON";
    QTest::newRow("Saturday 31 December 2016") << QDate(2016, 12, 31) << "December" << "Saturday" << "SAT";
}

void TestDisplayHelpers::monthAndWeekdayNames()
{
    QFETCH(QDate, date);
    QFETCH(QString, month);
    QFETCH(QString, weekday);
    QFETCH(QString, shortWeekday);
    QCOMPARE(XAHelper::monthName(date), month);
    QCOMPARE(XAHelper::weekdayName(date), weekday);
    QCOMPARE(XAHelper::shortWeekdayName(date), shortWeekday);
}

void TestDisplayHelpers::namesOfInvalidDateAreEmpty()
{
    // A default QDate is invalid and has no month or weekday to look up. QString counts null and
    // empty as equal, so either result passes.
    QCOMPARE(XAHelper::monthName(QDate()), QString());
    QCOMPARE(XAHelper::weekdayName(QDate()), QString());
    QCOMPARE(XAHelper::shortWeekdayName(QDate()), QString());
}

void TestDisplayHelpers::iconPaths_data()
{
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("flagged");
    QTest::addColumn<bool>("small");
    QTest::addColumn<bool>("white");
    QTest::addColumn<QString>("path"); // without the scale suffix and ".png"; empty for none

    const QString black = QStringLiteral("qrc:/ISB/icons/Icon Set Black/isb");
    const QString white = QStringLiteral("qrc:/ISB/icons/Icon Set White/isb");
    const QString blackSmall = QStringLiteral("qrc:/ISB/icons/Icon Set Black Small/isb");
    const QString whiteSmall = QStringLiteral("qrc:/ISB/icons/Icon Set White Small/isb");

    // A type without an icon gives an empty path, which the test must not extend with a suffix.
    QTest::newRow("task") << "x" << "I" << "" << "" << false << false << "";
    QTest::newRow("people context") << "c1" << "C" << "1" << "" << false << false << black + "ContextPeople";
    QTest::newRow("location context white") << "c2" << "C" << "2" << "" << false << true
                                            << white + "ContextLocationWhite";
    // Contexts have no small variant: small is true here, yet the path stays in the normal-size
    // folder.
    QTest::newRow("event context small") << "c3" << "C" << "3" << "" << true << false << black + "ContextEvent";
    QTest::newRow("generic context small white") << "c0" << "C" << "0" << "" << true << true
                                                 << white + "ContextDesktopWhite";
    // For type R the uid alone picks the icon; kind and flagged are empty in these rows.
    QTest::newRow("dashboard") << "INTERNAL PROJECT DASHBOARD" << "R" << "" << "" << false << false
                               << black + "Dashboard";
    QTest::newRow("next steps white") << "INTERNAL REVIEW NEXT STEPS" << "R" << "" << "" << false << true
                                      << white + "ReviewNextStepsWhite";
    QTest::newRow("duration small") << "INTERNAL REVIEW DURATION" << "R" << "" << "" << true << false
                                    << blackSmall + "ReviewDuration";
    // In the small white set the folder alone carries the colour. The normal-size white set also
    // ends its file names in "White", as in ReviewNextStepsWhite.
    QTest::newRow("flagged small white") << "INTERNAL REVIEW FLAGGED" << "R" << "" << "" << true << true
                                         << whiteSmall + "ReviewFlagged";
    QTest::newRow("priority") << "INTERNAL REVIEW PRIORITY" << "R" << "" << "" << false << false
                              << black + "ReviewPrioritized";
    QTest::newRow("repeating") << "INTERNAL REVIEW REPEATING" << "R" << "" << "" << false << false
                               << black + "ReviewRepeating";
    QTest::newRow("everything") << "INTERNAL REVIEW EVERYTHING" << "R" << "" << "" << false << false
                                << black + "ReviewEverything";
    // A built-in review uid does not guarantee an icon, so callers have to cope with an empty path
    // here too.
    QTest::newRow("today has none") << "INTERNAL REVIEW TODAY" << "R" << "" << "" << false << false << "";
    QTest::newRow("completed") << "GLOBAL COMPLETED" << "P" << "" << "" << false << false << black + "Completed";
    // The flag is set but the icon remains the plain trash: a built-in uid takes precedence over
    // flagged.
    QTest::newRow("trash white") << "GLOBAL DELETED" << "P" << "" << "1" << false << true << white + "TrashWhite";
    QTest::newRow("inbox small") << "GLOBAL INBOX" << "P" << "" << "" << true << false << blackSmall + "Inbox";
    QTest::newRow("project") << "p1" << "P" << "0" << "0" << false << false << black + "Project";
    // An empty kind counts as an ordinary project, the same as "0" in the row above.
    QTest::newRow("project flagged") << "p1" << "P" << "" << "1" << false << false << black + "ProjectFlagged";
    QTest::newRow("folder") << "p2" << "P" << "1" << "" << true << true << whiteSmall + "ProjectFolder";
    QTest::newRow("meeting flagged white") << "p3" << "P" << "2" << "1" << false << true
                                           << white + "ProjectMeetingFlaggedWhite";
    // Type S resolves like type P: kind 1 gives the folder and flagged 1 its flagged form.
    QTest::newRow("shared row") << "p4" << "S" << "1" << "1" << false << false << black + "ProjectFolderFlagged";
}

void TestDisplayHelpers::iconPaths()
{
    QFETCH(QString, uid);
    QFETCH(QString, type);
    QFETCH(QString, kind);
    QFETCH(QString, flagged);
    QFETCH(bool, small);
    QFETCH(bool, white);
    QFETCH(QString, path);

    // The suffix goes between the base name and the extension, so "isbProject" becomes
    // "isbProject" + suffix + ".png". An empty path stays empty.
    const QString expected = path.isEmpty() ? QString() : path + scaleSuffix() + QStringLiteral(".png");
    QCOMPARE(XAHelper::iconPathForNode(uid, type, kind, flagged, small, white), expected);
}

void TestDisplayHelpers::escapeHTML_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escaped");
    // Text that is empty or a single blank becomes a non-breaking space, so that the HTML still
    // has something to show. Two blanks already pass through unchanged.
    QTest::newRow("empty") << "" << "&nbsp;";
    QTest::newRow("one blank") << " " << "&nbsp;";
    QTest::newRow("two blanks") << "  " << "  ";
    QTest::newRow("ampersand") << "A & B" << "A &amp; B";
    // The ampersand has to be replaced before the other characters. Done later, it would turn the
    // fresh "&lt;" into "&amp;lt;".
    QTest::newRow("all") << "<a href=\"x\">'&'</a>\nnext"
                         << "&lt;a href=&quot;x&quot;&gt;&apos;&amp;&apos;&lt;/a&gt;<br/>next";
    // Input that already looks like an entity is plain text to the helper, so its ampersand is
    // escaped as well.
    QTest::newRow("entity text is escaped once") << "&lt;" << "&amp;lt;";
}

void TestDisplayHelpers::escapeHTML()
{
    QFETCH(QString, text);
    QFETCH(QString, escaped);
    QCOMPARE(XAHelper::escapeHTML(text), escaped);
}

void TestDisplayHelpers::decodeURLEscapes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("decoded");
    QTest::newRow("blank and quote") << "a%20%22b%22" << "a \"b\"";
    QTest::newRow("both cases") << "%7C%7c%3E%3e%3C%3c" << "||>><<";
    // "%25" is decoded before "%7C": "%257C" first becomes "%7C" and then "|". With the reverse
    // order the text would stop at "%7C".
    QTest::newRow("percent twice decoded") << "%257C" << "|";
    QTest::newRow("percent alone") << "100%25" << "100%";
    // This is no general URL decoder. Escapes outside its short list, here "A" and the slash, stay
    // as written.
    QTest::newRow("other escapes kept") << "%41%2F" << "%41%2F";
}

void TestDisplayHelpers::decodeURLEscapes()
{
    QFETCH(QString, text);
    QFETCH(QString, decoded);
    QCOMPARE(XAHelper::decodeURLEscapes(text), decoded);
}

void TestDisplayHelpers::firstLinesOfText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("lines");
    QTest::newRow("two of three") << "one\ntwo\nthree" << 2 << "one\ntwo";
    QTest::newRow("more than there are") << "one\ntwo" << 5 << "one\ntwo";
    // The count has a lower bound of one line, so 0 and negative values both give the first line.
    QTest::newRow("zero keeps the first") << "one\ntwo" << 0 << "one";
    QTest::newRow("negative keeps the first") << "one\ntwo" << -3 << "one";
    // An empty line counts as a line: "one" and "" joined by a line break give "one\n".
    QTest::newRow("empty lines kept") << "one\n\nthree" << 2 << "one\n";
}

void TestDisplayHelpers::firstLinesOfText()
{
    QFETCH(QString, text);
    QFETCH(int, n);
    QFETCH(QString, lines);
    QCOMPARE(XAHelper::firstLinesOfText(text, n), lines);
}

void TestDisplayHelpers::levelOfIndex()
{
    // Each appendRow hands the item to its new parent, and the model ends up owning the whole
    // tree, so nothing is deleted here. The indexes are valid only once top is in the model.
    QStandardItemModel model;
    auto *top = new QStandardItem(QStringLiteral("top"));
    auto *child = new QStandardItem(QStringLiteral("child"));
    auto *grandchild = new QStandardItem(QStringLiteral("grandchild"));
    child->appendRow(grandchild);
    top->appendRow(child);
    model.appendRow(top);

    // An invalid index and a top-level one both give 0, so the level cannot tell them apart. Each
    // parent above adds one.
    QCOMPARE(XAHelper::levelOfIndex(QModelIndex()), 0);
    QCOMPARE(XAHelper::levelOfIndex(top->index()), 0);
    QCOMPARE(XAHelper::levelOfIndex(child->index()), 1);
    QCOMPARE(XAHelper::levelOfIndex(grandchild->index()), 2);
}

void TestDisplayHelpers::contextTokenGeometry_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<int>("scale");
    QTest::newRow("no role, scale 1") << "" << 1;
    QTest::newRow("role R, scale 1") << "R" << 1;
    QTest::newRow("role A, scale 2") << "A" << 2;
    // A role counts only when it is exactly one character long, so "RA" adds no width.
    QTest::newRow("two letters are no role") << "RA" << 1;
}

void TestDisplayHelpers::contextTokenGeometry()
{
    QFETCH(QString, role);
    QFETCH(int, scale);

    const QFont font(QStringLiteral("Liberation Sans"), 10);
    const QRect rect(10, 4, 300, 24);
    const QString text = QStringLiteral("Office");
    // The text is measured with the same font at run time, because font substitution can change
    // its width from one machine to another.
    const int textWidth = QFontMetrics(font).boundingRect(rect, Qt::AlignLeft, text).width();
    const int roleWidth = role.length() == 1 ? 10 * scale : 0;

    const QSize size = XAHelper::contextTokenSize(font, rect, role, text, scale);
    // The token adds 10 * scale to the text and the same again for a role: role "A" at scale 2 is
    // 40 wider than the text, "RA" at scale 1 only 10. The height is that of the rectangle.
    QCOMPARE(size, QSize(textWidth + 10 * scale + roleWidth, 24));

    QImage image(400, 40, QImage::Format_ARGB32);
    // A new QImage has undefined pixels. Without this fill the transparency check at the end would
    // read leftovers.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const QSize painted = XAHelper::paintContextToken(&painter, font, rect, role, text, false, true, scale);
    painter.end();
    QCOMPARE(painted.height(), 24);
    // Layout code relies on the measured size matching what is painted; a difference of one pixel
    // in width is tolerated, none in height.
    QVERIFY(qAbs(painted.width() - size.width()) <= 1);
    // The selected token is filled solid blue at its left edge and nothing is
    // painted past its right edge.
    QCOMPARE(image.pixelColor(rect.x() + painted.width() / 2, rect.y() + 1).blue(), 224);
    QCOMPARE(image.pixelColor(rect.x() + painted.width() + 2, rect.y() + 12).alpha(), 0);
}

void TestDisplayHelpers::isProjectReadOnly_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("uid");
    QTest::addColumn<bool>("readOnly");

    // The flag matters only when informonprogress is filled: then "1" makes the project writable,
    // while "0" or a missing flag makes it read-only. An unknown uid and the built-in lists are
    // writable.
    const QList<QPair<QString, bool>> cases = {
        {QStringLiteral("shared read-only"), true},
        {QStringLiteral("shared writable"), false},
        {QStringLiteral("shared no flag"), true},
        {QStringLiteral("not shared flag 0"), false},
        {QStringLiteral("unknown"), false},
        {QStringLiteral("GLOBAL INBOX"), false},
        {QStringLiteral("INTERNAL REVIEW NEXT STEPS"), false},
    };
    // Each case runs on both backends, 14 rows in all. The backend is part of the row name to keep
    // the names distinct.
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        for (const auto &entry : cases)
            QTest::addRow("%s, %s", backend, qPrintable(entry.first)) << backend << entry.first << entry.second;
    }
}

void TestDisplayHelpers::isProjectReadOnly()
{
    QFETCH(QString, backend);
    QFETCH(QString, uid);
    QFETCH(bool, readOnly);
    QUORVANE_REQUIRE_BACKEND(backend);
    // Each row inserts the same uids, so it has to start from a database that does not hold them
    // yet.
    QVERIFY(TestDatabase::openFreshMaster(backend));

    const QString insert = QStringLiteral("insert into aiprojects (uid, name, informonprogress, publish_flag) values (?, ?, ?, ?)");
    execOnMaster(insert, {QStringLiteral("shared read-only"), QStringLiteral("A"), QStringLiteral("owner"), QStringLiteral("0")});
    execOnMaster(insert, {QStringLiteral("shared writable"), QStringLiteral("B"), QStringLiteral("owner"), QStringLiteral("1")});
    // A null QVariant of type String is bound as SQL NULL, which is how a missing flag differs
    // from "0" and "1".
    execOnMaster(insert, {QStringLiteral("shared no flag"), QStringLiteral("C"), QStringLiteral("owner"), QVariant(QVariant::String)});
    execOnMaster(insert, {QStringLiteral("not shared flag 0"), QStringLiteral("D"), QString(), QStringLiteral("0")});
    // A shared-looking inbox row must not matter: built-in lists are never read-only.
    execOnMaster(QStringLiteral("update aiprojects set informonprogress='owner', publish_flag='0' where uid='GLOBAL INBOX'"));

    // The cast is unchecked and relies on the test environment having installed a
    // FakeDialogPresenter as the current one.
    auto *dialogs = static_cast<FakeDialogPresenter *>(DialogPresenter::current());
    dialogs->askedTitles.clear();
    // With the second argument false the helper must answer silently, so no title may have been
    // recorded afterwards.
    QCOMPARE(XAHelper::isProjectReadOnly(nullptr, false, uid), readOnly);
    QVERIFY(dialogs->askedTitles.isEmpty());
    TestDatabase::closeMaster();
}

void TestDisplayHelpers::readOnlyWarningAsksOnce()
{
    QVERIFY(TestDatabase::openFreshMaster(TestDatabase::SQLite));
    // The quote in the uid would end an SQL string literal early. The lookup must still find this
    // row, or the project would count as unknown and therefore writable.
    execOnMaster(QStringLiteral("insert into aiprojects (uid, name, informonprogress, publish_flag) values (?, ?, ?, ?)"),
                 {QStringLiteral("p'1"), QStringLiteral("Shared"), QStringLiteral("owner"), QStringLiteral("0")});
    auto *dialogs = static_cast<FakeDialogPresenter *>(DialogPresenter::current());
    dialogs->askedTitles.clear();
    // The answer is queued before the call, because the dialog is asked while the helper runs.
    dialogs->answers.enqueue(DialogPresenter::Confirm);

    // Confirming the dialog does not unlock the project; the result is still read-only.
    QVERIFY(XAHelper::isProjectReadOnly(nullptr, true, QStringLiteral("p'1")));
    QCOMPARE(dialogs->askedTitles, QStringList{QStringLiteral("Read Only Access")});

    // A writable list asks nothing, so the count stays at the one title from the call before, and
    // one queued answer is enough.
    QVERIFY(!XAHelper::isProjectReadOnly(nullptr, true, QStringLiteral("GLOBAL INBOX")));
    QCOMPARE(dialogs->askedTitles.size(), 1);
    TestDatabase::closeMaster();
}

// The class with Q_OBJECT is defined in a .cpp, so the generated .moc has to be included after it.
QUORVANE_TEST_MAIN(TestDisplayHelpers)
#include "tst_displayhelpers.moc"
