#pragma once

#include <array>
#include <map>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <vector>

#include "vydatatypes/Export.h"
#include "vydatatypes/core/MessageKey.h"

/// The argument says which name was already taken.
VY_MESSAGE_KEY(NORVIX::datatypes::colornametable, AddNameColor,
               "NORVIX:datatypes:colornametable:AddNameColor", 1);

namespace graphics::datatype {

struct NamedColor {
    double red;
    double green;
    double blue;

    bool operator==(const NamedColor&) const = default;
};

/// The colour names of the process, which every colour type reads. A name may be shortened to any
/// beginning that no other name shares, or that is itself a name; the text looked for is taken in
/// lower case, while names are kept as they were added. Any thread may read it while another adds.
class VYDATATYPES_API ColorNameTable {
public:
    using ColorMap = std::map<std::string, NamedColor, std::less<>>;

    /// Made on first use and never destroyed.
    static ColorNameTable& getInstance();

    /// Whether some name begins with the text.
    bool contains(std::string_view name) const;
    /// The colour of the one name that begins with the text, or of the name that equals it; black
    /// when none begins with it. Raises RGBAColor's AmbiguousName, without the legacy hook, when
    /// several begin with it and none equals it.
    NamedColor lookup(std::string_view name) const;
    /// `contains` and `lookup` in one search: nothing when no name begins with the text.
    std::optional<NamedColor> find(std::string_view name) const;

    /// Raises AddNameColor, leaving the table as it was, unless `replace` or no name begins with
    /// the new one. Components are not checked here, but when the name is read.
    void addNamedColor(const std::string& name, double red, double green, double blue,
                       bool replace);

    /// A copy of all rows, in byte order of their names.
    ColorMap getColorMap() const;

private:
    ColorNameTable();

    struct Row {
        std::string name;
        NamedColor color;
    };
    enum class Match { none, one, ambiguous };

    // Under the caller's lock; the text is taken in lower case.
    Match match(std::string_view name, NamedColor* found) const;
    /// The first row whose name is not below the text.
    std::vector<Row>::const_iterator lowerBound(std::string_view name) const;
    void set(const std::string& name, const NamedColor& color);

    mutable std::shared_mutex mutex_;
    /// In byte order of their names, which a search for a name's beginning takes in turn.
    std::vector<Row> rows_;
    /// Where the names of each first byte begin.
    std::array<std::size_t, 257> firstOfInitial_{};
};

}  // namespace graphics::datatype
