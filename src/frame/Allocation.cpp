#include "vydatatypes/core/Allocation.h"

#include "vyhost/foundation/BadAlloc.h"

namespace graphics::datatype {

void throwOutOfMemory() { throw foundation::core::except::bad_alloc(); }

void* HostAllocation::operator new(std::size_t size) {
    void* block = utMalloc(size);
    if (!block) throwOutOfMemory();
    return block;
}

}  // namespace graphics::datatype
