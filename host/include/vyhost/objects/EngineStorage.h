#pragma once

#include <cstdint>
#include <memory>
#include <typeinfo>

#include "vyhost/Export.h"

/// Whether every engine has its own repository, namespaces and singletons. True unless switched.
VYHOST_API bool omGetOvosUsingRVX();

namespace foundation::rvx {

namespace scope {
/// The engine instance.
struct Kdq;
}  // namespace scope

template <class Scope>
class Detail;

/// The current engine's storage: one owned object for each id, destroyed with the engine.
/// Safe on any thread; `find` takes no lock.
template <>
class VYHOST_API Detail<scope::Kdq> {
public:
    using Entry = std::unique_ptr<void, void (*)(void*)>;

    /// A new id, valid in every engine.
    static std::uint64_t getNextID(const std::type_info& type);
    /// Null when the engine has no such entry.
    static Entry* find(std::uint64_t id, const std::type_info& type);
    /// Moves from `entry` only when the engine has none yet.
    static Entry& findOrInsert(std::uint64_t id, const std::type_info& type, Entry&& entry);
};

}  // namespace foundation::rvx
