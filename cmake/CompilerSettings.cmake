set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

find_program(VY_CCACHE ccache)
if(VY_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${VY_CCACHE})
endif()

# Fused multiply-add would change the last bit of the unit conversions from one machine to another.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wno-missing-field-initializers -Werror
                    -ffp-contract=off)
# For the two libraries: a call of the other, of the C library or of one of their own exported
# functions goes straight through the table of addresses filled at load time, or straight to the
# function, as nothing replaces them. A value made from a host array is a few such calls around
# little work.
if(NOT WIN32)
  set(VY_DIRECT_CALLS -fno-plt -fno-semantic-interposition)
endif()

# The element scans join conditions with & and | on purpose, to have no branches.
add_compile_options($<$<CXX_COMPILER_ID:Clang>:-Wno-bitwise-instead-of-logical>)

if(VY_SANITIZERS)
  add_compile_options(-fsanitize=${VY_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${VY_SANITIZERS})
  if(VY_SANITIZERS MATCHES thread)
    add_compile_definitions(VY_THREAD_SANITIZER)
  endif()
endif()
