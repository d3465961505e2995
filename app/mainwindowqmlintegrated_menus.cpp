// The command registry: every command with its title, status tip, shortcut
// and check state, the command each one runs, and its shortcut on the main
// window.
#include "mainwindowqmlintegrated.h"

#include "aiactiondockwidget.h"
#include "applogging.h"
#include "viewstyles.h"
#include "windowshortcuts.h"

#include <QAction>
#include <QHash>
#include <QKeySequence>
#include <QWindow>

namespace {
// Three states rather than a bool, because an action that can't be checked differs from one that
// starts unchecked. createMenuActions makes an action checkable for Off and On, and passes true to
// setChecked for On alone.
enum class Check { No, Off, On };

// One row of the table below, a plain aggregate filled by position. The order of the members is
// therefore part of the format: a new member belongs at the end with a default, since inserting
// one earlier would shift the values in the longer rows. A short row such as "Add &Project" gives
// title, status tip and shortcut and takes the defaults for the rest. The strings are untranslated
// literals, so a row holds pointers that stay valid for the whole run and owns nothing.
struct MenuActionSpec
{
    // The source text, marked for translation by QT_TRANSLATE_NOOP but translated later by tr in
    // createMenuActions. An ampersand marks the mnemonic, so "&Options..." gets O. The text is
    // also a lookup key: viewStyleAction compares it with the titles held by the view styles, so
    // rewording one of the six "Task ..." view titles means changing it in the view style rows as
    // well. Titles need not be unique; "Name" stands for both a project sort and a context sort.
    const char *title;
    // It has no default and is passed to tr for every row, so each row has to supply one. Unlike
    // the title it is translated without the disambiguation, and two commands may share the same
    // tip, as the two "Create a new Project" rows do.
    const char *statusTip;
    // A key in Qt's portable notation, such as "Ctrl+Shift+M". Null means the row has no fixed
    // key, and then standardKey is consulted. If a row gave both, this one would win and the
    // standard key would be ignored.
    const char *shortcut = nullptr;
    // Used when shortcut is null, for commands whose key is a platform convention, such as Copy or
    // Undo. It can yield several bindings for one action, where the shortcut member yields one. A
    // key named here also needs an entry in the map inside standardKeyBindings.
    QKeySequence::StandardKey standardKey = QKeySequence::UnknownKey;
    // A shorter label for places that show an action beside its icon. When it is null, Qt derives
    // the label from the title by dropping the mnemonic mark and a trailing "...". A row gives its
    // own to change the wording, as the "&Add Task" row does with "Task", or to keep the dots, as
    // "Share Project..." does.
    const char *iconText = nullptr;
    // The starting state when the action is created. The rows that begin as On are Task List, Show
    // Structure, In-Place Subprojects and In-Place Subcontexts.
    Check check = Check::No;
    // Given for the five AID filter rows. Those commands share one slot that takes no arguments,
    // so the sending action is what tells them apart, and an object name stays the same in every
    // language while the text does not.
    const char *objectName = nullptr;
    // The second argument of tr for the title, which lets a translation depend on context as well
    // as on the English word. Null means no context.
    const char *disambiguation = nullptr;
    // Tells Qt where the action belongs in the macOS application menu. About, Options and Quit
    // state their role outright; the other rows keep the heuristic, under which Qt decides from
    // the text of the action.
    QAction::MenuRole role = QAction::TextHeuristicRole;
    // The starting state. "Send Item By Email..." is the one row that begins disabled, and because
    // this is the last member, that row has to spell out every member before it.
    bool enabled = true;
};

// A short filler for rows that must step over the standard key to reach a later member. It equals
// the member's default, so writing it or leaving it out means the same: the "Show Library" row
// passes it just to get to its check state.
constexpr auto NoKey = QKeySequence::UnknownKey;
// The disambiguation shared by the AID filter rows, so that a title such as "&Actions only" can be
// translated as a filter and apart from other uses of the same words.
const char *const Filter = "Filter";

// In the order of MainWindowQMLIntegrated::MenuAction.
const MenuActionSpec MenuActionSpecs[] = {
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "About"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show information about Quorvane"), nullptr, NoKey, nullptr, Check::No, nullptr, nullptr, QAction::AboutRole},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Options..."), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Change the preferences"), "Ctrl+,", NoKey, nullptr, Check::No, nullptr, nullptr, QAction::PreferencesRole},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&New Window"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Open a new window"), nullptr, QKeySequence::New, QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "New Window")},

    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Add &Project"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Create a new Project"), "Ctrl+Shift+M"},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Add Project from &Template..."), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Create a new Project"), "Ctrl+Shift+T"},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Add &Context"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Create a new Context"), "Ctrl+Shift+J"},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Import from File..."), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Import Tasks and Projects from other Applications")},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Import from OSX Reminders..."), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Import Tasks from OSX Reminders")},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Import Tasks from Outlook..."), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Import Tasks from Outlook")},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Import from Google Tasks..."), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Import Tasks from Google Tasks")},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Import MindMap (.mm)..."), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Import MindMap in .mm Format (FreeMind and others)")},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Import MindMap (.mmap)..."), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Import MindMap in .mmap Format (MindManager and others)")},

    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Close Window"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Close"), "Ctrl+W"},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Page Setup..."), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Set up the printed page"), "Ctrl+Shift+P", NoKey, QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Page Setup")},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Print..."), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Print the current list"), nullptr, QKeySequence::Print, QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Print")},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Quit"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Quit Quorvane"), "Ctrl+Q", NoKey, nullptr, Check::No, nullptr, nullptr, QAction::QuitRole},

    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Undo"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Undo last action"), nullptr, QKeySequence::Undo},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Redo"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Redo last action"), nullptr, QKeySequence::Redo},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Cut"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Cut the selection"), nullptr, QKeySequence::Cut},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Copy"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Copy the selection"), nullptr, QKeySequence::Copy},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Paste"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Paste from the Pasteboard"), nullptr, QKeySequence::Paste},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Paste as Task"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Create a new task with the content of the Pasteboard"), "Ctrl+Alt++"},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Duplicate"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Duplicate the selected task"), "Ctrl+Shift++"},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Select &All"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Select all tasks"), "Ctrl+A"},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Deselect"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Deselect all tasks"), "Ctrl+D"},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Delete"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Delete the selection"), nullptr, QKeySequence::Delete},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Add Attachment..."), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Add an attachment to the selected task")},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Convert to Project..."), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Convert the currently selected task to a new Project and move subtasks")},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Find"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Activate the Search Field to find entries"), nullptr, QKeySequence::Find},

    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show Library"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show/Hide the Library Dock with Focus views, Projects and Contexts"), "Ctrl+0", NoKey, nullptr, Check::Off},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Task List"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show Inbox and Project actions as List"), nullptr, NoKey, nullptr, Check::On},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Task List with Preview"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show Inbox and Project actions as List with preview"), nullptr, NoKey, nullptr, Check::Off},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Task Map"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show Inbox and Project actions as Map"), nullptr, NoKey, nullptr, Check::Off},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Task Map with Preview"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show Inbox and Project actions as Map with preview"), nullptr, NoKey, nullptr, Check::Off},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Task WBS"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show Inbox and Project actions as Work Breakdown Structure"), nullptr, NoKey, nullptr, Check::Off},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Task WBS with Preview"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show Inbox and Project actions as Work Breakdown Structure with notes, dates, progress and duration preview"), nullptr, NoKey, nullptr, Check::Off},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show Calendar"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show/Hide the Calendar Dock with Events from the system Calendar"), "Ctrl+9", NoKey, nullptr, Check::Off},

    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show On Hold"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show/Hide paused Projects in the Library"), nullptr, NoKey, nullptr, Check::Off},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show Cancelled"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show/Hide cancelled Projects in the Library"), nullptr, NoKey, nullptr, Check::Off},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show Completed"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show/Hide completed Projects in the Library"), nullptr, NoKey, nullptr, Check::Off},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Name"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Sort Project Library by Name"), nullptr, NoKey, nullptr, Check::Off},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Priority"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Sort Project Library by Priority"), nullptr, NoKey, nullptr, Check::Off},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Status"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Sort Project Library by Runstatus"), nullptr, NoKey, nullptr, Check::Off},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Start Date"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Sort Project Library by Start Date"), nullptr, NoKey, nullptr, Check::Off},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Due Date"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Sort Project Library by Due Date"), nullptr, NoKey, nullptr, Check::Off},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Manually"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Sort Project Library manually"), nullptr, NoKey, nullptr, Check::Off},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Name"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Sort Context Library by Name"), nullptr, NoKey, nullptr, Check::Off},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Contact"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Sort Context Library by Contact"), nullptr, NoKey, nullptr, Check::Off},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Location"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Sort Context Library by Location"), nullptr, NoKey, nullptr, Check::Off},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Manually"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Sort Context Library manually"), nullptr, NoKey, nullptr, Check::Off},

    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Inbox"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show Inbox in Quorvane window"), "Ctrl+1"},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Review Next Steps"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show Review Next Steps in Quorvane window"), "Ctrl+2"},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Project Dashboard"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show Project Dashboard in Quorvane window"), "Ctrl+3"},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Review Next Steps for Today"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show Today in Review Next Steps view in Quorvane window"), "Ctrl+T"},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Review by Duration"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show Review by Duration in Quorvane window"), "Ctrl+4"},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Review Flagged"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show Review Flagged in Quorvane window")},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Review Everything"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show Review Everything in Quorvane window")},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Review by Priority"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show Review by Priority in Quorvane window")},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Review Repeating"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show Review Repeating in Quorvane window")},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Projects"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show Projects in Quorvane window"), "Ctrl+5"},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Contexts"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show Contexts in Quorvane window"), "Ctrl+6"},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Completed"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show Completed in Quorvane window"), "Ctrl+7"},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Trash"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show Trash in Quorvane window"), "Ctrl+8"},

    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&AID Filter Off"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Turn off AID Filter in current list"), "Ctrl+Shift+F", NoKey, nullptr, Check::Off, "viewAIDFilterOff", Filter},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Intelligent Action Filter"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show only tasks marked as Actions with start date in the past"), "Ctrl+Shift+L", NoKey, nullptr, Check::Off, "viewAIDFilterIntelligent", Filter},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Actions only"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show only tasks marked as Actions in current list"), "Ctrl+Shift+A", NoKey, nullptr, Check::Off, "viewAIDFilterToggleAction", Filter},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Information only"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show only tasks marked as Information in current list"), "Ctrl+Shift+I", NoKey, nullptr, Check::Off, "viewAIDFilterToggleInformation", Filter},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Decisions only"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show only tasks marked as Decision in current list"), "Ctrl+Shift+D", NoKey, nullptr, Check::Off, "viewAIDFilterToggleDecision", Filter},

    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Flagged"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Order item list by Flagged, Priority, Date"), nullptr, NoKey, nullptr, Check::Off},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Prioritized"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Order item list by Priority, Date"), nullptr, NoKey, nullptr, Check::Off},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Most Recent Entries"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Newest entries first"), nullptr, NoKey, nullptr, Check::Off},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Due Next"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Order by Due Date descending"), nullptr, NoKey, nullptr, Check::Off},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Alphabetically"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Order by Alphabet ascending (A-Z)"), nullptr, NoKey, nullptr, Check::Off},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Manually"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Order manually"), nullptr, NoKey, nullptr, Check::Off},

    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Daily Statistics"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Toggle Display of Daily Statistics in Project Dashboard"), nullptr, NoKey, nullptr, Check::Off},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Weekly Statistics"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Toggle Display of Weekly Statistics in Project Dashboard"), nullptr, NoKey, nullptr, Check::Off},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Inbox"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Toggle Display of Inbox in Project Dashboard"), nullptr, NoKey, nullptr, Check::Off},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Overdue"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Toggle Display of Overdue List in Project Dashboard"), nullptr, NoKey, nullptr, Check::Off},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Today"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Toggle Display of Today List in Project Dashboard"), nullptr, NoKey, nullptr, Check::Off},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&This Week"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Toggle Display of This Week List in Project Dashboard"), nullptr, NoKey, nullptr, Check::Off},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Flagged"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Toggle Display of Flagged List in Project Dashboard"), nullptr, NoKey, nullptr, Check::Off},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Someday"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Toggle Display of Someday List in Project Dashboard"), nullptr, NoKey, nullptr, Check::Off},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Everything"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Toggle Display of Everything List in Project Dashboard"), nullptr, NoKey, nullptr, Check::Off},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Priority"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Toggle Display of High Priority List in Project Dashboard"), nullptr, NoKey, nullptr, Check::Off},

    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Expand &All Projects"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Expand all Projects and Subprojects in the Library")},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Expand Active"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Expand only Active Projects and Subprojects in the Library")},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Collapse Subprojects"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show only the Top Level Projects. Subprojects are Collapsed")},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Expand &All Contexts"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Expand all Contexts and Subcontexts in the Library")},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Collapse Subcontexts"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show only the Top Level Contexts. Subcontexts are Collapsed")},

    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Reload and Sort"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Reloads and all projects, contexts and items in current list and re-applies sorting"), "Ctrl+R"},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Show Completed"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Shows completed tasks in the current list"), "Ctrl+Shift+C", NoKey, nullptr, Check::Off},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Show Structure"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Shows subtasks as structure (indented)"), "Ctrl+Shift+T", NoKey, nullptr, Check::On},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "In-Place Sub&projects"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Include tasks from subprojects in the current task list"), nullptr, NoKey, nullptr, Check::On},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "In-Place &Subcontexts"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Include tasks from subcontexts in the current task list"), nullptr, NoKey, nullptr, Check::On},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Authorize..."), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Change Authorization Level"), "Ctrl+Shift+S"},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Enter Full Screen..."), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show the window in full screen"), "Ctrl+Shift+F"},

    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Flag Folder"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Flag/Unflag the currently selected Project"), nullptr, NoKey, nullptr, Check::Off},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Project"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Set the Project Type to Generic Project"), nullptr, NoKey, nullptr, Check::Off},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Folder"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Set the Project Type to Folder"), nullptr, NoKey, nullptr, Check::Off},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Meeting"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Set the Project Type to Meeting"), nullptr, NoKey, nullptr, Check::Off},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Green"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Set the Project Status to Green"), nullptr, NoKey, nullptr, Check::Off},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Yellow"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Set the Project Status to Yellow"), nullptr, NoKey, nullptr, Check::Off},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Red"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Set the Project Status to Red"), nullptr, NoKey, nullptr, Check::Off},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Active"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Set the Project Runstatus to Active"), nullptr, NoKey, nullptr, Check::Off},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&On Hold"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Set the Project Runstatus to On Hold"), nullptr, NoKey, nullptr, Check::Off},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Canceled"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Set the Project Runstatus to Canceled"), nullptr, NoKey, nullptr, Check::Off},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Completed"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Set the Project Runstatus to Completed"), nullptr, NoKey, nullptr, Check::Off},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Save as Template..."), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Export the currently selected Project as Template")},

    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Add Collection/Context"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Adds a new Collection/Context to the currently selected Level"), "Ctrl+K"},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Add New Sub-Collection/Sub-Context"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Adds a new Collection/Context in the currently selected Project"), "Ctrl+Shift+K"},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Remove Project/Context"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Deletes the currently selected Collection/Context and all Sub-Collections/Sub-Contexts")},

    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Add Task"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Adds a new Task to the currently selected Collection. Task type is derived from the Project Defaults"), "Ctrl+L", NoKey, QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Task")},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Add Task at Sublevel"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Adds a new Task to the currently selected Collection below the currently selected task. Task type is derived from the Project Defaults"), "Ctrl+N", NoKey, QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Task")},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Add Task at Current Level"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Adds a new Task to the currently selected Collection as sibling of the currently selected task. Task type is derived from the Project Defaults"), "Ctrl+Shift+N", NoKey, QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Task")},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Add Task at Top Level"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Adds a new Task to the currently selected Collection at Top Level. Task type is derived from the Project Defaults"), "Ctrl++", NoKey, QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Task")},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Add Action"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Adds a new Action to the currently selected Collection"), nullptr, NoKey, QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Action")},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Add Information"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Adds a new Information to the currently selected Collection"), nullptr, NoKey, QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Information")},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Add Decision"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Adds a new Decision to the currently selected Collection"), nullptr, NoKey, QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Decision")},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Add New Sub-Item"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Adds a new Sub-Item in the currently selected Item"), "Ctrl+Shift+J"},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Delete Item"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Deletes the currently selected Item and all Sub-Items"), nullptr, NoKey, QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Delete Item")},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Delete Tag from Item"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Deletes the currently selected Tag from the currently selected Item")},

    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Re-Enable First Run"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show the first run assistant again")},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Check for Update..."), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Check for a new version of Quorvane")},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Welcome Assistant"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show the Welcome Assistant")},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Online Manuals"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Open the Online Manuals in your Web Browser")},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Create Tutorial Entries"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Create the Tutorial Projects and Tasks")},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Show Tutorial"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Open the Tutorial in your Web Browser")},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Keyboard Shortcuts"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show the Keyboard Shortcuts")},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Contact Us (Email)"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Write an Email to Zanderwick")},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Recommend to Friends (Email)"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Recommend Quorvane to Friends by Email")},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Online Support"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Open the Online Support in your Web Browser")},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Zanderwick SKARNEL4"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Access Zanderwick SKARNEL4 online in your Web Browser")},

    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Empty Trash..."), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Removes all entry from the trash permanently")},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Move all Completed to Trash..."), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Moves all completed Items to the trash")},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Move all Overdue to Today..."), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Sets the next review date for all overdue tasks to Today")},

    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Share Project..."), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Share project with other users of Zanderwick SKARNEL4"), nullptr, NoKey, QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Share Project...")},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Send Item By Email..."), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Send the selected Item by Email"), nullptr, NoKey, QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Send Email (Item)"), Check::No, nullptr, nullptr, QAction::TextHeuristicRole, false},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Send Task List By Email..."), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Send the current Task List by Email"), nullptr, NoKey, QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Send by Email")},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Zanderwick SKARNEL4"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Access Zanderwick SKARNEL4 online in your Web Browser"), nullptr, NoKey, QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Zanderwick SKARNEL4")},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Create Report..."), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Create a Report of the current list"), nullptr, NoKey, QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Create Report")},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Export as Image..."), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Exports the currently diplayed task list or diagram to an image file"), nullptr, NoKey, QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Export Image")},

    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Minimize"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Minimize window to Dock"), "Ctrl+M", NoKey, QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Minimize")},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Task Inspector"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Display/Hide Details Input Panel for selected Tasks"), nullptr, NoKey, QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Task Details")},
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Quick Add"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Add a task in the Quick Add window"), "Ctrl+Shift+A", NoKey, QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Quick Add")},
};
// The array takes its size from its rows, so a command added to the enum without a row, or a row
// without a command, stops the build here. The check covers the count and not the order: two
// swapped rows would still compile and would give each command the other's title and key. Insert a
// row at the same position as its enum value.
static_assert(std::size(MenuActionSpecs) == MainWindowQMLIntegrated::MenuActionCount,
              "one entry per command");

