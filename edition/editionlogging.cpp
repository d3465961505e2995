/*
 * Defines the shared logging category, printing from info level up.
 */
#include "editionlogging.h"

Q_LOGGING_CATEGORY(lcEdition, "quorvane.edition", QtInfoMsg)
