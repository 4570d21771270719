/*
 * Defines four list types of style keywords through one macro and reads them from host arrays.
 * readKeywords takes a char row, a cell vector or a string array and has the type turn each text
 * into a code. Unknown text ends in refuseKeyword, a wrong shape in the thrower that the macro
 * passes in.
 */
#include "vydatatypes/stylelist/KeywordArrays.h"

#include "vydatatypes/core/SharedErrors.h"
#include "vydatatypes/core/TypedEnumStringType.h"
#include "vyhost/array/Strings.h"
#include "vyhost/foundation/Unicode.h"

#include "stylelist/KeywordListDefinition.h"

namespace graphics::datatype {
namespace {

// Must not return: codeOf reads its empty result right after this call.
void refuseKeyword(const std::string& text, const StyleBase& style) {
    throwInvalidEnumValue(component_NORVIX::catalog_datatypes::key_InvalidEnumValue(
        text, getPossibleValuesText(style.table())));
}

// An empty array of two dimensions passes, as its count of 0 equals one of its sizes. 1-by-3
// passes with 3 columns for 3 elements, 2-by-3 fails with 6 elements.
bool isEmptyOrVector(const qaArray_tag* array) {
    const std::size_t count = qaGetNumberOfElements(array);
    return qaGetNumberOfDimensions(array) == 2 &&
           (qaGetM(array) == count || qaGetN(array) == count);
}

// refuseShape has to throw, because reading goes on after each call to it.
std::vector<int> readKeywords(const KeywordListType& type, const qaArray_tag* array,
                              Thrower refuseShape) {
    const auto codeOfRow = [&](const qaArray_tag* row) {
        const std::string text = textOfCharRow(row);
        // Empty text stands for null, a wrong class, several rows and a row without characters
        // alike.
        if (text.empty()) refuseShape();
        return type.codeOf(text.c_str());
    };

    std::vector<int> codes;
    if (array && qaIsCell(array)) {
        if (!qaIsVector2D(array)) refuseShape();
        for (std::size_t i = 0; i < qaGetNumberOfElements(array); ++i)
            codes.push_back(codeOfRow(qaGetCell(array, i)));
    } else if (Quorvane::String::isString(array)) {
        if (!isEmptyOrVector(array)) refuseShape();
        for (const auto& text : Quorvane::String::getString(array)) {
            // A missing string is an empty optional, so it has to be refused before the
            // dereference below.
            if (!text) throwMissingNotSupported();
            codes.push_back(type.codeOf(rq::i18n::to_string(*text).c_str()));
        }
    } else {
        codes.push_back(codeOfRow(array));
    }
    return codes;
}

}  // namespace

/// The display names are those of the type `Single`, which holds one such keyword.
#define VY_DEFINE_KEYWORD_ARRAY(Name, Cfg, Single)                                           \
    VY_DEFINE_KEYWORD_LIST(                                                                  \
        Name, Cfg, .labelPrefix = "norvix_graphics_datatype_" #Single "_",                   \
        .refuseKeyword = graphics::datatype::refuseKeyword,                                  \
        .readArray = [](const KeywordListType& self, const qaArray_tag* array) {             \
            return readKeywords(self, array, hooked<NORVIX::datatypes::Name::InvalidValue>); \
        })

VY_DEFINE_KEYWORD_ARRAY(FontAngleArray, FontAngleConfigure, FontAngle);
VY_DEFINE_KEYWORD_ARRAY(FontWeightArray, FontWeightConfigure, FontWeight);
VY_DEFINE_KEYWORD_ARRAY(LineStyleArray, LineStyleDefine, LineStyle);
VY_DEFINE_KEYWORD_ARRAY(MarkerStyleArray, MarkerStyleConfigure, MarkerStyle);

}  // namespace graphics::datatype