// This shortcut is the same in every language.
const char *const UntranslatedShortcut = "Ctrl+Alt++";

// The program behaves as its Windows edition: a standard key is the Windows
// key first, then whatever this platform adds (Redo is Ctrl+Y and, here,
// also Ctrl+Shift+Z).
QList<QKeySequence> standardKeyBindings(QKeySequence::StandardKey key)
{
    // Built on the first call and kept, since the contents don't change. It covers the nine
    // standard keys that the command table uses. Give a newly used standard key an entry here too:
    // value() returns an empty sequence for a missing key, and that empty sequence would take the
    // first place in the result.
    static const QHash<int, QKeySequence> windowsKeys = {
        {QKeySequence::New, QKeySequence(QStringLiteral("Ctrl+N"))},
        {QKeySequence::Print, QKeySequence(QStringLiteral("Ctrl+P"))},
        {QKeySequence::Undo, QKeySequence(QStringLiteral("Ctrl+Z"))},
        {QKeySequence::Redo, QKeySequence(QStringLiteral("Ctrl+Y"))},
        {QKeySequence::Cut, QKeySequence(QStringLiteral("Ctrl+X"))},
        {QKeySequence::Copy, QKeySequence(QStringLiteral("Ctrl+C"))},
        {QKeySequence::Paste, QKeySequence(QStringLiteral("Ctrl+V"))},
        {QKeySequence::Delete, QKeySequence(QStringLiteral("Del"))},
        {QKeySequence::Find, QKeySequence(QStringLiteral("Ctrl+F"))},
    };
    // The Windows key goes in first because the order counts: QAction treats the first shortcut of
    // its list as the primary one, which is the one returned by shortcut() and shown beside a menu
    // entry.
    QList<QKeySequence> bindings = {windowsKeys.value(key)};
    // Qt's own bindings for the platform follow in Qt's order. The list may be empty, in which
    // case the Windows key remains the sole binding.
    for (const QKeySequence &platform : QKeySequence::keyBindings(key)) {
        // Keeps a key that both sources name from appearing twice. For Redo the list starts as
        // Ctrl+Y; if the platform reports Ctrl+Shift+Z and Ctrl+Y, the first is appended and the
        // second skipped, leaving Ctrl+Y, Ctrl+Shift+Z.
        if (!bindings.contains(platform))
            bindings << platform;
    }
    // Holds at least one element, so a caller can pass it straight to setShortcuts without testing
    // for an empty list.
    return bindings;
}

