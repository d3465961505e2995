#pragma once

// The bounds a note keeps, whatever brings its text: an import or a paste.
namespace NoteLimits {

// Characters of text in one note.
constexpr int MaxCharacters = 1 << 20;

} // namespace NoteLimits
