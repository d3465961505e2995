/*
 * Loads a list pop-over with two rows under six platform names in turn and measures a fixed table
 * of colour pairs on it. Each pair names a text colour and the colours under it, from the top
 * down, by object and property. The data function supplies the platform, and each run hands the
 * whole table to ContrastPairs::measureAll.
 */
#include "componenthost.h"
#include "contrastpairs.h"
#include "testenvironment.h"

#include <QtTest>

#include <vector>

// The task view's list pop-over (projects, contexts, priorities, ...) from
// the program's resources, on each platform's frame: its title and its rows
// in every state they show stand out from their ground by WCAG 2's ratio.
namespace {
using ContrastPairs::Pair;
using ContrastPairs::Shade;
using ContrastPairs::Text;

// Under a row: the list's frame, then the pop-over's fill.
const Shade Frame = {"pickerListFrame", "color"};
const Shade Fill = {"list", "fillColor"};

const std::vector<Pair> &pairs()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The four row entries differ only in their label and in the state named last, which
    // the plain row leaves out.
    static const std::vector<Pair> table = {
        {"list title", {"pickerListTitle", "color"}, nullptr, {Frame, Fill}, Text},
        {"row", {"pickerListRow", "activatedTextColor"}, nullptr, {{"pickerListRow", "color"}, Frame, Fill}, Text},
        {"hovered row", {"pickerListRow", "activatedTextColor"}, nullptr, {{"pickerListRow", "color"}, Frame, Fill},
         Text, "mouseOver"},
        {"pressed row", {"pickerListRow", "activatedTextColor"}, nullptr, {{"pickerListRow", "color"}, Frame, Fill},
         Text, "pressed"},
        {"selected row", {"pickerListRow", "activatedTextColor"}, nullptr, {{"pickerListRow", "color"}, Frame, Fill},
         Text, "selected"},
    };
    return table;
}
} // namespace

class TestPickerContrast : public QObject
{
    Q_OBJECT

private slots:
    void everyPairIsReadable_data()
    {
        QTest::addColumn<QString>("platform");
        for (const char *platform : {"windows", "winrt", "osx", "ios", "android", "linux"})
            QTest::newRow(platform) << QString::fromLatin1(platform);
    }

    void everyPairIsReadable()
    {
        QFETCH(QString, platform);
        ComponentHost host;
        // Set before the load, so that bindings evaluated during creation already see this
        // platform.
        host.globals.setPlatformName(platform);
        QVERIFY2(host.load("Window { width: 400; height: 300; visible: true\n"
                           "  PickerForStringList { objectName: \"list\"; width: 200; title: \"Projects\";"
                           "    model: [\"Garden\", \"House\"] } }"),
                 qPrintable(host.warnings.join(QLatin1Char('\n'))));
        // Filled through the pointer, apart from the returned text, and joined below so that one
        // run reports all its entries.
        QStringList unreadable;
        const QString failure = ContrastPairs::measureAll(host.window->contentItem(), host.window->color(), pairs(),
                                                          platform, &unreadable);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QLatin1Char('\n'))));
    }
};

QUORVANE_TEST_MAIN(TestPickerContrast)
#include "tst_pickercontrast.moc"
