#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace gui_objects {

/// Consumes a text from the front.
template <class Char>
class Scanner {
public:
    using Text = std::basic_string_view<Char>;

    explicit Scanner(Text text) : rest_(text) {}

    Text rest() const { return rest_; }
    bool atEnd() const { return rest_.empty(); }

    /// Up to `count` characters.
    Text take(std::size_t count) {
        const Text taken = rest_.substr(0, count);
        rest_.remove_prefix(taken.size());
        return taken;
    }
    Text takeWhile(Text anyOf) { return take(rest_.find_first_not_of(anyOf)); }
    Text takeUntil(Text anyOf) { return take(rest_.find_first_of(anyOf)); }

    /// Consumes the prefix if it is next.
    bool accept(Text prefix) {
        if (!rest_.starts_with(prefix)) return false;
        rest_.remove_prefix(prefix.size());
        return true;
    }

private:
    Text rest_;
};

constexpr std::string_view blanks = " \t\r\n";

/// Null is the empty text.
inline std::string_view textOrEmpty(const char* text) { return text ? text : ""; }

inline std::string_view withoutTrailingBlanks(std::string_view text) {
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

inline std::string_view trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(blanks)));
    return withoutTrailingBlanks(text);
}

}  // namespace gui_objects
