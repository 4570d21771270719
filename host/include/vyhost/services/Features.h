#pragma once

#include "vyhost/Export.h"

// Feature switches belong to the process and may be used on any thread. None is registered at
// first, and one that is not registered is off.

/// Not zero when the switch is on.
VYHOST_API int svIsFeatureEnabled(const char* name);
VYHOST_API bool svIsFeatureRegistered(const char* name);

namespace vyhost {

/// Registers the switch if need be.
VYHOST_API void setFeature(const char* name, bool on);
VYHOST_API void unregisterFeature(const char* name);

}  // namespace vyhost
