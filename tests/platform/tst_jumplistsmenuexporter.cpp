// The jump list made from a menu: its entries, their ".ico" files and what
// the shell is handed, through the taskbar object that owns the exporter.
#include "jumplistshell.h"
#include "jumplistsmenuexporter.h"
#include "testenvironment.h"
#include "windowstaskbar.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QStyle>
#include <QtTest>

namespace {
// One entry as the shell saw it, copied out of the entry's storage.
struct ShownEntry
{
    QString id;
    QString title;
    QString description;
    QString iconPath;
    bool separator = false;
    // Only the address is copied, not what it points to. It serves to tell whether two entries
    // stand for the same item.
    JumpListItem *item = nullptr;
};

// Stands in for the shell and keeps what it is handed. It installs itself when constructed, so a
// case must create it before the taskbar object or exporter, whose construction already registers
// an id or a callback. Declared first, it is also destroyed last.
class RecordingJumpListShell : public JumpListShell
{
public:
    RecordingJumpListShell() { install(this); }
    // Takes itself out again, so no later case reaches a destroyed recorder.
    ~RecordingJumpListShell() override { install(nullptr); }

    void registerApplicationId(const wchar_t *id) override { applicationIds << QString::fromWCharArray(id); }
    void registerActivationCallback(JumpListActivation callback) override { activation = callback; }
    // Adds one list for each call, so the size of "published" counts the handovers and an unwanted
    // second one shows.
    void publish(const JumpListEntry *entries, std::size_t count) override
    {
        QList<ShownEntry> list;
        for (std::size_t i = 0; i < count; ++i)
            list << shown(entries[i]);
        published << list;
    }

    // Used for both the lists handed over and the exporter's own, so the two can be compared in
    // the same form.
    static ShownEntry shown(const JumpListEntry &entry)
    {
        return {QString::fromUtf8(entry.id), QString::fromWCharArray(entry.title),
                QString::fromWCharArray(entry.description), QString::fromWCharArray(entry.iconPath), entry.separator,
                entry.item};
    }

    QStringList applicationIds;
    // Kept so that a case can play the shell and choose an entry.
    JumpListActivation activation = nullptr;
    QList<QList<ShownEntry>> published;
};

// One plain colour, so a single pixel of the written file tells which icon it came from.
QIcon squareIcon(Qt::GlobalColor colour)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// Reads the exporter's current list and not what the shell received. The texts are copies and stay
// usable after the next setMenu().
QList<ShownEntry> shownEntries(const JumpListsMenuExporter &exporter)
{
    QList<ShownEntry> list;
    for (const JumpListEntry &entry : exporter.entries())
        list << RecordingJumpListShell::shown(entry);
    return list;
}

// A separator appears as an empty title.
QStringList titles(const QList<ShownEntry> &entries)
{
    QStringList list;
    for (const ShownEntry &entry : entries)
        list << entry.title;
    return list;
}
} // namespace