using Controller = MainWindowQMLIntegrated;
using Slot = void (Controller::*)();
using Command = void (*)(Controller *);

// What a command runs: a slot of the controller (which may read the sending
// action) or a call with fixed arguments. Commands whose slots do not exist
// yet are not listed and do nothing.
struct MenuCommand
{
    // Identifies the action by enum value, so unlike the rows of the spec table these entries are
    // not tied to their position.
    Controller::MenuAction action;
    // Exactly one of this and command is set. The two builder functions below keep that rule, and
    // connectMenuActions relies on it by testing slot and otherwise calling command without a
    // further check.
    Slot slot;
    // A plain function pointer that receives the controller as its argument. It holds no state,
    // which is why whatever a call needs has to be written into its body.
    Command command;
};

// Builds an entry for a method that takes no arguments and returns void. Default arguments are not
// part of a member pointer's type, so a method that merely can be called without arguments does
// not convert to Slot; such a method goes through call() with a lambda. Where the name is
// overloaded, the parameter type picks the overload without parameters.
constexpr MenuCommand slot(Controller::MenuAction action, Slot run)
{
    // The values follow the member order action, slot, command. The null in last place marks the
    // entry as a slot entry.
    return {action, run, nullptr};
}

// Builds an entry for anything that isn't a bare slot, such as a call on the dock or a method with
// another signature. The lambda must capture nothing, because only a captureless lambda converts
// to a function pointer; one that captured a variable would not compile here.
constexpr MenuCommand call(Controller::MenuAction action, Command run)
{
    // The null slot is what sends connectMenuActions to its second branch.
    return {action, nullptr, run};
}

