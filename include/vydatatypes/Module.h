#pragma once

#include "vydatatypes/Export.h"

/// Registers every type with the current engine. Further calls in one engine do nothing; after a
/// failure the call may be repeated.
extern "C" VYDATATYPES_API void NVInitialize_vydatatypes();
extern "C" VYDATATYPES_API void NVTerminate_vydatatypes();
/// Lets the current engine give its root the number 0 again, as at its start. Other libraries link
/// to it by its C++ name.
VYDATATYPES_API void vydatatypesShutdown();

namespace vydatatypes {

/// What `NVInitialize_vydatatypes` runs.
void initializeVydatatypesLib();

}  // namespace vydatatypes
