#pragma once

#include <string>

#include "vyhost/Export.h"

namespace vyhost {

/// A library that extends the host. Its name is its file's, without "lib" and the extension.
/// The library is never unmapped, because the types it registers live until the process ends.
class VYHOST_API Module {
public:
    /// Loads the library and calls `NVInitialize_<name>` for the current engine. Throws a user
    /// error when either is missing, and whatever the entry point throws.
    explicit Module(const std::string& path);
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;
    /// Calls `NVTerminate_<name>`, if the library has it.
    ~Module();

private:
    void (*terminate_)() = nullptr;
};

}  // namespace vyhost
