#pragma once

#include <QString>

class QUrl;

// The one way links from notes and attachments are opened. They come from
// other members and devices too, so only web pages, mails and calendar entries
// open directly; a local file or any other scheme may start a program, and the
// user is asked first with the full address shown.
namespace LinkGate {

bool opensWithoutAsking(const QUrl &url);
// True when the link was handed to the desktop; a refused or failed opening
// is traced.
bool open(const QUrl &url);

} // namespace LinkGate