// Asks the controller for the dock at the moment a command runs, not when the table is built or
// the actions are connected. The dock may therefore be created after connectMenuActions. The
// table's lambdas use the result at once, so it has to exist by the time one of their commands is
// triggered.
AIActionDockWidget *dockOf(Controller *controller)
{
    // The pointer is only passed on; nothing here takes ownership of the dock.
    return controller->dock();
}

// Read twice: connectMenuActions wires up each entry, and bindWindowShortcuts hands the same
// entries to the window, in this order. A command left out still has its QAction, title and key,
// but gets neither a connection nor a window shortcut. Ctrl+N shows the effect: both "&New Window"
// and "&Add Task at Sublevel" carry it, and just the second is listed. List a command once, as a
// second entry would make one trigger run it twice. Several commands may share a slot, as the six
// project sort orders do; their slot must then look at the sender.
const MenuCommand MenuCommands[] = {
    slot(Controller::ActionAbout, &Controller::about),
    call(Controller::ActionOptions, [](Controller *c) { c->preferences(); }),
    call(Controller::ActionAddProject, [](Controller *c) { dockOf(c)->mapWidget()->addProject(); }),
    call(Controller::ActionAddProjectFromTemplate, [](Controller *c) { dockOf(c)->mapWidget()->addProjectFromTemplate(); }),
    call(Controller::ActionAddContext, [](Controller *c) { dockOf(c)->mapWidget()->addContext(); }),
    slot(Controller::ActionImportFromFile, &Controller::import),
    slot(Controller::ActionImportFromOSXReminders, &Controller::importFromOSXReminders),
    slot(Controller::ActionImportFromOutlook, &Controller::importFromOutlookTasks),
    slot(Controller::ActionImportFromGoogleTasks, &Controller::importFromGoogleTasks),
    slot(Controller::ActionImportMindMapMM, &Controller::importMindMap),
    slot(Controller::ActionImportMindMapMMAP, &Controller::importMindManagerMap),
    slot(Controller::ActionCloseWindow, &Controller::closeActiveWindow),
    slot(Controller::ActionPageSetup, &Controller::printPageSetup),
    slot(Controller::ActionPrint, &Controller::print),
    slot(Controller::ActionQuit, &Controller::quit),
    slot(Controller::ActionUndo, &Controller::undo),
    slot(Controller::ActionRedo, &Controller::redo),
    slot(Controller::ActionCut, &Controller::cut),
    slot(Controller::ActionCopy, &Controller::copy),
    slot(Controller::ActionPaste, &Controller::paste),
    slot(Controller::ActionPasteAsTask, &Controller::pasteAsTask),
    call(Controller::ActionDuplicate, [](Controller *c) { c->duplicate(); }),
    slot(Controller::ActionSelectAll, &Controller::selectAll),
    slot(Controller::ActionDeselect, &Controller::deselectItem),
    slot(Controller::ActionDelete, &Controller::deleteItem),
    slot(Controller::ActionAddAttachment, &Controller::addAttachmentToSelection),
    call(Controller::ActionConvertToProject, [](Controller *c) { c->convertItemToProject(); }),
    slot(Controller::ActionFind, &Controller::findItem),
    slot(Controller::ActionShowLibrary, &Controller::toggleProjectDock),
    slot(Controller::ActionTaskList, &Controller::viewAsStyleOfCommand),
    slot(Controller::ActionTaskListWithPreview, &Controller::viewAsStyleOfCommand),
    slot(Controller::ActionTaskMap, &Controller::viewAsStyleOfCommand),
    slot(Controller::ActionTaskMapWithPreview, &Controller::viewAsStyleOfCommand),
    slot(Controller::ActionTaskWBS, &Controller::viewAsStyleOfCommand),
    slot(Controller::ActionTaskWBSWithPreview, &Controller::viewAsStyleOfCommand),
    slot(Controller::ActionShowCalendar, &Controller::toggleCalendarDock),
    slot(Controller::ActionShowOnHold, &Controller::toggleToggleShowPausedProjects),
    slot(Controller::ActionShowCancelled, &Controller::toggleToggleShowCanceledProjects),
    slot(Controller::ActionShowCompletedProjects, &Controller::toggleToggleShowCompletedProjects),
    slot(Controller::ActionProjectSortName, &Controller::toggleToggleProjectsSortOrder),
    slot(Controller::ActionProjectSortPriority, &Controller::toggleToggleProjectsSortOrder),
    slot(Controller::ActionProjectSortStatus, &Controller::toggleToggleProjectsSortOrder),
    slot(Controller::ActionProjectSortStartDate, &Controller::toggleToggleProjectsSortOrder),
    slot(Controller::ActionProjectSortDueDate, &Controller::toggleToggleProjectsSortOrder),
    slot(Controller::ActionProjectSortManually, &Controller::toggleToggleProjectsSortOrder),
    slot(Controller::ActionContextSortName, &Controller::toggleToggleContextsSortOrder),
    slot(Controller::ActionContextSortContact, &Controller::toggleToggleContextsSortOrder),
    slot(Controller::ActionContextSortLocation, &Controller::toggleToggleContextsSortOrder),
    slot(Controller::ActionContextSortManually, &Controller::toggleToggleContextsSortOrder),
    slot(Controller::ActionGoInbox, &Controller::goToInbox),
    slot(Controller::ActionGoReviewNextSteps, &Controller::goToReviewNextSteps),
    slot(Controller::ActionGoProjectDashboard, &Controller::goToProjectDashboard),
    slot(Controller::ActionGoReviewNextStepsToday, &Controller::goToReviewNextStepsToday),
    slot(Controller::ActionGoReviewDuration, &Controller::goToReviewDuration),
    slot(Controller::ActionGoReviewFlagged, &Controller::goToReviewFlagged),
    slot(Controller::ActionGoReviewEverything, &Controller::goToReviewEverything),
    slot(Controller::ActionGoReviewPriority, &Controller::goToReviewPriority),
    slot(Controller::ActionGoReviewRepeating, &Controller::goToReviewRepeating),
    slot(Controller::ActionGoProjects, &Controller::goToProjects),
    slot(Controller::ActionGoContexts, &Controller::goToContexts),
    slot(Controller::ActionGoCompleted, &Controller::goToCompleted),
    slot(Controller::ActionGoTrash, &Controller::goToTrash),
    slot(Controller::ActionAIDFilterOff, &Controller::viewToggleAIDFilter),
    slot(Controller::ActionAIDFilterIntelligent, &Controller::viewToggleAIDFilter),
    slot(Controller::ActionAIDFilterActions, &Controller::viewToggleAIDFilter),
    slot(Controller::ActionAIDFilterInformation, &Controller::viewToggleAIDFilter),
    slot(Controller::ActionAIDFilterDecisions, &Controller::viewToggleAIDFilter),
    slot(Controller::ActionSortFlagged, &Controller::viewChangeSortToFlagged),
    slot(Controller::ActionSortPrioritized, &Controller::viewChangeSortToPrioritized),
    slot(Controller::ActionSortMostRecent, &Controller::viewChangeSortToMostRecent),
    slot(Controller::ActionSortDueNext, &Controller::viewChangeSortToDueNext),
    slot(Controller::ActionSortAlphabetically, &Controller::viewChangeSortToAlphabetically),
    slot(Controller::ActionSortManually, &Controller::viewChangeSortToManually),
    slot(Controller::ActionDashboardDaily, &Controller::viewChangeProjectDashboardCompstatsDaily),
    slot(Controller::ActionDashboardWeekly, &Controller::viewChangeProjectDashboardCompstatsWeekly),
    slot(Controller::ActionDashboardInbox, &Controller::viewChangeProjectDashboardInbox),
    slot(Controller::ActionDashboardOverdue, &Controller::viewChangeProjectDashboardOverdue),
    slot(Controller::ActionDashboardToday, &Controller::viewChangeProjectDashboardToday),
    slot(Controller::ActionDashboardThisWeek, &Controller::viewChangeProjectDashboardThisWeek),
    slot(Controller::ActionDashboardFlagged, &Controller::viewChangeProjectDashboardFlagged),
    slot(Controller::ActionDashboardSomeday, &Controller::viewChangeProjectDashboardSomeday),
    slot(Controller::ActionDashboardEverything, &Controller::viewChangeProjectDashboardEverything),
    slot(Controller::ActionDashboardPriority, &Controller::viewChangeProjectDashboardByPriority),
    slot(Controller::ActionExpandAllProjects, &Controller::projectTreeExpandAll),
    slot(Controller::ActionExpandActive, &Controller::projectTreeExpandActive),
    slot(Controller::ActionCollapseSubprojects, &Controller::projectTreeCollapseAll),
    slot(Controller::ActionExpandAllContexts, &Controller::contextTreeExpandAll),
    slot(Controller::ActionCollapseSubcontexts, &Controller::contextTreeCollapseAll),
    slot(Controller::ActionReloadAndSort, &Controller::viewShowRefreshAllTriggered),
    slot(Controller::ActionShowCompleted, &Controller::viewToggleCompletedTriggered),
    slot(Controller::ActionShowStructure, &Controller::viewToggleTaskStructureTriggered),
    slot(Controller::ActionInPlaceSubprojects, &Controller::viewToggleInPlaceSubprojectsTriggered),
    slot(Controller::ActionInPlaceSubcontexts, &Controller::viewToggleInPlaceSubcontextsTriggered),
    slot(Controller::ActionAuthorize, &Controller::viewAuthenticateTriggered),
    slot(Controller::ActionEnterFullScreen, &Controller::viewShowFullScreenTriggered),
    call(Controller::ActionAddTask, [](Controller *c) { c->addNewItemAsDefault(); }),
    slot(Controller::ActionAddTaskAtSublevel, &Controller::addNewItemAtSublevelAsDefault),
    slot(Controller::ActionAddTaskAtCurrentLevel, &Controller::addNewItemAtCurrentLevelAsDefault),
    slot(Controller::ActionAddTaskAtTopLevel, &Controller::addNewItemAtTopLevelAsDefault),
    call(Controller::ActionAddAction, [](Controller *c) { c->addNewItemAsAction(); }),
    call(Controller::ActionAddInformation, [](Controller *c) { c->addNewItemAsInformation(); }),
    call(Controller::ActionAddDecision, [](Controller *c) { c->addNewItemAsDecision(); }),
    slot(Controller::ActionDeleteItem, &Controller::delSelectedItem),
    slot(Controller::ActionReenableFirstRun, &Controller::reenableFirstRun),
    slot(Controller::ActionCheckForUpdate, &Controller::checkForUpdate),
    slot(Controller::ActionWelcomeAssistant, &Controller::showWelcomeDialog),
    slot(Controller::ActionOnlineManuals, &Controller::showOnlineManual),
    call(Controller::ActionCreateTutorial, [](Controller *c) { c->createTutorial(); }),
    slot(Controller::ActionShowTutorial, &Controller::showTutorial),
    slot(Controller::ActionKeyboardShortcuts, &Controller::showKeyboardShortcuts),
    slot(Controller::ActionContactUs, &Controller::openEmailToContactUs),
    slot(Controller::ActionRecommend, &Controller::openEmailToRecommendUs),
    slot(Controller::ActionOnlineSupport, &Controller::showOnlineSupportSystem),
    slot(Controller::ActionOpenCloud, &Controller::openCloud),
    call(Controller::ActionEmptyTrash, [](Controller *c) { dockOf(c)->emptyTrash(); }),
    call(Controller::ActionMoveCompletedToTrash, [](Controller *c) { dockOf(c)->moveAllCompletedToTrash(); }),
    slot(Controller::ActionMoveOverdueToToday, &Controller::moveAllOverdueToToday),
    slot(Controller::ActionShareProject, &Controller::shareCurrentListOnCloud),
    slot(Controller::ActionSendItemByEmail, &Controller::sendCurrentItemByEmail),
    call(Controller::ActionSendListByEmail, [](Controller *c) { dockOf(c)->sendCurrentListByEmail(); }),
    call(Controller::ActionExportAsImage, [](Controller *c) { dockOf(c)->exportCurrentListAsImage(); }),
    slot(Controller::ActionOpenCloudWithIcon, &Controller::openCloud),
    slot(Controller::ActionMinimize, &Controller::minimizeWindow),
    slot(Controller::ActionTaskInspector, &Controller::toggleActionDetailsWindow),
    slot(Controller::ActionQuickAdd, &Controller::toggleQuickAddWindow),
};
} // namespace

