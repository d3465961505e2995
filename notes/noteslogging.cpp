/*
 * Defines the notes logging category, with warnings and above on by default.
 */
#include "noteslogging.h"

Q_LOGGING_CATEGORY(lcNotes, "quorvane.notes", QtWarningMsg)
