#include "vyhost/gui/NStrings.h"

#include <algorithm>

#include "vyhost/array/Strings.h"
#include "vyhost/foundation/Unicode.h"
#include "vyhost/gui/UTF16String.h"

#include "gui/CellColumn.h"

namespace {

std::string_view textOf(const std::optional<std::string>& entry) {
    return entry ? *entry : std::string_view();
}

}  // namespace

NStrings::NStrings(const NStrings* other) {
    if (other) *this = *other;
}

NStrings::NStrings(const qaArray_tag* array) {
    if (!array) return;
    for (const auto& text : gui_objects::createUTF16StringsFromArray(array)) {
        entries_.emplace_back(rq::i18n::to_string(text.to_ustring()));
    }
    if (qaIsCell(array) || (Quorvane::String::isString(array) && !qaIsScalar(array))) {
        format_ = OutputFormat::Cell;
    }
}

NStrings::NStrings(unsigned int count, const char* const* strings)
    : entries_(count), format_(OutputFormat::Cell) {
    for (unsigned int i = 0; strings && i < count; ++i) {
        if (strings[i]) entries_[i] = strings[i];
    }
}

const char* NStrings::operator[](int index) const {
    const auto& entry = entries_.at(static_cast<std::size_t>(index));
    return entry ? entry->c_str() : nullptr;
}

void NStrings::setStringAt(int index, const char* text) {
    entries_.at(static_cast<std::size_t>(index)) =
        text ? std::optional<std::string>(text) : std::nullopt;
}

qaArray_tag* NStrings::toMatrix() const {
    std::vector<std::u16string> texts;
    texts.reserve(entries_.size());
    for (const auto& entry : entries_) texts.push_back(rq::i18n::to_ustring(textOf(entry)));

    if (format_ == OutputFormat::Cell) return gui_objects::createCellColumn(texts).release();
    return matrix::createCharMatrix(texts).release();
}

bool NStrings::operator==(const NStrings& other) const {
    return std::ranges::equal(entries_, other.entries_, {}, textOf, textOf);
}
