#pragma once

#include <QStringList>

#include <functional>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class QWidget;

// The controls of the preference pages: each shows its key when it is built
// and writes the key, flushed at once, the moment the user changes it; then
// the page announces the change. Building a control writes nothing.
namespace PreferenceControls {

using Announce = std::function<void()>;

// Each control is named after its key.
// A combo box whose stored value is the chosen item's index. A stored index
// outside the list leaves no item chosen.
QComboBox *keyComboBox(QWidget *parent, const QString &key, int defaultIndex, const QStringList &items,
                       const Announce &announce = Announce());
// A check box stored as its check state (0 cleared, 2 checked); any stored
// value but 0 shows it checked.
QCheckBox *keyCheckBox(QWidget *parent, const QString &text, const QString &key, int defaultValue,
                       const Announce &announce = Announce());

// A titled group on the page's vertical box, holding a grid whose label
// column is at least labelWidth wide and whose next column stretches.
QGridLayout *addGroup(QVBoxLayout *page, QGroupBox *group, int labelWidth);
// The same grid in a group that is not placed on a page.
QGridLayout *groupGrid(QGroupBox *group, int labelWidth);
QGroupBox *group(QWidget *page, const QString &title);
// A label in column 0, aligned right.
QLabel *addRowLabel(QGridLayout *grid, int row, const QString &text);
// The widget with a trailing stretch, widgetParts against stretchParts of the width.
QHBoxLayout *stretched(QWidget *widget, int widgetParts, int stretchParts);
// The small grey status font of the pages.
void useStatusFont(QLabel *label);

} // namespace PreferenceControls
