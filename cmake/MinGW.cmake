# Toolchain: Windows x86-64 with Debian's MinGW-w64, the programs being run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_CROSSCOMPILING_EMULATOR wine)

# This machine's own headers and libraries are not for Windows.
set(CMAKE_IGNORE_PREFIX_PATH /usr /usr/local /)
