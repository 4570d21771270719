#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "vyhost/array/Array.h"
#include "vyhost/objects/Conversion.h"
#include "vyhost/objects/DataType.h"

#include "frame/Comparison.h"

/// Baselines and inputs that the families share.
namespace vybench {

/// One small block: the least that making and destroying a value can cost.
Baseline callocAndFree();

/// An owner that a `Work` can capture.
using Array = std::shared_ptr<qaArray_tag>;

/// Takes the array.
inline Array share(qaArray_tag* array) { return Array(array, matrix::destroyArray); }

template <class T>
std::span<const T> elementsOf(const Array& array) {
    return {static_cast<const T*>(qaGetData(array.get())), qaGetNumberOfElements(array.get())};
}

/// Evenly spread between 0 and 1, and the same for the same seed. With `lacking`, no byte of the
/// data has that value.
Array randomDoubles(std::size_t rows, std::size_t columns = 1, unsigned seed = 0,
                    std::optional<unsigned char> lacking = std::nullopt);

/// The least that any check of every element costs: one read of the array's bytes, by `memchr` for
/// a byte value that it does not hold.
Baseline oneRead(const Array& array);

/// A real double row of the numbers.
Array doubleRow(std::initializer_list<double> numbers);

/// A type and its conversions as the host finds them, by its name within the library's package.
struct Type {
    explicit Type(const std::string& name);

    ovos::OwnedValue fromArray(const Array& array) const {
        return {type, arrayConversion->from(array.get())};
    }
    ovos::OwnedValue fromText(const char* text) const { return {type, textConversion->from(text)}; }

    const ovos::OvoDataType* type;
    const ovos::OvoTypeConversion* arrayConversion;
    const ovos::OvoTypeConversion* textConversion;
};

/// The text to a value of the type, then destroyed.
Work textToValue(const char* typeName, const char* text);

/// The array to a value of the type, then destroyed.
Work arrayToValue(const char* typeName, const Array& array);

}  // namespace vybench