class TestJumpListsMenuExporter : public QObject
{
    Q_OBJECT

private:
    // An action, a separator, a checkable and a disabled action, then a
    // submenu of two plain actions.
    void fillMenu(QMenu &menu)
    {
        QAction *open = menu.addAction(squareIcon(Qt::red), QStringLiteral("Open Inbox"));
        // The tool tip is expected back as the entry's description.
        open->setToolTip(QStringLiteral("Shows the Inbox"));
        menu.addSeparator();
        // This action and the disabled one are left out of the list.
        menu.addAction(QStringLiteral("Checkable"))->setCheckable(true);
        menu.addAction(QStringLiteral("Disabled"))->setEnabled(false);
        // The submenu itself makes no entry, but its actions follow in place. The list is
        // therefore Open Inbox at 0, the separator at 1, Quick Add at 2 and My Day at 3, and the
        // cases use these indexes.
        QMenu *more = menu.addMenu(QStringLiteral("More"));
        more->addAction(squareIcon(Qt::blue), QStringLiteral("Quick Add"));
        more->addAction(QStringLiteral("My Day"));
    }

private slots:
    void aMenuGivesItsPlainActionsAsEntries()
    {
        RecordingJumpListShell shell;
        WindowsTaskBar taskBar;
        // The id is registered by the construction alone, before there is a menu.
        QCOMPARE(shell.applicationIds, QStringList(QCoreApplication::applicationName()));
        QMenu menu;
        fillMenu(menu);
        taskBar.setMenu(&menu);

        const QList<ShownEntry> entries = shownEntries(*taskBar.jumpListExporter());
        QCOMPARE(titles(entries), QStringList({QStringLiteral("Open Inbox"), QString(), QStringLiteral("Quick Add"),
                                               QStringLiteral("My Day")}));
        QCOMPARE(entries.at(0).description, QStringLiteral("Shows the Inbox"));
        QVERIFY(!entries.at(0).separator);
        QVERIFY(entries.at(1).separator);
        QVERIFY(!entries.at(2).separator && !entries.at(3).separator);
        QSet<QString> ids;
        for (const ShownEntry &entry : entries) {
            // Text that is no UUID parses to the null one and comes back different, so the round
            // trip accepts only the canonical form in braces.
            QVERIFY2(QUuid::fromString(entry.id).toString() == entry.id && entry.id.startsWith(QLatin1Char('{')),
                     qPrintable(entry.id));
            ids << entry.id;
        }
        // Four different ids for four entries: the separator has one of its own too.
        QCOMPARE(ids.size(), 4);
        // The shell was handed the same list once.
        QCOMPARE(shell.published.size(), 1);
        QCOMPARE(titles(shell.published.constFirst()), titles(entries));
        // The same item and not just the same title, as the item is what the shell gives back on a
        // choice.
        QCOMPARE(shell.published.constFirst().constLast().item, entries.constLast().item);
    }

    void iconFilesComeAndGo()
    {
        RecordingJumpListShell shell;
        WindowsTaskBar taskBar;
        QMenu menu;
        fillMenu(menu);
        taskBar.setMenu(&menu);
        const QList<ShownEntry> first = shownEntries(*taskBar.jumpListExporter());
        // The icon size comes from the style, so the case does not fix a number.
        const int side = QApplication::style()->pixelMetric(QStyle::PM_ListViewIconSize);
        // The two entries whose actions have an icon: red at 0, blue at 2.
        for (int withIcon : {0, 2}) {
            const QString path = first.at(withIcon).iconPath;
            QVERIFY2(path.endsWith(QStringLiteral(".ico")) && QFileInfo::exists(path), qPrintable(path));
            // Naming the format makes sure that the content is a real icon file, not another image
            // with that ending.
            const QImage icon(path, "ico");
            QCOMPARE(icon.size(), QSize(side, side));
            QCOMPARE(icon.pixelColor(side / 2, side / 2), QColor(withIcon == 0 ? Qt::red : Qt::blue));
        }
        // Neither the separator nor an action without an icon gets a file.
        QVERIFY(first.at(1).iconPath.isEmpty());
        QVERIFY(first.at(3).iconPath.isEmpty());

        // Set again: new entries and files, the old files gone.
        taskBar.setMenu(&menu);
        const QList<ShownEntry> second = shownEntries(*taskBar.jumpListExporter());
        QVERIFY(!QFileInfo::exists(first.at(0).iconPath));
        QVERIFY(!QFileInfo::exists(first.at(2).iconPath));
        QVERIFY(QFileInfo::exists(second.at(0).iconPath));
        // File names and ids are new each time, even for an unchanged menu.
        QVERIFY(second.at(0).iconPath != first.at(0).iconPath);
        QVERIFY(second.at(0).id != first.at(0).id);

        // Taking the menu away empties the list and removes the files of the second round.
        taskBar.setMenu(nullptr);
        QVERIFY(taskBar.jumpListExporter()->entries().empty());
        QVERIFY(!QFileInfo::exists(second.at(0).iconPath));
        QVERIFY(!QFileInfo::exists(second.at(2).iconPath));
        // Nothing is handed over without a menu.
        QCOMPARE(shell.published.size(), 2);

        // The files also go with the taskbar object.
        QString path;
        {
            // The inner scope destroys this object while the menu lives on, so only the destructor
            // can have removed the file.
            WindowsTaskBar another;
            another.setMenu(&menu);
            path = shownEntries(*another.jumpListExporter()).constFirst().iconPath;
            QVERIFY(QFileInfo::exists(path));
        }
        QVERIFY(!QFileInfo::exists(path));
    }

