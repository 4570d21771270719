#include "vyhost/objects/Engine.h"

#include <atomic>
#include <utility>

#include "objects/Registry.h"
#include "objects/Storage.h"

namespace vyhost {
namespace {

std::atomic<bool> perEngineState = true;
thread_local Engine::Join* innermostJoin = nullptr;

}  // namespace

struct EngineState {
    static Engine& currentEngine() {
        if (const Engine::Join* join = innermostJoin) return join->engine_;
        static auto* const defaultEngine = new Engine(std::make_unique<EngineState>());
        return *defaultEngine;
    }
    static EngineState& current() { return *currentEngine().state_; }

    Registry registry;
    Storage storage;
};

Engine::Join::Join(Engine& engine) : engine_(engine), outer_(std::exchange(innermostJoin, this)) {}

// Engines need not end in the order in which they began.
Engine::Join::~Join() {
    Join** link = &innermostJoin;
    while (*link && *link != this) link = &(*link)->outer_;
    if (*link) *link = outer_;
}

Engine::Engine(std::unique_ptr<EngineState> state) : state_(std::move(state)) {}

Engine::Engine() : Engine(std::make_unique<EngineState>()) {
    join_ = std::make_unique<Join>(*this);
}

Engine::~Engine() {
    const Join current(*this);
    // One at a time, and the storage first each time, because a destructor may add to either.
    while (state_->storage.destroyLatest() || state_->registry.destroyOne()) {
    }
}

Engine& Engine::current() { return EngineState::currentEngine(); }

void setPerEngineState(bool on) { perEngineState = on; }

Registry& Registry::current() {
    if (perEngineState) return EngineState::current().registry;
    static auto* const shared = new Registry;
    return *shared;
}

}  // namespace vyhost

bool omGetOvosUsingRVX() { return vyhost::perEngineState; }

namespace foundation::rvx {

// No id is given out twice, so the id alone tells entries apart.
std::uint64_t Detail<scope::Kdq>::getNextID(const std::type_info&) {
    static std::atomic<std::uint64_t> next = 0;
    return next++;
}

auto Detail<scope::Kdq>::find(std::uint64_t id, const std::type_info&) -> Entry* {
    return vyhost::EngineState::current().storage.find(id);
}

auto Detail<scope::Kdq>::findOrInsert(std::uint64_t id, const std::type_info&, Entry&& entry)
    -> Entry& {
    return vyhost::EngineState::current().storage.findOrInsert(id, std::move(entry));
}

}  // namespace foundation::rvx
