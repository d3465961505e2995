#include "backgroundstyles.h"
#include "taskrowhost.h"
#include "testenvironment.h"

#include <QFile>
#include <QQuickItem>
#include <QUrl>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {

// A colour with its alpha, in the 0 to 1 range.
struct Rgba
{
    double r = 0, g = 0, b = 0, a = 0;
};

Rgba rgba(const QColor &colour)
{
    return {colour.redF(), colour.greenF(), colour.blueF(), colour.alphaF()};
}

// Source-over: the top colour laid on the one under it.
Rgba over(const Rgba &top, const Rgba &under)
{
    const double a = top.a + under.a * (1 - top.a);
    if (a <= 0)
        return {};
    const auto mix = [&](double t, double u) { return (t * top.a + u * under.a * (1 - top.a)) / a; };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), a};
}

// Layers drawn bottom to top into a group of their own, the group drawn at
// that opacity, as Qt Quick draws an item's children under its opacity.
Rgba group(const QList<Rgba> &layers, double opacity)
{
    Rgba drawn;
    for (const Rgba &layer : layers)
        drawn = over(layer, drawn);
    drawn.a *= opacity;
    return drawn;
}

double luminance(const Rgba &c)
{
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

// The contrast of two opaque colours as the accessibility guidelines count it.
double contrast(const Rgba &first, const Rgba &second)
{
    const double a = luminance(first);
    const double b = luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QString name(const Rgba &c)
{
    return QColor::fromRgbF(c.r, c.g, c.b).name();
}

// The row's colour table and body rule, from the program's resources.
const char *const TableScene = R"(
import QtQuick 2.12
import "qrc:/QMLUI/Map/ItemViewTreeParts.js" as RowParts
QtObject {
    property var colors: RowParts.rowColors
    function nodeColor(style) { return RowParts.nodeLooks[style].color }
    function body(base, markerStyle, marker, deleted) {
        var plain = RowParts.taskBody(base, markerStyle, marker)
        return "" + (deleted ? RowParts.deletedBody(plain) : Qt.tint(plain, "transparent"))
    }
}
)";

enum class State { Open, Completed, Deleted };

} // namespace

