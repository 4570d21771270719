/*
 * Checks how RGBColor takes components, numeric arrays and text, and how ColorNameTable finds
 * names by their beginnings. Text is tried as a name, as a code after "#", or as a list of
 * numbers, and the components are then range checked. The table is a single instance, so tests
 * that add names go through inOwnProcess: an added name can change what other texts mean, as
 * "greenish" makes "gr" ambiguous. The last tests read colours while another thread adds names,
 * and once from a destructor at the end of a thread.
 */
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "vydatatypes/color/ColorNameTable.h"
#include "vydatatypes/color/RGBColor.h"

#include "color/OwnProcess.h"
#include "support/Types.h"

namespace vytest {
namespace {

using graphics::datatype::ColorNameTable;
using graphics::datatype::getColorFromArray;
using graphics::datatype::NamedColor;
using graphics::datatype::RGBColor;

constexpr auto badValue = "NORVIX:vy:ColorBase:BadColorValue";

// Gives red, green, blue and alpha in that order, so the tests can compare a whole colour exactly,
// without a tolerance.
std::vector<double> components(const gui_objects::Color4d& color) {
    return {color.getRed(), color.getGreen(), color.getBlue(), color.getAlpha()};
}
std::vector<double> components(const RGBColor& color) { return components(color.getAsColor4d()); }

TEST(ColorBase, RefusedWritesLeaveTheComponent) {
    RGBColor color;
    EXPECT_EQ(components(color), (std::vector<double>{0, 0, 0, 1}));
    EXPECT_EQ(errorOf([&] { color.setRed(NaN); }).id, badValue);
    // The smallest double above 1 is already refused, so the upper limit is exactly 1.
    EXPECT_EQ(errorOf([&] { color.setAlpha(std::nextafter(1.0, 2.0)); }).id, badValue);
    EXPECT_EQ(errorOf([&] { color.setGreen(-0.5); }).id, badValue);
    // Negative zero is accepted, since it is not less than 0, and it compares equal to the 0
    // expected below.
    color.setBlue(-0.0);
    EXPECT_EQ(components(color), (std::vector<double>{0, 0, 0, 1}));
    EXPECT_TRUE(errorOf([] { RGBColor(1, 0, 2); }).hooked);

    RGBColor nearly;
    // One step below 1 is enough to make two colours unequal.
    nearly.setAlpha(std::nextafter(1.0, 0.0));
    EXPECT_FALSE(nearly == color);
}

TEST(ColorBase, ReadsEveryNumericClassOfArray) {
    struct Case {
        Array array;
        std::vector<double> expected;
    };
    // Integers are scaled from the range of their class to 0 to 1: for int8, 0 becomes (0 + 128) /
    // 255, and for uint64, 1 becomes 1 / (2^64 - 1), which rounds to 2^-64. Floating values are
    // taken as they are. A fourth element is alpha, which is 1 when there are only three, and
    // imaginary parts are ignored.
    const Case cases[] = {
        {row<std::int8_t>({-128, 127, 0}), {0, 1, 128.0 / 255, 1}},
        {row<std::uint8_t>({255, 0, 0, 0}), {1, 0, 0, 0}},
        {row<std::uint16_t>({65535, 0, 0}), {1, 0, 0, 1}},
        {row<std::int64_t>({INT64_MIN, INT64_MAX, 0}), {0, 1, 0.5, 1}},
        {row<std::uint64_t>({UINT64_MAX, 0, 1}), {1, 0, 0x1p-64, 1}},
        {row<float>({0.5f, 0, 1, 0.25f}), {0.5, 0, 1, 0.25}},
        {complex({{1, 2}, {0, 0}, {0, 0}}), {1, 0, 0, 1}},
        {sparse(row({0, 1, 0})), {0, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(components(getColorFromArray(c.array)), c.expected) << c.array;
    }
    // Alpha is held to the same range as the other components.
    EXPECT_EQ(errorOf([] { getColorFromArray(row({1, 0, 0, 2})); }).id, badValue);
    EXPECT_EQ(errorOf([] { getColorFromArray(row({1, 0, NaN})); }).id, badValue);
    // Logical arrays are refused by class, even with the right number of elements.
    EXPECT_EQ(errorOf([] {
                  getColorFromArray(logical({true, false, true}));
              }).id,
              "NORVIX:vy:dt_conv:Matrix_to_Real:ExpectedNumeric");
}

TEST(ColorBase, GivesTheByteColourAsAColumn) {
    // Alpha comes last, and 255 stands for fully opaque.
    EXPECT_EQ(describe(RGBColor(1, 0, 0).getColorAsArray().get()), "uint8 4x1 [255;0;0;255]");
}

TEST(ColorText, ReadsNamesCodesAndNumbers) {
    struct Case {
        const char* text;
        std::vector<double> expected;
    };
    // Case and surrounding blanks do not matter for names. "b" and "bl" are blue although "bla" is
    // black. A code of three digits doubles each one, so "#f00" is "#ff0000".
    const Case cases[] = {
        {"  RED\t", {1, 0, 0, 0.5}},  // a name keeps alpha
        {"r", {1, 0, 0, 0.5}},
        {"y", {1, 1, 0, 0.5}},
        {"m", {1, 0, 1, 0.5}},
        {"c", {0, 1, 1, 0.5}},
        {"b", {0, 0, 1, 0.5}},
        {"bl", {0, 0, 1, 0.5}},
        {"bla", {0, 0, 0, 0.5}},
        {"gr", {0, 1, 0, 0.5}},
        {"Wh", {1, 1, 1, 0.5}},
        {"k", {0, 0, 0, 0.5}},
        {"#FF0000", {1, 0, 0, 1}},
        {"#f00", {1, 0, 0, 1}},
        {"#FFF", {1, 1, 1, 1}},
        {"1 0.5 0", {1, 0.5, 0, 1}},
        {"[1, 0, 0, 0.25]", {1, 0, 0, 0.25}},
    };
    for (const Case& c : cases) {
        RGBColor color;
        // Starting at 0.5 shows whether the text sets alpha: names leave it alone, while codes and
        // number lists set it to 1 or to their fourth number.
        color.setAlpha(0.5);
        color.setColorFromString(c.text);
        EXPECT_EQ(components(color), c.expected) << c.text;
    }
}

TEST(ColorText, CodesGiveEachByteOver255Exactly) {
    // Worked out here at run time, as a code's components were before they came from a table.
    volatile double divisor = 255;
    const char* digits = "0123456789abcdef";
    for (int value = 0; value < 256; ++value) {
        const double expected = value / divisor;
        // For 171 the digits are 171 / 16 = 10 and 171 % 16 = 11, which gives "ab".
        const std::string pair{digits[value / 16], digits[value % 16]};
        // The pair is tried as the first and as the last of the code, with the other components 0.
        const std::vector<double> red = components(RGBColor(("#" + pair + "0000").c_str()));
        const std::vector<double> blue = components(RGBColor(("#0000" + pair).c_str()));
        ASSERT_EQ(red, (std::vector<double>{expected, 0, 0, 1})) << pair;
        ASSERT_EQ(blue, (std::vector<double>{0, 0, expected, 1})) << pair;
    }
    for (int value = 0; value < 16; ++value) {
        // A single digit stands for itself twice, which is the digit times 17: 'C' is 12 and gives
        // 204, or 0xcc. The letters are upper case here and lower case in the loop above, so both
        // are covered.
        const std::string code{'#', '0', static_cast<char>(std::toupper(digits[value])), '0'};
        ASSERT_EQ(components(RGBColor(code.c_str()))[1], value * 17 / divisor) << code;
    }
    // A minus sign is read as a sign: "-0" is a plain 0, and any other negative is refused.
    const std::vector<double> zero = components(RGBColor("#-00000"));
    EXPECT_EQ(zero, (std::vector<double>{0, 0, 0, 1}));
    // The comparison above cannot tell -0.0 from 0.0, so the sign is checked on its own.
    EXPECT_FALSE(std::signbit(zero[0]));
    EXPECT_EQ(errorOf([] { RGBColor("#00-f00"); }).id, badValue);
    // hexColorFromString itself lets the negative green of -15 / 255 through; the range check
    // comes when RGBColor takes the components.
    EXPECT_EQ(-graphics::datatype::hexColorFromString("#00-f00").getGreen(), 15 / divisor);
    EXPECT_EQ(errorOf([] { RGBColor("#--0000"); }).id, "NORVIX:datatypes:RGBAColor:ParseError");
    // A sign is only read in a code of six places. With three, the minus would be a digit of its
    // own, and that does not parse.
    EXPECT_EQ(errorOf([] { RGBColor("#-00"); }).id, "NORVIX:datatypes:RGBAColor:ParseError");
}

TEST(ColorText, EachFailureHasItsError) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Null and blank text count as an empty name, which is ambiguous because every name begins
    // with it. Text that is neither a name nor enough numbers fails under RGBColor, a malformed
    // code under RGBAColor. "#-1-1-1" does parse, as three times -1, and fails only on the range.
    const Case cases[] = {
        {"", "NORVIX:datatypes:RGBColor:AmbiguousName"},
        {"   ", "NORVIX:datatypes:RGBColor:AmbiguousName"},
        {nullptr, "NORVIX:datatypes:RGBColor:AmbiguousName"},
        {"color", "NORVIX:datatypes:RGBColor:ParseError"},
        {"1 0", "NORVIX:datatypes:RGBColor:ParseError"},
        {"#FF000", "NORVIX:datatypes:RGBAColor:ParseError"},
        {"#FF00000", "NORVIX:datatypes:RGBAColor:ParseError"},
        {"#GG0000", "NORVIX:datatypes:RGBAColor:ParseError"},
        {"#F00F", "NORVIX:datatypes:RGBAColor:ParseError"},
        {"#+10000", "NORVIX:datatypes:RGBAColor:ParseError"},
        {"#-1-1-1", badValue},
        {"1 0 0 2", badValue},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(errorOf([&] { RGBColor color(c.text); }).id, c.error) << c.text;
    }
    // Components are stored in order, so red is in before green fails.
    RGBColor color;
    // The constructor left the colour at 0, 0, 0, 1, so the 0.5 that remains comes from this
    // failed call.
    EXPECT_EQ(errorOf([&] { color.setColorFromString("0.5 2 0"); }).id, badValue);
    EXPECT_EQ(components(color), (std::vector<double>{0.5, 0, 0, 1}));
}

TEST(ColorNameTable, MatchesBeginningsInLowerCase) {
    const ColorNameTable& table = ColorNameTable::getInstance();
    EXPECT_TRUE(table.contains(""));
    EXPECT_FALSE(table.contains("x"));
    EXPECT_EQ(table.lookup("BL"), (NamedColor{0, 0, 1}));
    // An unknown name gives black and no error, so contains() is needed to tell it from a real
    // black.
    EXPECT_EQ(table.lookup("x"), (NamedColor{0, 0, 0}));
    const Error empty = errorOf([&] { table.lookup(""); });
    // RGBColor reports the same failure under an id of its own, RGBColor:AmbiguousName.
    EXPECT_EQ(empty.id, "NORVIX:datatypes:RGBAColor:AmbiguousName");
    EXPECT_FALSE(empty.hooked);
}

TEST(ColorNameTable, AddsNamesThatNoneBeginsWith) {
    inOwnProcess([] {
        ColorNameTable& table = ColorNameTable::getInstance();
        // With false as the last argument a name is refused if it is the beginning of an existing
        // one, and the table stays as it was. With true, used further down, it is stored
        // regardless.
        const Error taken = errorOf([&] { table.addNamedColor("bla", 1, 1, 1, false); });
        EXPECT_EQ(taken.id, "NORVIX:datatypes:colornametable:AddNameColor");
        EXPECT_EQ(taken.arguments, (std::vector<std::string>{
                                       "ColorNameTable::addNamedColor, color name: bla is already "
                                       "used in the color table."}));
        EXPECT_EQ(table.lookup("bla"), (NamedColor{0, 0, 0}));

        table.addNamedColor("orange", 1, 0.5, 0, false);
        // This is allowed because no name begins with "greenish". That "green" begins it does not
        // matter: an exact match wins, so "green" keeps its colour, "greeni" finds the new name,
        // and "gr" now fits both.
        table.addNamedColor("greenish", 0.5, 1, 0.5, false);
        table.addNamedColor("Purple", 1, 1, 1, false);
        EXPECT_EQ(table.lookup("o"), (NamedColor{1, 0.5, 0}));
        EXPECT_EQ(table.lookup("or"), (NamedColor{1, 0.5, 0}));
        EXPECT_EQ(table.lookup("green"), (NamedColor{0, 1, 0}));
        EXPECT_EQ(table.lookup("greeni"), (NamedColor{0.5, 1, 0.5}));
        EXPECT_EQ(errorOf([] { RGBColor("gr"); }).id, "NORVIX:datatypes:RGBColor:AmbiguousName");
        // The name is stored as given, but the text looked up is put in lower case, so "Purple" is
        // in the map and yet cannot be found.
        EXPECT_FALSE(table.contains("Purple"));
        EXPECT_EQ(table.getColorMap().count("Purple"), 1u);

        // A bad component is found when the name is read.
        table.addNamedColor("bright", 2, 0, 0, false);
        EXPECT_EQ(errorOf([] { RGBColor("bright"); }).id, badValue);
        table.addNamedColor("bright", 0.25, 0, 0, true);
        EXPECT_EQ(components(RGBColor("bright")), (std::vector<double>{0.25, 0, 0, 1}));
        // Replacing a colour also changes what its beginnings give, so "r" follows the new red.
        table.addNamedColor("red", 0.5, 0, 0, true);
        EXPECT_EQ(components(RGBColor("r")), (std::vector<double>{0.5, 0, 0, 1}));

        // A name that begins with "#" is read before any code, and so are its beginnings.
        EXPECT_EQ(components(RGBColor("#abcdef"))[0], 0xab / 255.0);
        table.addNamedColor("#abcdef", 0.5, 0.5, 0.5, false);
        for (const char* text : {"#abcdef", " #ABCDEF", "#ab", "#"}) {
            EXPECT_EQ(components(RGBColor(text)), (std::vector<double>{0.5, 0.5, 0.5, 1})) << text;
        }
        // "#abc" is a valid code too, but it begins the added name and so takes its colour. "#abd"
        // does not, and is read as a code with its digits doubled.
        EXPECT_EQ(components(RGBColor("#abc")), (std::vector<double>{0.5, 0.5, 0.5, 1}));
        EXPECT_EQ(components(RGBColor("#abd")),
                  (std::vector<double>{0xaa / 255.0, 0xbb / 255.0, 0xdd / 255.0, 1}));
    });
}

TEST(ColorNameTable, FindsWhatTheRuleOfBeginningsFinds) {
    inOwnProcess([] {
        ColorNameTable& table = ColorNameTable::getInstance();
        // Names that differ in the bytes next to the letters, in bytes whose top bit is set, and
        // at every place up to past the first eight; "pkzzzz" and "qkzzzzzzzz" are below the
        // beginnings of the names after them, with which they are compared first, by the first
        // byte that differs, and above them by the last.
        const std::vector<std::string> added = {
            "@x",
            "[x",
            "`x",
            "{x",
            "\301bcd",
            "\332bcdefghi",
            "\341bcd",
            "abc",
            "abcd",
            "abcde",
            "abcdefg",
            "abcdefgh",
            "abcdefghi",
            "abcdefghijklmnop",
            "abcdefghijklmnoq",
            "abcdefghijklmnopqrs",
            "zyxwvutsrqponm",
            "pa",
            "pkzzzz",
            "pmaaaab",
            "qa",
            "qkzzzzzzzz",
            "qmaaaaaaaab",
        };
        for (std::size_t i = 0; i < added.size(); ++i) {
            // Each added name gets a blue of its own, from 0.01 to 0.23, so finding the wrong one
            // of them shows in the colour.
            table.addNamedColor(added[i], 0, 0, (i + 1) / 100.0, true);
        }
        // Taken after the last name is added, as the loops below judge the table by this list.
        const ColorNameTable::ColorMap rows = table.getColorMap();
        std::vector<std::string> texts;
        for (const auto& [name, color] : rows) {
            // Tries each beginning of each name, from the empty text to the whole name, as it
            // stands and in upper case.
            for (std::size_t size = 0; size <= name.size(); ++size) {
                std::string text = name.substr(0, size);
                texts.push_back(text);
                for (char& c : text) c = static_cast<char>(std::toupper(c));
                texts.push_back(text);
                // The empty beginning has no last byte to change.
                if (size == 0) continue;
                // One byte more or less, alone or before others that differ the other way.
                text = name.substr(0, size);
                // The last byte is first raised by one and later lowered by two, which leaves it
                // one below the original: 'd' becomes 'e' and then 'c'. The tails pull the other
                // way, low letters after the raised byte and high ones after the lowered.
                ++text.back();
                texts.push_back(text);
                texts.push_back(text + "AAAAAAA");
                text.back() = static_cast<char>(text.back() - 2);
                texts.push_back(text);
                texts.push_back(text + "zzzzzzz");
            }
            // One byte past a name must no longer match it, though a longer name may still begin
            // that way.
            texts.push_back(name + "x");
        }
        for (const std::string& text : texts) {
            std::string lower = text;
            // Only A to Z are changed, by hand, so bytes with the top bit set stay as they are
            // whatever the locale.
            for (char& c : lower) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
            std::vector<std::string> begun;
            // The reference answer comes from a plain search through all rows for names that begin
            // with the text.
            for (const auto& [name, color] : rows) {
                if (name.starts_with(lower)) begun.push_back(name);
            }
            // An exact name wins over longer ones: "abcd" begins several names but gives its own
            // colour, while "ab" begins several without being one and is an error.
            const bool exact = rows.count(lower) == 1;
            ASSERT_EQ(table.contains(text), !begun.empty()) << text;
            if (begun.size() > 1 && !exact) {
                ASSERT_EQ(errorOf([&] { table.lookup(text); }).id,
                          "NORVIX:datatypes:RGBAColor:AmbiguousName")
                    << text;
            } else {
                // Here the text is an exact name, the beginning of just one name, or the beginning
                // of none, in which case black is expected.
                const NamedColor expected =
                    begun.empty() ? NamedColor{0, 0, 0} : rows.at(exact ? lower : begun[0]);
                ASSERT_EQ(table.lookup(text), expected) << text;
            }
        }
    });
}

TEST(ColorNameTable, ReadersSeeEveryNameAddedBeforeTheyRead) {
    inOwnProcess([] {
        ColorNameTable& table = ColorNameTable::getInstance();
        // Names of many first bytes, none of which begins another.
        const auto name = [](int n) {
            // For n = 19 the letter is initials[1] and the name "d0019". Names of equal length
            // that differ in their number cannot begin one another, so adding with false is not
            // refused and no lookup is ambiguous. The eight letters left out are those that begin
            // the built-in colours read in the tests above.
            const char initials[] = "adefhijlnopqstuvxz";
            char text[8];
            std::snprintf(text, sizeof text, "%c%04d", initials[n % 18], n);
            return std::string(text);
        };
        constexpr int names = 300;
        std::atomic<int> added{0};
        std::vector<std::thread> readers;
        for (int i = 0; i < 3; ++i) {
            readers.emplace_back([&] {
                // A reader goes round until it has seen the final count. It may skip names in
                // between, and checks the newest one it knows of.
                for (int seen = 0; seen < names;) {
                    // This acquire pairs with the release store in the adding loop: a reader that
                    // sees n + 1 must also find name n in the table.
                    seen = added.load(std::memory_order_acquire);
                    // Nothing has been added yet, and name(-1) would index before the first
                    // letter.
                    if (seen == 0) continue;
                    const std::string last = name(seen - 1);
                    ASSERT_TRUE(table.contains(last)) << last;
                    // Green carries the number of the name: a count of 42 leads to name 41 and
                    // 0.041. Both sides use the same division, so they can be compared exactly.
                    ASSERT_EQ(table.lookup(last).green, (seen - 1) / 1000.0) << last;
                }
            });
        }
        for (int n = 0; n < names; ++n) {
            table.addNamedColor(name(n), 0, n / 1000.0, 0, false);
            // Stored only after the name is in the table, since readers take the count as a
            // promise that it can be found.
            added.store(n + 1, std::memory_order_release);
        }
        for (std::thread& reader : readers) reader.join();
    });
}

/// Reads a colour as its thread ends, after the thread's hold on the names it read last is gone.
struct ReadAtThreadEnd {
    // Stays null until the thread sets it, and the destructor then does nothing. The vector must
    // outlive the thread.
    std::vector<double>* read = nullptr;

    ~ReadAtThreadEnd() {
        if (read) *read = components(RGBColor("lastcolor"));
    }
};

TEST(ColorNameTable, ReadsFromTheLastDestructorsOfAThread) {
    inOwnProcess([] {
        ColorNameTable& table = ColorNameTable::getInstance();
        std::vector<double> read;
        std::atomic<int> step{0};
        // step puts the two threads in order: 1 means that the reader has read "red", 2 that
        // "lastcolor" has been added. The reader therefore cannot end, and run the destructor,
        // before the name exists.
        std::thread reader([&] {
            // Made before the thread's first read of a colour, so destroyed after what it kept.
            thread_local ReadAtThreadEnd atEnd;
            atEnd.read = &read;
            // This first read gives the thread its hold on the names of that moment, which do not
            // yet include "lastcolor".
            EXPECT_EQ(components(RGBColor("red")), (std::vector<double>{1, 0, 0, 1}));
            step.store(1);
            while (step.load() != 2) std::this_thread::yield();
        });
        while (step.load() != 1) std::this_thread::yield();
        // The names that the reader holds are replaced, so that only it keeps them.
        table.addNamedColor("lastcolor", 0.25, 0.5, 0.75, false);
        step.store(2);
        // A thread's thread_local objects are destroyed before join returns, so read can be looked
        // at without a lock. It is still empty if the destructor never read the colour.
        reader.join();
        EXPECT_EQ(read, (std::vector<double>{0.25, 0.5, 0.75, 1}));
    });
}

TEST(ColorNameTable, OneThreadAddsWhileOthersRead) {
    inOwnProcess([] {
        ColorNameTable& table = ColorNameTable::getInstance();
        std::vector<std::thread> readers;
        for (int i = 0; i < 3; ++i) {
            readers.emplace_back([&] {
                // Blue of magenta is 1 however many names have been added, so a reader that met a
                // half-built table could show a different value or an error.
                for (int n = 0; n < 2000; ++n) ASSERT_EQ(components(RGBColor("magenta"))[2], 1);
            });
        }
        for (int n = 0; n < 500; ++n)
            table.addNamedColor("threadcolor" + std::to_string(n), 0, 0, 0, false);
        // The readers use no signal from the adding thread, so they simply run out their 2000
        // reads, and the last name is checked once they are done.
        for (std::thread& reader : readers) reader.join();
        EXPECT_TRUE(table.contains("threadcolor499"));
    });
}

}  // namespace
}  // namespace vytest
