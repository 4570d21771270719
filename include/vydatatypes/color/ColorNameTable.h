#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "vydatatypes/Export.h"
#include "vydatatypes/core/MessageKey.h"
#include "vydatatypes/core/PlainText.h"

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
/// lower case, while names are kept as they were added. Any thread may read it while another adds;
/// where the platform keeps thread storage natively, a reader takes a lock only on its first read
/// after a change, and elsewhere only long enough to keep the rows it reads.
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
    std::optional<NamedColor> find(std::string_view name) const {
        // Most texts that are no name, such as codes and numbers, are told by their first byte.
        if (!mayBegin(name)) return std::nullopt;
        return search(name);
    }

    /// Raises AddNameColor, leaving the table as it was, unless `replace` or no name begins with
    /// the new one. Components are not checked here, but when the name is read.
    void addNamedColor(const std::string& name, double red, double green, double blue,
                       bool replace);

    /// A copy of all rows, in byte order of their names.
    ColorMap getColorMap() const;

private:
    ColorNameTable();

    /// The rows of one state of the table, never changed once made, in byte order of their names.
    struct Rows;
    /// The rows as they were when it was made, kept alive while it lives.
    class VYDATATYPES_HIDDEN Reading;
    enum class Match { none, one, ambiguous };

    static Match match(const Rows& rows, std::string_view name, NamedColor* found);
    /// False when no name begins with the first byte of the text, which it tells without reading
    /// the rows.
    bool mayBegin(std::string_view name) const {
        // The empty text begins every name, even an empty one.
        if (name.empty()) return true;
        const auto initial = static_cast<unsigned char>(toAsciiLower(name.front()));
        return (initials_[initial / 64].load(std::memory_order_acquire) >> initial % 64 & 1) != 0;
    }
    std::optional<NamedColor> search(std::string_view name) const;

    /// Held by `addNamedColor`, and by a reader while it takes the rows. Not a lock that readers
    /// share: with the threads of some platforms such a lock has let a writer in among its
    /// readers, and this one is never held for long.
    mutable std::mutex mutex_;
    std::shared_ptr<const Rows> rows_;
    /// Raised by every change, once the new rows are in place.
    std::atomic<std::uint64_t> version_{1};
    /// A bit for each byte that begins a name, set before the name is in place: names are never
    /// taken away, so a reader that finds a byte's bit clear knows that no name it may see begins
    /// with that byte.
    std::array<std::atomic<std::uint64_t>, 4> initials_{};
};

}  // namespace graphics::datatype