// Every text of a task row against what it lies on, by the row's colour
// table, over the list background of every background style, with every
// colour marker, open, completed and in the trash: a contrast of 4.5 at
// least. And the row draws its texts, its body and its dimming from that
// table, so the figures are the row's own.
class TestRowContrast : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TaskRowHost::prepareProcess();
        QQmlComponent component(&m_engine);
        component.setData(TableScene, QUrl(QStringLiteral("qrc:/rowcontrast.qml")));
        m_table.reset(component.create());
        QVERIFY2(m_table, qPrintable(component.errorString()));
    }
    void cleanupTestCase() { m_table.reset(); }

    void everyTextReadsOnItsRow_data()
    {
        QTest::addColumn<int>("style");
        for (int style = 0; style <= BackgroundStyleCount; ++style)
            QTest::addRow("background style %d", style) << style;
    }
    void everyTextReadsOnItsRow()
    {
        QFETCH(int, style);
        const BackgroundStyle look = backgroundStyle(style);
        // The pictures are not part of the program, so each style shows its
        // plain colour: a picture would need its own figures here.
        QVERIFY2(look.image.isEmpty() || !QFile::exists(QStringLiteral(":/") + QUrl(look.image).path()),
                 qPrintable(look.image));
        const Rgba background = rgba(look.color);
        const QString nodeColor = call("nodeColor", {look.nodeStyle}).toString();
        QStringList failures;
        const auto check = [&](const QString &where, const Rgba &text, const Rgba &under) {
            const double ratio = contrast(text, under);
            if (ratio < 4.5)
                failures << QStringLiteral("%1: %2 on %3 is %4").arg(where, name(text), name(under)).arg(ratio, 0, 'f', 2);
        };

        for (int marker = 0; marker <= 7; ++marker) {
            for (State state : {State::Open, State::Completed, State::Deleted}) {
                const QString where = QStringLiteral("marker %1, %2").arg(marker).arg(
                    state == State::Open ? "open" : state == State::Completed ? "completed" : "deleted");
                const Rgba body = rgba(QColor(
                    call("body", {nodeColor, look.markerStyle, marker, state == State::Deleted}).toString()));
                const double opacity = state == State::Open ? 1.0 : number("doneOpacity");
                // A text on the body, on the parts laid between: the row as
                // it shows over the list's background, with and without it.
                const auto onRow = [&](const QString &text, const QList<Rgba> &parts) {
                    QList<Rgba> layers{body};
                    layers << parts;
                    const Rgba under = over(group(layers, opacity), background);
                    layers << colour(text);
                    check(where + QLatin1String(", ") + text, over(group(layers, opacity), background), under);
                };
                for (const char *text : {"title", "detailText"})
                    onRow(QString::fromLatin1(text), {});
                onRow(QStringLiteral("detailText"), {colour("aidTag")});
                if (state == State::Completed)
                    onRow(QStringLiteral("completedText"), {});
                onRow(QStringLiteral("notePreview"), {});
                for (const char *pill : {"lockedPill", "overdueReviewPill", "overdueStartPill", "unlockedPill"})
                    onRow(QStringLiteral("pillText"), {colour(pill)});
                onRow(QStringLiteral("pillRole"), {colour("unlockedPill")});
                for (const char *hovered :
                     {"lockedPillHover", "overdueReviewPillHover", "overdueStartPillHover", "unlockedPillHover"})
                    onRow(QStringLiteral("pillActionLabel"), {colour(hovered)});
                // Over the row while it is dragged.
                const Rgba marked = over(colour("dragMarker"), over(group({body}, opacity), background));
                check(where + QLatin1String(", drag marker"), over(colour("dragMarkerText"), marked), marked);
            }
        }
        // The parts of their own colour over every row.
        check(QStringLiteral("picker cell"), colour("pickerLabel"), colour("pickerCell"));
        for (const char *button : {"doneButton", "deleteButton", "undeleteButton"})
            check(QString::fromLatin1(button), colour("swipeLabel"), colour(button));
        // Header rows; the recently completed section's title in its box.
        check(QStringLiteral("header"), colour("headerLabel"), colour("headerBody"));
        for (const char *box : {"sectionBox", "sectionBoxHover"}) {
            const Rgba under = over(colour(box), background);
            check(QString::fromLatin1(box), over(colour("headerLabel"), under), under);
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

    // A row with every text shown: each takes its colour from the table, the
    // body and the dimming are the table's.
    void theRowDrawsWithTheTable_data()
    {
        QTest::addColumn<bool>("completed");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("open") << false << false;
        QTest::newRow("completed") << true << false;
        QTest::newRow("deleted") << false << true;
    }
    void theRowDrawsWithTheTable()
    {
        QFETCH(bool, completed);
        QFETCH(bool, deleted);
        TaskRowHost host;
        host.globals.setPlatformName(QStringLiteral("windows"));
        QQuickItem *row = host.createRow(QStringLiteral("T1"), QString(), nullptr, true, 2);
        QVERIFY(row);
        TaskRowHost::call(row, "setMapStyle", {2});
        TaskRowHost::call(row, "setNodeStyle", {0});
        TaskRowHost::call(row, "setColorMarkerStyle", {0});
        const QVariantMap values{{"itemTitle", "Renew passport"},
                                 {"itemCompleted", completed},
                                 {"itemCompletedDTS", completed ? "28 Dec 2026" : ""},
                                 {"itemDeleted", deleted},
                                 {"itemBackgroundColor", 2},
                                 {"itemDuration", "45m"},
                                 {"itemAIDType", 1},
                                 {"itemProjectType", 1},
                                 {"itemProjectName", "Home"},
                                 {"itemReviewDTS", "29/12/2026 09:00"},
                                 {"itemReviewDTSIsOverdue", true},
                                 {"itemStartDTS", "27/12/2026"},
                                 {"itemEndDTS", "30/12/2026"},
                                 {"itemRepeatReviewDTS", "Every week"},
                                 {"itemRepeatReviewIcon", 2},
                                 {"itemNotePreview", "Bring the old passport and two photos."}};
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            row->setProperty(qPrintable(it.key()), it.value());
        host.settle();

        QStringList textColours;
        const QVariantMap colours = m_table->property("colors").toMap();
        for (auto it = colours.cbegin(); it != colours.cend(); ++it) {
            const QColor value(it.value().toString());
            if (value.isValid())
                textColours << value.name(QColor::HexArgb);
        }
        int texts = 0;
        for (QQuickItem *item : descendantItems(row)) {
            if (!item->inherits("QQuickText") || !item->isVisible() || item->property("text").toString().isEmpty())
                continue;
            ++texts;
            const QString shown = item->property("color").value<QColor>().name(QColor::HexArgb);
            QVERIFY2(textColours.contains(shown),
                     qPrintable(QStringLiteral("\"%1\" in %2").arg(item->property("text").toString(), shown)));
            QCOMPARE(item->opacity(), 1.0);
        }
        // Title, duration, AID letter, repeat caption, note, four pills'
        // subjects and, once completed, the completion date.
        QVERIFY2(texts >= 9 + (completed ? 1 : 0), qPrintable(QString::number(texts)));

        QQuickItem *frame = TaskRowHost::part(row, "widgetFrame");
        const QString body = call("body", {"white", 0, 2, deleted}).toString();
        QCOMPARE(frame->property("color").value<QColor>().name(QColor::HexArgb), QColor(body).name(QColor::HexArgb));
        QCOMPARE(frame->opacity(), completed || deleted ? number("doneOpacity") : 1.0);
    }

private:
    QVariant call(const char *function, const QVariantList &arguments) const
    {
        return TaskRowHost::call(m_table.get(), function, arguments);
    }
    Rgba colour(const QString &key) const
    {
        return rgba(QColor(m_table->property("colors").toMap().value(key).toString()));
    }
    Rgba colour(const char *key) const { return colour(QString::fromLatin1(key)); }
    double number(const char *key) const
    {
        return m_table->property("colors").toMap().value(QString::fromLatin1(key)).toDouble();
    }

    QQmlEngine m_engine;
    std::unique_ptr<QObject> m_table;
};

QUORVANE_TEST_MAIN(TestRowContrast)
#include "tst_rowcontrast.moc"
