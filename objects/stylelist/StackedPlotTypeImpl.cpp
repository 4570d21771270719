/*
 * Defines a list type of plot keywords whose refusals quote the values that are allowed. String
 * arrays are turned into another array and read again, so they share the path of the other inputs,
 * and each text ends in the type's codeOf.
 */
#include "vydatatypes/stylelist/StackedPlotType.h"

#include "vydatatypes/core/TextArrays.h"
#include "vyhost/array/Strings.h"

#include "java/ValueTester.h"
#include "stylelist/KeywordListDefinition.h"

namespace graphics::datatype {
namespace {

namespace keys = NORVIX::datatypes::StackedPlotType;

// Keywords a and b give the text 'a' , 'b'.
std::string possibleValues(const StyleBase& style) {
    std::string text;
    for (const std::string& keyword : style.getEnumStrings())
        text += (text.empty() ? "'" : " , '") + keyword + "'";
    return text;
}

// Must throw, as codeOf relies on not getting control back.
void refusePlotType(const std::string& text, const StyleBase& style) {
    throwError(keys::InvalidString(text, possibleValues(style)));
}

// The second call relies on the converted array not being a string array again, or the recursion
// would not end.
std::vector<int> readPlotTypes(const KeywordListType& type, const qaArray_tag* array) {
    if (Quorvane::String::isString(array))
        return readPlotTypes(type, utils::zqStringToQaArray(array).get());

    const auto codeOfRow = [&](const qaArray_tag* row) {
        const std::string text = textOfCharRow(row);
        if (text.empty()) throwError(keys::InvalidValue(possibleValues(type.style())));
        return type.codeOf(text.c_str());
    };
    // Anything but a cell array is read as a single keyword; null ends here too and is refused for
    // its empty text.
    if (!array || !qaIsCell(array)) return {codeOfRow(array)};

    if (!qaIsVector2D(array)) throwError<keys::NonVectorCellArray>();
    std::vector<int> codes;
    for (std::size_t i = 0; i < qaGetNumberOfElements(array); ++i)
        codes.push_back(codeOfRow(qaGetCell(array, i)));
    return codes;
}

}  // namespace

// The prefix is that of the line styles, as catalogs have always had it.
VY_DEFINE_KEYWORD_LIST(StackedPlotType, StackedPlotTypeConfigure,
                       .labelPrefix = "norvix_graphics_datatype_LineStyle_",
                       .refuseKeyword = refusePlotType, .readArray = readPlotTypes);

VY_JAVA_TESTER(StackedPlotType, new StackedPlotType,
               EnumArrayJavaConverter<StackedPlotTypeConfigure>);

}  // namespace graphics::datatype
