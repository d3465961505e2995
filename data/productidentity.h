#pragma once

#include <QString>

// The product's names and versions as the windows and scenes show them.
namespace ProductIdentity {
// The application name and the first two parts of its version ("Name 4.0"):
// ratings and the start counter are kept per short version.
QString shortVersionString();
// The application name and its whole version.
QString fullVersionString();
// The product label of the splash scene and the about texts ("Quorvane:Me 4").
QString fullProductLabel();
} // namespace ProductIdentity
