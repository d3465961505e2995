#pragma once

#include <QString>

// A note of about `characters` characters of HTML: paragraphs of plain words.
inline QString plainWordsNote(int characters)
{
    const QString paragraph = QStringLiteral("<p>The quick brown fox jumps over the lazy dog, again and again.</p>");
    QString note;
    note.reserve(characters + paragraph.size());
    while (note.size() < characters)
        note += paragraph;
    return note;
}
