/*
 * Builds the arrays that the test tables use. Values are listed by rows in the tests but stored by
 * columns, so the matrix, string and cell builders send each value through storageIndex. Functions
 * that take ownership of an element are handed a copy, so an Array can be reused in several
 * places. Shape mistakes in a test surface as std::invalid_argument.
 */
#include "support/Arrays.h"

#include <cstring>
#include <ostream>
#include <stdexcept>

#include "vyhost/array/References.h"
#include "vyhost/array/Strings.h"
#include "vyhost/array/Struct.h"
#include "vyhost/array/Text.h"
#include "vyhost/foundation/Unicode.h"

namespace vytest {

using matrix::ArrayPtr;
using rq::i18n::to_ustring;

// Turns a row-by-row position into a column-by-column one. In a 2x3 array, position 1 is row 0,
// column 1 and gives 1 % 3 * 2 + 1 / 3 = 2. Callers ask only while looping over values, so once
// the count matches there is at least one column and the division is defined.
std::size_t detail::storageIndex(const qaArray_tag* array, std::size_t index, std::size_t count) {
    if (count != qaGetNumberOfElements(array)) throw std::invalid_argument("wrong count of values");
    return index % qaGetN(array) * qaGetM(array) + index / qaGetN(array);
}

Array zeros(const std::vector<std::size_t>& dimensions, qaClassID classId) {
    // Cells need their own constructor; the other classes, char and logical among them, share the
    // numeric one.
    if (classId == qaCELL_CLASS)
        return Array(qaCreateCellArray(dimensions.size(), dimensions.data()));
    return Array(qaCreateNumericArray(dimensions.size(), dimensions.data(), classId, qaREAL));
}

// Strings are rebuilt from their texts, cells share their elements, and other classes have their
// data copied as bytes. Nothing is reordered, so the storage order stays the same under the new
// dimensions.
Array reshaped(const Array& array, const std::vector<std::size_t>& dimensions) {
    const std::size_t count = qaGetNumberOfElements(array);
    ArrayPtr result;
    if (Quorvane::String::isString(array)) {
        const auto texts = Quorvane::String::getString(array);
        result = Quorvane::String::createStringArray(dimensions, {texts.begin(), texts.end()});
    } else if (qaIsCell(array)) {
        result.reset(qaCreateCellArray(dimensions.size(), dimensions.data()));
        for (std::size_t i = 0; i < count; ++i) {
            qaSetCell(result.get(), i, qaCreateSharedCopyNotOnArrayList(qaGetCell(array, i)));
        }
    } else {
        result.reset(qaCreateNumericArray(dimensions.size(), dimensions.data(), qaGetClassID(array),
                                          qaIsComplex(array) ? qaCOMPLEX : qaREAL));
    }
    // This must come before the copy below, which relies on equal counts. Sparse arrays are
    // refused because their data holds the stored entries and not count elements.
    if (qaGetNumberOfElements(result.get()) != count || qaIsSparse(array)) {
        throw std::invalid_argument("the array cannot take this shape");
    }
    if (void* data = qaGetWritableData(result.get())) {
        std::memcpy(data, qaGetData(array), count * qaGetElementSize(array));
    }
    return result;
}

Array cast(const Array& array, qaClassID classId) { return Array(qaMustBe(array, classId)); }

Array complex(std::size_t rows, std::size_t columns,
              const std::vector<std::complex<double>>& values) {
    ArrayPtr array(qaCreateDoubleMatrix(rows, columns, qaCOMPLEX));
    // Real and imaginary parts lie side by side in the data, so it can be filled as std::complex
    // values.
    auto* data = static_cast<std::complex<double>*>(qaGetWritableData(array.get()));
    for (std::size_t i = 0; i < values.size(); ++i) {
        data[detail::storageIndex(array.get(), i, values.size())] = values[i];
    }
    return array;
}

Array complex(std::initializer_list<std::complex<double>> values) {
    return complex(1, values.size(), values);
}

// Walks the full array in storage order and hands over each element as an entry, zeros included.
// With 2 rows, element 2 becomes row 2 % 2 = 0, column 2 / 2 = 1. An array without rows has no
// elements, so the division by rows is not reached.
Array sparse(const Array& full) {
    const Array doubles = cast(full, qaDOUBLE_CLASS);
    const auto* next = static_cast<const double*>(qaGetData(doubles));
    const std::size_t rows = qaGetM(full);
    std::vector<matrix::SparseEntry> entries;
    for (std::size_t i = 0; i < qaGetNumberOfElements(full); ++i) {
        entries.push_back({i % rows, i / rows, *next++});
        // A complex array has two doubles per element, so the pointer must move on a second time
        // or later values would shift.
        if (qaIsComplex(full)) entries.back().imaginary = *next++;
    }
    if (qaIsLogical(full)) return matrix::createSparseLogical(rows, qaGetN(full), entries);
    return matrix::createSparse(rows, qaGetN(full), entries,
                                qaIsComplex(full) ? qaCOMPLEX : qaREAL);
}

Array hugeSparse(std::size_t rows, std::size_t columns, std::vector<matrix::SparseEntry> entries) {
    return matrix::createSparse(rows, columns, std::move(entries));
}

Array chars(const std::string& text) { return matrix::create(text); }

Array charMatrix(const std::vector<std::string>& rows) {
    std::vector<std::u16string> wide;
    for (const auto& text : rows) wide.push_back(to_ustring(text));
    return matrix::createCharMatrix(wide);
}

Array strings(const Texts& texts) { return strings(1, texts.size(), texts); }

Array strings(std::size_t rows, std::size_t columns, const Texts& texts) {
    // Made only for its dimensions, which storageIndex reads.
    const Array shape = zeros({rows, columns});
    std::vector<Quorvane::String::Element> elements(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // A missing text leaves its element as constructed, which keeps it distinct from an empty
        // string. With 2x2 texts a, b, c, d the storage order is a, c, b, d.
        if (texts[i])
            elements[detail::storageIndex(shape, i, texts.size())] = to_ustring(*texts[i]);
    }
    return Quorvane::String::createStringArray({rows, columns}, std::move(elements));
}

Array cell(const std::vector<Array>& elements) { return cell(1, elements.size(), elements); }

Array cell(std::size_t rows, std::size_t columns, const std::vector<Array>& elements) {
    ArrayPtr array(qaCreateCellMatrix(rows, columns));
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const std::size_t index = detail::storageIndex(array.get(), i, elements.size());
        qaSetCell(array.get(), index, elements[i].copy());
    }
    return array;
}

Array structure(const std::vector<std::pair<std::string, Array>>& fields) {
    std::vector<const char*> names;
    // The pointers refer to the strings in fields, which outlive the creating call.
    for (const auto& field : fields) names.push_back(field.first.c_str());
    ArrayPtr array(qaCreateStructMatrix(1, 1, static_cast<int>(names.size()), names.data()));
    int number = 0;
    // Field numbers follow the order of names, so both loops must walk the list alike.
    for (const auto& field : fields)
        qaSetFieldByNumber(array.get(), 0, number++, field.second.copy());
    return array;
}

Array object(const Array& numbers, qaClassID classId) {
    auto array = matrix::createReferenceArray(
        classId, "TestObject", {1, 1},
        [numbers](const qaArray_tag*) { return ArrayPtr(numbers.copy()); });
    // Each call makes a new Referent, so two test objects do not share one.
    matrix::setReferent(array.get(), 0, std::make_shared<matrix::Referent>());
    return array;
}

Array functionHandle(const std::string& name) {
    return matrix::createFunctionHandle(to_ustring(name), [](auto) {});
}

std::ostream& operator<<(std::ostream& stream, const Array& array) {
    return stream << describe(array);
}

}  // namespace vytest
