#include "aifieldpopovers.h"
#include "sceneitems.h"
#include "scenewarnings.h"
#include "taskviewscenetypes.h"
#include "testenvironment.h"
#include "xapopoveritem.h"

#include <QGuiApplication>
#include <QQmlContext>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>
#include <functional>

namespace {
using WindowFactory = std::function<AIPickerPopOver *()>;

template<class Window>
WindowFactory factory()
{
    return [] { return new Window; };
}

// A window whose form is not among the resources.
class BrokenPopOver : public AIPickerPopOver
{
public:
    BrokenPopOver() { createPropertiesView(QStringLiteral("NoSuchPicker.qml"), false); }
};

void setScale(int s)
{
    qputenv("QUORVANE_PIXEL_SCALE", QByteArray::number(s));
}

QQuickItem *formItem(AIPickerPopOver &window, const char *name)
{
    QQuickItem *item = descendantNamed(window.rootObject(), QString::fromLatin1(name));
    if (!item)
        qWarning("no form item %s", name);
    return item;
}

// A real click in the middle of a named item of the shown form.
void click(AIPickerPopOver &window, const char *name)
{
    QQuickItem *item = formItem(window, name);
    QVERIFY(item);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

QString text(AIPickerPopOver &window, const char *name)
{
    QQuickItem *item = formItem(window, name);
    return item ? item->property("text").toString() : QStringLiteral("<missing>");
}

void showAndWait(AIPickerPopOver &window)
{
    window.setGeometry(QRect(QPoint(100, 100), window.popOverSize()));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}
} // namespace

Q_DECLARE_METATYPE(WindowFactory)

class TestPickerPopOvers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        SceneWarnings::install();
        registerTaskViewSceneTypes();
    }

    void cleanup()
    {
        setScale(1);
        SceneWarnings::verifyNone();
    }

    void popOverSize_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<bool>("handle");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QSize>("size");
        QTest::newRow("s1, no handle") << 1 << false << 1 << QSize(400, 255);
        QTest::newRow("s2, no handle: the direction adds nothing") << 2 << false << 3 << QSize(800, 510);
        QTest::newRow("s2, handle up: taller") << 2 << true << 1 << QSize(800, 526);
        QTest::newRow("s1, handle down: taller") << 1 << true << 2 << QSize(400, 263);
        QTest::newRow("s3, handle left: wider") << 3 << true << 3 << QSize(1224, 765);
        QTest::newRow("s1, handle right: wider") << 1 << true << 4 << QSize(408, 255);
    }

    void popOverSize()
    {
        QFETCH(int, scale);
        QFETCH(bool, handle);
        QFETCH(int, direction);
        QFETCH(QSize, size);
        setScale(scale);
        AIPickerPopOver window;
        window.setShowHandle(handle);
        window.setPickerDirection(direction);
        QCOMPARE(window.popOverSize(), size);
    }

    void formsLoadCleanly_data()
    {
        QTest::addColumn<WindowFactory>("make");
        QTest::addColumn<int>("scale");
        QTest::addColumn<QSize>("size");
        for (int s : {1, 2}) {
            const QByteArray at = " at s" + QByteArray::number(s);
            QTest::newRow("AID" + at) << factory<AIAIDInspector>() << s << QSize(136, 64) * s;
            QTest::newRow("priority" + at) << factory<AIPriorityInspector>() << s << QSize(136, 68) * s;
            QTest::newRow("protection" + at) << factory<AIProtectionLevelInspector>() << s << QSize(300, 94) * s;
            QTest::newRow("repeat" + at) << factory<AIRepeatInspector>() << s << QSize(270, 358) * s;
            QTest::newRow("duration" + at) << factory<AIDurationInspector>() << s << QSize(300, 374) * s;
            QTest::newRow("progress keeps plain pixels" + at) << factory<AIProgressInspector>() << s << QSize(280, 374);
        }
    }

    void formsLoadCleanly()
    {
        QFETCH(WindowFactory, make);
        QFETCH(int, scale);
        QFETCH(QSize, size);
        setScale(scale);
        std::unique_ptr<AIPickerPopOver> window(make());
        QVERIFY(window->hasForm());
        QCOMPARE(window->popOverSize(), size);
        showAndWait(*window);
        QVERIFY(window->flags() & Qt::WindowDoesNotAcceptFocus);
        QCOMPARE(window->rootContext()->contextProperty(QStringLiteral("qtWindowGotFocus")).toString(),
                 QStringLiteral("1"));
    }

    // A window whose form failed would be an invisible pop-up eating a click.
    void brokenFormNeverShows()
    {
        BrokenPopOver window;
        const QStringList warnings = SceneWarnings::take();
        QVERIFY(!warnings.isEmpty());
        window.show();
        QVERIFY(!window.isVisible());
        SceneWarnings::take();
    }

    void priorityBeforeAnyPresetAndReclick()
    {
        AIPriorityInspector window;
        QVERIFY(formItem(window, "selButtonPrio0")->property("imageSource").toString().contains("xaPriority0"));
        QVERIFY(formItem(window, "selButtonPrio1")->property("imageSource").toString().contains("c3Priority1Gray"));
        QCOMPARE(text(window, "footerLabel"), QString());
        QSignalSpy picked(&window, &AIPriorityInspector::prioritySelectionChanged);
        window.setSelectedPriority(2);
        for (int round = 0; round < 2; ++round) {
            showAndWait(window);
            QCOMPARE(text(window, "footerLabel"), QStringLiteral("Medium"));
            click(window, "selButtonPrio2");
            QVERIFY(!window.isVisible());
        }
        QCOMPARE(picked.size(), 2);
        QCOMPARE(picked.at(1).at(0).toInt(), 2);
    }

    void aidBeforeAnyPresetAndChoice()
    {
        AIAIDInspector window;
        QVERIFY(formItem(window, "selButtonAction"));
        QCOMPARE(formItem(window, "selButtonAction")->property("selected").toInt(), 1);
        QCOMPARE(text(window, "footerLabel"), QString());
        QSignalSpy picked(&window, &AIAIDInspector::aidSelectionChanged);
        // The window is hidden before the controller hears of the choice.
        connect(&window, &AIAIDInspector::aidSelectionChanged, this, [&window] { QVERIFY(!window.isVisible()); });
        window.setSelectedAID(0);
        showAndWait(window);
        click(window, "selButtonDecision");
        QCOMPARE(picked.size(), 1);
        QCOMPARE(picked.at(0).at(0).toInt(), 2);
        QCOMPARE(formItem(window, "selButtonDecision")->property("selected").toInt(), 1);
        QCOMPARE(text(window, "footerLabel"), QStringLiteral("Decision"));
    }

    void duration_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("nothing") << 0 << "0 days 0 hours 0 mins";
        QTest::newRow("62: the wheel rounds up, the value stays") << 62 << "0 days 1 hours 5 mins";
        QTest::newRow("1505") << 1505 << "1 days 1 hours 5 mins";
        QTest::newRow("1565") << 1565 << "1 days 2 hours 5 mins";
        QTest::newRow("57: past the last minute row") << 57 << "0 days 0 hours";
        QTest::newRow("90 days: past the last day row") << 90 * 1440 << " 0 hours 0 mins";
    }

    // What a stored duration shows, and that "Set Duration" untouched gives it back.
    void duration()
    {
        QFETCH(int, stored);
        QFETCH(QString, shown);
        AIDurationInspector window;
        QSignalSpy reported(&window, &AIDurationInspector::durationChanged);
        window.setSelectedDurationInMinutes(QModelIndex(), QStringLiteral("T1"), stored);
        showAndWait(window);
        QCOMPARE(text(window, "currentDurationSelectionLabel"), shown);
        click(window, "setButton");
        QCOMPARE(reported.size(), 1);
        QCOMPARE(reported.at(0).at(0).toInt(), stored);
        QVERIFY(!window.isVisible());
    }

    void durationClearAndJoin()
    {
        AIDurationInspector window;
        QSignalSpy reported(&window, &AIDurationInspector::durationChanged);
        window.setSelectedDurationInMinutes(QModelIndex(), QStringLiteral("T1"), 1505);
        showAndWait(window);
        click(window, "clearButton");
        QVERIFY(window.isVisible());
        window.durationAssignmentChanged(2, 3, 15);
        QCOMPARE(reported.size(), 2);
        QCOMPARE(reported.at(0).at(0).toInt(), 0);
        QCOMPARE(reported.at(1).at(0).toInt(), 3075);
    }

    void progress_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("37: the step below") << 37 << "30% - Ongoing";
        QTest::newRow("99") << 99 << "95% - Finishing";
        QTest::newRow("100") << 100 << "100% - Completed";
        QTest::newRow("negative") << -5 << "00% - Not started";
    }

    void progress()
    {
        QFETCH(int, stored);
        QFETCH(QString, shown);
        setScale(2);
        AIProgressInspector window;
        QCOMPARE(window.popOverSize(), QSize(280, 374));
        QSignalSpy reported(&window, &AIProgressInspector::progressChanged);
        window.setSelectedProgress(QModelIndex(), QStringLiteral("T1"), stored);
        showAndWait(window);
        QCOMPARE(text(window, "currentDurationSelectionLabel"), shown);
        click(window, "setButton");
        QCOMPARE(reported.size(), 1);
        QCOMPARE(reported.at(0).at(0).toInt(), stored);
    }

    void protectionStaysOpenAndReportsEveryClick()
    {
        AIProtectionLevelInspector window;
        QSignalSpy reported(&window, &AIProtectionLevelInspector::protectionLevelChanged);
        window.setSelectedProtectionLevel(QModelIndex(), 3);
        showAndWait(window);
        QVERIFY(formItem(window, "securityLockL3"));
        QCOMPARE(text(window, "footerLabel"), QStringLiteral("L3: Confidential"));
        QVERIFY(formItem(window, "securityLockL3")->property("isSelected").toBool());
        click(window, "securityLockL5");
        click(window, "securityLockL5");
        QCOMPARE(reported.size(), 2);
        QCOMPARE(reported.at(1).at(0).toInt(), 5);
        QVERIFY(window.isVisible());
        QVERIFY(formItem(window, "securityLockL5")->property("isSelected").toBool());
        QVERIFY(!formItem(window, "securityLockL3")->property("isSelected").toBool());
    }

    // Every rule a click builds reaches the window's signal at once; a preset
    // reports nothing, and the next task starts from its own rule.
    void repeatReportsUserChangesOnly()
    {
        AIRepeatInspector window;
        QSignalSpy reported(&window, &AIRepeatInspector::repeatStringChanged);
        window.setSelectedRepeatString(QModelIndex(), QStringLiteral("d01"));
        showAndWait(window);
        QObject *picker = formItem(window, "xaqmlrepeatdatepicker");
        QVERIFY(picker);
        QCOMPARE(reported.size(), 0);
        click(window, "repeatDaySpecifierButtonRightControl");
        click(window, "repeatDaySpecifierButtonRightControl");
        QCOMPARE(reported.size(), 2);
        QCOMPARE(reported.at(0).at(0).toString(), QStringLiteral("d02"));
        QCOMPARE(reported.at(1).at(0).toString(), QStringLiteral("d03"));

        window.hide();
        window.setSelectedRepeatString(QModelIndex(), QStringLiteral("d01"));
        QCOMPARE(reported.size(), 2);
        QCOMPARE(picker->property("repeatInterval").toInt(), 1);
        showAndWait(window);
        click(window, "repeatDaySpecifierButtonRightControl");
        QCOMPARE(reported.size(), 3);
        QCOMPARE(reported.at(2).at(0).toString(), QStringLiteral("d02"));
    }
};

QUORVANE_TEST_MAIN(TestPickerPopOvers)
#include "tst_pickerpopovers.moc"
