#pragma once

#include <string>
#include <string_view>

#include "vyhost/Export.h"

/// Narrow text is UTF-8. What is ill-formed in either encoding becomes U+FFFD; NULs are kept.
namespace rq::i18n {

VYHOST_API std::u16string utf8_to_ustring(std::string_view text);
VYHOST_API std::string ustring_to_utf8(std::u16string_view text);

inline std::u16string to_ustring(std::string_view text) { return utf8_to_ustring(text); }
inline std::string to_string(std::u16string_view text) { return ustring_to_utf8(text); }

}  // namespace rq::i18n
