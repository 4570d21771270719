#pragma once

#include "vyhost/Export.h"

/// Whether the regular expression matches anywhere in the text, the case of ASCII letters aside.
/// Null counts as the empty text.
///
/// It knows `. ^ $ | ( ) (?: ) [ ] [^ ]`, the quantifiers `* + ? {n} {n,} {n,m}` (also lazy), the
/// classes `\d \s \w \D \S \W` and the escapes `\f \n \r \t \v`. A pattern that is malformed, or
/// whose counts multiply beyond reason, matches nothing. It neither recurses nor backtracks.
VYHOST_API bool reMatchi(const char* text, const char* pattern) noexcept;
