#include "jumplistsmenuexporter.h"

#include "jumplistshell.h"
#include "windowslogging.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QIcon>
#include <QMenu>
#include <QStandardPaths>
#include <QStyle>
#include <QUuid>

namespace {
std::vector<wchar_t> wideText(const QString &text)
{
    std::vector<wchar_t> wide(std::size_t(text.size()) + 1, L'\0');
    const int length = text.toWCharArray(wide.data());
    wide.resize(std::size_t(length) + 1);
    wide[std::size_t(length)] = L'\0';
    return wide;
}

QString newUuidText()
{
    return QUuid::createUuid().toString();
}
} // namespace

JumpListItem::JumpListItem(QAction *action)
    : m_action(action)
{
    const int side = QApplication::style()->pixelMetric(QStyle::PM_ListViewIconSize);
    m_iconSize = QSize(side, side);
    const QImage image = action->icon().pixmap(m_iconSize, QIcon::Normal, QIcon::Off).toImage();
    const QString temporary = QStandardPaths::standardLocations(QStandardPaths::TempLocation).value(0);
    if (!image.isNull() && !temporary.isEmpty()) {
        m_iconFile = temporary + QLatin1Char('/') + newUuidText() + QStringLiteral(".ico");
        if (!image.save(m_iconFile, "ico"))
            qCWarning(lcWindows) << "the jump-list icon could not be written:" << m_iconFile;
    }
    m_id = newUuidText().toUtf8();
    m_title = wideText(action->text());
    m_description = wideText(action->toolTip());
    m_iconPath = wideText(m_iconFile);
    m_separator = action->isSeparator();
}

JumpListItem::~JumpListItem()
{
    if (!m_iconFile.isEmpty())
        QFile::remove(m_iconFile);
}

JumpListEntry JumpListItem::entry() const
{
    return {m_id.constData(), m_title.data(), m_description.data(), m_iconPath.data(), m_separator,
            const_cast<JumpListItem *>(this)};
}

struct JumpListsMenuExporter::Private
{
    QPointer<QMenu> menu;
    // The entries point into their items; both go together.
    std::vector<JumpListEntry> entries;
    std::vector<std::unique_ptr<JumpListItem>> items;
    std::vector<wchar_t> applicationId;

    void build(QMenu *from)
    {
        for (QAction *action : from->actions()) {
            if (action->menu()) {
                build(action->menu());
            } else if (action->isVisible() && action->isEnabled() && !action->isCheckable()) {
                items.push_back(std::make_unique<JumpListItem>(action));
                entries.push_back(items.back()->entry());
            }
        }
    }
};

JumpListsMenuExporter::JumpListsMenuExporter(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    d->applicationId = wideText(QCoreApplication::applicationName());
    JumpListShell::current()->registerApplicationId(d->applicationId.data());
    JumpListShell::current()->registerActivationCallback(&JumpListsMenuExporter::activate);
}

JumpListsMenuExporter::~JumpListsMenuExporter() = default;

void JumpListsMenuExporter::setMenu(QMenu *menu)
{
    if (d->menu)
        d->menu->removeEventFilter(this);
    d->menu = menu;
    // A filter that passes every event on: the menu's changes reach the
    // list only through the next setMenu.
    if (menu)
        menu->installEventFilter(this);
    rebuild();
}

QMenu *JumpListsMenuExporter::menu() const
{
    return d->menu;
}

const std::vector<JumpListEntry> &JumpListsMenuExporter::entries() const
{
    return d->entries;
}

void JumpListsMenuExporter::activate(JumpListItem *item)
{
    if (item && item->action())
        item->action()->activate(QAction::Trigger);
}

void JumpListsMenuExporter::rebuild()
{
    Private fresh;
    if (d->menu) {
        fresh.build(d->menu);
        JumpListShell::current()->publish(fresh.entries.data(), fresh.entries.size());
    }
    // The old items go now, and their icon files with them.
    d->entries = std::move(fresh.entries);
    d->items = std::move(fresh.items);
}
