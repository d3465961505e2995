#pragma once

class QGridLayout;
class QLabel;
class QWidget;

// The frame both password dialogs share: the heading on top, the red
// refusal message at the bottom, the fields in rows 2 to 5 between them.
namespace PasswordDialogLayout {
enum Row { TitleRow = 0, FirstFieldRow = 2, MessageRow = 6 };

QGridLayout *makeGrid(QLabel *title, QLabel *message);
// A field with its label to its left.
void addField(QGridLayout *grid, int row, QLabel *label, QWidget *field);
} // namespace PasswordDialogLayout
