/*
 * Stores each distinct name once, so that equal names give ids pointing to the same string. Names
 * are never removed and the set does not move its elements when it grows, so ids stay valid.
 */
#include "vyhost/objects/Interned.h"

#include <mutex>
#include <shared_mutex>
#include <unordered_set>

#include "vyhost/services/SharedMutex.h"

namespace ovos::internal {
namespace {

// Lets `find` take a string_view without first building a string.
struct NameHash : std::hash<std::string_view> {
    using is_transparent = void;
};

struct Names {
    vyhost::SharedMutex mutex;
    std::unordered_set<std::string, NameHash, std::equal_to<>> set;
};

}  // namespace

OvoId makeInterned(std::string_view name) {
    if (name.empty()) return {};
    static auto* const names = new Names;
    {
        const std::shared_lock lock(names->mutex);
        const auto found = names->set.find(name);
        if (found != names->set.end()) return OvoId(&*found);
    }
    // Another thread may have added the name between the two locks. `emplace` then returns the
    // existing string.
    const std::lock_guard lock(names->mutex);
    return OvoId(&*names->set.emplace(name).first);
}

OvoId makeInterned(const char* name) { return makeInterned(std::string_view(name ? name : "")); }

}  // namespace ovos::internal
