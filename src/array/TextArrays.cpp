/*
 * Reads host text arrays into `std::string`, and turns string arrays into plain text arrays or
 * cells of them. The readers narrow down step by step: `scalarTextOf` filters,
 * `getStdStringFromTextQaArray` splits char from string arrays, and `getZQStringFromQaArray` reads
 * the first string.
 */
#include "vydatatypes/core/TextArrays.h"

#include "vydatatypes/core/SharedErrors.h"
#include "vyhost/array/Strings.h"
#include "vyhost/array/Text.h"
#include "vyhost/foundation/Unicode.h"

namespace graphics::datatype {

namespace strings = Quorvane::String;

std::string getStringFromQaArray(const qaArray_tag* array) { return matrix::get_string(array); }

// The empty optional keeps "not one usable text" apart from a text that is empty.
std::optional<std::string> scalarTextOf(const qaArray_tag* array) {
    if (!strings::isNonMissingScalarText(array)) return std::nullopt;
    return utils::getStdStringFromTextQaArray(array);
}

std::string utils::getStdStringFromTextQaArray(const qaArray_tag* array) {
    if (array && qaIsChar(array)) return qaArrayToStdString(array);
    return strings::isString(array) ? getZQStringFromQaArray(array) : "";
}

std::string utils::getZQStringFromQaArray(const qaArray_tag* array) {
    if (!array) return "";
    const strings::String texts = strings::getString(array);
    if (texts.empty()) return "";
    // Only the first element is looked at; a missing one raises an error instead of reading as
    // empty text.
    if (!texts.front()) throwMissingNotSupported();
    return rq::i18n::to_string(*texts.front());
}

matrix::ArrayPtr utils::zqStringToQaArray(const qaArray_tag* array) {
    if (!array) return nullptr;
    const strings::String texts = strings::getString(array);
    // A single string comes back without a cell around it, and a missing one becomes empty text.
    if (texts.size() == 1) return matrix::create(texts.front().value_or(u""));

    matrix::ArrayPtr cells(
        qaCreateCellArray(qaGetNumberOfDimensions(array), qaGetDimensions(array)));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Missing strings leave their cell unset. An empty string array gives an empty cell array
        // of the same dimensions.
        if (texts[i]) qaSetCell(cells.get(), i, matrix::create(*texts[i]).release());
    }
    return cells;
}

matrix::ArrayPtr utils::copyAndReplaceStringForCellArray(const qaArray_tag* cells) {
    if (!cells || !qaIsCell(cells)) return nullptr;

    // The copy has two dimensions: 2-by-3-by-4 cells become 2-by-12. The linear index still
    // reaches the same element.
    matrix::ArrayPtr copy(qaCreateCellMatrix(qaGetM(cells), qaGetN(cells)));
    for (std::size_t i = 0; i < qaGetNumberOfElements(cells); ++i) {
        const qaArray_tag* element = qaGetCell(cells, i);
        if (!element) continue;
        matrix::ArrayPtr replaced = strings::isString(element)
                                        ? zqStringToQaArray(element)
                                        : matrix::detail::do_deep_copy(element);
        qaSetCell(copy.get(), i, replaced.release());
    }
    return copy;
}

}  // namespace graphics::datatype
