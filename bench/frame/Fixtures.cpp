/*
 * Supplies the inputs and yardsticks for the comparisons: seeded random arrays, short rows, a
 * minimal heap round trip and a single pass over an array's bytes. Type looks up a data type with
 * its two conversions, and the works built on it capture that lookup, so only the conversion and
 * the destruction are timed.
 */
#include "frame/Fixtures.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <random>
#include <stdexcept>

#include "vyhost/objects/Repository.h"

namespace vybench {

Baseline callocAndFree() {
    return {"calloc and free", [] {
                void* block = std::calloc(1, 1);
                // Lets the pointer escape, or the compiler could drop the calloc and free as a
                // pair.
                benchmark::DoNotOptimize(block);
                std::free(block);
            }};
}

Array randomDoubles(std::size_t rows, std::size_t columns, unsigned seed,
                    std::optional<unsigned char> lacking) {
    const Array array = share(qaCreateDoubleMatrix(rows, columns, qaREAL));
    std::mt19937_64 random(seed);
    const auto holdsLacking = [&](double number) {
        unsigned char bytes[sizeof number];
        std::memcpy(bytes, &number, sizeof number);
        // Without a byte to avoid this is false at once, so each number is drawn once.
        return lacking &&
               std::find(std::begin(bytes), std::end(bytes), *lacking) != std::end(bytes);
    };
    std::generate_n(static_cast<double*>(qaGetWritableData(array.get())), rows * columns, [&] {
        double number;
        // The shift leaves 53 bits, as many as a double holds exactly, and the scale by 2 to the
        // power -53 puts them in 0 up to but not including 1. A number with the unwanted byte is
        // drawn again whole.
        do number = static_cast<double>(random() >> 11) * 0x1p-53;
        while (holdsLacking(number));
        return number;
    });
    return array;
}

Baseline oneRead(const Array& array) {
    const auto* bytes = static_cast<const unsigned char*>(qaGetData(array.get()));
    // In bytes, not elements: 1,000 doubles are 8,000.
    const std::size_t size = qaGetNumberOfElements(array.get()) * qaGetElementSize(array.get());
    std::array<bool, 256> held{};
    for (std::size_t i = 0; i < size; ++i) held[bytes[i]] = true;
    // Picks the lowest byte value that does not occur; for data of nothing but zero bytes that is
    // 1.
    const auto absent = std::find(held.begin(), held.end(), false);
    if (absent == held.end()) throw std::invalid_argument("the array holds every byte value");
    // The search must fail to cover the whole array, so the data must not change once the byte is
    // chosen. The captured owner keeps it alive.
    return {"one read (memchr)", [array, size, sought = static_cast<int>(absent - held.begin())] {
                return std::memchr(qaGetData(array.get()), sought, size);
            }};
}

Array doubleRow(std::initializer_list<double> numbers) {
    const Array array = share(qaCreateDoubleMatrix(1, numbers.size(), qaREAL));
    std::copy(numbers.begin(), numbers.end(), static_cast<double*>(qaGetWritableData(array.get())));
    return array;
}

// The type must already be registered, so the library has to be initialised before one of these is
// made.
Type::Type(const std::string& name) {
    using ovos::OvoTypeRepository;
    using ovos::internal::makeInterned;
    const ovos::OvoId id = makeInterned(("norvix.graphics.datatype." + name).c_str());
    type = OvoTypeRepository::getType(id);
    if (!type) throw std::invalid_argument("there is no type " + name);
    arrayConversion = OvoTypeRepository::getConversion(makeInterned("any"), id);
    textConversion = OvoTypeRepository::getConversion(makeInterned("asciiString"), id);
}

Work textToValue(const char* typeName, const char* text) {
    // Only the pointer is captured, so the text must outlive the work, as a string literal does.
    return [type = Type(typeName), text] { type.fromText(text); };
}

Work arrayToValue(const char* typeName, const Array& array) {
    // The value returned is a temporary, destroyed at the end of the statement and so within the
    // timed call.
    return [type = Type(typeName), array] { type.fromArray(array); };
}

}  // namespace vybench
