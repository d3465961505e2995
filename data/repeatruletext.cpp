#include "repeatruletext.h"

#include <QRegularExpression>

bool RepeatRuleText::isStorable(const QString &rule)
{
    // ASCII digits only: the readers take the fields as decimal numbers.
    static const QRegularExpression wholeRule(QStringLiteral(
        "\\A(?:d[0-9]{2}|w[0-9]{2}:[01]{7}|m[0-9]{2}:[0-9]:[0-9]{2}|y[0-9]{2}:[0-9]:[0-9]{2}:[0-9]{2})\\z"));
    return rule.isEmpty() || wholeRule.match(rule).hasMatch();
}
