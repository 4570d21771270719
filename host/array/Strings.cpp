#include "vyhost/array/Strings.h"

#include <utility>

#include "vyhost/array/Text.h"

#include "array/Header.h"

using namespace matrix;
using namespace matrix::detail;

namespace Quorvane::String {
namespace {

bool isCharText(const qaArray_tag* array) {
    if (!array || !qaIsChar(array) || !array->shape.isPlane()) return false;
    return qaGetM(array) == 1 || (qaGetM(array) == 0 && qaGetN(array) == 0);
}

ArrayPtr createStrings(Shape shape, std::vector<Element> elements) {
    elements.resize(checkedCount(shape.count(), sizeof(Element)));
    auto array = createHeader(qaOBJECT_CLASS, Layout::Strings, std::move(shape));
    auto* storage = new StringStorage;
    storage->elements = std::move(elements);
    array->install(storage);
    return array;
}

[[noreturn]] void raiseNotText(const qaArray_tag* array) {
    raiseError("NORVIX:array:CannotConvert", {qaGetClassName(array), "string"});
}

}  // namespace

ArrayPtr createStringArray(const std::vector<std::size_t>& dimensions,
                           std::vector<Element> elements) {
    return createStrings(Shape(dimensions), std::move(elements));
}

bool isString(const qaArray_tag* array) { return array && array->layout == Layout::Strings; }

String getString(const qaArray_tag* array) {
    return String(array->contents<StringStorage>(Layout::Strings).elements);
}

bool isNonMissingScalarText(const qaArray_tag* array, CharTolerance) {
    return isScalarText(array, false, false);
}

bool isScalarText(const qaArray_tag* array, bool acceptCell, bool acceptMissing) {
    if (isCharText(array)) return true;
    if (!array || !qaIsScalar(array)) return false;
    if (isString(array)) return acceptMissing || getString(array)[0].has_value();
    return acceptCell && qaIsCell(array) && isCharText(qaGetCell(array, 0));
}

ArrayPtr mustBeString(const qaArray_tag* array) {
    if (isString(array)) return do_shared_copy(array);
    if (isCharText(array)) return createStrings({1, 1}, {get_ustring(array)});
    if (qaIsChar(array)) {
        const auto rows = get_ustring_array(array);
        return createStrings({rows.size(), 1}, std::vector<Element>(rows.begin(), rows.end()));
    }
    if (!qaIsCell(array)) raiseNotText(array);

    std::vector<Element> texts;
    for (std::size_t i = 0; i < array->shape.count(); ++i) {
        const qaArray_tag* element = qaGetCell(array, i);
        if (!isNonMissingScalarText(element)) raiseNotText(array);
        texts.emplace_back(get_ustring(element));
    }
    return createStrings(array->shape, std::move(texts));
}

}  // namespace Quorvane::String
