/*
 * Tables name colours by item and property, and measureAll works out from the loaded scene whether
 * the foregrounds can be read on the layers listed under them. A test sets the platform name,
 * loads its scene and hands the matching table to verifyReadable, so object names in a scene and
 * in its table have to agree. The _data functions make one run per platform, for the dialogs one
 * per dialog and platform. Each run gets a host of its own from init, which cleanup frees.
 */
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
using ContrastPairs::Symbol;
using ContrastPairs::Text;

// Under a row of the task view's list pop-over (projects, contexts,
// priorities, ...): the list's frame, then the pop-over's fill.
const Shade ListFrame = {"pickerListFrame", "color"};
// The component gets the name list from the scene in listPopOverIsReadable, so the two must be
// renamed together.
const Shade ListFill = {"list", "fillColor"};
const Shade ListRow = {"pickerListRow", "color"};
const Shade ListRowText = {"pickerListRow", "activatedTextColor"};

const std::vector<Pair> &listPairs()
{
    // The grounds run from the nearest layer to the farthest: the row, the frame, then the fill.
    // The row's entries share the same colours and differ in the last field, which names the state
    // the row is in when they are read; without it the row is at rest.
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
    // The label has no layer listed under it, so its ground is the window's colour that
    // verifyReadable passes along.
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
    // neighbourMonthDay also names its opacity, because a see-through text blends with its ground
    // and has less contrast than its colour alone suggests. The week number lies on two layers,
    // its own ground and then the calendar's.
    static const std::vector<Pair> table = {
        {"month", {"dateText", "color"}, nullptr, {{"calendar", "color"}}, Text},
        {"day number", {"calendar", "activatedTextColor"}, nullptr, {{"calendar", "color"}}, Text},
        {"day of another month", {"neighbourMonthDay", "color"}, "opacity", {{"calendar", "color"}}, Text},
        {"week number", {"weekNumber", "color"}, nullptr, {{"weekNumbersGround", "color"}, {"calendar", "color"}},
         Text},
    };
    return table;
}

// The in-window dialogs: texts and buttons on the dialog's frame, every
// button at rest, under the pointer and pressed.
const Shade DialogFrame = {"dialogContentFrame_", "color"};
const Shade ButtonBar = {"buttonBar", "color"};

// A button of the dialog's bar: its object name and its name at rest, under
// the pointer and pressed.
struct DialogButton
{
    const char *button;
    // In the order of the states in dialogPairs: at rest, under the pointer, pressed.
    const char *names[3];
};

const DialogButton DialogButtons[] = {
    {"confirmButton", {"OK button", "OK button under the pointer", "pressed OK button"}},
    {"cancelButton", {"Cancel button", "Cancel button under the pointer", "pressed Cancel button"}},
    {"infoButton", {"Info button", "Info button under the pointer", "pressed Info button"}},
};

// Takes the dialog's own pairs by value and adds the shared ones: the title and three states for
// each of three buttons, 10 in all. The message dialog's single pair thus becomes 11.
std::vector<Pair> dialogPairs(std::vector<Pair> own)
{
    own.push_back({"dialog title", {"dialogTitleLabel", "color"}, nullptr, {DialogFrame}, Text});
    // Runs parallel to DialogButton::names; a null state is the button at rest.
    const char *const states[] = {nullptr, "hovered_", "pressed_"};
    for (const DialogButton &button : DialogButtons) {
        // The face belongs to the button itself, so it comes first among the grounds, before the
        // bar and the frame.
        const Shade face = {button.button, "faceColor"};
        for (int state = 0; state < 3; ++state)
            own.push_back({button.names[state], {button.button, "labelColor"}, nullptr, {face, ButtonBar, DialogFrame},
                           Text, states[state]});
    }
    return own;
}

struct DialogScene
{
    const char *name;
    // QML of the dialog alone, with its braces closed; dialogIsReadable puts the window around it.
    const char *scene;
    std::vector<Pair> pairs;
};