// Walks the spec table once, creates a QAction per row and files it under its enum value. It has
// to run before connectMenuActions, viewStyleAction and bindWindowShortcuts, which work on these
// actions, and it should run once: a second call would replace the stored pointers with new,
// unconnected actions while the first set lived on as children of this object. Texts and keys are
// translated here and then fixed, so the translator has to be installed beforehand.
void MainWindowQMLIntegrated::createMenuActions()
{
    qCDebug(lcApp) << "MainWindowQMLIntegrated::createMenuActions()";
    // The index serves as row number and as enum value at once, which is why the table must follow
    // the enum's order. The static_assert guarantees that a row exists for each value of i.
    for (int i = 0; i < MenuActionCount; ++i) {
        const MenuActionSpec &spec = MenuActionSpecs[i];
        // With this object as parent, Qt deletes the action together with the controller, and the
        // pointer stored next is a plain reference. The title and disambiguation together form the
        // translation key; a null disambiguation means the title alone is looked up.
        auto *action = new QAction(tr(spec.title, spec.disambiguation), this);
        _menuActions[i] = action;
        // Set while the action is still new, because on macOS a role has effect only if it is in
        // place before the action goes into the menu bar.
        action->setMenuRole(spec.role);
        // The row's own key comes first and the standard key second. A row with neither, such as
        // "Import from File...", falls through both branches and is left without a shortcut.
        if (spec.shortcut) {
            // Compares the characters and not the pointers, because the constant and the table row
            // are separate literals that need not share an address. "Ctrl+Alt++" of "&Paste as
            // Task" compares equal and skips tr; "Ctrl+Shift++" of "&Duplicate" differs and is
            // looked up like the others. If the key in the table changes, the constant has to
            // change with it, or the new key becomes translatable.
            const bool translate = qstrcmp(spec.shortcut, UntranslatedShortcut) != 0;
            // tr returns the source text when it finds no translation, so a key stays usable in an
            // untranslated language. PortableText makes Qt parse the string with the fixed names
            // Ctrl, Shift and Alt, and a translated key has to use those names too. In
            // "Ctrl+Alt++" the last plus is the key itself, and the ones before it are separators.
            action->setShortcut(QKeySequence(translate ? tr(spec.shortcut) : QString::fromLatin1(spec.shortcut),
                                             QKeySequence::PortableText));
        } else if (spec.standardKey != QKeySequence::UnknownKey) {
            // Uses the plural setter because a standard key may have several bindings; each of
            // them triggers the action, and the first is the one displayed.
            action->setShortcuts(standardKeyBindings(spec.standardKey));
        }
        // No disambiguation is passed, so equal tips in two rows share one translation.
        action->setStatusTip(tr(spec.statusTip));
        // Left unset when the row has none. Then Qt goes on deriving the label from the title, for
        // example "Add Context" from "Add &Context".
        if (spec.iconText)
            action->setIconText(tr(spec.iconText));
        // Rows marked No remain ordinary commands with no check mark, which is also how a new
        // QAction starts.
        if (spec.check != Check::No) {
            // Checkable comes before checked, because the checked state has meaning only for a
            // checkable action and, depending on the Qt version, may be ignored on one that isn't.
            action->setCheckable(true);
            // Sets the initial mark without running anything. setChecked emits toggled, whereas
            // connectMenuActions listens to triggered, which comes from a user's activation or an
            // explicit trigger() call.
            action->setChecked(spec.check == Check::On);
        }
        // The name is a fixed identifier and must not go through tr; code that compares object
        // names would otherwise depend on the language.
        if (spec.objectName)
            action->setObjectName(QString::fromLatin1(spec.objectName));
        // Applied to every row, though it changes something just where the table says false,
        // because a new QAction is enabled.
        action->setEnabled(spec.enabled);
    }
    qCDebug(lcApp) << "MainWindowQMLIntegrated::createActions() done.";
}

