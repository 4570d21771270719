#pragma once

#include "vydatatypes/Export.h"

/// Registers every type with the current engine. Further calls in one engine do nothing; after a
/// failure the call may be repeated.
extern "C" VYDATATYPES_API void NVInitialize_vydatatypes();
extern "C" VYDATATYPES_API void NVTerminate_vydatatypes();

namespace vydatatypes {

/// What `NVInitialize_vydatatypes` runs.
void initializeVydatatypesLib();

}  // namespace vydatatypes
