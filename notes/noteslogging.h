#pragma once

#include <QLoggingCategory>

// Traces of the note windows and editors; never the text of a note.
Q_DECLARE_LOGGING_CATEGORY(lcNotes)
