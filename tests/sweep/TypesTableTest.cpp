// docs/types.md lists every type in its order of registration, with its default and what it
// accepts, as the registry gives them. Run with VY_WRITE_TYPES_TABLE=1 to write the table anew.

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/Exercise.h"
#include "support/Types.h"

namespace vytest {
namespace {

/// Whole, however long: a reader wants all of what a type accepts.
std::string cellText(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '|') escaped += '\\';
        if (c != '\n') escaped += c;
    }
    return escaped;
}

std::string defaultOf(const Type& type) {
    const ovos::OvoValue value = type->getDefaultValue();
    std::string text;
    const Error error = errorOf([&] { text = type.toText(value); });
    if (error.id.empty() && !text.empty() && text != "null") return text;
    return outcomeOf([&] { return type.toArray(value); });
}

std::string joined(const std::vector<std::string>& keywords) {
    std::string text;
    for (const std::string& keyword : keywords) text += (text.empty() ? "" : " | ") + keyword;
    return text;
}

/// What the refusal of a structure says is accepted, and the keywords that are offered; of a
/// keyword type, only its keywords. Apart from them, those it accepts but does not offer.
std::string acceptedBy(const Type& type) {
    const std::string keywords =
        type->isPossibleValuesFinite() ? joined(type.possibleValues()) : "";
    const std::string hidden = joined(type.hiddenKeywords());
    const std::string alsoAccepted = hidden.empty() ? "" : "; also accepted: " + hidden;
    const Array probe = structure({{"x", scalar(1.0)}});
    const Error error = errorOf([&] { type.fromArray(probe); });
    const std::string refusal = !error.id.empty()  ? error.text.empty() ? error.id : error.text
                                : keywords.empty() ? "any array"
                                                   : "";
    // After a refusal alone, which ends a sentence, they make one of their own.
    if (keywords.empty()) return refusal + (hidden.empty() ? "" : " Also accepted: " + hidden);
    if (refusal.empty() || error.id.find("EnumValue") != std::string::npos)
        return "one of: " + keywords + alsoAccepted;
    return refusal + " Keywords: " + keywords + alsoAccepted;
}

TEST(TypesTable, ListsEveryTypeAsTheRegistryHasIt) {
    std::ostringstream table;
    table << "# Types\n\nEvery registered type, in its order of registration: its default value "
             "and what it accepts (for a type without a list of keywords, the message with which "
             "it refuses a structure). Written by tests/sweep/TypesTableTest.cpp: "
             "`VY_WRITE_TYPES_TABLE=1 build/release/bin/sweep_test` writes it anew.\n\n"
             "| type | default | accepts |\n|---|---|---|\n";
    for (const Type& type : Type::all()) {
        table << "| " << type->getName() << " | " << cellText(defaultOf(type)) << " | "
              << cellText(acceptedBy(type)) << " |\n";
    }

    const std::string path = VY_SOURCE_DIR "/docs/types.md";
    if (std::getenv("VY_WRITE_TYPES_TABLE")) std::ofstream(path) << table.str();
    std::ifstream file(path);
    std::istringstream expected(table.str());
    std::string line, wanted;
    for (int number = 1; std::getline(expected, wanted); ++number) {
        if (!std::getline(file, line)) line = "(the end of the file)";
        ASSERT_EQ(line, wanted) << "docs/types.md is out of date at line " << number
                                << ": run VY_WRITE_TYPES_TABLE=1 build/release/bin/sweep_test";
    }
    EXPECT_FALSE(std::getline(file, line)) << "docs/types.md has more lines than there are types";
}

// What the table and scripts/run's list show as a type's keywords, offered or also accepted, the
// type's text conversion accepts: an offered one as the value it stands for, a hidden one as
// itself, and none of these is offered too.
TEST(TypesTable, ShowsOnlyWhatTheTextConversionAccepts) {
    int hiddenKeywords = 0;
    for (const Type& type : Type::all()) {
        const std::vector<std::string> offered = type.possibleValues();
        auto values = type->getPossibleValues();
        for (const std::string& text : offered) {
            const ovos::OvoValue value = values.nextElement();
            bool equal = false;
            const Error error =
                errorOf([&] { equal = type->isEqual(type.fromText(text.c_str()).get(), value); });
            EXPECT_TRUE(error.id.empty() && equal)
                << type->getName() << " shows '" << text << "' among its possible values, which "
                << (error.id.empty() ? "gives another value" : "its text refuses: " + error.id);
        }
        for (const std::string& keyword : type.hiddenKeywords()) {
            ++hiddenKeywords;
            EXPECT_EQ(type.textToText(keyword.c_str()), keyword)
                << type->getName() << " shows '" << keyword << "' as also accepted";
            EXPECT_EQ(std::count(offered.begin(), offered.end(), keyword), 0)
                << type->getName() << " shows '" << keyword << "' twice";
        }
    }
    // The rows marked hidden in include/vydatatypes/keyword/, and those of the styled types that
    // stand for no payload (include/vydatatypes/stylelist/KeywordArrays.h, RGBAColor's "none"),
    // none left out.
    EXPECT_EQ(hiddenKeywords, 35);
}

}  // namespace
}  // namespace vytest
