/*
 * Turns host arrays and text into styled colours, and colours back into arrays and text. An array
 * that holds text is passed to the text reader, which tries the style's keywords before it lets
 * the value parse a colour; numbers and logicals are read by element. Both readers write
 * components into the value but only return the style code, which the caller must set.
 */
#include <string>

#include "vydatatypes/color/ColorNameTable.h"
#include "vydatatypes/core/ElementView.h"
#include "vydatatypes/core/PlainText.h"
#include "vydatatypes/core/SharedErrors.h"
#include "vydatatypes/core/TextArrays.h"

#include "StyledColorDefinition.h"

namespace graphics::datatype {
namespace {

/// Whether the array goes the text road, and if so its text.
std::optional<std::string> textOf(const qaArray_tag* array, const StyledColorRules& rules) {
    if (!rules.anyText) return scalarTextOf(array);
    if (!qaIsChar(array) && !qaIsA(array, "string")) return std::nullopt;
    // Empty text rather than nothing, so that the caller reports `emptyText` and not a wrong
    // count.
    if (qaIsEmpty(array)) return std::string();
    return utils::getStdStringFromTextQaArray(array);
}

}  // namespace

// The caller owns the new 1 by 3 array. Alpha is left out.
qaArray_tag* colorToArray(const ColorBase& color) {
    qaArray_tag* array = qaCreateDoubleMatrix(1, 3, qaREAL);
    auto* data = static_cast<double*>(qaGetWritableData(array));
    data[0] = color.getRed();
    data[1] = color.getGreen();
    data[2] = color.getBlue();
    return array;
}

std::string colorToText(const ColorBase& color) {
    return "[ " + formatNumber(color.getRed()) + " " + formatNumber(color.getGreen()) + " " +
           formatNumber(color.getBlue()) + " ]";
}

int readStyledColorText(ColorBase& value, StyleOf style, int colorCode, const char* text,
                        const StyledColorRules& rules) {
    // Null becomes empty text, so that the scan below has a zero character to stop at.
    text = orEmpty(text);
    if (rules.keywords) {
        // Every keyword begins with a letter, so that codes and numbers need not be looked up.
        const char* first = text;
        while (isAsciiSpace(*first)) ++first;
        const bool mayBeKeyword = toAsciiLower(*first) >= 'a' && toAsciiLower(*first) <= 'z';
        if (const std::optional<int> code = mayBeKeyword ? style().findCode(text) : std::nullopt;
            code && *code != colorCode) {
            // The table also finds names by their beginning, so a short text may fit both a
            // keyword and a colour. That calls the rule's error rather than choosing silently.
            if (ColorNameTable::getInstance().contains(text)) rules.keywordIsColorName();
            return *code;
        }
    }
    value.setColorFromString(text);
    return colorCode;
}

int readStyledColorArray(ColorBase& value, StyleOf style, int colorCode, const qaArray_tag* array,
                         const StyledColorRules& rules) {
    if (!array) throwError<NORVIX::vy::dt_conv::Matrix_to_Real::ExpectedNumeric1>();
    if (const std::optional<std::string> text = textOf(array, rules)) {
        // The text is read up to its first zero character, which may end it at once.
        if (qaIsEmpty(array) || text->c_str()[0] == '\0') rules.emptyText();
        return readStyledColorText(value, style, colorCode, text->c_str(), rules);
    }
    const std::size_t count = qaGetNumberOfElements(array);
    const bool counted = count == 3 || (rules.takesAlpha && count == 4);
    if (qaIsNumericArrayType(array)) {
        if (!counted) rules.elementCount();
        const gui_objects::Color4d color = getColorFromArray(array);
        value.setRed(color.getRed());
        value.setGreen(color.getGreen());
        value.setBlue(color.getBlue());
        value.setAlpha(color.getAlpha());
        return colorCode;
    }
    // What is neither text, numeric nor logical, such as a cell array, is reported as a wrong
    // count is.
    if (!qaIsLogical(array)) rules.elementCount();
    const bool anyCount = rules.logicals == StyledColorRules::Logicals::anyCount;
    // With `anyCount`, 2 logicals return the colour style and leave the value untouched; with
    // `likeNumbers` they call `elementCount`.
    if (anyCount ? count != 3 && count != 4 : !counted) {
        if (!anyCount) rules.elementCount();
        return colorCode;
    }
    value.setRed(realElement(array, 0));
    value.setGreen(realElement(array, 1));
    value.setBlue(realElement(array, 2));
    // Three logicals say nothing of alpha, so the colour is opaque.
    value.setAlpha(count == 4 ? realElement(array, 3) : 1);
    return colorCode;
}

qaArray_tag* styledColorArrayOf(qaArray_tag* styledArray, const StyledColorRules& rules) {
    if (styledArray) return styledArray;
    if (!rules.blackForNoValue) return qaCreateDoubleMatrix(0, 0, qaREAL);
    // A new matrix is filled with zeros, which is the black that the rule asks for.
    return qaCreateDoubleMatrix(1, 3, qaREAL);
}

}  // namespace graphics::datatype
