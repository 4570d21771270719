#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "vydatatypes/core/PlainText.h"

// A search of names kept in byte order for those that a text, read in lower case, begins. Those
// names follow one another, from the first that is not below the text; a name equal to the text
// would be the first of them. So one binary search and a look at two names answer it, without a
// copy of the text.

namespace graphics::datatype {

/// Where a stored name stands in byte order to the text looked for.
enum class Placing { before, equal, begunByText, after };

namespace name_search {

/// Each byte as `toAsciiLower` makes it, eight at a time: a byte's top bit is set in `fromA` from
/// 'A' up and in `pastZ` past 'Z', without a carry into the next byte, and a byte whose own top
/// bit is set is no letter.
constexpr std::uint64_t lowered(std::uint64_t bytes) {
    constexpr std::uint64_t ones = 0x0101010101010101;
    const std::uint64_t low = bytes & 0x7f * ones;
    const std::uint64_t fromA = low + (0x80 - 'A') * ones;
    const std::uint64_t pastZ = low + (0x80 - 'Z' - 1) * ones;
    return bytes | ((fromA ^ pastZ) & ~bytes & 0x80 * ones) >> 2;
}

template <class Word>
std::uint64_t wordAt(const char* at) {
    Word word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

/// Whether the words of `name` and of `text` lowered, read at `at`, differ, and if so, where the
/// first byte that differs places the name. On a machine that keeps the first byte lowest.
template <class Word>
bool differs(std::string_view name, std::string_view text, std::size_t at, Placing& placed) {
    const std::uint64_t stored = wordAt<Word>(name.data() + at);
    const std::uint64_t given = lowered(wordAt<Word>(text.data() + at));
    if (stored == given) return false;
    const int shift = std::countr_zero(stored ^ given) & ~7;
    placed = (stored >> shift & 0xff) < (given >> shift & 0xff) ? Placing::before : Placing::after;
    return true;
}

}  // namespace name_search

/// `name` against `text` taken in lower case and, with `skipSpace`, without its white space.
inline Placing placing(std::string_view name, std::string_view text, bool skipSpace) {
    std::size_t at = 0;
    if (!skipSpace) {
        // The same, a word at a time where both have four bytes or more in common. A last word
        // that overlaps the one before it finds its first difference past the bytes already
        // found equal.
        const std::size_t common = std::min(name.size(), text.size());
        if constexpr (std::endian::native == std::endian::little) {
            using name_search::differs;
            Placing placed;
            if (common >= 8) {
                for (; at + 8 <= common; at += 8) {
                    if (differs<std::uint64_t>(name, text, at, placed)) return placed;
                }
                if (at < common && differs<std::uint64_t>(name, text, common - 8, placed)) {
                    return placed;
                }
                at = common;
            } else if (common >= 4) {
                if (differs<std::uint32_t>(name, text, 0, placed) ||
                    differs<std::uint32_t>(name, text, common - 4, placed)) {
                    return placed;
                }
                at = common;
            }
        }
        while (at < common && name[at] == toAsciiLower(text[at])) ++at;
        if (at < common) {
            const auto stored = static_cast<unsigned char>(name[at]);
            return stored < static_cast<unsigned char>(toAsciiLower(text[at])) ? Placing::before
                                                                               : Placing::after;
        }
        if (name.size() == text.size()) return Placing::equal;
        return name.size() < text.size() ? Placing::before : Placing::begunByText;
    }
    for (const char character : text) {
        if (isAsciiSpace(character)) continue;
        if (at == name.size()) return Placing::before;
        const auto stored = static_cast<unsigned char>(name[at]);
        const auto given = static_cast<unsigned char>(toAsciiLower(character));
        if (stored != given) return stored < given ? Placing::before : Placing::after;
        ++at;
    }
    return at == name.size() ? Placing::equal : Placing::begunByText;
}

template <class Iterator>
struct NameMatch {
    enum Kind {
        none,
        /// `found` equals the text; other names may begin with it too.
        equal,
        /// `found` is the only name that begins with the text.
        only,
        /// Several names begin with the text, and none equals it.
        several,
    };
    Kind kind;
    Iterator found;
};

/// Among the entries `[first, last)`, whose names are in byte order, those that the text begins;
/// `place` gives an entry's `Placing` to the text.
template <class Iterator, class Place>
NameMatch<Iterator> findByBeginning(Iterator first, Iterator last, Place place) {
    using Match = NameMatch<Iterator>;
    // A binary search for the first entry not before the text, which keeps that entry's placing:
    // the last entry found not before the text is the one where the search ends.
    auto count = std::distance(first, last);
    Placing found = Placing::after;
    while (count > 0) {
        const auto half = count / 2;
        const Iterator middle = std::next(first, half);
        const Placing placed = place(*middle);
        if (placed == Placing::before) {
            first = std::next(middle);
            count -= half + 1;
        } else {
            found = placed;
            count = half;
        }
    }
    if (first == last) return {Match::none, last};
    if (found == Placing::equal) return {Match::equal, first};
    if (found != Placing::begunByText) return {Match::none, last};
    const Iterator next = std::next(first);
    const bool several = next != last && place(*next) == Placing::begunByText;
    return {several ? Match::several : Match::only, first};
}

}  // namespace graphics::datatype
