/*
 * Turns an array into text, preferring the conversion registered with the host and falling back on
 * ownText when there is none or it throws. The fallback lists short rows of numbers or logicals
 * and gives just the size of anything else.
 */
#include <string>

#include "vydatatypes/core/ArrayBase.h"
#include "vydatatypes/core/ElementView.h"
#include "vydatatypes/core/MessageKey.h"
#include "vydatatypes/core/PlainText.h"
#include "vyhost/array/ClassDispatch.h"
#include "vyhost/objects/Repository.h"

VY_MESSAGE_KEY(component_NORVIX::catalog_datatypes, key_UnhandledQaArrayToStringConversion,
               "NORVIX:datatypes:UnhandledQaArrayToStringConversion", 0);

namespace graphics::datatype {
namespace {

constexpr std::size_t longestListedRow = 9;

std::string ownText(const qaArray_tag* array) {
    const std::size_t rows = qaGetM(array);
    const std::size_t columns = qaGetN(array);
    // A 1x9 row is listed, while 1x10 gives "[1x10 array]". This comes before the class check, so
    // a 2x3 cell array gets its size but a 1x3 one throws.
    if (rows != 1 || columns > longestListedRow) {
        return '[' + std::to_string(rows) + 'x' + std::to_string(columns) + " array]";
    }

    const qaClassID classId = qaGetClassID(array);
    if (!matrix::isNumericClass(classId) && classId != qaLOGICAL_CLASS) {
        throwDirectly<
            component_NORVIX::catalog_datatypes::key_UnhandledQaArrayToStringConversion>();
    }
    std::string text = "[";
    matrix::visitNumericOrLogicalClass(classId, [&]<class T>(std::type_identity<T>) {
        // Only real parts are listed. Logical true and false give "[ 1 0 ]", and a 1x0 row gives
        // "[ ]".
        for (const T element : realPartRange<T>(array)) {
            text += ' ';
            if constexpr (std::is_floating_point_v<T>)
                text += formatNumber(element);
            else
                text += std::to_string(element);
        }
    });
    return text + " ]";
}

}  // namespace

char* ArrayBase::convert_to_string() const {
    using ovos::internal::makeInterned;
    const qaArray_tag* array = getPtr();
    if (!array) return nullptr;

    try {
        const auto* host = ovos::OvoTypeRepository::getConversion(makeInterned("any"),
                                                                  makeInterned("asciiString"));
        if (host) return host->from(array).as<char>();
    } catch (...) {
        // The host has no text for this array.
    }
    // Outside the try block, so the exception ownText throws for an unlisted class reaches the
    // caller.
    return utStrdup(ownText(array).c_str());
}

}  // namespace graphics::datatype
