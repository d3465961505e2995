/*
 * Offers the library's style and size, the task list's style set, and a row with preview and
 * button for each configurable font. A FontRow value identifies such a row throughout: it indexes
 * the preview labels and buttons and selects the XAHelper calls that read and write the font. A
 * font picked in selectFont is written through XAHelper, and verifyFontSelection then reads all
 * rows back from there, so the previews show what is in force. displaySettingsChanged follows
 * last.
 */
#include "stylepage.h"

#include "preferencecontrols.h"
#include "xahelper.h"

#include <QComboBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace PreferenceControls;

namespace {
constexpr int StyleLabelWidth = 120;
constexpr int StyleButtonWidth = 90;
// Position of Manual in the style set list built below, counted from 0; it has to move along if
// entries are added before it.
constexpr int StyleManualStyleSet = 4;
constexpr int StyleSmallestSize = 6;
constexpr int StyleLargestSize = 24;
// On Qt 5's weight scale Medium is 57 and DemiBold 63, so Medium still counts as not bold and
// DemiBold is the first named weight that does.
constexpr int StyleBoldFromWeight = 57;

struct FontRowText
{
    QString family;
    int size;
};
} // namespace

// Reduces a font to the values the setters take. Oblique counts as italic, and the size is held
// between 6 and 24: 30 points become 24. A font sized in pixels reports -1 points and so becomes
// 6.
StylePage::FontChoice StylePage::fontChoice(const QFont &font)
{
    return {font.family(), font.weight(), font.weight() > StyleBoldFromWeight, font.style() != QFont::StyleNormal,
            qBound(StyleSmallestSize, font.pointSize(), StyleLargestSize)};
}

StylePage::StylePage(QWidget *parent)
    : QWidget(parent)
{
    auto *page = new QVBoxLayout(this);
    auto display = [this] { emit displaySettingsChanged(); };

    QGridLayout *library = addGroup(page, group(this, tr("Library Style")), StyleLabelWidth);
    addRowLabel(library, 0, tr("Style:"));
    library->addLayout(stretched(keyComboBox(this, QStringLiteral("displayLibraryUIStyle2Selection"), 0,
                                             {tr("Light"), tr("Dark"), tr("Classic"), tr("Modern")}, display),
                                 40, 60),
                       0, 1);
    addRowLabel(library, 1, tr("Font Size:"));
    // The 1 stands for Medium, as positions count from 0.
    library->addLayout(stretched(keyComboBox(this, QStringLiteral("displayLibraryUISize2Selection"), 1,
                                             {tr("Small"), tr("Medium"), tr("Large")}, display),
                                 40, 60),
                       1, 1);

    QGridLayout *taskList = addGroup(page, group(this, tr("Task List Style")), StyleLabelWidth);
    taskList->setColumnMinimumWidth(2, StyleButtonWidth);
    addRowLabel(taskList, 0, tr("Font Style Set:"));
    // A change of style set also decides whether the task list fonts may be chosen, so the rows
    // are refreshed before the change is announced.
    _taskStyleSet = keyComboBox(this, QStringLiteral("displayTaskStyleSet4"), 0,
                                {tr("Simple List"), tr("Structured List"), tr("Script"), tr("Writer"), tr("Manual")},
                                [this] {
                                    verifyFontSelection();
                                    emit displaySettingsChanged();
                                });
    taskList->addLayout(stretched(_taskStyleSet, 40, 60), 0, 1);

    // The grid row is only the place within a group, while the FontRow value picks the array slot
    // and the font: Notes sits in grid row 0 of its own group.
    auto addFontRow = [this](QGridLayout *grid, int gridRow, FontRow row, const QString &label) {
        addRowLabel(grid, gridRow, label);
        _preview[row] = new QLabel(this);
        _preview[row]->setStyleSheet(QStringLiteral("background:white; padding: 5px;"));
        _preview[row]->setMinimumHeight(24);
        grid->addWidget(_preview[row], gridRow, 1);
        _select[row] = new QPushButton(tr("Select..."), this);
        // In a dialog, push buttons are auto-default unless told otherwise; without this, pressing
        // Enter could open the font dialog.
        _select[row]->setAutoDefault(false);
        _select[row]->setDefault(false);
        connect(_select[row], &QPushButton::clicked, this, [this, row] { selectFont(row); });
        grid->addWidget(_select[row], gridRow, 2);
    };
    addFontRow(taskList, 1, SectionHeader, tr("Section Header:"));
    addFontRow(taskList, 2, TopLevel, tr("Top Level Task:"));
    addFontRow(taskList, 3, TaskGroup, tr("2nd Level Task:"));
    addFontRow(taskList, 4, SingleTask, tr("3rd Level Task:"));

    // The map title row is kept off the page: no view here draws map titles.
    QGroupBox *mapGroup = group(this, tr("Task Map Style"));
    // Built although hidden, because verifyFontSelection writes to the preview of every row and
    // would otherwise meet an unset pointer.
    addFontRow(groupGrid(mapGroup, StyleLabelWidth), 0, MapTitle, tr("Title:"));
    mapGroup->hide();

    QGridLayout *notes = addGroup(page, group(this, tr("Note Preview")), StyleLabelWidth);
    notes->setColumnMinimumWidth(2, StyleButtonWidth);
    addFontRow(notes, 0, Notes, tr("Notes:"));
    page->addStretch();
    // Needs all rows in place, so it comes after the last addFontRow.
    verifyFontSelection();
}

