#include "vyhost/services/Features.h"

#include <map>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>

#include "vyhost/services/SharedMutex.h"

namespace {

struct Switches {
    vyhost::SharedMutex mutex;
    std::map<std::string, bool, std::less<>> states;
};

Switches& switches() {
    static auto* const instance = new Switches;
    return *instance;
}

std::optional<bool> stateOf(const char* name) {
    auto& [mutex, states] = switches();
    const std::shared_lock lock(mutex);
    const auto found = states.find(std::string_view(name ? name : ""));
    if (found == states.end()) return std::nullopt;
    return found->second;
}

}  // namespace

int svIsFeatureEnabled(const char* name) { return stateOf(name).value_or(false); }

bool svIsFeatureRegistered(const char* name) { return stateOf(name).has_value(); }

void vyhost::setFeature(const char* name, bool on) {
    const std::lock_guard lock(switches().mutex);
    switches().states[name ? name : ""] = on;
}

void vyhost::unregisterFeature(const char* name) {
    const std::lock_guard lock(switches().mutex);
    switches().states.erase(name ? name : "");
}
