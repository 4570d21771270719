#include "vyhost/array/Describe.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <vector>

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

/// Where the element that comes `position`-th, row by row, is stored, and what goes before it:
/// ';' between rows, '|' between pages and `separator` between the others of a row.
struct Placement {
    std::size_t index;
    const char* before;
};

Placement placement(const qaArray_tag* array, std::size_t position, const char* separator) {
    const std::size_t rows = qaGetM(array);
    const std::size_t columns = qaGetDimensions(array)[1];
    const std::size_t inPage = position % (rows * columns);
    const char* before = position == 0           ? ""
                         : inPage == 0           ? "|"
                         : inPage % columns == 0 ? ";"
                                                 : separator;
    return {position - inPage + inPage % columns * rows + inPage / columns, before};
}

/// The texts of the elements row by row.
std::string layOut(const qaArray_tag* array, const char* separator,
                   const std::function<std::string(std::size_t)>& textAt) {
    std::string text;
    for (std::size_t i = 0; i < qaGetNumberOfElements(array); ++i) {
        const Placement place = placement(array, i, separator);
        text.append(place.before) += textAt(place.index);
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

/// The contents of an array that holds no arrays.
std::string contentsText(const qaArray_tag* array) {
    if (qaIsChar(array)) return charsText(array);
    if (holdsReferences(array)) {
        return rq::i18n::to_string(qaFunctionHandleToUString(qaGetFunctionHandle(array)));
    }
    if (!Quorvane::String::isString(array)) return '[' + numbersText(array) + ']';
    const auto quoted = [texts = Quorvane::String::getString(array)](std::size_t i) {
        return texts[i] ? '"' + rq::i18n::to_string(*texts[i]) + '"' : "missing";
    };
    return '[' + layOut(array, " ", quoted) + ']';
}

std::string headerText(const qaArray_tag* array) {
    std::string text = qaIsSparse(array) ? "sparse " : "";
    if (qaIsComplex(array)) text += "complex ";
    text += qaGetClassName(array);
    for (std::size_t i = 0; i < qaGetNumberOfDimensions(array); ++i) {
        text += (i == 0 ? ' ' : 'x') + numberText(qaGetDimensions(array)[i]);
    }
    return text;
}

/// A cell array or structure being written out: the position, row by row, of the element at hand,
/// and of a structure the field at hand, or `closed` between elements.
struct Frame {
    static constexpr int closed = -1;

    const qaArray_tag* array;
    std::size_t position = 0;
    int field = closed;
};

/// Appends the text of an array up to its first element, or all of it when it holds no arrays,
/// and in the first case stacks it. A cell array's elements are written "{a, b;c, d}", a
/// structure's "{f: a, g: b} {f: c, g: d}".
void begin(const qaArray_tag* array, std::string& text, std::vector<Frame>& frames) {
    if (!array) {
        text += "null";
        return;
    }
    text += headerText(array);
    if (qaIsCell(array)) {
        text += " {";
    } else if (qaIsStruct(array)) {
        if (!qaIsEmpty(array)) text += ' ';
    } else {
        const std::string contents = contentsText(array);
        if (!contents.empty()) text.append(" ").append(contents);
        return;
    }
    frames.push_back({array});
}

/// Appends what comes next in the innermost frame, which may stack another or end this one.
void step(std::string& text, std::vector<Frame>& frames) {
    Frame& frame = frames.back();
    const qaArray_tag* array = frame.array;
    const bool ended = frame.position == qaGetNumberOfElements(array);
    if (qaIsCell(array)) {
        if (ended) {
            text += '}';
            frames.pop_back();
            return;
        }
        const Placement place = placement(array, frame.position++, ", ");
        text += place.before;
        return begin(qaGetCell(array, place.index), text, frames);
    }
    if (frame.field == Frame::closed) {
        if (ended) return frames.pop_back();
        text.append(placement(array, frame.position, " ").before) += '{';
        frame.field = 0;
    } else if (frame.field == qaGetNumberOfFields(array)) {
        text += '}';
        ++frame.position;
        frame.field = Frame::closed;
    } else {
        const int field = frame.field++;
        text.append(field > 0 ? ", " : "").append(qaGetFieldNameByNumber(array, field)) += ": ";
        const std::size_t index = placement(array, frame.position, " ").index;
        begin(qaGetFieldByNumber(array, index, field), text, frames);
    }
}

}  // namespace

std::string describe(const qaArray_tag* array) {
    // The arrays inside are visited from a list of frames, not by a call per level, so that
    // nesting of any depth takes a bounded stack.
    std::string text;
    std::vector<Frame> frames;
    begin(array, text, frames);
    while (!frames.empty()) step(text, frames);
    return text;
}

}  // namespace matrix
