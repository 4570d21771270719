#include "vyhost/array/Describe.h"

#include <charconv>
#include <cmath>
#include <functional>

#include "vyhost/array/ClassDispatch.h"
#include "vyhost/array/References.h"
#include "vyhost/array/Sparse.h"
#include "vyhost/array/Strings.h"
#include "vyhost/array/Struct.h"
#include "vyhost/array/Text.h"
#include "vyhost/foundation/Unicode.h"

namespace matrix {
namespace {

template <class T>
std::string numberText(T value) {
    if constexpr (std::is_floating_point_v<T>) {
        if (std::isnan(value)) return "NaN";
        if (std::isinf(value)) return value < 0 ? "-Inf" : "Inf";
    }
    char text[32];
    return {text, std::to_chars(text, std::end(text), +value).ptr};
}

template <class T>
std::string valueText(const T* parts, bool isComplex) {
    if (!isComplex) return numberText(parts[0]);
    const std::string imaginary = numberText(parts[1]);
    return numberText(parts[0]) + (imaginary[0] == '-' ? "" : "+") + imaginary + 'i';
}

/// The texts of the elements row by row, with ';' between rows and '|' between pages.
std::string layOut(const qaArray_tag* array, const char* separator,
                   const std::function<std::string(std::size_t)>& textAt) {
    const std::size_t rows = qaGetM(array);
    const std::size_t columns = qaGetDimensions(array)[1];
    std::string text;
    for (std::size_t i = 0; i < qaGetNumberOfElements(array); ++i) {
        const std::size_t inPage = i % (rows * columns);
        if (i > 0) text += inPage == 0 ? "|" : inPage % columns == 0 ? ";" : separator;
        text += textAt(i - inPage + inPage % columns * rows + inPage / columns);
    }
    return text;
}

std::string numbersText(const qaArray_tag* array) {
    const bool isComplex = qaIsComplex(array);
    if (qaIsSparse(array) && qaGetNumberOfElements(array) > 1000) {
        std::string text;
        for (const auto& entry : getSparseEntries(array)) {
            const double parts[] = {entry.real, entry.imaginary};
            text += (text.empty() ? "(" : " (") + numberText(entry.row) + ',' +
                    numberText(entry.column) + ")=" + valueText(parts, isComplex);
        }
        return text;
    }
    const ArrayPtr full(qaMustBeFull(array));
    return layOut(full.get(), " ", [&](std::size_t i) {
        return visitNumericOrLogicalClass(qaGetClassID(full.get()), [&]<class T>(
                                                                        std::type_identity<T>) {
            return valueText(static_cast<const T*>(qaGetData(full.get())) + (isComplex ? 2 * i : i),
                             isComplex);
        });
    });
}

std::string charsText(const qaArray_tag* array) {
    if (qaIsEmpty(array)) return "''";
    std::string text;
    for (const auto& line : get_ustring_array(array)) {
        text.append(text.empty() ? "'" : ";'").append(rq::i18n::to_string(line)).append("'");
    }
    return qaGetM(array) == 1 ? text : '[' + text + ']';
}

std::string fieldsText(const qaArray_tag* array, std::size_t index) {
    std::string text = "{";
    for (int field = 0; field < qaGetNumberOfFields(array); ++field) {
        text.append(field > 0 ? ", " : "")
            .append(qaGetFieldNameByNumber(array, field))
            .append(": ");
        text += describe(qaGetFieldByNumber(array, index, field));
    }
    return text + '}';
}

std::string contentsText(const qaArray_tag* array) {
    if (qaIsChar(array)) return charsText(array);
    if (qaIsCell(array)) {
        return '{' + layOut(array, ", ", [&](auto i) { return describe(qaGetCell(array, i)); }) +
               '}';
    }
    if (qaIsStruct(array)) return layOut(array, " ", [&](auto i) { return fieldsText(array, i); });
    if (holdsReferences(array)) {
        return rq::i18n::to_string(qaFunctionHandleToUString(qaGetFunctionHandle(array)));
    }
    if (!Quorvane::String::isString(array)) return '[' + numbersText(array) + ']';
    const auto quoted = [texts = Quorvane::String::getString(array)](std::size_t i) {
        return texts[i] ? '"' + rq::i18n::to_string(*texts[i]) + '"' : "missing";
    };
    return '[' + layOut(array, " ", quoted) + ']';
}

}  // namespace

std::string describe(const qaArray_tag* array) {
    if (!array) return "null";
    std::string text = qaIsSparse(array) ? "sparse " : "";
    if (qaIsComplex(array)) text += "complex ";
    text += qaGetClassName(array);
    for (std::size_t i = 0; i < qaGetNumberOfDimensions(array); ++i) {
        text += (i == 0 ? ' ' : 'x') + numberText(qaGetDimensions(array)[i]);
    }
    const std::string contents = contentsText(array);
    return contents.empty() ? text : text + ' ' + contents;
}

}  // namespace matrix
