#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <typeinfo>

#include "vydatatypes/Export.h"

namespace graphics::datatype {

/// The place of one singleton in every engine, or in the process while the host keeps no
/// per-engine state.
class VYDATATYPES_API EngineSlot {
public:
    explicit EngineSlot(const std::type_info& type);

    /// The current engine's object. The first caller makes it while the others wait; if `make`
    /// throws, the next caller tries again. It is never destroyed, since values outlive engines.
    void* get(void* (*make)());

private:
    struct Cell {
        std::atomic<void*> object = nullptr;
        std::mutex making;
    };

    Cell& currentCell();

    const std::type_info& type_;
    const std::uint64_t id_;
    Cell processCell_;
};

/// The current engine's one `T`, which `make` (a lambda without captures) gives when there is none.
/// Call it from one function in a source file: a header would give every DLL a slot of its own.
template <class T, class Make>
T& engineSingleton(Make) {
    static EngineSlot slot(typeid(T));
    return *static_cast<T*>(slot.get([]() -> void* { return static_cast<T*>(Make()()); }));
}

template <class T>
T& engineSingleton() {
    return engineSingleton<T>([] { return new T; });
}

}  // namespace graphics::datatype
