#include "passworddialoglayout.h"

#include <QGridLayout>
#include <QLabel>

namespace {
constexpr int Spacing = 4;
constexpr int HeadingGap = 16;
constexpr int FieldColumnWidth = 270;
// Heavier than QFont::Black; Qt 5 takes weights up to 99.
constexpr int TitleWeight = 99;
constexpr int TitlePixelSize = 14;
constexpr int MessagePixelSize = 11;

QFont labelFont(int weight, int pixelSize)
{
    QFont font(QStringLiteral("Open Sans"));
    font.setWeight(weight);
    font.setPixelSize(pixelSize);
    return font;
}
} // namespace

namespace PasswordDialogLayout {
QGridLayout *makeGrid(QLabel *title, QLabel *message)
{
    title->setFont(labelFont(TitleWeight, TitlePixelSize));
    message->setFont(labelFont(QFont::Normal, MessagePixelSize));
    message->setStyleSheet(QStringLiteral("color: red"));

    auto *grid = new QGridLayout;
    grid->setSpacing(Spacing);
    grid->addWidget(title, TitleRow, 0, 1, 2, Qt::AlignCenter);
    grid->setRowMinimumHeight(TitleRow + 1, HeadingGap);
    grid->addWidget(message, MessageRow, 0, 1, 2, Qt::AlignCenter);
    grid->setColumnMinimumWidth(1, FieldColumnWidth);
    return grid;
}

void addField(QGridLayout *grid, int row, QLabel *label, QWidget *field)
{
    grid->addWidget(label, row, 0, Qt::AlignRight);
    grid->addWidget(field, row, 1);
}
} // namespace PasswordDialogLayout
