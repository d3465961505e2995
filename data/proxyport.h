#pragma once

#include <QString>

namespace ProxyPort {

// The port a manual proxy can have, typed as decimal digits: 1 to 65535.
bool isValid(const QString &text);
// What a port field may store: a valid port, or nothing yet.
bool isStorable(const QString &text);

} // namespace ProxyPort
