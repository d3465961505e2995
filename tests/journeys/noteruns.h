#pragma once

#include <QString>

// The character formats of a stored rich-text note, as a journey checks them.
namespace NoteRuns {

// The formats of text in the note, as letters: "b" bold, "i" italic, "u"
// underlined, "" plain; "missing" when the note lacks the text, "mixed" when
// its characters differ.
QString formats(const QString &html, const QString &text);

} // namespace NoteRuns
