#include <string>

#include <gtest/gtest.h>

#include "vyhost/services/Features.h"
#include "vyhost/services/Module.h"
#include "vyhost/services/Regexp.h"

#include "support/Errors.h"

namespace {

TEST(Regexp, MatchesAnywhereWithoutRegardToCase) {
    const struct {
        const char* pattern;
        const char* matching;
        const char* other;
    } cases[] = {
        {"XE", "axes", "ax"},
        {"^a.es$", "AXES", "axess"},
        {"^.$", "é", "ab"},
        {"^(line|text|a)$", "Text", "linetext"},
        {"^ab*c+d?$", "accd", "abbd"},
        {"^(?:ab){2,3}$", "ababab", "abababab"},
        {"^a{2}$", "aa", "aaa"},
        {"^a{2,}?$", "aaaa", "a"},
        {"^ab{0}c", "ac", "abc"},
        {"^[a-c-]+$", "B-c", "bd"},
        {"^[^a-c]$", "d", "B"},
        {"[]\\d]", "]", "d"},
        {"^\\w\\s\\D\\W$", "_\tx.", "_ 1."},
        {"a\\.b\\n", "a.b\n", "axb\n"},
        {"^(a*)*(|b)$", "aab", "abb"},
        {"^$", nullptr, "a"},
    };
    for (const auto& [pattern, matching, other] : cases) {
        EXPECT_TRUE(reMatchi(matching, pattern)) << pattern;
        EXPECT_FALSE(reMatchi(other, pattern)) << pattern;
    }
    EXPECT_TRUE(reMatchi("text", nullptr));
}

TEST(Regexp, AMalformedPatternMatchesNothing) {
    for (const char* pattern : {"(a", "a)", "[a", "*a", "a**", "a\\", "\\q", "[b-a]", "a{2,1}",
                                "a{", "a{0,99999999999999999999}", "((a{0,999}){0,999}){0,999}"}) {
        EXPECT_FALSE(reMatchi((std::string("aaq") + pattern).c_str(), pattern)) << pattern;
    }
}

TEST(Regexp, SurvivesLongAndDeepInput) {
    const std::string text(100'000, 'a');
    EXPECT_TRUE(reMatchi(text.c_str(), "^(a|b)*$"));
    EXPECT_FALSE(reMatchi(text.c_str(), "(a+)+b"));
    const std::string nested = std::string(100'000, '(') + 'a' + std::string(100'000, ')');
    EXPECT_TRUE(reMatchi("A", nested.c_str()));
}

TEST(Features, StartUnregisteredAndOff) {
    const auto state = [] {
        return std::pair(svIsFeatureRegistered("Demo"), svIsFeatureEnabled("Demo") != 0);
    };
    EXPECT_EQ(state(), std::pair(false, false));
    vyhost::setFeature("Demo", false);
    EXPECT_EQ(state(), std::pair(true, false));
    vyhost::setFeature("Demo", true);
    EXPECT_EQ(state(), std::pair(true, true));
    vyhost::unregisterFeature("Demo");
    EXPECT_EQ(state(), std::pair(false, false));
}

TEST(Module, AMissingLibraryIsAUserError) {
    const auto error = vytest::errorOf([] { vyhost::Module("missing/libnothing.so"); });
    EXPECT_EQ(error.id, "NORVIX:module:LoadFailed");
    EXPECT_EQ(error.arguments.at(0), "missing/libnothing.so");
}

}  // namespace