// Links each listed command to what it runs. The actions must already exist, so it belongs after
// createMenuActions. Call it once: the connections aren't unique ones, and a second pass would
// make each trigger run its command twice.
void MainWindowQMLIntegrated::connectMenuActions()
{
    // Goes through the command table and not the enum, so actions without an entry stay
    // unconnected and triggering them has no effect.
    for (const MenuCommand &command : MenuCommands) {
        // Looked up by enum value, which is what frees the command table from having to match the
        // order of the spec table.
        QAction *action = menuAction(command.action);
        if (command.slot) {
            // triggered carries a checked flag, which Qt drops because the slot takes no
            // parameter. A slot that needs the new state has to ask the action, which it reaches
            // through sender(), as viewAsStyleOfCommand does.
            connect(action, &QAction::triggered, this, command.slot);
        } else {
            // Takes the function pointer out of the entry so that the lambda can capture it by
            // value and needs no reference to the loop variable.
            const Command run = command.command;
            // Passing this as context object ties the connection to the controller's lifetime:
            // once the controller is destroyed Qt drops the connection, and the captured this
            // can't be used afterwards.
            connect(action, &QAction::triggered, this, [this, run] { run(this); });
        }
    }
}

// Finds the action for a view style, with or without preview, by matching source titles. Since
// neither side is translated, the match works in any interface language. Returns null when the
// style has no title for that choice or when no row carries the title. Call it after
// createMenuActions, as it returns what is stored in the action array.
QAction *MainWindowQMLIntegrated::viewStyleAction(const ViewStyleRow &style, bool withPreview) const
{
    // The style names its commands by their titles in the table above.
    const char *title = style.menuTitleFor(withPreview);
    // A style without a command for this preview choice is an expected case, so it returns null
    // quietly, unlike an unmatched title further down.
    if (!title)
        return nullptr;
    // A linear search from the top, so the first row wins if a title occurs more than once. Titles
    // used by view styles should therefore be unique in the table, which "Task List" and its five
    // neighbours are, while "Name" and "&Inbox" are not.
    for (int i = 0; i < MenuActionCount; ++i) {
        // The whole text has to be equal, including case and any ampersand: "Task Map" does not
        // match "Task Map with Preview". The index of the matching row is also the index of its
        // action.
        if (qstrcmp(MenuActionSpecs[i].title, title) == 0)
            return _menuActions[i];
    }
    // Reached when a style names a title that no row has, which means the two tables have drifted
    // apart, typically after a title was reworded in one of them. The log names both the title and
    // the style so that the odd one can be found.
    qCWarning(lcApp) << "no command titled" << title << "for view style" << style.style;
    return nullptr;
}

