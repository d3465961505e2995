#include "componenthost.h"
#include "contrastpairs.h"
#include "testenvironment.h"

#include <QtTest>

#include <vector>

// Components from the program's resources in a real window, on each
// platform: their texts in every state they show stand out from their
// ground by WCAG 2's ratio.
namespace {
using ContrastPairs::Pair;
using ContrastPairs::Shade;
using ContrastPairs::Text;

// Under a row of the task view's list pop-over (projects, contexts,
// priorities, ...): the list's frame, then the pop-over's fill.
const Shade ListFrame = {"pickerListFrame", "color"};
const Shade ListFill = {"list", "fillColor"};
const Shade ListRow = {"pickerListRow", "color"};
const Shade ListRowText = {"pickerListRow", "activatedTextColor"};

const std::vector<Pair> &listPairs()
{
    static const std::vector<Pair> table = {
        {"list title", {"pickerListTitle", "color"}, nullptr, {ListFrame, ListFill}, Text},
        {"row", ListRowText, nullptr, {ListRow, ListFrame, ListFill}, Text},
        {"hovered row", ListRowText, nullptr, {ListRow, ListFrame, ListFill}, Text, "mouseOver"},
        {"pressed row", ListRowText, nullptr, {ListRow, ListFrame, ListFill}, Text, "pressed"},
        {"selected row", ListRowText, nullptr, {ListRow, ListFrame, ListFill}, Text, "selected"},
    };
    return table;
}

// A line of the details panel: its label beside the field, the field's
// placeholders inside it.
const std::vector<Pair> &detailLinePairs()
{
    static const std::vector<Pair> table = {
        {"detail label", {"itemLabel", "color"}, nullptr, {}, Text},
        {"detail placeholder", {"itemTextInputPlaceholder", "color"}, nullptr, {{"inputRect", "color"}}, Text},
        {"date field placeholder", {"itemDateInputPlaceholder", "color"}, nullptr, {{"inputRect", "color"}}, Text},
    };
    return table;
}

// The in-place month calendar of a date field. The days of the months
// before and after can be picked too: they are read as text.
const std::vector<Pair> &calendarPairs()
{
    static const std::vector<Pair> table = {
        {"day number", {"calendar", "activatedTextColor"}, nullptr, {{"calendar", "color"}}, Text},
        {"day of another month", {"neighbourMonthDay", "color"}, "opacity", {{"calendar", "color"}}, Text},
        {"week number", {"weekNumber", "color"}, nullptr, {{"weekNumbersGround", "color"}, {"calendar", "color"}},
         Text},
    };
    return table;
}

const char *const Platforms[] = {"windows", "winrt", "osx", "ios", "android", "linux"};
} // namespace

class TestComponentContrast : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_host = std::make_unique<ComponentHost>(); }
    void cleanup() { m_host.reset(); }

    void listPopOverIsReadable_data() { platforms(); }

    void listPopOverIsReadable()
    {
        QFETCH(QString, platform);
        m_host->globals.setPlatformName(platform);
        QVERIFY2(m_host->load("Window { width: 400; height: 300; visible: true\n"
                              "  PickerForStringList { objectName: \"list\"; width: 200; title: \"Projects\";"
                              "    model: [\"Garden\", \"House\"] } }"),
                 qPrintable(m_host->warnings.join(QLatin1Char('\n'))));
        verifyReadable(listPairs(), platform);
    }

    void detailLineIsReadable_data() { platforms(); }

    void detailLineIsReadable()
    {
        QFETCH(QString, platform);
        m_host->globals.setPlatformName(platform);
        QVERIFY2(m_host->load("import \"Inspector\"\nWindow { width: 400; height: 120; visible: true\n"
                              "  AIActionDetailsLineInput { width: 400; height: 49; itemLabelText: \"Name\";"
                              "    itemPlaceholder: \"Enter a name\" } }"),
                 qPrintable(m_host->warnings.join(QLatin1Char('\n'))));
        verifyReadable(detailLinePairs(), platform);
    }

    void calendarIsReadable_data() { platforms(); }

    void calendarIsReadable()
    {
        QFETCH(QString, platform);
        m_host->globals.setPlatformName(platform);
        QVERIFY2(m_host->load("Window { width: 300; height: 300; visible: true\n"
                              "  PickerCalendarDate { objectName: \"calendar\"; anchors.fill: parent } }"),
                 qPrintable(m_host->warnings.join(QLatin1Char('\n'))));
        verifyReadable(calendarPairs(), platform);
    }

private:
    static void platforms()
    {
        QTest::addColumn<QString>("platform");
        for (const char *platform : Platforms)
            QTest::newRow(platform) << QString::fromLatin1(platform);
    }

    void verifyReadable(const std::vector<Pair> &pairs, const QString &platform)
    {
        QStringList unreadable;
        const QString failure = ContrastPairs::measureAll(m_host->window->contentItem(), m_host->window->color(),
                                                          pairs, platform, &unreadable);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QLatin1Char('\n'))));
    }

    std::unique_ptr<ComponentHost> m_host;
};

QUORVANE_TEST_MAIN(TestComponentContrast)
#include "tst_componentcontrast.moc"
