/*
 * Turns typed text into a name that can be stored, or into an empty string, telling the user why
 * except when a rename is blank.
 */
#include "typedname.h"

#include "dialogpresenter.h"
#include "itemname.h"

QString TypedName::take(const QString &typed, Use use)
{
    const ItemName name = ItemName::clean(typed);
    if (name.isUsable())
        return name.text();
    if (use == Use::NewEntry || name.verdict() != ItemName::Verdict::Blank)
        tellRefusal(name.refusalText());
    return QString();
}

void TypedName::tellRefusal(const QString &reason)
{
    DialogPresenter::current()->showMessage(tr("Name Not Accepted"), reason, tr("OK"));
}
