#pragma once

#include <string>

/// Every call that differs between operating systems. Paths and messages are UTF-8.
namespace vyhost::platform {

/// Maps a library for the rest of the process. Null on failure, and `reason` then says why.
void* loadLibrary(const std::string& path, std::string& reason);
/// Null when the library does not export the symbol.
void* findSymbol(void* library, const char* symbol);
/// A symbol of a library that the process has already loaded, or null. The library is named without
/// prefix and extension: "jvm" is libjvm.so or jvm.dll.
void* findLoadedSymbol(const char* library, const char* symbol);

}  // namespace vyhost::platform
