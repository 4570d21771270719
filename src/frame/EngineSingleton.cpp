#include "vydatatypes/core/EngineSingleton.h"

#include <forward_list>

#include "vyhost/objects/EngineStorage.h"

namespace graphics::datatype {
namespace {

using Storage = foundation::rvx::Detail<foundation::rvx::scope::Kdq>;

/// Makes the object and keeps it reachable after its engine has gone. Its place in the list is
/// allocated first, so that nothing can fail once it exists.
void* makeImmortal(void* (*make)()) {
    static std::mutex mutex;
    static auto* const immortals = new std::forward_list<void*>;

    std::forward_list<void*> place(1);
    void* const object = place.front() = make();
    const std::scoped_lock lock(mutex);
    immortals->splice_after(immortals->before_begin(), place);
    return object;
}

}  // namespace

EngineSlot::EngineSlot(const std::type_info& type) : type_(type), id_(Storage::getNextID(type)) {}

EngineSlot::Cell& EngineSlot::currentCell() {
    if (!omGetOvosUsingRVX()) return processCell_;

    Storage::Entry* entry = Storage::find(id_, type_);
    if (!entry) {
        Storage::Entry empty(new Cell, [](void* cell) { delete static_cast<Cell*>(cell); });
        entry = &Storage::findOrInsert(id_, type_, std::move(empty));
    }
    return *static_cast<Cell*>(entry->get());
}

void* EngineSlot::get(void* (*make)()) {
    Cell& cell = currentCell();
    if (void* object = cell.object.load(std::memory_order_acquire)) return object;

    const std::scoped_lock lock(cell.making);
    if (!cell.object) cell.object = makeImmortal(make);
    return cell.object;
}

}  // namespace graphics::datatype
