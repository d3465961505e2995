#pragma once

class QWidget;

// Tab and Shift+Tab in the order the layouts show the widgets: rows top to
// bottom, each row left to right, group boxes' contents in their place. A
// widget's tab chain otherwise follows the order the code made the widgets.
namespace FocusOrder {
void followLayout(QWidget *container);
} // namespace FocusOrder
