#include <algorithm>
#include <array>

#include "vyhost/gui/TextParsers.h"

#include "gui/Scanner.h"

namespace gui_objects::convert_from_string_utils {
namespace {

enum Kind { Color, Line, Marker };

struct Word {
    std::string_view text;
    Kind kind;
};

/// A word comes before those that begin it.
constexpr Word words[] = {
    {"--", Line},       {"-.", Line},        {"-", Line},           {":", Line},
    {"square", Marker}, {"diamond", Marker}, {"pentagram", Marker}, {"hexagram", Marker},
    {"s", Marker},      {"d", Marker},       {"p", Marker},         {"h", Marker},
    {"+", Marker},      {"o", Marker},       {"*", Marker},         {".", Marker},
    {"x", Marker},      {"v", Marker},       {"^", Marker},         {">", Marker},
    {"<", Marker},      {"|", Marker},       {"_", Marker},         {"r", Color},
    {"g", Color},       {"b", Color},        {"c", Color},          {"m", Color},
    {"y", Color},       {"k", Color},        {"w", Color},
};

constexpr std::string_view none = "none";

}  // namespace

bool stringToColorMarkerLineStyle(const char* text, std::string& color, std::string& lineStyle,
                                  std::string& marker) {
    std::array<std::string_view, 3> parts;
    std::size_t nones = 0;
    for (Scanner scanner(withoutTrailingBlanks(textOrEmpty(text))); !scanner.atEnd();) {
        if (scanner.accept(none)) {
            ++nones;
            continue;
        }
        const Word* word = std::find_if(std::begin(words), std::end(words), [&](const Word& next) {
            return scanner.accept(next.text);
        });
        if (word == std::end(words) || !parts[word->kind].empty()) return false;
        parts[word->kind] = word->text;
    }

    for (const Kind kind : {Line, Marker}) {
        if (nones > 0 && parts[kind].empty()) {
            parts[kind] = none;
            --nones;
        }
    }
    if (nones > 0) return false;

    color = parts[Color];
    lineStyle = parts[Line];
    marker = parts[Marker];
    return true;
}

}  // namespace gui_objects::convert_from_string_utils
