#include "vyhost/services/Module.h"

#include "array/Raise.h"
#include "services/Platform.h"

using matrix::detail::raiseError;

namespace vyhost {
namespace {

std::string moduleName(const std::string& path) {
    std::string name = path.substr(path.find_last_of("/\\") + 1);
    name = name.substr(0, name.find('.'));
    return name.starts_with("lib") ? name.substr(3) : name;
}

auto findEntryPoint(void* library, const std::string& name) {
    return reinterpret_cast<void (*)()>(platform::findSymbol(library, name.c_str()));
}

}  // namespace

Module::Module(const std::string& path) {
    std::string reason;
    void* library = platform::loadLibrary(path, reason);
    if (!library) raiseError("NORVIX:module:LoadFailed", {path, reason});

    const std::string name = moduleName(path);
    const std::string entryPoint = "NVInitialize_" + name;
    const auto initialize = findEntryPoint(library, entryPoint);
    if (!initialize) raiseError("NORVIX:module:NoEntryPoint", {path, entryPoint});
    terminate_ = findEntryPoint(library, "NVTerminate_" + name);
    initialize();
}

Module::~Module() {
    if (terminate_) terminate_();
}

}  // namespace vyhost
