// docs/types.md lists every type in its order of registration, with its default and what it
// accepts, as the registry gives them. Run with VY_WRITE_TYPES_TABLE=1 to write the table anew.

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "support/Exercise.h"
#include "support/Types.h"

namespace vytest {
namespace {

std::string cellText(std::string text) {
    if (text.size() > 160) text = text.substr(0, 157) + "...";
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

/// What the refusal of a structure says is accepted, and the keywords that are offered; of a
/// keyword type, only its keywords.
std::string acceptedBy(const Type& type) {
    std::string keywords;
    if (type->isPossibleValuesFinite()) {
        for (const std::string& keyword : type.possibleValues())
            keywords += (keywords.empty() ? "" : " | ") + keyword;
    }
    const Array probe = structure({{"x", scalar(1.0)}});
    const Error error = errorOf([&] { type.fromArray(probe); });
    const std::string refusal = !error.id.empty()  ? error.text.empty() ? error.id : error.text
                                : keywords.empty() ? "any array"
                                                   : "";
    if (keywords.empty()) return refusal;
    if (refusal.empty() || error.id.find("EnumValue") != std::string::npos)
        return "one of: " + keywords;
    return refusal + " Keywords: " + keywords;
}

TEST(TypesTable, ListsEveryTypeAsTheRegistryHasIt) {
    std::ostringstream table;
    table << "# Types\n\nEvery registered type, in its order of registration: its default value "
             "and what it accepts (for a type without a list of keywords, the message with which "
             "it refuses a structure). Written by tests/sweep/TypesTableTest.cpp.\n\n"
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

}  // namespace
}  // namespace vytest
