#include "geometry/FixedSize.h"

#include <algorithm>
#include <cmath>

#include "vydatatypes/core/ElementView.h"
#include "vydatatypes/core/PlainText.h"
#include "vyhost/array/ClassDispatch.h"
#include "vyhost/gui/NumericParsers.h"

namespace graphics::datatype {
namespace {

bool isIntegerClass(qaClassID classId) {
    return matrix::isNumericClass(classId) && classId != qaDOUBLE_CLASS &&
           classId != qaSINGLE_CLASS;
}

bool hasShape(const qaArray_tag* array, const FixedArrayForm& form) {
    const std::size_t first = qaGetM(array);
    const std::size_t others = qaGetN(array);
    switch (form.shape) {
        case FixedShape::anyDimensions:
            return qaGetNumberOfElements(array) == form.count;
        case FixedShape::rowOrColumn:
            return (first == 1 && others == form.count) || (first == form.count && others == 1);
        case FixedShape::row:
            return first == 1 && others == form.count;
        case FixedShape::matrix:
            return first == form.rows && others * form.rows == form.count;
    }
    return false;
}

template <class Text>
std::string bracketed(std::size_t count, Text text) {
    std::string result = "[";
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) result += ' ';
        result += text(i);
    }
    return result + ']';
}

}  // namespace

void readFixedArray(const qaArray_tag* array, const FixedArrayForm& form,
                    std::span<double> elements) {
    const qaClassID classId = qaGetClassID(array);
    if (form.integerClassesOnly ? !isIntegerClass(classId) : !matrix::isNumericClass(classId)) {
        form.wrongClass();
    }
    if (!hasShape(array, form)) form.wrongShape();
    if (!qaGetData(array)) form.noData();

    for (std::size_t i = 0; i < form.count; ++i) elements[i] = realElement(array, i);
    for (std::size_t i = form.sizesFrom; i < form.count; ++i) {
        if (elements[i] < 0) form.negativeSize();
    }
    if (!form.finite) return;
    for (const double element : elements.first(form.count)) {
        if (!std::isfinite(element)) form.notFinite();
    }
}

std::int32_t truncateToInt32(double value, Thrower outOfRange) {
    const double whole = std::trunc(value);
    // Both bounds are exact doubles; NaN fails both tests.
    if (!(whole >= -2147483648.0 && whole <= 2147483647.0)) outOfRange();
    return static_cast<std::int32_t>(whole);
}

bool equalWithinRoundoff(std::span<const double> first, std::span<const double> second) {
    for (std::size_t i = 0; i < first.size(); ++i) {
        const double scale = std::max(1.0, std::max(std::abs(first[i]), std::abs(second[i])));
        if (!(std::abs(first[i] - second[i]) / scale < 1e-12)) return false;
    }
    return true;
}

qaArray_tag* doubleArrayOf(std::span<const double> numbers, std::size_t rows) {
    qaArray_tag* array = qaCreateDoubleMatrix(rows, numbers.size() / rows, qaREAL);
    auto* data = static_cast<double*>(qaGetWritableData(array));
    for (std::size_t i = 0; i < numbers.size(); ++i) data[i] = numbers[i];
    return array;
}

std::string bracketedText(std::span<const double> numbers) {
    return bracketed(numbers.size(), [&](std::size_t i) { return formatNumber(numbers[i]); });
}

std::string bracketedText(std::span<const std::int32_t> numbers) {
    return bracketed(numbers.size(), [&](std::size_t i) { return std::to_string(numbers[i]); });
}

std::optional<std::array<double, 4>> readFourNumbers(const char* text) {
    try {
        return parseFourNumbers(text);
    } catch (const gui_objects::convert_from_string_utils::ParseException&) {
        return std::nullopt;
    }
}

std::array<double, 4> parseFourNumbers(const char* text) {
    const gui_objects::Point4d read =
        gui_objects::convert_from_string_utils::parse_1x4_double(text);
    return {read.getX(), read.getY(), read.getZ(), read.getW()};
}

}  // namespace graphics::datatype
