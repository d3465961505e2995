#include "../mapnode/mapnodehost.h"
#include "backgroundstyles.h"
#include "colourcontrast.h"
#include "editiontasknodes.h"
#include "taskrowhost.h"
#include "testenvironment.h"

#include <QFile>
#include <QQuickItem>
#include <QUrl>
#include <QtTest>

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

// Layers drawn bottom to top over what lies under them, each at that
// opacity: Qt Quick blends every item alone, with its own opacity times its
// ancestors', never a group at once.
Rgba drawn(const QList<Rgba> &layers, double opacity, const Rgba &under)
{
    Rgba shown = under;
    for (Rgba layer : layers) {
        layer.a *= opacity;
        shown = over(layer, shown);
    }
    return shown;
}

// An item's opacity as drawn: its own times its ancestors'.
double drawnOpacity(const QQuickItem *item)
{
    double opacity = 1;
    for (; item; item = item->parentItem())
        opacity *= item->opacity();
    return opacity;
}

// A text of a scene as drawn over `background`, and what lies under it: from
// the background up, every rectangle among the text's ancestors at its drawn
// opacity, then the text at its own.
QPair<Rgba, Rgba> drawnText(const QQuickItem *text, const Rgba &background)
{
    QList<const QQuickItem *> ancestors;
    for (const QQuickItem *item = text->parentItem(); item; item = item->parentItem())
        ancestors.prepend(item);
    Rgba under = background;
    for (const QQuickItem *item : ancestors) {
        if (!item->inherits("QQuickRectangle"))
            continue;
        Rgba fill = rgba(item->property("color").value<QColor>());
        fill.a *= drawnOpacity(item);
        under = over(fill, under);
    }
    Rgba shown = rgba(text->property("color").value<QColor>());
    shown.a *= drawnOpacity(text);
    return {over(shown, under), under};
}

// The texts a scene shows.
QList<QQuickItem *> shownTexts(QQuickItem *scene)
{
    QList<QQuickItem *> texts;
    for (QQuickItem *item : descendantItems(scene)) {
        const bool text = item->inherits("QQuickText") || item->inherits("QQuickTextInput")
                          || item->inherits("QQuickTextEdit");
        if (text && item->isVisible() && drawnOpacity(item) > 0 && !item->property("text").toString().isEmpty())
            texts << item;
    }
    return texts;
}

