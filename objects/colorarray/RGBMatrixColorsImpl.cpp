#include "vydatatypes/core/TextArrays.h"
#include "vyhost/array/Strings.h"

#include "ColorMatrixDefinition.h"

namespace graphics::datatype {
namespace {

namespace strings = Quorvane::String;
using NORVIX::vy::dt_conv::Matrix_to_Real::ExpectedNumeric1;

/// One text, a string array, or a cell array of char arrays only: one colour per text.
bool isColorList(const qaArray_tag* array) {
    if (strings::isScalarText(array, false, true) || strings::isString(array)) return true;
    if (!qaIsCell(array)) return false;
    for (std::size_t i = 0; i < qaGetNumberOfElements(array); ++i) {
        const qaArray_tag* element = qaGetCell(array, i);
        if (!element || !qaIsChar(element)) return false;
    }
    return true;
}

namespace onlyColors = NORVIX::datatypes::RGBMatrixColor;
constexpr ColorMatrixRules onlyColorsRules{
    .keywordIsColorName = hooked<onlyColors::InvalidColor>,
    .invalidColor = hooked<onlyColors::InvalidColor>,
    .notThreeColumns = hooked<onlyColors::InvalidColor>,
};

namespace flatNone = NORVIX::datatypes::RGBMatrixFlatNoneColor;
constexpr ColorMatrixRules flatNoneRules{
    .keywordIsColorName = hooked<flatNone::InvalidColor>,
    .invalidColor = hooked<flatNone::InvalidColor>,
    .notThreeColumns = hooked<flatNone::InvalidColor>,
};

namespace none = NORVIX::datatypes::RGBMatrixNoneColor;
constexpr ColorMatrixRules noneRules{
    .keywordIsColorName = hooked<none::AmbiguousName>,
    .invalidColor = nullptr,
    .notThreeColumns = hooked<none::ValueMustBe3ColumnMatrix>,
};

}  // namespace

RGBMatrixColor::RGBMatrixColor(const strings::String& texts)
    : ColorMatrix(colorRowsOf(texts, onlyColorsRules.invalidColor)) {}

ovos::OvoValue RGBMatrixColorMC::from(ovos::OvoValue handle) const {
    const auto* array = handle.as<const qaArray_tag>();
    if (!array) throwError<ExpectedNumeric1>();
    if (!isColorList(array)) {
        return new RGBMatrixColor(readColorMatrixNumbers(array, onlyColorsRules.notThreeColumns));
    }
    const matrix::ArrayPtr texts = strings::mustBeString(array);
    return new RGBMatrixColor(replacingUserErrors(onlyColorsRules.invalidColor, [&] {
        return RGBMatrixColor(strings::getString(texts.get()));
    }));
}

ovos::OvoValue RGBMatrixFlatNoneColorMC::from(ovos::OvoValue handle) const {
    const auto* array = handle.as<const qaArray_tag>();
    if (!array) throwError<ExpectedNumeric1>();
    if (!strings::isScalarText(array, false, true)) {
        return new RGBMatrixFlatNoneColor(
            readColorMatrixNumbers(array, flatNoneRules.notThreeColumns));
    }
    const std::string text = utils::getStdStringFromTextQaArray(array);
    if (text.empty()) flatNoneRules.invalidColor();
    return new RGBMatrixFlatNoneColor(
        colorMatrixFromText<RGBMatrixFlatNoneColor>(text.c_str(), flatNoneRules));
}

ovos::OvoValue RGBMatrixNoneColorMC::from(ovos::OvoValue handle) const {
    const auto* array = handle.as<const qaArray_tag>();
    if (!array) throwError<ExpectedNumeric1>();
    matrix::ArrayPtr converted;
    if (strings::isString(array)) {
        converted = utils::zqStringToQaArray(array);
        array = converted.get();
    }
    if (!qaIsChar(array)) {
        return new RGBMatrixNoneColor(readColorMatrixNumbers(array, noneRules.notThreeColumns));
    }
    if (qaIsEmpty(array) || qaGetNumberOfDimensions(array) > 2 || qaGetM(array) > 1) {
        throwError<none::ParseError>();
    }
    const std::string text = qaArrayToStdString(array);
    if (text.empty())
        throwOutOfMemory(component_NORVIX::component_vy::catalog_datatypes::key_OutOfMemory());
    return new RGBMatrixNoneColor(colorMatrixFromText<RGBMatrixNoneColor>(text.c_str(), noneRules));
}

VY_DEFINE_COLOR_MATRIX(RGBMatrixColor, onlyColorsRules);
VY_DEFINE_COLOR_MATRIX(RGBMatrixFlatNoneColor, flatNoneRules);
VY_DEFINE_COLOR_MATRIX(RGBMatrixNoneColor, noneRules);

}  // namespace graphics::datatype
