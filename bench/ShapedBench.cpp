/*
 * Times large matrices through set, copy and read-back, and through validation that accepts or
 * refuses them. Validation runs beside a plain scan with a rule written here, beside a single read
 * of the bytes for short lists, and, for refusal, beside acceptance of as many elements. The
 * set-and-copy row is compared with the same work on 30 elements, so its limits hold only if the
 * cost hardly grows with the size.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "vyhost/array/ClassDispatch.h"
#include "vyhost/foundation/Exception.h"

#include "frame/Fixtures.h"

using namespace vybench;

namespace {

/// Whole numbers from `least` up.
template <class T>
Array wholeNumbers(std::size_t rows, std::size_t columns, int least = 1) {
    // T must be the element type of the class that classIdOf names, since the data is written
    // through a T pointer.
    const Array array = share(qaCreateNumericMatrix(rows, columns, matrix::classIdOf<T>, qaREAL));
    // Default-seeded, so every run gets the same numbers.
    std::minstd_rand random;
    // The remainder is 0 to 999: from 1 this gives 1 to 1000, and from -2000 it gives -2000 to
    // -1001, so no element is then a valid face index.
    std::generate_n(static_cast<T*>(qaGetWritableData(array.get())), rows * columns,
                    [&] { return static_cast<T>(least + static_cast<int>(random() % 1000)); });
    return array;
}

Work setCopyAndReadBack(std::size_t rows) {
    return [vertices = Type("PatchVertices"), array = randomDoubles(rows, 2)] {
        // The value from the array is a temporary that lives until the end of this statement, so
        // it is still there while it is copied and gone before the read-back.
        const ovos::OwnedValue copy(vertices.type,
                                    vertices.type->copy(vertices.fromArray(array).get()));
        matrix::destroyArray(vertices.arrayConversion->to(copy.get()).as<qaArray_tag>());
    };
}

// Both outcomes return normally, so a refusal is timed with the throw and the catch included.
// Other exceptions pass through.
Work validate(const char* typeName, const Array& array) {
    return [type = Type(typeName), array] {
        try {
            type.fromArray(array);
            return true;
        } catch (const foundation::core::except::IUserException&) {
            return false;
        }
    };
}

/// Validation of one face list over and over, beside one read of it.
void compareFaces(const std::string& size, std::size_t rows, double ratio) {
    const Array faces = wholeNumbers<double>(rows, 4);
    compare("validate " + size + " doubles as PatchFaces", validate("PatchFaces", faces),
            oneRead(faces), {.ratio = ratio});
}

template <class T, class Rule>
Baseline plainScan(const Array& array, Rule rule) {
    // all_of stops at the first failure, so this is a full scan only for data that passes the rule
    // throughout.
    return {"std::all_of", [=] {
                const auto elements = elementsOf<T>(array);
                return std::all_of(elements.begin(), elements.end(), rule);
            }};
}

}  // namespace

VY_BENCHMARKS {
    compare("set, copy and read back 10,000,000 PatchVertices", setCopyAndReadBack(5'000'000),
            {"30 elements", setCopyAndReadBack(15)}, {.ratio = 1.5, .allocatedBytes = 1024});

    const Array faces = wholeNumbers<double>(2'500'000, 4);
    const auto isFaceIndex = [](double x) {
        // The range test must precede the cast, as converting an out-of-range double to int32_t is
        // undefined. NaN passes; 2.5 is in range but casts to 2 and fails.
        return std::isnan(x) || (x >= 1 && x <= INT32_MAX && static_cast<std::int32_t>(x) == x);
    };
    compare("validate 10,000,000 doubles as PatchFaces", validate("PatchFaces", faces),
            plainScan<double>(faces, isFaceIndex), {.ratio = 0.5});

    const Array vertices = wholeNumbers<float>(3, 3'333'334);
    compare("validate 10,000,000 singles as PrimitiveVertexData",
            validate("PrimitiveVertexData", vertices),
            plainScan<float>(vertices, [](float x) { return std::isfinite(x); }), {.ratio = 0.5});

    compareFaces("1,000", 250, 10);
    compareFaces("10,000", 2'500, 4);

    compare("refuse 10,000,000 PatchFaces out of range",
            validate("PatchFaces", wholeNumbers<double>(2'500'000, 4, -2000)),
            {"accepting as many", validate("PatchFaces", faces)}, {.ratio = 2});
}
