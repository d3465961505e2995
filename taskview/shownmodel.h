#pragma once

#include <functional>

class ActionModel;

// The list the task view shows now, for the parts it owns: the view changes
// it with every switch of lists, so a part asks each time; null before one is shown.
using ShownModel = std::function<ActionModel *()>;
