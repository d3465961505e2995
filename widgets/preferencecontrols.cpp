#include "preferencecontrols.h"

#include "preferencestore.h"
#include "widgetslogging.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace PreferenceControls {

namespace {
void store(const QString &key, int value, const Announce &announce)
{
    qCDebug(lcWidgets) << "preference" << key << ":" << value;
    PreferenceStore::setValue(key, value);
    if (announce)
        announce();
}
} // namespace

QComboBox *keyComboBox(QWidget *parent, const QString &key, int defaultIndex, const QStringList &items,
                       const Announce &announce)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(key);
    combo->addItems(items);
    const int stored = PreferenceStore::intValue(key, defaultIndex);
    combo->setCurrentIndex(stored >= 0 && stored < items.size() ? stored : -1);
    QObject::connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), combo,
                     [key, announce](int index) {
                         if (index >= 0)
                             store(key, index, announce);
                     });
    return combo;
}

QCheckBox *keyCheckBox(QWidget *parent, const QString &text, const QString &key, int defaultValue,
                       const Announce &announce)
{
    auto *box = new QCheckBox(text, parent);
    box->setObjectName(key);
    box->setChecked(PreferenceStore::intValue(key, defaultValue) != 0);
    QObject::connect(box, &QCheckBox::stateChanged, box, [key, announce](int state) { store(key, state, announce); });
    return box;
}

QGroupBox *group(QWidget *page, const QString &title)
{
    return new QGroupBox(title, page);
}

QGridLayout *groupGrid(QGroupBox *group, int labelWidth)
{
    auto *box = new QVBoxLayout(group);
    auto *grid = new QGridLayout;
    grid->setColumnMinimumWidth(0, labelWidth);
    grid->setColumnStretch(1, 100);
    box->addLayout(grid);
    return grid;
}

QGridLayout *addGroup(QVBoxLayout *page, QGroupBox *group, int labelWidth)
{
    QGridLayout *grid = groupGrid(group, labelWidth);
    page->addWidget(group);
    return grid;
}

QLabel *addRowLabel(QGridLayout *grid, int row, const QString &text)
{
    auto *label = new QLabel(text);
    grid->addWidget(label, row, 0, Qt::AlignRight);
    return label;
}

QHBoxLayout *stretched(QWidget *widget, int widgetParts, int stretchParts)
{
    auto *row = new QHBoxLayout;
    row->addWidget(widget, widgetParts);
    row->addStretch(stretchParts);
    return row;
}

void useStatusFont(QLabel *label)
{
    label->setFont(QFont(QStringLiteral("Open Sans"), 8, QFont::Normal));
}

} // namespace PreferenceControls
