#pragma once

#include "vyhost/Export.h"

/// The host language's method dispatcher. The process has one while an object of this class lives;
/// before the host has started it, and after it has gone, there is none.
class VYHOST_API NvDispatcher {
public:
    NvDispatcher();
    NvDispatcher(const NvDispatcher&) = delete;
    NvDispatcher& operator=(const NvDispatcher&) = delete;
    ~NvDispatcher();

    /// The one that lives, or null; any thread may ask.
    static NvDispatcher* getDispatcher();
};
