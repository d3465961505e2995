#pragma once

class QQmlEngine;

// Notes come from other people: shared projects, mails, phones. An engine
// that shows them loads only what is on this computer or in the program
// (file:, qrc: and data: addresses); any other address a note names, an
// image on a web server above all, is refused without a connection.
namespace LocalResourcesOnly {

// Every network access of the engine from now on goes through the refusal.
void install(QQmlEngine *engine);

} // namespace LocalResourcesOnly
