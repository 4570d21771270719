/*
 * Supplies arrays and texts at the edges of what a type might be given. The arrays come in three
 * groups: hand-picked ones, a grid of shapes and classes filled with zeros, and short rows of
 * extreme numbers. Each call builds its list afresh in a fixed order, so accounts from two runs
 * can be matched by position.
 */
#include "support/Hostile.h"

namespace vytest {

std::vector<Array> hostileArrays() {
    // The explicit length of 3 keeps the NUL inside a\0b, and 0xD800 is half of a surrogate pair.
    // The sparse arrays have up to 3 * 10^12 elements but at most one entry, so code that expands
    // or walks every element of them would run out of memory or time.
    std::vector<Array> arrays = {
        nullptr,
        functionHandle("f"),
        structure(),
        structure({{"unset", nullptr}}),
        structure({{"text", chars("a")}}),
        object(),
        object(row({0, 1})),
        object({}, qaOPAQUE_CLASS),
        chars(" "),
        chars("none"),
        chars(std::string("a\0b", 3)),
        chars("h\u00e9\U0001F600|\n"),
        chars(std::string(5'000, 'x')),
        row<char16_t>({0xD800}),
        charMatrix({"ab", "c"}),
        strings({""}),
        strings({missing}),
        strings({"-", missing}),
        strings(0, 0, {}),
        strings(2, 2, {"a", "b", "c", "d"}),
        cell({chars("-"), nullptr}),
        cell({cell({chars("-")})}),
        cell({strings({missing})}),
        cell({chars("a"), scalar(1)}),
        cell({chars("")}),
        cell({functionHandle("f"), nullptr}),
        cell({hugeSparse(1'000'000'000'000, 1)}),
        cell({complex({{1, 2}})}),
        hugeSparse(1'000'000'000'000, 1),
        hugeSparse(1'000'000'000'000, 3, {{5, 1, 0.5}}),
        hugeSparse(1'000'000'000, 1'000),
    };

    // Empties appear with the zero in either dimension or both, beside vectors, matrices and
    // arrays of three and four dimensions.
    const std::vector<std::vector<std::size_t>> shapes = {
        {0, 0}, {1, 0}, {0, 1}, {0, 3}, {3, 0}, {0, 0, 3}, {1, 1},    {1, 2},      {2, 1},
        {1, 3}, {3, 1}, {1, 4}, {2, 3}, {4, 4}, {1, 1, 2}, {1, 1, 3}, {2, 2, 2, 2}};
    for (const auto& shape : shapes) {
        for (const qaClassID classId :
             {qaCELL_CLASS, qaLOGICAL_CLASS, qaCHAR_CLASS, qaDOUBLE_CLASS, qaUINT8_CLASS})
            arrays.push_back(zeros(shape, classId));
        arrays.emplace_back(
            qaCreateNumericArray(shape.size(), shape.data(), qaDOUBLE_CLASS, qaCOMPLEX));
        // Sparse arrays have two dimensions, so the other shapes stop here, after their full forms
        // have been added.
        if (shape.size() > 2) continue;
        arrays.push_back(sparse(zeros(shape)));
        arrays.push_back(sparse(zeros(shape, qaLOGICAL_CLASS)));
    }

    for (const std::size_t count : {1, 2, 3, 4}) {
        // Two values of 1.7e308 already overflow a double when added, and 0x1p31 is one more than
        // the largest 32-bit signed integer.
        for (const double extreme : {NaN, Inf, -Inf, 1.7e308, 0x1p31})
            arrays.push_back(row(std::vector(count, extreme)));
        // Converting saturates: these give the extremes of every class.
        for (int classId = qaSINGLE_CLASS; classId <= qaUINT64_CLASS; ++classId) {
            std::vector values(count, Inf);
            // Three values give [-Inf Inf Inf], which becomes [-128 127 127] in int8. A single
            // value stays Inf and shows only the upper end.
            if (count > 1) values[0] = -Inf;
            arrays.push_back(cast(row(values), static_cast<qaClassID>(classId)));
        }
    }
    return arrays;
}

std::vector<std::string> hostileTexts() {
    // Among these are unclosed brackets, rows of unequal length and bytes that are not UTF-8. Some
    // numbers pass a limit: 2147483648 is one above the 32-bit signed maximum,
    // 99999999999999999999 exceeds 64 bits, and 1e999 exceeds a double. The runs of 5000
    // characters test length, and for the bracket also nesting.
    return {"",
            " ",
            "[",
            "[]",
            "[ ]",
            "[1 2",
            ";",
            "0.5",
            "0,5",
            "1234567.5",
            "1.000",
            "-1",
            "nan",
            "inf",
            "-inf",
            "1e999",
            "1e-999",
            "99999999999999999999",
            "2147483648",
            "[0.25 0.5]",
            "[0.25 0.5 0.75]",
            "[0.5 1.5 1000.5 2000.5]",
            "[0.5 1.5 2.5;3.5 4.5 5.5]",
            "[nan nan]",
            "[inf -inf nan]",
            "[1e308 1e308 1e308 1e308]",
            "[2147483647 2147483647 2147483647 2147483647]",
            "[1 2;3]",
            "#",
            "#12",
            "#gggggg",
            "%",
            "%n%s",
            "%99999999999d",
            "{",
            "{'a',}",
            "'",
            "|",
            "a\nb",
            "I",
            "\xFF\xFE\x80",
            "h\u00e9\U0001F600",
            std::string(5'000, '9'),
            std::string(5'000, '-'),
            std::string(5'000, '['),
            std::string(5'000, ' ')};
}

}  // namespace vytest
