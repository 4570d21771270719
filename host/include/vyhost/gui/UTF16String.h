#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "vyhost/Export.h"

struct qaArray_tag;

namespace gui_objects {

/// One text, which may hold NULs.
class UTF16String {
public:
    UTF16String() = default;
    explicit UTF16String(std::u16string text) : text_(std::move(text)) {}

    bool empty() const { return text_.empty(); }
    std::size_t length() const { return text_.size(); }
    const char16_t* c_str() const { return text_.c_str(); }
    const std::u16string& to_ustring() const { return text_; }
    bool operator==(const UTF16String&) const = default;

private:
    std::u16string text_;
};

/// The rows of a char array with their padding, the elements of a string array, or the texts of
/// each element of a cell of these. A missing string and an empty or unset cell element are one
/// empty text; null and an empty array of another class have none. Anything else raises
/// "NORVIX:gui_objects:ExpectedText".
VYHOST_API std::vector<UTF16String> createUTF16StringsFromArray(const qaArray_tag* array);

}  // namespace gui_objects
