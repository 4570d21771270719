#include "vydatatypes/core/Allocation.h"

#include <cstdlib>

#include "vyhost/foundation/BadAlloc.h"

namespace graphics::datatype {
namespace {

void* checked(void* block) {
    if (!block) throw foundation::core::except::bad_alloc();
    return block;
}

}  // namespace

void* ZeroFilledAllocation::operator new(std::size_t size) { return checked(std::calloc(size, 1)); }
void* ZeroFilledAllocation::operator new[](std::size_t size) {
    return checked(std::calloc(size, 1));
}
void* HostAllocation::operator new(std::size_t size) { return checked(utMalloc(size)); }

}  // namespace graphics::datatype
