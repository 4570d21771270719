/*
 * Searches the sources for message identifiers and expects the message catalog to have a text for
 * each. The first pass collects the section names of the catalogs, the second the quoted
 * identifiers that are not such names, and the third those that the VY_SHAPE_KEY macros put
 * together.
 */
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "vyhost/foundation/MessageCatalog.h"

namespace {

/// Calls `take` with every match in every line of the files under these folders of the checkout.
template <class Take>
void forEachMatch(std::initializer_list<const char*> folders, const char* marker,
                  const char* pattern, Take take) {
    const std::regex expression(pattern);
    for (const char* folder : folders) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(
                 std::filesystem::path(VY_SOURCE_DIR) / folder)) {
            if (!file.is_regular_file()) continue;
            std::ifstream stream(file.path());
            for (std::string line; std::getline(stream, line);) {
                // The plain search spares most lines the slower expression. A line that starts
                // with #define is passed over, since a macro's parameter name would be taken for a
                // key. Matching goes line by line, so a call split over two lines is not found.
                if (line.find(marker) == line.npos || line.starts_with("#define")) continue;
                // A match points into `line`, so `take` has to copy what it keeps.
                for (std::sregex_iterator match(line.begin(), line.end(), expression), end;
                     match != end; ++match)
                    take(*match);
            }
        }
    }
}

TEST(Catalogs, HaveATextForEveryIdentifierInTheSources) {
    std::set<std::string> catalogs, identifiers;
    forEachMatch({"host/catalogs"}, "[", R"(^\[(.+)\])",
                 [&](const std::smatch& match) { catalogs.insert(match[1]); });

    const auto sources = {"include", "src", "objects", "host", "examples"};
    // At least two parts must follow NORVIX: "NORVIX:datatypes:ParseException" matches,
    // "NORVIX:datatypes" does not. The raw string needs its own delimiter because the pattern
    // itself contains a parenthesis followed by a quote.
    forEachMatch(sources, "NORVIX:", R"re("(NORVIX(:\w+){2,})")re", [&](const std::smatch& match) {
        if (!catalogs.contains(match[1])) identifiers.insert(match[1]);
    });
    forEachMatch(sources, "VY_SHAPE_KEY", R"(VY_SHAPE_KEY(S?)\((\w+)\))",
                 [&](const std::smatch& match) {
                     // VY_SHAPE_KEYS(PatchFaces) stands for two identifiers, ending in
                     // PatchFacesSize and PatchFacesType; without the S the name is used as it is.
                     const std::string name = "NORVIX:vy:shaped_arrays:" + match[2].str();
                     if (match[1] == "S")
                         identifiers.insert({name + "Size", name + "Type"});
                     else
                         identifiers.insert(name);
                 });

    // Without these two, a pattern that no longer matched would leave the loop nothing to check,
    // and the test would pass.
    ASSERT_TRUE(identifiers.contains("NORVIX:datatypes:ParseException"));
    ASSERT_TRUE(identifiers.contains("NORVIX:vy:shaped_arrays:PatchFacesSize"));
    for (const std::string& identifier : identifiers) {
        EXPECT_NO_THROW(rq::i18n::MessageCatalog::get_message(resource_core::BaseMsgID(identifier)))
            << identifier;
    }
}

}  // namespace