// The contrast of two opaque colours as the accessibility guidelines count it.
double contrast(const Rgba &first, const Rgba &second)
{
    return ColourContrast::ratio(QColor::fromRgbF(first.r, first.g, first.b),
                                 QColor::fromRgbF(second.r, second.g, second.b));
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

// The states a task's texts are drawn in; each scene shows those it knows.
enum class Shown { Open, Overdue, StartReached, Completed, Deleted, Editing, HoveredPill };

// The views whose task nodes draw texts.
enum class Scene { ListRow, MindMapNode, WorkBreakdownNode, EditionNode };

// Every value a task shows a text for, in the given state.
QVariantMap taskValues(Shown state)
{
    const bool late = state == Shown::Overdue;
    return {{"itemProjectName", "Home"},
            {"itemReviewDTS", "29/12/2026 09:00"},
            {"itemReviewDTSIsOverdue", late},
            {"itemStartDTS", "27/12/2026"},
            {"itemStartDTSIsOverdue", state == Shown::StartReached},
            {"itemEndDTS", "30/12/2026"},
            {"itemEndDTSIsOverdue", late},
            {"itemDuration", "45m"},
            {"itemProgress", 40},
            {"itemAIDType", 1},
            {"itemProjectType", 1},
            {"itemRepeatReviewDTS", "Every week"},
            {"itemRepeatReviewIcon", 2},
            {"itemNotePreview", "Bring the old passport and two photos."},
            {"itemCompleted", state == Shown::Completed},
            {"itemCompletedDTS", state == Shown::Completed ? "28/12/2026" : ""},
            {"itemDeleted", state == Shown::Deleted}};
}

// The colours a view shows its nodes over: the background styles' for the
// main window's views; for the edition, its map's translucent dark fill over
// a light and a dark desktop.
QList<QPair<QString, Rgba>> backgroundsOf(Scene scene)
{
    QList<QPair<QString, Rgba>> backgrounds;
    if (scene == Scene::EditionNode) {
        const Rgba fill = rgba(QColor(QStringLiteral("#f0303030")));
        backgrounds << qMakePair(QStringLiteral("the edition's map on white"), over(fill, rgba(Qt::white)))
                    << qMakePair(QStringLiteral("the edition's map on black"), over(fill, rgba(Qt::black)));
        return backgrounds;
    }
    for (int style = 0; style <= BackgroundStyleCount; ++style)
        backgrounds << qMakePair(QStringLiteral("background style %1").arg(style), rgba(backgroundStyle(style).color));
    return backgrounds;
}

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
                    const Rgba under = drawn(layers, opacity, background);
                    layers << colour(text);
                    check(where + QLatin1String(", ") + text, drawn(layers, opacity, background), under);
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
                const Rgba marked = over(colour("dragMarker"), drawn({body}, opacity, background));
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

    // Every text that a list row, a mind map or work breakdown node or an
    // edition node shows, as the scene draws it (each item blended alone at
    // its drawn opacity over the rectangles beneath it), over every
    // background of its view, with every colour marker and for header rows:
    // a contrast of 4.5 at least.
    void everyShownTextReads_data()
    {
        QTest::addColumn<int>("scene");
        QTest::addColumn<int>("state");
        const QList<QPair<const char *, Scene>> scenes{{"list row", Scene::ListRow},
                                                       {"mind map node", Scene::MindMapNode},
                                                       {"work breakdown node", Scene::WorkBreakdownNode},
                                                       {"edition node", Scene::EditionNode}};
        const QList<QPair<const char *, Shown>> states{
            {"open", Shown::Open},           {"overdue", Shown::Overdue},   {"start reached", Shown::StartReached},
            {"completed", Shown::Completed}, {"deleted", Shown::Deleted},   {"editing", Shown::Editing},
            {"hovered pill", Shown::HoveredPill}};
        for (const auto &scene : scenes) {
            for (const auto &state : states)
                QTest::addRow("%s, %s", scene.first, state.first) << int(scene.second) << int(state.second);
        }
    }
    void everyShownTextReads()
    {
        QFETCH(int, scene);
        QFETCH(int, state);
        const auto view = Scene(scene);
        const auto shown = Shown(state);
        QStringList failures;
        // The looks a view's nodes take: the node and marker style of each background.
        QMap<QPair<int, int>, QList<QPair<QString, Rgba>>> looks;
        const QList<QPair<QString, Rgba>> backgrounds = backgroundsOf(view);
        for (int style = 0; style < backgrounds.size(); ++style) {
            const BackgroundStyle look = backgroundStyle(style);
            const QPair<int, int> key = view == Scene::EditionNode ? qMakePair(0, 0)
                                                                  : qMakePair(look.nodeStyle, look.markerStyle);
            looks[key] << backgrounds.at(style);
        }
        // All nodes of the row at once, in one window each: their texts are
        // read once the windows have laid them out.
        TaskRowHost rows;
        MapNodeHost maps;
        QList<QPair<QQuickItem *, QList<QPair<QString, Rgba>>>> nodes;
        for (auto look = looks.cbegin(); look != looks.cend(); ++look) {
            // -1: a header row or node, of a project.
            for (int marker = -1; marker <= 7; ++marker) {
                // Map nodes show some texts only collapsed, others only expanded.
                for (bool expanded : {true, false}) {
                    if (!expanded && view != Scene::MindMapNode && view != Scene::WorkBreakdownNode)
                        continue;
                    QQuickItem *node =
                        makeNode(view, marker, look.key().first, look.key().second, expanded, rows, maps);
                    QVERIFY2(node, "no node");
                    nodes << qMakePair(node, look.value());
                }
            }
        }
        showState(view, shown, nodes, rows, maps);
        for (const auto &node : nodes) {
            // The pointer rests on one pill at a time; pills show in the rows' window.
            auto *pill = qobject_cast<QQuickItem *>(node.first->property("hoveredPill_").value<QObject *>());
            if (shown == Shown::HoveredPill && pill)
                rows.hover(pill);
            const QList<QQuickItem *> texts = shownTexts(node.first);
            QVERIFY2(!texts.isEmpty(), "no text shows");
            const int marker = node.first->property("itemType").toString().isEmpty()
                                   ? node.first->property("itemBackgroundColor").toInt()
                                   : -1;
            for (QQuickItem *text : texts) {
                for (const auto &background : node.second) {
                    const QPair<Rgba, Rgba> drawn = drawnText(text, background.second);
                    const double ratio = contrast(drawn.first, drawn.second);
                    if (ratio < 4.5)
                        failures << QStringLiteral("%1, marker %2: \"%3\" %4 on %5 is %6")
                                        .arg(background.first)
                                        .arg(marker)
                                        .arg(text->property("text").toString(), name(drawn.first), name(drawn.second))
                                        .arg(ratio, 0, 'f', 2);
                }
            }
        }
        failures.removeDuplicates();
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
    // A task node of the view in the state, with every text it can show;
    // marker -1 makes a header row (a project's).
    static QQuickItem *makeNode(Scene view, int marker, int nodeStyle, int markerStyle, bool expanded,
                                TaskRowHost &rows, MapNodeHost &maps)
    {
        QVariantMap values = taskValues(Shown::Open);
        values.insert(QStringLiteral("itemBackgroundColor"), qMax(0, marker));
        const QString type = marker < 0 ? QStringLiteral("P") : QString();
        QQuickItem *node = nullptr;
        QQuickItem *hovered = nullptr;
        switch (view) {
        case Scene::ListRow: {
            rows.globals.setPlatformName(QStringLiteral("windows"));
            node = rows.createRow(QStringLiteral("T1"), type, nullptr, true, 2);
            if (!node)
                return nullptr;
            TaskRowHost::call(node, "setMapStyle", {2});
            TaskRowHost::call(node, "setNodeStyle", {nodeStyle});
            TaskRowHost::call(node, "setColorMarkerStyle", {markerStyle});
            TaskRowHost::call(node, "setTitle", {QStringLiteral("Renew passport")});
            if (QQuickItem *contexts = TaskRowHost::part(node, "contextPillRect")) {
                QQuickItem *pill = rows.createPill(contexts);
                pill->setProperty("pillSubject", QStringLiteral("Errands"));
                pill->setProperty("pillType", QStringLiteral("R"));
                values.insert(QStringLiteral("contextPillCount"), 1);
                hovered = pill;
            }
            break;
        }
        case Scene::MindMapNode:
        case Scene::WorkBreakdownNode: {
            MapNodeSetup setup;
            setup.type = type;
            setup.previewLines = expanded ? 2 : 0;
            setup.nodeStyle = nodeStyle;
            setup.title = QStringLiteral("Renew passport");
            node = maps.create(setup);
            if (!node)
                return nullptr;
            MapNodeHost::call(node, "setMapStyle", {view == Scene::MindMapNode ? 0 : 1});
            break;
        }
        case Scene::EditionNode: {
            auto *context = new QQmlContext(rows.engine.rootContext());
            EditionTaskNodes::shareValues(context, 1.0);
            context->setContextProperty(QStringLiteral("QtHandler"), &rows.handler);
            QQmlComponent component(&rows.engine,
                                    QUrl(QStringLiteral("qrc:///Zan/Zanwick/Container/Map/ItemViewZan.qml")));
            node = qobject_cast<QQuickItem *>(component.create(context));
            if (!node) {
                qWarning().noquote() << component.errorString();
                delete context;
                return nullptr;
            }
            context->setParent(node);
            node->setParentItem(rows.window.contentItem());
            node->setSize(QSizeF(600, 49));
            node->setY(60 * (marker + 1));
            node->setProperty("itemType", type);
            node->setProperty("version", 2);
            node->setProperty("itemTitle", QStringLiteral("Renew passport"));
            TaskRowHost::call(node, "setMapStyle", {2});
            TaskRowHost::call(node, "setNodeStyle", {0});
            TaskRowHost::call(node, "setColorMarkerStyle", {1});
            QQmlComponent pills(&rows.engine,
                                QUrl(QStringLiteral("qrc:///Zan/Zanwick/Container/Map/ItemContextPill.qml")));
            auto *pill = qobject_cast<QQuickItem *>(pills.create(qmlContext(node)));
            if (QQuickItem *row = node->findChild<QQuickItem *>(QStringLiteral("itemContextPills")); pill && row) {
                pill->setParent(row);
                pill->setParentItem(row);
                pill->setProperty("pillSubject", QStringLiteral("Errands"));
                pill->setProperty("pillType", QStringLiteral("R"));
                hovered = pill;
            }
            break;
        }
        }
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            node->setProperty(qPrintable(it.key()), it.value());
        node->setProperty("hoveredPill_", QVariant::fromValue<QObject *>(hovered));
        return node;
    }

    // The nodes in the state, and laid out.
    static void showState(Scene view, Shown state, const QList<QPair<QQuickItem *, QList<QPair<QString, Rgba>>>> &nodes,
                          TaskRowHost &rows, MapNodeHost &maps)
    {
        const QVariantMap values = taskValues(state);
        for (const auto &node : nodes) {
            for (auto it = values.cbegin(); it != values.cend(); ++it)
                node.first->setProperty(qPrintable(it.key()), it.value());
        }
        if (view == Scene::MindMapNode || view == Scene::WorkBreakdownNode)
            maps.show();
        rows.settle();
        if (state == Shown::Editing) {
            for (const auto &node : nodes)
                TaskRowHost::call(node.first, "startEdit");
            rows.settle();
        }
    }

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