// The slot behind all six view commands. It works backwards from the sending action: for each
// style and preview choice it asks viewStyleAction which action belongs to it, and applies the
// pair whose action is the sender. Adding a view style thus takes no new branch here, just a table
// row, an entry that points to this slot and a style that names the title.
void MainWindowQMLIntegrated::viewAsStyleOfCommand()
{
    // sender() is valid only while a slot runs because of a signal. After a direct call, or for a
    // sender that is not a QAction, the cast gives null and the function returns without changing
    // the view.
    const auto *command = qobject_cast<QAction *>(sender());
    // Two separate conditions: without a dock there is nothing to switch, and without a command
    // there is nothing to identify. The second one also matters for the comparison below, since
    // viewStyleAction may return null and a null command would then match a style that has no
    // title.
    if (!_dock || !command)
        return;
    // The search is small enough to repeat on each trigger, so no reverse map from action to style
    // has to be kept in step with the tables.
    for (const ViewStyleRow &style : ViewStyles::rows()) {
        // The choice without preview is tried first. For "Task Map with Preview", the style whose
        // plain title is "Task Map" yields a different action in the first round and the sender in
        // the second, so the dock is called with that style and true.
        for (const bool withPreview : {false, true}) {
            // Compares pointers, which identifies the command exactly. Comparing the visible text
            // instead would depend on the language.
            if (viewStyleAction(style, withPreview) == command) {
                // The return that follows ends both loops, so the view is switched at most once
                // per trigger. If no pair matches, the loops run out and the current view stays as
                // it is.
                _dock->viewAsMenuStyle(style.style, withPreview);
                return;
            }
        }
    }
}

