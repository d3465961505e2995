#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>

#include <memory>
#include <vector>

class QAction;
class QMenu;
class JumpListItem;

// One entry of a jump list, in the shape the shell takes it. The texts
// belong to the entry's item and live as long as it does.
struct JumpListEntry
{
    const char *id;
    const wchar_t *title;
    const wchar_t *description;
    // Empty when the action has no icon.
    const wchar_t *iconPath;
    bool separator;
    JumpListItem *item;
};

// The storage of one entry: its action, its icon written to an ".ico" file
// (deleted with the item) and its texts as NUL-terminated wide text.
class JumpListItem
{
public:
    explicit JumpListItem(QAction *action);
    ~JumpListItem();

    JumpListItem(const JumpListItem &) = delete;
    JumpListItem &operator=(const JumpListItem &) = delete;

    JumpListEntry entry() const;
    QAction *action() const { return m_action; }
    QString iconFile() const { return m_iconFile; }
    QSize iconSize() const { return m_iconSize; }

private:
    QPointer<QAction> m_action;
    QSize m_iconSize;
    QString m_iconFile;
    QByteArray m_id;
    std::vector<wchar_t> m_title;
    std::vector<wchar_t> m_description;
    std::vector<wchar_t> m_iconPath;
    bool m_separator = false;
};

// Turns a menu into the flat entry list of the taskbar button's jump list
// and hands it to the shell: every visible, enabled, not checkable action
// (separators included), submenus flattened in place whatever their own
// action's state. The list is made again on every setMenu and only then.
class JumpListsMenuExporter : public QObject
{
    Q_OBJECT

public:
    explicit JumpListsMenuExporter(QObject *parent = nullptr);
    ~JumpListsMenuExporter() override;

    // May be null: the list is emptied.
    void setMenu(QMenu *menu);
    QMenu *menu() const;
    const std::vector<JumpListEntry> &entries() const;

    // What a chosen entry runs: its action is triggered.
    static void activate(JumpListItem *item);

private:
    void rebuild();

    struct Private;
    std::unique_ptr<Private> d;
};
