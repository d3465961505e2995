/*
 * Every character is checked before converting, because toInt alone would accept a sign or
 * surrounding spaces, as in "+80".
 */
#include "proxyport.h"

namespace ProxyPort {

bool isValid(const QString &text)
{
    for (const QChar c : text) {
        if (!c.isDigit())
            return false;
    }
    bool number = false;
    const int port = text.toInt(&number);
    return number && port >= 1 && port <= 65535;
}

bool isStorable(const QString &text)
{
    return text.isEmpty() || isValid(text);
}

} // namespace ProxyPort
