#include "vyhost/array/Text.h"

#include <algorithm>

#include "vyhost/foundation/Unicode.h"

#include "array/Header.h"

namespace matrix {

ArrayPtr create(std::u16string_view text) {
    auto array = detail::createFull(qaCHAR_CLASS, {text.empty() ? 0u : 1u, text.size()});
    std::ranges::copy(text, static_cast<char16_t*>(array->data));
    return array;
}

ArrayPtr create(std::string_view text) { return create(rq::i18n::to_ustring(text)); }

ArrayPtr createCharMatrix(const std::vector<std::u16string>& rows) {
    std::size_t width = 0;
    for (const auto& row : rows) width = std::max(width, row.size());
    auto array = detail::createFull(qaCHAR_CLASS, {rows.size(), width});
    auto* next = static_cast<char16_t*>(array->data);
    for (std::size_t column = 0; column < width; ++column) {
        for (const auto& row : rows) *next++ = column < row.size() ? row[column] : u' ';
    }
    return array;
}

std::u16string get_ustring(const qaArray_tag* array) {
    if (!array || qaIsEmpty(array)) return {};
    if (qaIsChar(array)) return {static_cast<const char16_t*>(array->data), array->shape.count()};
    if (!Quorvane::String::isString(array) || !qaIsScalar(array)) return {};
    return Quorvane::String::getString(array)[0].value_or(u"");
}

std::string get_string(const qaArray_tag* array) { return rq::i18n::to_string(get_ustring(array)); }

std::vector<std::u16string> get_ustring_array(const qaArray_tag* array) {
    if (!array || !qaIsChar(array)) return {};
    std::vector<std::u16string> rows(detail::checkedCount(qaGetM(array), sizeof(std::u16string)));
    const auto* characters = static_cast<const char16_t*>(array->data);
    for (std::size_t i = 0; i < array->shape.count(); ++i) rows[i % rows.size()] += characters[i];
    return rows;
}

}  // namespace matrix

qaArray_tag* qaCreateString(const char* text) { return matrix::create(text ? text : "").release(); }

qaArray_tag* qaCreateString_UTF16(const char16_t* text) {
    return matrix::create(text ? text : u"").release();
}

qaArray_tag* qaCreateCharMatrixFromStrings(std::size_t count, const char* const* texts) {
    std::vector<std::u16string> rows;
    for (const char* text : std::span(texts, count)) {
        rows.push_back(rq::i18n::to_ustring(text ? text : ""));
    }
    return matrix::createCharMatrix(rows).release();
}

std::string qaArrayToStdString(const qaArray_tag* array) { return matrix::get_string(array); }

char* qaArrayToString(const qaArray_tag* array) {
    if (!qaIsChar(array)) return nullptr;
    const std::string text = matrix::get_string(array);
    auto* copy = static_cast<char*>(qaCalloc(text.size() + 1, 1));
    if (copy) text.copy(copy, text.size());
    return copy;
}
