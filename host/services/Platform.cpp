#include "services/Platform.h"

#ifdef _WIN32
#include <algorithm>
#include <system_error>

#include <windows.h>

#include "vyhost/foundation/Unicode.h"
#else
#include <dlfcn.h>
#endif

namespace vyhost::platform {

#ifdef _WIN32

void* loadLibrary(const std::string& path, std::string& reason) {
    const std::u16string units = rq::i18n::utf8_to_ustring(path);
    std::wstring wide(units.begin(), units.end());
    std::replace(wide.begin(), wide.end(), L'/', L'\\');
    const HMODULE library = LoadLibraryW(wide.c_str());
    if (!library) reason = std::system_category().message(static_cast<int>(GetLastError()));
    return library;
}

void* findSymbol(void* library, const char* symbol) {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), symbol));
}

void* findLoadedSymbol(const char* library, const char* symbol) {
    const HMODULE loaded = GetModuleHandleA((std::string(library) + ".dll").c_str());
    return loaded ? findSymbol(loaded, symbol) : nullptr;
}

#else

void* loadLibrary(const std::string& path, std::string& reason) {
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!library) reason = dlerror();
    return library;
}

void* findSymbol(void* library, const char* symbol) { return dlsym(library, symbol); }

void* findLoadedSymbol(const char* library, const char* symbol) {
    void* loaded = dlopen(("lib" + std::string(library) + ".so").c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (!loaded) return nullptr;
    void* address = findSymbol(loaded, symbol);
    dlclose(loaded);
    return address;
}

#endif

}  // namespace vyhost::platform