// Hands the commands' actions to a new WindowShortcuts object for the given window. The order of
// the add calls is deliberate: the keys in desktopKeys go first, then the remaining entries in
// table order, with viewKeys left out. The actions must have been created before. Leaving a
// command out affects its key in this window only; its connection to the slot stays.
void MainWindowQMLIntegrated::bindWindowShortcuts(QWindow *window)
{
    // Del and Ctrl+A stay with the task view's own keys: these two commands
    // act on text editors only, the view's keys on the tasks.
    static const MenuAction viewKeys[] = {ActionDelete, ActionSelectAll};
    // Quick add's key is the desktop-wide one where a desktop offers it: it
    // opens quick add in the window too, ahead of the filter that shares it.
    static const MenuAction desktopKeys[] = {ActionQuickAdd};
    // Replaces any earlier object: the new one is constructed first and the old one is destroyed
    // by the assignment. Binding another window therefore ends the previous binding, and pointers
    // obtained earlier from windowShortcuts() are no longer valid.
    _windowShortcuts = std::make_unique<WindowShortcuts>(window);
    // Runs before the main loop because "&Quick Add" and the filter "&Actions only" both have
    // Ctrl+Shift+A. Added in table order, the filter would come first, as its entry stands well
    // above the one for quick add.
    for (const MenuAction action : desktopKeys)
        _windowShortcuts->add(menuAction(action));
    // Takes the array by reference to a deduced type, so its length is kept and one lambda serves
    // both lists even if they have different sizes. With a plain pointer, std::begin and std::end
    // would not compile.
    auto among = [](const auto &actions, MenuAction action) {
        return std::find(std::begin(actions), std::end(actions), action) != std::end(actions);
    };
    // Uses the command table, so commands that run nothing don't claim a key in the window.
    // Entries whose action has no shortcut are passed on as well; they are not filtered out here.
    for (const MenuCommand &command : MenuCommands) {
        // The two tests have different reasons. Commands in viewKeys are left out altogether, so
        // Del and Ctrl+A are not taken from the task view. Those in desktopKeys are skipped
        // because the loop above has already added them, and adding them again would register the
        // same action twice.
        if (!among(viewKeys, command.action) && !among(desktopKeys, command.action))
            _windowShortcuts->add(menuAction(command.action));
    }
}

// Gives access without handing over ownership. The result is null until bindWindowShortcuts has
// run, so a caller that may come earlier has to test it.
WindowShortcuts *MainWindowQMLIntegrated::windowShortcuts() const
{
    // The object still belongs to the unique_ptr. Don't delete the pointer, and fetch it again
    // after a new call to bindWindowShortcuts instead of storing it.
    return _windowShortcuts.get();
}
