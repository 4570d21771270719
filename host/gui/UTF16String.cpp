#include "vyhost/gui/UTF16String.h"

#include "vyhost/array/Strings.h"
#include "vyhost/array/Text.h"

#include "array/Raise.h"

namespace gui_objects {
namespace {

void appendTexts(const qaArray_tag* array, std::vector<UTF16String>& texts) {
    if (qaIsChar(array)) {
        for (auto& row : matrix::get_ustring_array(array)) texts.emplace_back(std::move(row));
    } else if (Quorvane::String::isString(array)) {
        for (const auto& element : Quorvane::String::getString(array)) {
            texts.push_back(element ? UTF16String(*element) : UTF16String());
        }
    } else if (!qaIsEmpty(array)) {
        matrix::detail::raiseError("NORVIX:gui_objects:ExpectedText", {qaGetClassName(array)});
    }
}

}  // namespace

std::vector<UTF16String> createUTF16StringsFromArray(const qaArray_tag* array) {
    std::vector<UTF16String> texts;
    if (!array) return texts;
    if (!qaIsCell(array)) {
        appendTexts(array, texts);
        return texts;
    }

    for (std::size_t i = 0; i < qaGetNumberOfElements(array); ++i) {
        const qaArray_tag* element = qaGetCell(array, i);
        if (element && !qaIsEmpty(element)) {
            appendTexts(element, texts);
        } else {
            texts.emplace_back();
        }
    }
    return texts;
}

}  // namespace gui_objects