const std::vector<DialogScene> &dialogScenes()
{
    // Built on the first call and kept, so the index in a data row and the reference in the test
    // lead to the same entry. The stars count as Symbol, since WCAG asks less contrast of graphics
    // than of normal text.
    static const std::vector<DialogScene> scenes = {
        {"message",
         "XADialogInplace { anchors.fill: parent; text: \"Delete the task?\";"
         "  informativeText: \"It has two subtasks.\" }",
         dialogPairs({{"dialog text", {"dialogInformationLabel", "color"}, nullptr, {DialogFrame}, Text}})},
        {"text input",
         "XATextInputDialogInplace { anchors.fill: parent; text: \"New project\"; informativeText: \"Its name\";"
         "  infoButtonLabel: \"Info\"; inputValue: \"Garden\" }",
         dialogPairs({{"dialog text", {"dialogInformationLabel", "color"}, nullptr, {DialogFrame}, Text},
                      {"typed text", {"dialogInput", "color"}, nullptr, {DialogFrame}, Text},
                      {"selected typed text", {"dialogInput", "selectedTextColor"}, nullptr,
                       {{"dialogInput", "selectionColor"}, DialogFrame}, Text}})},
        {"rating",
         "XARatingInputDialogInplace { anchors.fill: parent; text: \"Rate us\"; infoButtonLabel: \"Info\";"
         "  informativeTextForLocalReview: \"Tell us more\"; replyText: \"Reply to\" }",
         dialogPairs({{"dialog text", {"dialogInformationLabel", "color"}, nullptr, {DialogFrame}, Text},
                      {"reply label", {"dialogReplyLabel", "color"}, nullptr, {DialogFrame}, Text},
                      {"star", {"dialogRatingInput", "starColor"}, nullptr, {DialogFrame}, Symbol},
                      {"star under the pointer", {"dialogRatingInput", "starHoverColor"}, nullptr, {DialogFrame},
                       Symbol},
                      {"chosen star", {"dialogRatingInput", "starActiveColor"}, nullptr, {DialogFrame}, Symbol}})},
    };
    return scenes;
}

using ContrastPairs::Platforms;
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
        // Set before the load, so the component is created with this platform's values.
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

    void dialogIsReadable_data()
    {
        // The column holds an index into dialogScenes, which the test uses to fetch the scene and
        // its pairs.
        QTest::addColumn<int>("dialog");
        QTest::addColumn<QString>("platform");
        for (int dialog = 0; dialog < int(dialogScenes().size()); ++dialog) {
            for (const char *platform : Platforms)
                QTest::addRow("%s %s", dialogScenes()[dialog].name, platform)
                    << dialog << QString::fromLatin1(platform);
        }
    }

    void dialogIsReadable()
    {
        QFETCH(int, dialog);
        QFETCH(QString, platform);
        const DialogScene &scene = dialogScenes()[dialog];
        m_host->globals.setPlatformName(platform);
        // The leading QByteArray makes the plus signs join text; two bare C strings cannot be
        // added.
        QVERIFY2(m_host->load(QByteArray("Window { width: 600; height: 500; visible: true\n  ") + scene.scene + " }"),
                 qPrintable(m_host->warnings.join(QLatin1Char('\n'))));
        // The tag, such as message followed by the platform, goes in as the label, so a report
        // tells the dialogs apart.
        verifyReadable(scene.pairs, QString::fromLatin1(QTest::currentDataTag()));
    }

private:
    static void platforms()
    {
        QTest::addColumn<QString>("platform");
        for (const char *platform : Platforms)
            QTest::newRow(platform) << QString::fromLatin1(platform);
    }

    // An error from measuring fails the run first; otherwise the unreadable pairs are reported
    // together, one a line. A failed QVERIFY2 returns from this helper alone and not from the
    // test, so the call has to stay the test's last step.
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
