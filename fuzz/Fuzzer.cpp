// Picks a type, builds an array or a text from the fuzzer's bytes, and puts it through the same
// checks as the sweep over the registry.

#include <algorithm>
#include <bit>
#include <cstdlib>

#include <fuzzer/FuzzedDataProvider.h>
#include <gtest/gtest.h>

#include "support/Exercise.h"

namespace {

using namespace vytest;

// Turns the fuzzer's bytes into arrays. Each choice is drawn from the one input, and once that is
// used up the ranged draws give their lowest value, so building ends quickly: any() then draws 0
// and returns null.
class ArrayMaker {
public:
    explicit ArrayMaker(FuzzedDataProvider& input) : input_(input) {}

    Array any(int depth = 0) {
        // Cases 10 and 11, the structure and the cell array, hold arrays made by any() itself.
        // They can be drawn at depths 0 and 1 only, so at depth 2 the highest draw is 9 and the
        // recursion stops.
        switch (upTo(depth < 2 ? 11 : 9)) {
            case 0:
                return nullptr;
            case 1:
                return chars(input_.ConsumeRandomLengthString());
            case 2:
                return stringArray();
            case 3:
                return sparse(numbers({size(), size()},
                                      input_.ConsumeBool() ? qaLOGICAL_CLASS : qaDOUBLE_CLASS));
            case 4:
                // One dimension is 2^40 while a single entry is given, so a check that expands the
                // array or walks through all its elements runs out of memory or time.
                return hugeSparse(std::size_t{1} << 40, 1 + upTo(3), {{upTo(3), 0, number()}});
            case 5:
                return input_.ConsumeBool()
                           ? functionHandle("f")
                           : object(input_.ConsumeBool() ? numbers(shape(), qaDOUBLE_CLASS)
                                                         : Array());
            case 6:
                return rawCharacters();
            case 7:
                return numbers(shape(), qaLOGICAL_CLASS);
            case 8:
                // The cast relies on ten class identifiers that follow one another from
                // qaDOUBLE_CLASS on, each of which numbers() must be able to create and fill.
                return numbers(shape(), static_cast<qaClassID>(qaDOUBLE_CLASS + upTo(9)));
            case 9:
                return numbers(shape(), qaDOUBLE_CLASS);
            case 10:
                return structure({{"first", any(depth + 1)}, {"second", any(depth + 1)}});
            default:
                return cellArray(depth);
        }
    }

private:
    std::size_t upTo(std::size_t most) {
        return input_.ConsumeIntegralInRange<std::size_t>(0, most);
    }
    std::size_t size() { return upTo(5); }

    std::vector<std::size_t> shape() {
        std::vector<std::size_t> dimensions{size(), size()};
        // One shape in eight gets a third dimension. Each size may be 0, so empty arrays such as 0
        // by 3 turn up often.
        if (upTo(7) == 0) dimensions.push_back(size());
        return dimensions;
    }

    /// Mostly numbers near the bounds that the types have.
    double number() {
        // A quarter of the draws take any 64 bits as a double, which also reaches subnormal
        // numbers and unusual NaN patterns that the list below lacks.
        if (upTo(3) == 0) return std::bit_cast<double>(input_.ConsumeIntegral<std::uint64_t>());
        return input_.PickValueInArray<double>({0, 1, 2, 3, 0.5, -1, -0.0, 255, NaN, Inf, -Inf,
                                                0x1p31, -0x1p31, 0x1p31 - 1, 0x1p32, 0x1p63, 0x1p64,
                                                1.7e308, -1.7e308});
    }

    Array numbers(const std::vector<std::size_t>& dimensions, qaClassID classId) {
        const bool isComplex = classId != qaLOGICAL_CLASS && upTo(7) == 0;
        matrix::ArrayPtr array(qaCreateNumericArray(dimensions.size(), dimensions.data(), classId,
                                                    isComplex ? qaCOMPLEX : qaREAL));
        matrix::visitNumericOrLogicalClass(classId, [&]<class T>(std::type_identity<T>) {
            // A complex array holds two numbers for each element, so a 2 by 3 one takes 12 draws.
            // The draws include NaN and 2^64, for which a plain cast to a small integer type would
            // be undefined.
            std::generate_n(static_cast<T*>(qaGetWritableData(array.get())),
                            qaGetNumberOfElements(array.get()) * (1 + isComplex),
                            [&] { return matrix::saturateCast<T>(number()); });
        });
        return array;
    }

    /// In any shape, and not always well-formed.
    Array rawCharacters() {
        const std::vector<std::size_t> dimensions = shape();
        matrix::ArrayPtr array(
            qaCreateNumericArray(dimensions.size(), dimensions.data(), qaCHAR_CLASS, qaREAL));
        // Seven units in eight stay within ASCII. The others may be any 16-bit value, so
        // surrogates can stand without their partner.
        std::generate_n(static_cast<char16_t*>(qaGetWritableData(array.get())),
                        qaGetNumberOfElements(array.get()),
                        [&] { return static_cast<char16_t>(upTo(upTo(7) ? 0x7F : 0xFFFF)); });
        return array;
    }

    Array stringArray() {
        const std::size_t rows = upTo(2), columns = upTo(3);
        Texts texts(rows * columns);
        for (auto& text : texts) {
            // One text in eight is left as it was constructed, without drawing a string for it.
            if (upTo(7)) text = input_.ConsumeRandomLengthString();
        }
        return strings(rows, columns, texts);
    }

    Array cellArray(int depth) {
        const std::size_t rows = upTo(2), columns = upTo(3);
        std::vector<Array> elements(rows * columns);
        for (Array& element : elements) element = any(depth + 1);
        return cell(rows, columns, elements);
    }

    // Held by reference: the provider must outlive the maker, and each draw moves it on for its
    // owner too.
    FuzzedDataProvider& input_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Listed on the first run and kept for later ones. The list must not be empty, as an index up
    // to its size less one is drawn from it.
    static const std::vector<Type> types = Type::all();
    FuzzedDataProvider input(data, size);
    const Type& type = types[input.ConsumeIntegralInRange<std::size_t>(0, types.size() - 1)];
    if (input.ConsumeBool()) {
        // Passed as a C string, so the text ends at the first zero byte among the remaining bytes.
        exerciseText(type, input.ConsumeRemainingBytesAsString().c_str());
    } else {
        exerciseArray(type, ArrayMaker(input).any());
    }
    // A failed expectation is only recorded by GoogleTest. Aborting turns it into a crash, which
    // makes the fuzzer report the input and keep it.
    if (testing::Test::HasFailure()) std::abort();
    return 0;
}
