#ifndef NOTEPREVIEW_H
#define NOTEPREVIEW_H

#include <QString>

// Notes come from sync peers, mail and imports. Shown as rich text they would
// fetch every picture they name; this keeps only the program's own pictures
// ("qrc:"), so showing a note never reaches out of the program.
QString noteWithOwnPicturesOnly(const QString &html);

// The beginning of a note's HTML for its miniature, which shows a few lines:
// a long note is cut before a tag, so the miniature lays out a bounded part
// of it, whatever the note's length.
QString notePreviewHead(const QString &html);

#endif // NOTEPREVIEW_H