void StylePage::verifyFontSelection()
{
    // Indexed by FontRow, so the entries must stay in the order of that enum.
    const FontRowText texts[FontRowCount] = {
        {XAHelper::sectionHeaderFontName(), XAHelper::sectionHeaderFontSize()},
        {XAHelper::topLevelFontName(), XAHelper::topLevelFontSize()},
        {XAHelper::taskGroupFontName(), XAHelper::taskGroupFontSize()},
        {XAHelper::singleTaskFontName(), XAHelper::singleTaskFontSize()},
        {XAHelper::mapTitleFontName(), XAHelper::mapTitleFontSize()},
        {XAHelper::taskNotesFontName(), XAHelper::taskNotesFontSize()},
    };
    const bool manual = _taskStyleSet->currentIndex() == StyleManualStyleSet;
    for (int row = 0; row < FontRowCount; ++row) {
        _preview[row]->setText(texts[row].family + QStringLiteral(", ") + QString::number(texts[row].size)
                               + QStringLiteral("pt"));
        // The preview shows the family at a fixed 9 points, so a 24 point font doesn't stretch the
        // row; the real size appears in the text only.
        _preview[row]->setFont(QFont(texts[row].family, 9, QFont::Normal, false));
        // Relies on the task list rows coming first in the enum, up to SingleTask. Their buttons
        // work only with the Manual set; the map title and notes buttons are left alone.
        if (row <= SingleTask)
            _select[row]->setEnabled(manual);
    }
}

void StylePage::selectFont(FontRow row)
{
    QFont start;
    // Finds the font the dialog starts with. FontRowCount is the number of rows, not a row, and
    // leaves without a dialog.
    switch (row) {
    case SectionHeader: start = XAHelper::sectionHeaderFontWithSize(-1); break;
    case TopLevel: start = QFont(XAHelper::topLevelFontName(), XAHelper::topLevelFontSize()); break;
    case TaskGroup: start = XAHelper::taskGroupFontWithSize(-1); break;
    case SingleTask: start = XAHelper::singleTaskFontWithSize(-1); break;
    case MapTitle: start = XAHelper::mapTitleFont(); break;
    case Notes: start = XAHelper::taskNotesFont(); break;
    case FontRowCount: return;
    }
    bool chosen = false;
    const QFont font = QFontDialog::getFont(&chosen, start, this, QString());
    // getFont returns the start font on cancel, so only the flag tells a choice from a cancel.
    if (!chosen)
        return;
    const FontChoice choice = fontChoice(font);
    // The setters differ in what they take: section header and map title get the numeric weight,
    // the map title without a bold flag. For the others a DemiBold font arrives simply as bold.
    switch (row) {
    case SectionHeader:
        XAHelper::setSectionHeaderFont(choice.family, choice.weight, choice.bold, choice.italic, choice.size);
        break;
    case TopLevel: XAHelper::setTopLevelFont(choice.family, choice.bold, choice.italic, choice.size); break;
    case TaskGroup: XAHelper::setTaskGroupFont(choice.family, choice.bold, choice.italic, choice.size); break;
    case SingleTask: XAHelper::setSingleTaskFont(choice.family, choice.bold, choice.italic, choice.size); break;
    case MapTitle: XAHelper::setMapTitleFont(choice.family, choice.weight, choice.italic, choice.size); break;
    case Notes: XAHelper::setTaskNotesFont(choice.family, choice.bold, choice.italic, choice.size); break;
    case FontRowCount: return;
    }
    verifyFontSelection();
    emit displaySettingsChanged();
}
