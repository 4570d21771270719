/*
 * Moves colour matrices between rows of triplets, host arrays and text. Host arrays are stored
 * column by column, so the code that touches them steps by the row count to get from red to green
 * to blue. `readColorMatrixText` settles whether text is a keyword or a colour, and
 * `readColorMatrixNumbers` checks an array's shape before reading its rows. In both, bad input
 * leaves through an error, many of them chosen by the calling type.
 */
#include <string>

#include "vydatatypes/color/ColorNameTable.h"
#include "vydatatypes/core/ElementView.h"
#include "vydatatypes/core/PlainText.h"
#include "vyhost/array/Strings.h"
#include "vyhost/foundation/BadAlloc.h"
#include "vyhost/foundation/Unicode.h"

#include "ColorMatrixDefinition.h"

namespace graphics::datatype {

// The caller owns the new array. With two rows, the second one fills elements 1, 3 and 5.
qaArray_tag* colorRowsToArray(const ColorRows& rows) {
    const std::size_t count = rows.size();
    qaArray_tag* array = qaCreateDoubleMatrix(count, 3, qaREAL);
    auto* data = static_cast<double*>(qaGetWritableData(array));
    for (std::size_t i = 0; i < count; ++i) {
        data[i] = rows[i].getRed();
        data[count + i] = rows[i].getGreen();
        data[2 * count + i] = rows[i].getBlue();
    }
    return array;
}

std::string colorRowsToText(const ColorRows& rows) {
    // Without this return, the last step would overwrite the opening bracket.
    if (rows.empty()) return "[]";
    std::string text = "[";
    for (const RGBMatrixColorTriplet& row : rows) {
        text += ' ' + formatNumber(row.getRed()) + ' ' + formatNumber(row.getGreen()) + ' ' +
                formatNumber(row.getBlue()) + " ;";
    }
    // Each row ends in a semicolon, and the last one becomes the closing bracket: two rows read "[
    // r g b ; r g b ]".
    text.back() = ']';
    return text;
}

ColorRows colorRowsOf(const double* red, const double* green, const double* blue,
                      std::size_t count) {
    ColorRows rows;
    rows.reserve(count);
    for (std::size_t i = 0; i < count; ++i) rows.emplace_back(red[i], green[i], blue[i]);
    return rows;
}

ColorRows colorRowsOf(const std::string& text) {
    ColorRows rows(1);
    rows.front().setColorFromString(text.c_str());
    return rows;
}

// One colour per string, in order. The first bad string ends the reading, so no partial result is
// returned.
ColorRows colorRowsOf(const Quorvane::String::String& strings, Thrower emptyError) {
    ColorRows rows(strings.size());
    for (std::size_t i = 0; i < strings.size(); ++i) {
        // Must come first, because the next line dereferences the string.
        if (!strings[i]) throwMissingNotSupported();
        const std::string text = rq::i18n::ustring_to_utf8(*strings[i]);
        if (text.empty()) emptyError();
        rows[i].setColorFromString(text.c_str());
    }
    return rows;
}

// Keywords win over colours, except that the colour style's own keyword is read as colour text.
// When a keyword is found, `rows` stays as the caller passed it.
int readColorMatrixText(ColorRows& rows, const StyleBase& style, int colorCode, const char* text,
                        const ColorMatrixRules& rules) {
    text = orEmpty(text);
    if (const std::optional<int> code = style.findCode(text); code && *code != colorCode) {
        if (ColorNameTable::getInstance().contains(text)) rules.keywordIsColorName();
        return *code;
    }
    // The assignment happens after the reading has succeeded, so an error leaves the caller's rows
    // unchanged.
    rows = replacingUserErrors(rules.invalidColor, [&] { return colorRowsOf(text); });
    return colorCode;
}

namespace {

/// Rows that no block could hold raise the foundation's out-of-memory error, as host arrays do,
/// rather than ending the process; a sparse array can claim any number of them.
void requireRoomForRows(std::size_t count) {
    // Counts that fit in 256 MiB go ahead without a trial allocation.
    constexpr std::size_t unprobed = std::size_t{256} << 20;
    // Dividing the limit, instead of multiplying the count, keeps a huge count from wrapping round
    // to a small size.
    if (count <= unprobed / sizeof(RGBMatrixColorTriplet)) return;
    void* block = qaCalloc(count, sizeof(RGBMatrixColorTriplet));
    if (!block) throw foundation::core::except::bad_alloc();
    // The block was just a trial; the rows reserve their own memory afterwards.
    qaFree(block);
}

/// Row i of an m-by-3 array from the components (i, 0), (i, 1) and (i, 2) in storage order.
template <class Component>
ColorRows readRows(std::size_t count, Component component) {
    // Has to precede `reserve`, which would otherwise meet the oversized count first.
    requireRoomForRows(count);
    ColorRows rows;
    rows.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        rows.emplace_back(component(i), component(count + i), component(2 * count + i));
    }
    return rows;
}

}  // namespace

ColorRows readColorMatrixNumbers(const qaArray_tag* array, Thrower notThreeColumns) {
    const bool logical = qaIsLogical(array);
    // The reads below reach index 3 * count - 1, so they depend on this check. A 0-by-3 matrix
    // passes and gives no rows; a 0-by-0 one fails on its column count.
    if ((!qaIsNumericArrayType(array) && !logical) || qaGetNumberOfDimensions(array) > 2 ||
        qaGetN(array) != 3) {
        notThreeColumns();
    }
    const std::size_t count = qaGetM(array);
    // Full real doubles are the usual case, and the rows check them as they are made.
    if (qaIsDouble(array) && !qaIsSparse(array) && !qaIsComplex(array)) {
        // Reading the data directly is valid just for this case: sparse storage, complex values
        // and other classes go through the element functions below.
        const auto* data = static_cast<const double*>(qaGetData(array));
        return readRows(count, [data](std::size_t index) { return data[index]; });
    }
    // Logical elements are 0 and 1, which need no scaling.
    return readRows(count, [array, logical](std::size_t index) {
        return logical ? realElement(array, index) : getColorComponentFromArray(array, index);
    });
}

qaArray_tag* colorMatrixArrayOf(qaArray_tag* styledArray) {
    return styledArray ? styledArray : qaCreateDoubleMatrix(0, 0, qaREAL);
}

}  // namespace graphics::datatype
