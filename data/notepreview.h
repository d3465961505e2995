#ifndef NOTEPREVIEW_H
#define NOTEPREVIEW_H

#include <QString>

// Notes come from sync peers, mail and imports. Shown as rich text they would
// fetch every picture they name; this keeps only the program's own pictures
// ("qrc:"), so showing a note never reaches out of the program.
QString noteWithOwnPicturesOnly(const QString &html);

#endif // NOTEPREVIEW_H
