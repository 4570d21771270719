/*
 * Raises the host's own bad_alloc when memory has run out.
 */
#include "vydatatypes/core/Allocation.h"

#include "vyhost/foundation/BadAlloc.h"

namespace graphics::datatype {

void throwOutOfMemory() { throw foundation::core::except::bad_alloc(); }

}  // namespace graphics::datatype
