#pragma once

#include <QLatin1String>

// The kinds of a context, as aicontexts.type stores them; an empty kind is a
// plain context.
namespace ContextKind {
inline constexpr QLatin1String People("1");
inline constexpr QLatin1String Location("2");
inline constexpr QLatin1String Event("3");
} // namespace ContextKind
