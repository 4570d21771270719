#include "vydatatypes/color/ColorNameTable.h"

#include <algorithm>
#include <mutex>

#include "vydatatypes/color/ColorBase.h"
#include "vydatatypes/core/PlainText.h"

namespace graphics::datatype {
namespace {

// The text looked for is compared in lower case, which no locale changes, without a copy.

/// As `name.compare(lower-case text)`, byte by byte.
int compareLowered(std::string_view name, std::string_view text) {
    const std::size_t common = std::min(name.size(), text.size());
    for (std::size_t i = 0; i < common; ++i) {
        const auto stored = static_cast<unsigned char>(name[i]);
        const auto given = static_cast<unsigned char>(toAsciiLower(text[i]));
        if (stored != given) return stored < given ? -1 : 1;
    }
    return name.size() < text.size() ? -1 : name.size() > text.size() ? 1 : 0;
}

bool beginsWithLowered(std::string_view name, std::string_view text) {
    return name.size() >= text.size() && compareLowered(name.substr(0, text.size()), text) == 0;
}

}  // namespace

ColorNameTable& ColorNameTable::getInstance() {
    static ColorNameTable* const table = new ColorNameTable;
    return *table;
}

ColorNameTable::ColorNameTable() {
    const std::pair<const char*, NamedColor> defaults[] = {
        {"yellow", {1, 1, 0}}, {"magenta", {1, 0, 1}}, {"cyan", {0, 1, 1}}, {"red", {1, 0, 0}},
        {"green", {0, 1, 0}},  {"g", {0, 1, 0}},       {"blue", {0, 0, 1}}, {"b", {0, 0, 1}},
        {"bl", {0, 0, 1}},     {"black", {0, 0, 0}},   {"w", {1, 1, 1}},    {"white", {1, 1, 1}},
        {"k", {0, 0, 0}},
    };
    for (const auto& [name, color] : defaults) set(name, color);
}

std::vector<ColorNameTable::Row>::const_iterator ColorNameTable::lowerBound(
    std::string_view name) const {
    if (name.empty()) return rows_.begin();
    const auto initial = static_cast<unsigned char>(toAsciiLower(name.front()));
    auto row = rows_.begin() + static_cast<std::ptrdiff_t>(firstOfInitial_[initial]);
    const auto end = rows_.begin() + static_cast<std::ptrdiff_t>(firstOfInitial_[initial + 1]);
    while (row != end && compareLowered(row->name, name) < 0) ++row;
    return row;
}

ColorNameTable::Match ColorNameTable::match(std::string_view name, NamedColor* found) const {
    // The names that begin with the text follow one another, from the first not below it; one
    // equal to it would come first.
    const auto first = lowerBound(name);
    if (first == rows_.end() || !beginsWithLowered(first->name, name)) return Match::none;
    const auto second = std::next(first);
    const bool several = second != rows_.end() && beginsWithLowered(second->name, name);
    if (several && compareLowered(first->name, name) != 0) return Match::ambiguous;
    if (found) *found = first->color;
    return Match::one;
}

void ColorNameTable::set(const std::string& name, const NamedColor& color) {
    auto row = std::lower_bound(
        rows_.begin(), rows_.end(), name,
        [](const Row& stored, const std::string& key) { return stored.name < key; });
    if (row != rows_.end() && row->name == name) {
        row->color = color;
        return;
    }
    rows_.insert(row, Row{name, color});
    // An empty name, which has no first byte, sorts before all others.
    std::size_t next = 0;
    for (std::size_t initial = 0; initial < 256; ++initial) {
        while (next < rows_.size() && !rows_[next].name.empty() &&
               static_cast<unsigned char>(rows_[next].name.front()) < initial) {
            ++next;
        }
        while (next < rows_.size() && rows_[next].name.empty()) ++next;
        firstOfInitial_[initial] = next;
    }
    firstOfInitial_[256] = rows_.size();
}

bool ColorNameTable::contains(std::string_view name) const {
    const std::shared_lock lock(mutex_);
    return match(name, nullptr) != Match::none;
}

NamedColor ColorNameTable::lookup(std::string_view name) const {
    return find(name).value_or(NamedColor{0, 0, 0});
}

std::optional<NamedColor> ColorNameTable::find(std::string_view name) const {
    NamedColor color{};
    Match result;
    {
        const std::shared_lock lock(mutex_);
        result = match(name, &color);
    }
    if (result == Match::ambiguous) throwDirectly<NORVIX::datatypes::RGBAColor::AmbiguousName>();
    return result == Match::one ? std::optional(color) : std::nullopt;
}

void ColorNameTable::addNamedColor(const std::string& name, double red, double green, double blue,
                                   bool replace) {
    std::unique_lock lock(mutex_);
    if (!replace && match(name, nullptr) != Match::none) {
        lock.unlock();
        throwError(NORVIX::datatypes::colornametable::AddNameColor(
            "ColorNameTable::addNamedColor, color name: " + name +
            " is already used in the color table."));
    }
    set(name, NamedColor{red, green, blue});
}

ColorNameTable::ColorMap ColorNameTable::getColorMap() const {
    const std::shared_lock lock(mutex_);
    ColorMap map;
    for (const Row& row : rows_) map.emplace_hint(map.end(), row.name, row.color);
    return map;
}

}  // namespace graphics::datatype
