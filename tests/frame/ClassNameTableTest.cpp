/*
 * Checks three process-wide maps between type names and class names: names to classes, the
 * reverse, and a merged one with further component names. The first test reads their contents and
 * order, the second changes them through the test hooks, and the third goes through the gateway
 * functions, which take counts and arrays of outputs and inputs. The tests that change a view copy
 * it first, then compare with the copy or assign it back.
 */
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vydatatypes/core/ClassNameTable.h"
#include "vyhost/array/Text.h"

#include "support/Arrays.h"
#include "support/Errors.h"

namespace vytest {
namespace {

using namespace vydatatypes::typemap;

// Collects the values under a key in the map's own order, which several checks rely on. An absent
// key gives an empty range and so an empty vector.
std::vector<std::string> classesOf(const ClassNameMap& view, const std::string& key) {
    std::vector<std::string> classes;
    const auto [first, last] = view.equal_range(key);
    for (auto pair = first; pair != last; ++pair) classes.push_back(pair->second);
    return classes;
}

// The views are one per process, so the tests that change them restore what they change.
TEST(ClassNameTable, HoldsTheTablesInDescendingByteOrder) {
    const ClassNameMap& names = *getClassNameMap();
    EXPECT_EQ(getClassNameMap(), &names);
    EXPECT_EQ(names.size(), 78U);
    EXPECT_EQ(classesOf(names, "line"),
              (std::vector<std::string>{"norvix.graphics.primitive.Line",
                                        "norvix.graphics.chart.primitive.Line",
                                        "norvix.graphics.chart.primitive.ConstantLine",
                                        "norvix.graphics.chart.primitive.FunctionLine",
                                        "norvix.graphics.chart.primitive.tall.Line"}));
    EXPECT_EQ(classesOf(names, "axes").front(), "norvix.graphics.axis.Axes");
    EXPECT_EQ(classesOf(names, "uitab"), std::vector<std::string>{"norvix.ui.container.Tab"});
    EXPECT_TRUE(classesOf(names, "Line").empty());
    EXPECT_TRUE(classesOf(names, " line").empty());

    std::vector<std::string> keys;
    for (const auto& pair : names) keys.push_back(pair.first);
    EXPECT_EQ(keys.front(), "vytransform");
    EXPECT_EQ(keys.back(), "animatedline");
    const auto position = [&](const char* key) {
        return std::distance(keys.begin(), std::find(keys.begin(), keys.end(), key));
    };
    // In descending byte order a longer name precedes its own prefix, so axestoolbar comes before
    // axes. uitable comes before uitabgroup because 'l' is greater than 'g'.
    EXPECT_LT(position("axestoolbar"), position("axes"));
    EXPECT_LT(position("uitable"), position("uitabgroup"));
    EXPECT_LT(position("uitabgroup"), position("uitab"));

    const ClassNameMap& reverse = *getReverseClassNameMap();
    EXPECT_EQ(reverse.size(), 78U);
    EXPECT_EQ(classesOf(reverse, "norvix.ui.control.UIAxes"), std::vector<std::string>{"axes"});
    EXPECT_EQ(reverse.begin()->first, "norvix.ui.controls.AxesToolbar");
    EXPECT_EQ(reverse.rbegin()->first, "carta.graphics.axis.MapAxes");

    const ClassNameMap& merged = *getMergedObjectAndUIComponentTypeMap();
    // The merged view has 126 - 78 = 48 more pairs than the names view; uibutton is found here but
    // not there.
    EXPECT_EQ(merged.size(), 126U);
    EXPECT_EQ(classesOf(merged, "uibutton"), std::vector<std::string>{"norvix.ui.control.Button"});
    EXPECT_TRUE(classesOf(names, "uibutton").empty());
}

TEST(ClassNameTable, TheHooksChangeTheTwoViewsApart) {
    const ClassNameMap& names = *getClassNameMap();
    const ClassNameMap& reverse = *getReverseClassNameMap();
    const ClassNameMap& merged = *getMergedObjectAndUIComponentTypeMap();
    const ClassNameMap namesBefore = names, reverseBefore = reverse;

    // line is already a key, so adding another class for it changes neither view.
    testAddClassToMap("line", "norvix.Other");
    EXPECT_EQ(names, namesBefore);
    EXPECT_EQ(reverse, reverseBefore);

    // A new name is added even though its class is known, and the reverse view then holds two
    // names under that class. The merged view does not follow.
    testAddClassToMap("polyline", "norvix.graphics.primitive.Line");
    EXPECT_EQ(classesOf(reverse, "norvix.graphics.primitive.Line"),
              (std::vector<std::string>{"line", "polyline"}));
    EXPECT_TRUE(classesOf(merged, "polyline").empty());

    // Each of the two views drops what is stored under its own key: names loses all five classes
    // of line, and reverse loses both line and polyline under this class. The reverse pair from
    // the chart Line class back to line stays.
    testRemoveClassFromMap("line", "norvix.graphics.primitive.Line");
    EXPECT_TRUE(classesOf(names, "line").empty());
    EXPECT_TRUE(classesOf(reverse, "norvix.graphics.primitive.Line").empty());
    EXPECT_EQ(classesOf(reverse, "norvix.graphics.chart.primitive.Line"),
              std::vector<std::string>{"line"});
    EXPECT_EQ(classesOf(merged, "line").size(), 5U);

    // Assigning through const_cast restores the contents in place, so pointers and references to
    // the views stay valid. Without it, later tests in this process would find line missing.
    const_cast<ClassNameMap&>(names) = namesBefore;
    const_cast<ClassNameMap&>(reverse) = reverseBefore;
}

struct GatewayCase {
    const char* name;
    Array typeName;
    std::string error;
};

TEST(ClassNameTable, TheGatewaysReadTwoTexts) {
    // Accepted are a char row, an empty 0x0 or 1x0 char array and a single string. A 3x1 column, a
    // 0x3 and a 1x1x2 char array are refused on shape, and a missing string has its own
    // identifier.
    const GatewayCase cases[] = {
        {"char matrix", charMatrix({"abc", "def"}),
         "NORVIX:string:MustBeStringScalarOrCharacterVector"},
        {"char column", reshaped(chars("abc"), {3, 1}),
         "NORVIX:string:MustBeStringScalarOrCharacterVector"},
        {"0-by-3 char", zeros({0, 3}, qaCHAR_CLASS),
         "NORVIX:string:MustBeStringScalarOrCharacterVector"},
        {"0-by-0-by-2 char", zeros({0, 0, 2}, qaCHAR_CLASS),
         "NORVIX:string:MustBeStringScalarOrCharacterVector"},
        {"1-by-1-by-2 char", reshaped(chars("ab"), {1, 1, 2}),
         "NORVIX:string:MustBeStringScalarOrCharacterVector"},
        {"number", scalar(1.0), "NORVIX:string:MustBeStringScalarOrCharacterVector"},
        {"two strings", strings({"a", "b"}), "NORVIX:string:MustBeStringScalarOrCharacterVector"},
        {"null", nullptr, "NORVIX:string:MustBeStringScalarOrCharacterVector"},
        {"missing string", strings({missing}), "NORVIX:string:MissingNotSupported"},
        {"one char", chars("q"), ""},
        {"empty char", zeros({0, 0}, qaCHAR_CLASS), ""},
        {"empty char row", zeros({1, 0}, qaCHAR_CLASS), ""},
        {"one string", strings({"uinew"}), ""},
    };
    const ClassNameMap namesBefore = *getClassNameMap();
    const ClassNameMap reverseBefore = *getReverseClassNameMap();
    for (const GatewayCase& test : cases) {
        SCOPED_TRACE(test.name);
        const Array className = chars("norvix.New");
        const qaArray_tag* inputs[] = {test.typeName, className};
        const Error error = errorOf([&] { addClassToTypeMapWrapper(0, nullptr, 2, inputs); });
        EXPECT_EQ(error.id, test.error);
        EXPECT_FALSE(error.hooked);
        // An accepted name adds one pair. It is removed at once so that the next case starts from
        // the snapshot; both empty char cases could not otherwise add the same empty key. The
        // comparisons after this block run for refused names as well.
        if (test.error.empty()) {
            EXPECT_EQ(getClassNameMap()->size(), namesBefore.size() + 1);
            testRemoveClassFromMap(matrix::get_string(test.typeName), "norvix.New");
        }
        EXPECT_EQ(*getClassNameMap(), namesBefore);
        EXPECT_EQ(*getReverseClassNameMap(), reverseBefore);
    }

    EXPECT_EQ(errorOf([] { addClassToTypeMapWrapper(0, nullptr, 2, nullptr); }).id,
              "NORVIX:string:MustBeStringScalarOrCharacterVector");

    const Array type = chars("line"), className = chars("norvix.graphics.primitive.Line");
    const qaArray_tag* two[] = {type, className};
    // One input gives minrhs, three give maxrhs and two outputs give maxlhs. The pair named here
    // exists, so the comparison after these calls would show it if one of them had removed it.
    EXPECT_EQ(errorOf([&] { removeClassFromTypeMapWrapper(0, nullptr, 1, two); }).id,
              "NORVIX:minrhs");
    const qaArray_tag* three[] = {type, className, type};
    EXPECT_EQ(errorOf([&] { removeClassFromTypeMapWrapper(0, nullptr, 3, three); }).id,
              "NORVIX:maxrhs");
    qaArray_tag* outputs[2] = {};
    EXPECT_EQ(errorOf([&] { removeClassFromTypeMapWrapper(2, outputs, 2, two); }).id,
              "NORVIX:maxlhs");
    EXPECT_EQ(*getClassNameMap(), namesBefore);

    // The gateway prints both views, so standard output is captured around the call. line is
    // already a key, so adding it again leaves 78 pairs in each view.
    testing::internal::CaptureStdout();
    addClassToTypeMapWrapper(1, outputs, 2, two);
    const std::string printed = testing::internal::GetCapturedStdout();
    const Array result(outputs[0]);
    EXPECT_EQ(describe(result), describe(scalar(1.0)));
    // "ClassNameMap" and its newline take 13 characters, so the search from 13 finds the end of
    // the second line, and the substring holds the first two lines.
    EXPECT_EQ(
        printed.substr(0, printed.find('\n', 13) + 1),
        "ClassNameMap\n  type: vytransform class name: norvix.graphics.primitive.Transform\n");
    // Two headings and one line per pair in each view make 158 lines.
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 2 + 78 + 78);
    EXPECT_NE(printed.find("\nReverseClassNameMap\n  class name: norvix.ui.controls.AxesToolbar "
                           "type: axestoolbar\n"),
              std::string::npos);
}

}  // namespace
}  // namespace vytest
