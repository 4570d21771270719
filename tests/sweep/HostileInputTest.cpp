// One sweep over the registry: a new type is covered without a new test.

#include <clocale>
#include <cstdlib>
#include <locale>

#include <gtest/gtest.h>

#include "support/Exercise.h"
#include "support/Hostile.h"

namespace vytest {
namespace {

TEST(EveryType, HasAUsableDefaultAndPossibleValues) {
    for (const Type& type : Type::all()) {
        SCOPED_TRACE(type->getName());
        exerciseValue(type, type->getDefaultValue());
        exerciseValue(type, nullptr);
        EXPECT_TRUE(type->isEqual(type->getDefaultValue(), type->getDefaultValue()));

        for (auto values = type->getPossibleValues(); values.hasMoreElements();) {
            const ovos::OvoValue value = values.nextElement();
            exerciseValue(type, value);
            // A possible value written as text must read back as an equal value.
            EXPECT_TRUE(type->isEqual(value, type.fromText(type.toText(value).c_str()).get()))
                << type.toText(value);
        }
    }
}

TEST(EveryType, SurvivesHostileArrays) {
    const std::vector<Array> arrays = hostileArrays();
    for (const Type& type : Type::all()) {
        for (const Array& array : arrays) exerciseArray(type, array);
    }
}

TEST(EveryType, RefusesAHugeSparseArrayAsItDoesASmallOne) {
    const Array small = sparse(zeros({7, 7})), huge = hugeSparse();
    for (const Type& type : Type::all()) {
        const std::string usual = errorOf([&] { type.fromArray(small); }).id;
        // A type that accepts the small array gives no error to compare with, so it is passed
        // over.
        if (usual.empty()) continue;
        EXPECT_EQ(errorOf([&] { type.fromArray(huge); }).id, usual) << type->getName();
    }
}

/// Sparse columns that hold the value in their first three rows. The long ones are zero below.
TEST(EveryType, RefusesHugeSparseColumnsAsItDoesShortOnes) {
    // Stores three entries a column however many rows there are, so `rows` must be at least 3 and
    // a huge matrix costs no more to build than a short one.
    const auto columns = [](std::size_t rows, std::size_t count, double value) {
        std::vector<matrix::SparseEntry> entries;
        for (std::size_t column = 0; column < count; ++column) {
            for (std::size_t row = 0; row < 3; ++row) entries.push_back({row, column, value});
        }
        return hugeSparse(rows, count, entries);
    };
    for (const Type& type : Type::all()) {
        for (const std::size_t count : {1, 2, 3, 4}) {
            for (const double value : {1.0, 0.5}) {
                const auto idOf = [&](std::size_t rows) {
                    return errorOf([&] { type.fromArray(columns(rows, count, value)); }).id;
                };
                // With three rows each element holds the value, so this is the refusal of columns
                // without zeros.
                const std::string usual = idOf(3);
                if (usual.empty()) continue;
                // Written out in full, one such column of doubles would take 8 terabytes, so the
                // refusal has to come without expanding it.
                const std::string huge = idOf(1'000'000'000'000);
                SCOPED_TRACE(std::string(type->getName()) + ", columns " + std::to_string(count) +
                             ", value " + std::to_string(value));
                EXPECT_NE(huge, "");
                // Where the zeros are what is refused, a short column with zeros shows it.
                if (huge != usual) {
                    // Five rows put two zeros under the three values. The huge columns must then
                    // be refused for the same reason as these.
                    EXPECT_EQ(huge, idOf(5));
                }
            }
        }
    }
}

/// Puts a decimal comma and groups of digits in force, for both the C and the C++ library.
class DecimalComma {
public:
    DecimalComma() {
        // The locale owns the facet and deletes it. Having no name, this locale cannot be relied
        // on to change the C library's, which is therefore set separately below.
        std::locale::global(std::locale(std::locale::classic(), new Punctuation));
#ifdef _WIN32
        std::setlocale(LC_ALL, "German");
#else
        // LOCPATH tells the C library where to look for locales, so it has to be set before
        // `setlocale` is called.
        setenv("LOCPATH", VY_LOCALES, 1);
        std::setlocale(LC_ALL, "de_DE");
#endif
    }
    // The classic locale has a name, so making it global resets the C library's locale as well.
    ~DecimalComma() { std::locale::global(std::locale::classic()); }

private:
    struct Punctuation : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        // Groups of three digits: a stream writes 1234.5 as "1.234,5".
        std::string do_grouping() const override { return "\3"; }
    };
};

TEST(EveryType, SurvivesHostileTextAndReadsItTheSameUnderADecimalComma) {
    const std::vector<std::string> texts = hostileTexts();
    // 1234.5 would show both a decimal comma and a group separator if either leaked into a
    // conversion.
    const std::vector<Array> numbers = {scalar(1234.5), row({0.25, 0.5, 1234.5}), row({1000, 2000}),
                                        cell({scalar(1234.5)})};
    // Lists the outcomes in a fixed order, null text first, then the texts, then the arrays, so
    // that two runs can be compared as a whole.
    const auto outcomes = [&](const Type& type) {
        std::vector<std::string> all{exerciseText(type, nullptr)};
        for (const std::string& text : texts) all.push_back(exerciseText(type, text.c_str()));
        for (const Array& array : numbers) all.push_back(exerciseArray(type, array));
        return all;
    };
    for (const Type& type : Type::all()) {
        // This run has to come before `german` is constructed. That object is destroyed at the end
        // of each turn, so the next type starts under the classic locale again.
        const std::vector<std::string> classic = outcomes(type);
        const DecimalComma german;
        // If the German locale could not be loaded, both runs would use a decimal point and agree
        // without having tested anything.
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
        EXPECT_EQ(outcomes(type), classic) << type->getName();
    }
}

}  // namespace
}  // namespace vytest
