/*
 * Checks a value that is either one of two keywords or a finite number. Texts and arrays are run
 * through tables of expected results, and the value class is then compared directly to show when
 * its number counts.
 */
#include <gtest/gtest.h>

#include "vydatatypes/geometry/ZLocation.h"

#include "support/Types.h"

namespace vytest {
namespace {

using graphics::datatype::ZLocation;
using graphics::datatype::ZLocationStyle;

constexpr auto invalid = "NORVIX:datatypes:InvalidZLocationValue";

TEST(ZLocation, ReadsKeywordsBeforeNumbers) {
    // Case and blanks are ignored and a keyword may be shortened while it stays unique: "zmi" can
    // only be zmin, but "zm" fits both and fails. Otherwise a leading number is enough, so "4abc"
    // gives 4.
    expectTexts("ZLocation", {{" Z max ", "zmax"},
                              {"zmi", "zmin"},
                              {"zm", invalid},
                              {"zvalue", invalid},
                              {"-2e3", "-2000"},
                              {"4abc", "4"},
                              {"inf", invalid},
                              {"", invalid},
                              {nullptr, "null"}});
    EXPECT_EQ(Type("ZLocation").possibleValues(), (std::vector<std::string>{"zmin", "zmax"}));
}

TEST(ZLocation, TakesOneFiniteNumberOrOneText) {
    // Empty char text becomes 0, whereas an empty string element is an error.
    expectArrays("ZLocation", {
                                  {scalar<std::int8_t>(-3), "double 1x1 [-3]"},
                                  {sparse(scalar(0)), "double 1x1 [0]"},
                                  {strings({"zmax"}), "char 1x4 'zmax'"},
                                  {chars(""), "double 1x1 [0]"},
                                  {strings({""}), invalid},
                                  {logical({true}), invalid},
                                  {row({1, 2}), invalid},
                                  {scalar(NaN), "NORVIX:datatypes:InvalidFiniteValue"},
                              });
}

TEST(ZLocation, ComparesNumbersOnlyWhileTheyAreInUse) {
    ZLocation end(ZLocationStyle::kZMin, 7);
    // With a keyword style the stored number is ignored by comparison, so 3 and 0 make no
    // difference here.
    end.setZValue(3);
    EXPECT_EQ(end, ZLocation(ZLocationStyle::kZMin, 0));
    EXPECT_NE(end, ZLocation(3));
    EXPECT_NE(ZLocation(2), ZLocation(3));
    // The number must be finite even when the keyword style leaves it unused.
    EXPECT_EQ(errorOf([] { ZLocation(ZLocationStyle::kZMin, Inf); }).id,
              "NORVIX:datatypes:InvalidFiniteValue");
}

}  // namespace
}  // namespace vytest
