#include "vyhost/gui/NumericParsers.h"

#include <algorithm>
#include <charconv>
#include <concepts>
#include <limits>
#include <vector>

#include "vyhost/array/ClassDispatch.h"

#include "gui/Scanner.h"

namespace gui_objects::convert_from_string_utils {
namespace {

/// A rectangle of words, row by row, which are yet to be read as numbers.
struct Grid {
    ArrayDimensions size;
    std::vector<std::string_view> words;
};

/// Appends the words of one row and stops at its semicolon or at the end.
void scanRow(Scanner<char>& scanner, std::vector<std::string_view>& words) {
    do {
        scanner.takeWhile(blanks);
        words.push_back(scanner.takeUntil(" \t\r\n,;"));
        scanner.takeWhile(blanks);
    } while (scanner.accept(",") || !(scanner.atEnd() || scanner.rest().starts_with(';')));
}

Grid scanGrid(const char* text) {
    std::string_view rows = trimmed(textOrEmpty(text));
    if (rows.starts_with('[') && rows.ends_with(']')) {
        rows = trimmed(rows.substr(1, rows.size() - 2));
    }

    Grid grid;
    for (Scanner scanner(rows); !scanner.atEnd(); scanner.accept(";")) {
        scanRow(scanner, grid.words);
        if (++grid.size.rows == 1) grid.size.columns = grid.words.size();
        if (grid.words.size() != grid.size.rows * grid.size.columns) throw ParseException();
    }
    return grid;
}

/// Tells overflow from underflow in a well-formed number that is out of range.
bool isHuge(std::string_view number) {
    Scanner scanner(number);
    const std::string_view digits = scanner.takeUntil("eE");
    scanner.take(1);
    scanner.accept("+");

    std::int64_t exponent = 0;
    const std::string_view written = scanner.rest();
    if (std::from_chars(written.data(), written.data() + written.size(), exponent).ec ==
        std::errc::result_out_of_range) {
        return !written.starts_with('-');
    }
    const auto point = static_cast<std::int64_t>(std::min(digits.find('.'), digits.size()));
    const auto leading = static_cast<std::int64_t>(digits.find_first_of("123456789"));
    return exponent > leading - point;
}

template <class T>
T readNumber(std::string_view word) {
    // `from_chars` knows no plus sign.
    if (word.starts_with('+') && word.find_first_of("+-", 1) != 1) word.remove_prefix(1);

    T number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    const bool wholeWord = end == word.data() + word.size();
    if (wholeWord && error == std::errc()) return number;

    if constexpr (std::integral<T>) {
        // Plain integers were read above, so that those of 64 bits keep all their digits.
        return matrix::saturateCast<T>(readNumber<double>(word));
    } else {
        if (!wholeWord || error != std::errc::result_out_of_range) throw ParseException();
        number = isHuge(word) ? std::numeric_limits<T>::infinity() : 0;
        return word.starts_with('-') ? -number : number;
    }
}

template <std::size_t Rows, std::size_t Columns>
std::array<double, Rows * Columns> readFixed(const char* text) {
    const auto [size, words] = scanGrid(text);
    const bool fits = size.rows == Rows || size.rows == 1 || size.columns == 1;
    if (!fits || words.size() != Rows * Columns) throw ParseException();

    std::array<double, Rows * Columns> numbers;
    std::transform(words.begin(), words.end(), numbers.begin(), readNumber<double>);
    return numbers;
}

}  // namespace

ArrayDimensions parse_array_dimensions(const char* text) {
    const Grid grid = scanGrid(text);
    for (const std::string_view word : grid.words) readNumber<double>(word);
    return grid.size;
}

qaArray_tag* parse_mxn(std::size_t rows, std::size_t columns, qaClassID classId, const char* text) {
    const Grid grid = scanGrid(text);
    if (grid.size != ArrayDimensions{rows, columns}) throw ParseException();

    matrix::ArrayPtr array(qaCreateNumericMatrix(rows, columns, classId, qaREAL));
    matrix::visitNumericClass(classId, [&]<class T>(std::type_identity<T>) {
        auto* data = static_cast<T*>(qaGetWritableData(array.get()));
        for (std::size_t i = 0; i < grid.words.size(); ++i) {
            data[i % columns * rows + i / columns] = readNumber<T>(grid.words[i]);
        }
    });
    return array.release();
}

double parse_double_scalar(const char* text) { return readFixed<1, 1>(text)[0]; }

Point2d parse_1x2_double(const char* text) {
    const auto [x, y] = readFixed<1, 2>(text);
    return {x, y};
}

Point3d parse_1x3_double(const char* text) {
    const auto [x, y, z] = readFixed<1, 3>(text);
    return {x, y, z};
}

Point4d parse_1x4_double(const char* text) {
    const auto [x, y, z, w] = readFixed<1, 4>(text);
    return {x, y, z, w};
}

BoundingVolume parse_2x3_double(const char* text) {
    const auto [xMin, yMin, zMin, xMax, yMax, zMax] = readFixed<2, 3>(text);
    return {{xMin, yMin, zMin}, {xMax, yMax, zMax}};
}

Matrix4x4d parse_4x4_double(const char* text) { return Matrix4x4d(readFixed<4, 4>(text)); }

}  // namespace gui_objects::convert_from_string_utils
