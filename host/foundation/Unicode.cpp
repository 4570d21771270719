#include "vyhost/foundation/Unicode.h"

namespace rq::i18n {
namespace {

constexpr char32_t replacement = 0xFFFD;

bool isSurrogate(char32_t point) { return point >= 0xD800 && point <= 0xDFFF; }

/// Takes one code point off the front of the text.
char32_t take(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < 0xC2 || lead > 0xF4) return replacement;

    const int trailing = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t point = lead & (0x3F >> trailing);
    for (int i = 0; i < trailing; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) return replacement;
        point = point << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    constexpr char32_t least[] = {0, 0x80, 0x800, 0x10000};
    return point < least[trailing] || point > 0x10FFFF || isSurrogate(point) ? replacement : point;
}

char32_t take(std::u16string_view& text) {
    const char32_t first = text.front();
    text.remove_prefix(1);
    if (!isSurrogate(first)) return first;
    if (first >= 0xDC00 || text.empty() || (text.front() & 0xFC00) != 0xDC00) return replacement;
    const char32_t second = text.front();
    text.remove_prefix(1);
    return 0x10000 + ((first & 0x3FF) << 10 | (second & 0x3FF));
}

}  // namespace

std::u16string utf8_to_ustring(std::string_view text) {
    std::u16string result;
    result.reserve(text.size());
    while (!text.empty()) {
        const char32_t point = take(text);
        if (point < 0x10000) {
            result += static_cast<char16_t>(point);
        } else {
            result += static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10));
            result += static_cast<char16_t>(0xDC00 + (point & 0x3FF));
        }
    }
    return result;
}

std::string ustring_to_utf8(std::u16string_view text) {
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        const char32_t point = take(text);
        const int trailing = point < 0x80 ? 0 : point < 0x800 ? 1 : point < 0x10000 ? 2 : 3;
        constexpr char32_t lead[] = {0, 0xC0, 0xE0, 0xF0};
        result += static_cast<char>(lead[trailing] | point >> 6 * trailing);
        for (int i = trailing - 1; i >= 0; --i) {
            result += static_cast<char>(0x80 | (point >> 6 * i & 0x3F));
        }
    }
    return result;
}

}  // namespace rq::i18n
