/*
 * Rewrites text, numbers and categories as char arrays or cells of them. convertToTextArray runs
 * TextArrayCheck and picks one branch by its flags: char arrays go to charText, numbers to
 * convertNumericToText and cells to normalizeTextCell, which uses the other two on its elements.
 * String objects and categoricals are first turned into a plainer array and then sent through
 * convertToTextArray again.
 */
#include "text/TextNormaliser.h"

#include <cmath>
#include <cstdint>
#include <span>
#include <utility>

#include "vydatatypes/core/ArrayBase.h"
#include "vydatatypes/core/ElementView.h"
#include "vydatatypes/core/PlainText.h"
#include "vydatatypes/core/TextArrays.h"
#include "vydatatypes/text/TextArrayCheck.h"
#include "vydatatypes/text/TextString.h"
#include "vyhost/array/Errors.h"
#include "vyhost/array/Strings.h"
#include "vyhost/array/Text.h"
#include "vyhost/foundation/Unicode.h"
#include "vyhost/objects/ObjectArray.h"

#include "array/Lanes.h"

namespace graphics::datatype {
namespace {

constexpr std::u16string_view lineFeed = u"\n";

/// Whether the characters hold the one sought, read 32 at a time: a loop over single characters
/// takes from one to two cycles each, as the compiler happens to place it.
bool holdsCharacter(const char16_t* characters, std::size_t count, char16_t sought) {
    using Units = Lanes<std::uint16_t>;
    constexpr std::size_t lanes = laneCount<std::uint16_t>;
    const auto* units = reinterpret_cast<const std::uint16_t*>(characters);
    // Adding the scalar to a zero vector spreads it over every lane, so one comparison tests them
    // all.
    const Units wanted = static_cast<std::uint16_t>(sought) + Units{};
    std::size_t i = 0;
    // The bound keeps all four loads inside the text. With 8 lanes and 70 characters, i stops at
    // 64 and leaves 6 for the search below.
    for (; i + 4 * lanes <= count; i += 4 * lanes) {
        const auto found = (loadLanes(units + i) == wanted) |
                           (loadLanes(units + i + lanes) == wanted) |
                           (loadLanes(units + i + 2 * lanes) == wanted) |
                           (loadLanes(units + i + 3 * lanes) == wanted);
        if (anyLane(found)) return true;
    }
    // This also covers a text too short for one turn of the loop, and a count of 0.
    return std::u16string_view(characters + i, count - i).find(sought) != std::u16string_view::npos;
}

bool holdsLineFeed(const qaArray_tag* chars) {
    if (qaIsEmpty(chars)) return false;
    return holdsCharacter(static_cast<const char16_t*>(qaGetData(chars)),
                          qaGetNumberOfElements(chars), u'\n');
}

/// A shared-data copy, folded to M-by-(elements / M) when it has more than two dimensions.
matrix::ArrayPtr copyIn2D(const qaArray_tag* array) {
    matrix::ArrayPtr copy(createSharedDataCopy(array));
    // A 2-by-3-by-4 array has 24 elements and a height of 2, so its width becomes 12. Empty arrays
    // are left out because their height, the divisor, may be 0.
    if (!qaIsEmpty(copy.get()) && qaGetNumberOfDimensions(copy.get()) != 2)
        qaSetN(copy.get(), qaGetNumberOfElements(copy.get()) / qaGetM(copy.get()));
    return copy;
}

matrix::ArrayPtr splitAtLineFeeds(const qaArray_tag* chars) {
    return matrix::ArrayPtr(createCellColumnFromStrings(splitCharRows(chars, lineFeed)));
}

matrix::ArrayPtr charText(const qaArray_tag* chars, bool split) {
    // The result is a cell only if there is a line feed to split at; normalizeTextCell relies on
    // this to tell split elements from whole ones.
    return split && holdsLineFeed(chars) ? splitAtLineFeeds(chars) : copyIn2D(chars);
}

/// A row or a column of numbers becomes one text a row; anything else the empty text. Sparse and
/// complex arrays are read by their logical elements and real parts.
matrix::ArrayPtr convertNumericToText(const qaArray_tag* numbers) {
    if (!numbers || qaIsEmpty(numbers)) return matrix::ArrayPtr(qaCreateString(""));
    const std::size_t count = qaGetNumberOfElements(numbers);
    const std::size_t rows = qaGetM(numbers);
    // The quotient is the width with all further dimensions folded in. A 1-by-5 array passes by
    // its height and a 5-by-1 array by 5 / 5 = 1, but a 2-by-3 array gives 6 / 2 = 3 and becomes
    // the empty text. The test for emptiness above keeps rows from being 0.
    if (rows != 1 && count / rows != 1) return matrix::ArrayPtr(qaCreateString(""));
    // The host refuses, as being out of memory, a column of texts that it could not hold; asking
    // it first spares making a text for each of a huge sparse vector's elements.
    matrix::ArrayPtr(qaCreateNumericMatrix(count, 1, qaCHAR_CLASS, qaREAL));
    std::vector<std::u16string> texts;
    texts.reserve(count);
    for (std::size_t i = 0; i < count; ++i) texts.push_back(numberToText(realElement(numbers, i)));
    // The row [1 10] gives "1" and "10", which become two rows of one char matrix.
    return matrix::ArrayPtr(createCharMatrixFromStrings(texts));
}

// Works in three passes: it turns each element into a char array, or a cell if it was split, then
// counts the rows to come, then fills a column made at that size. Counting and filling must agree
// on every element, since the column does not grow.
matrix::ArrayPtr normalizeTextCell(const qaArray_tag* cells, bool split) {
    const std::size_t count = qaGetNumberOfElements(cells);
    std::vector<matrix::ArrayPtr> working(count);
    for (std::size_t i = 0; i < count; ++i) {
        const qaArray_tag* element = qaGetCell(cells, i);
        if (!element) {
            working[i].reset(qaCreateString(""));
        } else if (!Quorvane::String::isNonMissingScalarText(element)) {
            // The check lets a string object through whatever it holds, so one that is not a
            // single present text is refused only here.
            if (!qaIsNumericArrayType(element)) throwInvalidCellArray();
            working[i] = convertNumericToText(element);
        } else if (Quorvane::String::isString(element)) {
            working[i] = charText(utils::zqStringToQaArray(element).get(), split);
        } else {
            working[i] = charText(element, split);
        }
    }

    std::size_t rows = 0;
    bool anyCell = false;
    for (const matrix::ArrayPtr& element : working) {
        anyCell = anyCell || qaIsCell(element.get());
        if (!qaIsEmpty(element.get())) {
            rows += qaGetM(element.get());
        } else if (qaGetM(element.get()) > count) {
            throwInvalidCellArray();
        } else {
            ++rows;
        }
    }

    matrix::ArrayPtr column(qaCreateCellMatrix(rows, 1));
    std::size_t next = 0;
    // The column takes over what is appended, so callers pass a released or newly made array.
    const auto append = [&](qaArray_tag* element) { qaSetCell(column.get(), next++, element); };
    for (matrix::ArrayPtr& element : working) {
        // Each element adds at least one row, so equal counts mean one row each, and the arrays
        // can be moved in as they are. If one of three elements splits in two, rows is 4 and every
        // element is taken apart below.
        if (rows == count && !anyCell) {
            append(element.release());
        } else if (qaIsEmpty(element.get())) {
            append(qaCreateString(""));
        } else if (qaIsCell(element.get())) {
            for (std::size_t i = 0; i < qaGetNumberOfElements(element.get()); ++i)
                append(createSharedDataCopy(qaGetCell(element.get(), i)));
        } else {
            for (const std::u16string& row : matrix::get_ustring_array(element.get()))
                append(matrix::create(row).release());
        }
    }
    return column;
}

matrix::ArrayPtr categoriesAsStrings(const qaArray_tag* categorical) {
    const qaArray_tag* inputs[] = {categorical};
    const matrix::ArrayPtr strings = omCallMethod(OvoGetPublicClient(), "string", inputs);
    return utils::zqStringToQaArray(strings.get());
}

}  // namespace

void throwInvalidCellArray() {
    throwError<NORVIX::vy::datatypes::NumericOrStringDataType::InvalidCellArray>();
}

std::u16string numberToText(double value) {
    // NaN and the infinities are settled first, so formatNumber gets finite values only.
    if (std::isnan(value)) return u"NaN";
    if (std::isinf(value)) return value < 0 ? u"-Inf" : u"Inf";
    return rq::i18n::to_ustring(formatNumber(value));
}

std::vector<std::u16string> splitCharRows(const qaArray_tag* array,
                                          std::u16string_view delimiters) {
    if (!array) return {};
    // An empty array keeps its height: 3-by-0 gives three empty texts and 0-by-0 gives none.
    if (qaIsEmpty(array)) return std::vector<std::u16string>(qaGetM(array));
    std::vector<std::u16string> rows = matrix::get_ustring_array(array);
    std::vector<std::u16string> pieces;
    pieces.reserve(rows.size());
    for (std::u16string& row : rows) {
        std::size_t start = 0;
        // Empty pieces are kept. For "a|b|" cut at "|", end is 1 and then 3, which gives "a" and
        // "b", and the rest from 4 is a third, empty piece.
        for (std::size_t end; (end = row.find_first_of(delimiters, start)) != row.npos;
             start = end + 1) {
            pieces.push_back(row.substr(start, end - start));
        }
        // A row without a delimiter is a piece whole.
        pieces.push_back(start == 0 ? std::move(row) : row.substr(start));
    }
    return pieces;
}

matrix::ArrayPtr convertToTextArray(const qaArray_tag* input, bool split) {
    TextArrayCheck check(input);
    boost::exception_ptr error;
    check.check(error);
    if (!check.isValid()) qaReThrowException(error);

    if (check.isCharArray()) return charText(input, split);
    if (check.isStringObject())
        return convertToTextArray(utils::zqStringToQaArray(input).get(), split);
    if (check.isCellOfCharRows()) return normalizeTextCell(input, split);
    if (check.hasArrayFlag80()) return convertNumericToText(input);
    if (check.hasFlaggedCellElement() || check.hasStringCellElement())
        return normalizeTextCell(input, split);
    // What remains apart from categoricals is valid only for being empty, such as an empty cell,
    // and is copied unchanged.
    if (!check.isCategorical()) return matrix::ArrayPtr(createSharedDataCopy(input));
    return convertToTextArray(categoriesAsStrings(input).get(), split);
}

}  // namespace graphics::datatype
