#pragma once

#include <QString>

// The stored form of a task's repeat rule, as the repeat pickers build it and
// the repeat logic reads it at fixed positions.
namespace RepeatRuleText {

// The empty rule (no repeat) or a whole rule of one of the four kinds, with
// digits in every number field: "dII", "wII:PPPPPPP" (P "0" or "1"),
// "mII:C:DD" and "yII:C:MM:DD". A rule the pickers still build (its day not
// chosen yet) is not one.
bool isStorable(const QString &rule);

} // namespace RepeatRuleText
