#include "displaypage.h"

#include "preferencecontrols.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace PreferenceControls;

namespace {
constexpr int DisplayLabelWidth = 120;
}

DisplayPage::DisplayPage(QWidget *parent)
    : QWidget(parent)
{
    auto *page = new QVBoxLayout(this);
    auto library = [this] { emit librarySettingsChanged(); };
    auto display = [this] { emit displaySettingsChanged(); };
    auto review = [this] { emit reviewSettingsChanged(); };

    QGridLayout *libraryGrid = addGroup(page, group(this, tr("Default View Options for Library")), DisplayLabelWidth);
    libraryGrid->setColumnStretch(1, 0);
    libraryGrid->setColumnStretch(4, 100);
    addRowLabel(libraryGrid, 0, tr("Show with Runstatus:"));
    libraryGrid->addWidget(keyCheckBox(this, tr("On Hold"), QStringLiteral("libraryShowPausedProjects"), 0, library),
                           0, 1);
    libraryGrid->addWidget(
        keyCheckBox(this, tr("Cancelled"), QStringLiteral("libraryShowCanceledProjects"), 0, library), 0, 2);
    libraryGrid->addWidget(
        keyCheckBox(this, tr("Completed"), QStringLiteral("libraryShowCompletedProjects"), 0, library), 0, 3);

    struct Row
    {
        QString label;
        const char *key;
        int defaultIndex;
        QStringList items;
        std::function<void()> announce;
    };
    const Row rows[] = {
        {tr("Display Date:"), "itemListDisplayDate", 0, {tr("Next Review Date"), tr("Start Date"), tr("Due Date")},
         review},
        {tr("Note Preview:"), "displayTaskNumberOfPreviewLinesSelection", 1,
         {tr("1 Line"), tr("2 Lines"), tr("3 Lines"), tr("4 Lines"), tr("5 Lines")}, display},
        {tr("In-Place Subfolders:"), "itemListInPlaceSubfolders", 3,
         {tr("Off"), tr("Projects"), tr("Contexts"), tr("Both")}, review},
        {tr("In-Place Completed:"), "itemListInPlaceCompleted", 0, {tr("Off"), tr("On")}, review},
        {tr("Sort Order:"), "itemSortOrder2", 5,
         {tr("Flagged"), tr("Prioritized"), tr("Most Recent Entries"), tr("Due Next"), tr("Alphabetically"),
          tr("Manually")},
         review},
        // Read where it is used, each time: nothing to announce.
        {tr("Default Editor:"), "itemDefaultEditor", 1, {tr("In Line Editor"), tr("Task Inspector")}, nullptr},
    };
    QGridLayout *list = addGroup(page, group(this, tr("Default View Options for Task List")), DisplayLabelWidth);
    list->setColumnMinimumWidth(2, 160);
    int row = 0;
    for (const Row &entry : rows) {
        addRowLabel(list, row, entry.label);
        list->addLayout(stretched(keyComboBox(this, QString::fromLatin1(entry.key), entry.defaultIndex, entry.items,
                                              entry.announce),
                                  70, 1),
                        row++, 1);
    }

    QGridLayout *inspector = addGroup(page, group(this, tr("Task Inspector Behaviour")), DisplayLabelWidth);
    addRowLabel(inspector, 0, tr("Picker:"));
    inspector->addLayout(
        stretched(keyComboBox(this, QStringLiteral("displayInspectorPickerStyle"), 1, {tr("Inplace"), tr("Popover")}),
                  55, 45),
        0, 1);
    page->addStretch();
}
