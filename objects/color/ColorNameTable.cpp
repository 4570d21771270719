#include "vydatatypes/color/ColorNameTable.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <vector>

#include "vydatatypes/color/ColorBase.h"
#include "vydatatypes/core/PlainText.h"

#include "frame/NameSearch.h"

// Where thread storage is the platform's own, each thread keeps the rows it last read, so that a
// read takes no lock while the table stays as it is. Elsewhere thread storage may be emulated, at
// the cost of a call on every use, so each read takes the lock only to keep the rows it reads.
#if defined(__ELF__)
#define VY_ROWS_PER_THREAD 1
#else
#define VY_ROWS_PER_THREAD 0
#endif

namespace graphics::datatype {

struct ColorNameTable::Rows {
    struct Row {
        std::string name;
        NamedColor color;
    };

    std::vector<Row> rows;
    /// Where the names of each first byte begin; an empty name comes before all.
    std::array<std::uint32_t, 257> firstOfInitial{};

    /// A copy with the name set to the colour: added in its place, or changed.
    Rows with(const std::string& name, const NamedColor& color) const {
        Rows changed(*this);
        auto& list = changed.rows;
        const auto row = std::lower_bound(
            list.begin(), list.end(), name,
            [](const Row& stored, const std::string& key) { return stored.name < key; });
        if (row != list.end() && row->name == name) {
            row->color = color;
            return changed;
        }
        list.insert(row, {name, color});
        std::uint32_t next = 0;
        for (std::size_t initial = 0; initial < 256; ++initial) {
            while (next < list.size() &&
                   (list[next].name.empty() ||
                    static_cast<unsigned char>(list[next].name.front()) < initial)) {
                ++next;
            }
            changed.firstOfInitial[initial] = next;
        }
        changed.firstOfInitial[256] = static_cast<std::uint32_t>(list.size());
        return changed;
    }
};

class ColorNameTable::Reading {
public:
    explicit Reading(const ColorNameTable& table) {
#if VY_ROWS_PER_THREAD
        ThreadRows& mine = threadRows();
        // The rows were published to this thread under the lock, when it last took them.
        if (mine.version == table.version_.load(std::memory_order_acquire)) {
            rows_ = mine.rows;
            return;
        }
        if (!mine.ended) {
            thread_local ThreadHold hold;
            const std::lock_guard lock(table.mutex_);
            hold.rows = table.rows_;
            mine = {.version = table.version_.load(std::memory_order_relaxed),
                    .rows = hold.rows.get()};
            rows_ = mine.rows;
            return;
        }
#endif
        {
            const std::lock_guard lock(table.mutex_);
            kept_ = table.rows_;
        }
        rows_ = kept_.get();
    }

    const Rows& operator*() const { return *rows_; }

private:
#if VY_ROWS_PER_THREAD
    /// The rows that this thread last took, and the version of the table they are; there is one
    /// table, so one of these a thread. It has nothing to destroy, so that it is reached without a
    /// check, and stays readable while the thread's other storage is destroyed.
    struct ThreadRows {
        std::uint64_t version = 0;
        const Rows* rows = nullptr;
        /// Set once the thread's hold on its rows is gone, as the thread ends, from when each read
        /// keeps its own rows: storage made before the thread's first read is destroyed after the
        /// hold.
        bool ended = false;
    };
    static ThreadRows& threadRows() {
        thread_local ThreadRows rows;
        return rows;
    }
    /// Keeps the thread's rows alive once the table has moved on, until the thread takes others.
    struct ThreadHold {
        std::shared_ptr<const Rows> rows;

        ~ThreadHold() { threadRows() = {.ended = true}; }
    };
#endif

    const Rows* rows_;
    /// The rows of a read that keeps its own.
    std::shared_ptr<const Rows> kept_;
};

ColorNameTable& ColorNameTable::getInstance() {
    static ColorNameTable* const table = new ColorNameTable;
    return *table;
}

namespace {

/// Sets the bit of the name's first byte in `initials`, as `mayBegin` reads it.
void markInitial(std::array<std::atomic<std::uint64_t>, 4>& initials, std::string_view name) {
    if (name.empty()) return;
    const auto initial = static_cast<unsigned char>(name.front());
    initials[initial / 64].fetch_or(std::uint64_t{1} << initial % 64, std::memory_order_relaxed);
}

}  // namespace

ColorNameTable::ColorNameTable() {
    const std::pair<const char*, NamedColor> defaults[] = {
        {"yellow", {1, 1, 0}}, {"magenta", {1, 0, 1}}, {"cyan", {0, 1, 1}}, {"red", {1, 0, 0}},
        {"green", {0, 1, 0}},  {"g", {0, 1, 0}},       {"blue", {0, 0, 1}}, {"b", {0, 0, 1}},
        {"bl", {0, 0, 1}},     {"black", {0, 0, 0}},   {"w", {1, 1, 1}},    {"white", {1, 1, 1}},
        {"k", {0, 0, 0}},
    };
    Rows rows;
    for (const auto& [name, color] : defaults) {
        rows = rows.with(name, color);
        markInitial(initials_, name);
    }
    rows_ = std::make_shared<const Rows>(std::move(rows));
}

ColorNameTable::Match ColorNameTable::match(const Rows& rows, std::string_view name,
                                            NamedColor* found) {
    // Only the names of the text's first byte can begin with it.
    auto first = rows.rows.begin();
    auto last = rows.rows.end();
    if (!name.empty()) {
        const auto initial = static_cast<unsigned char>(toAsciiLower(name.front()));
        last = first + rows.firstOfInitial[initial + 1];
        first += rows.firstOfInitial[initial];
    }
    const auto match = findByBeginning(
        first, last, [&](const Rows::Row& row) { return placing(row.name, name, false); });
    using Kind = decltype(match);
    if (match.kind == Kind::none) return Match::none;
    if (match.kind == Kind::several) return Match::ambiguous;
    if (found) *found = match.found->color;
    return Match::one;
}

bool ColorNameTable::contains(std::string_view name) const {
    return mayBegin(name) && match(*Reading(*this), name, nullptr) != Match::none;
}

NamedColor ColorNameTable::lookup(std::string_view name) const {
    return find(name).value_or(NamedColor{0, 0, 0});
}

std::optional<NamedColor> ColorNameTable::search(std::string_view name) const {
    NamedColor color{};
    const Match result = match(*Reading(*this), name, &color);
    if (result == Match::ambiguous) throwDirectly<NORVIX::datatypes::RGBAColor::AmbiguousName>();
    return result == Match::one ? std::optional(color) : std::nullopt;
}

void ColorNameTable::addNamedColor(const std::string& name, double red, double green, double blue,
                                   bool replace) {
    std::unique_lock lock(mutex_);
    if (!replace && match(*rows_, name, nullptr) != Match::none) {
        lock.unlock();
        throwError(NORVIX::datatypes::colornametable::AddNameColor(
            "ColorNameTable::addNamedColor, color name: " + name +
            " is already used in the color table."));
    }
    auto changed = std::make_shared<const Rows>(rows_->with(name, NamedColor{red, green, blue}));
    // Before the rows, so that a reader that sees them sees the bit too; a reader that sees only
    // the bit reads the rows as they were, which the change had not yet reached.
    markInitial(initials_, name);
    rows_ = std::move(changed);
    version_.fetch_add(1, std::memory_order_release);
}

ColorNameTable::ColorMap ColorNameTable::getColorMap() const {
    const Reading reading(*this);
    ColorMap map;
    for (const Rows::Row& row : (*reading).rows) map.emplace_hint(map.end(), row.name, row.color);
    return map;
}

}  // namespace graphics::datatype