    // Visibility counts for plain actions only. "Hidden" is dropped, while a submenu is entered
    // even if its own action is hidden and disabled, and so are the submenus below it.
    void aHiddenSubmenuStillContributes()
    {
        RecordingJumpListShell shell;
        JumpListsMenuExporter exporter;
        QMenu menu;
        menu.addAction(QStringLiteral("Hidden"))->setVisible(false);
        QMenu *submenu = menu.addMenu(QStringLiteral("Hidden submenu"));
        submenu->menuAction()->setVisible(false);
        submenu->menuAction()->setEnabled(false);
        submenu->addAction(QStringLiteral("Inside"));
        QMenu *deeper = submenu->addMenu(QStringLiteral("Deeper"));
        deeper->addAction(QStringLiteral("Deepest"));
        menu.addAction(QStringLiteral("After"));
        exporter.setMenu(&menu);
        QCOMPARE(titles(shownEntries(exporter)),
                 QStringList({QStringLiteral("Inside"), QStringLiteral("Deepest"), QStringLiteral("After")}));
    }

    // Entries belong to places in the menu and not to actions. Each place needs its own id and
    // file, or removing one would take the other's icon along.
    void theSameActionTwiceGivesTwoEntries()
    {
        RecordingJumpListShell shell;
        JumpListsMenuExporter exporter;
        QMenu menu;
        QAction *action = menu.addAction(squareIcon(Qt::green), QStringLiteral("Twice"));
        menu.addMenu(QStringLiteral("Sub"))->addAction(action);
        exporter.setMenu(&menu);
        const QList<ShownEntry> entries = shownEntries(exporter);
        QCOMPARE(titles(entries), QStringList({QStringLiteral("Twice"), QStringLiteral("Twice")}));
        QVERIFY(entries.at(0).id != entries.at(1).id);
        QVERIFY(entries.at(0).iconPath != entries.at(1).iconPath);
        QVERIFY(QFileInfo::exists(entries.at(0).iconPath) && QFileInfo::exists(entries.at(1).iconPath));
    }

    // The list is a snapshot. An action added or renamed later shows up only after the menu is set
    // again, even if it is the same menu.
    void theListChangesOnlyOnSetMenu()
    {
        RecordingJumpListShell shell;
        JumpListsMenuExporter exporter;
        QMenu menu;
        QAction *first = menu.addAction(QStringLiteral("First"));
        exporter.setMenu(&menu);
        menu.addAction(QStringLiteral("Second"));
        first->setText(QStringLiteral("Renamed"));
        QCOMPARE(titles(shownEntries(exporter)), QStringList(QStringLiteral("First")));
        exporter.setMenu(&menu);
        QCOMPARE(titles(shownEntries(exporter)), QStringList({QStringLiteral("Renamed"), QStringLiteral("Second")}));
    }

    void aChosenEntryTriggersItsAction()
    {
        RecordingJumpListShell shell;
        JumpListsMenuExporter exporter;
        // The exporter registers its callback on construction, before any menu is set.
        QVERIFY(shell.activation);
        QMenu menu;
        QAction *action = menu.addAction(QStringLiteral("Quick Add"));
        QSignalSpy triggered(action, &QAction::triggered);
        exporter.setMenu(&menu);
        // Passes back the item pointer, as the shell does when the user picks an entry.
        shell.activation(exporter.entries().front().item);
        QCOMPARE(triggered.size(), 1);
        // An item whose action is gone, or none at all, runs nothing.
        shell.activation(nullptr);
        // The entry stays in the list when its action is deleted, so the item must notice that its
        // action is gone.
        delete action;
        shell.activation(exporter.entries().front().item);
        // Still the one trigger from before.
        QCOMPARE(triggered.size(), 1);
    }
};

QUORVANE_TEST_MAIN(TestJumpListsMenuExporter)
#include "tst_jumplistsmenuexporter.moc"
