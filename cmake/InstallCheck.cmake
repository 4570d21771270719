# Run by `cmake --install` ahead of every file that it writes (cmake/Install.cmake). Stops, having
# written nothing, when the destination is the checkout or lies inside it, where the build could
# take the installed headers for its own and the format check would read them; or when the build
# lacks a file that the install copies.
#   VY_SOURCE_DIR   the checkout
#   VY_BUILD_DIR    the build that is installed
#   VY_BUILT_FILES  the files that the install copies from it, some perhaps twice
#   VY_BUILD_FIRST  the command that builds them

# The absolute path with its links resolved, though its last parts need not exist yet.
function(vy_resolved path out)
  cmake_path(ABSOLUTE_PATH path NORMALIZE)
  set(rest "")
  while(NOT EXISTS "${path}")
    cmake_path(GET path FILENAME name)
    cmake_path(GET path PARENT_PATH path)
    set(rest "/${name}${rest}")
  endwhile()
  file(REAL_PATH "${path}" path)
  set(${out} "${path}${rest}" PARENT_SCOPE)
endfunction()

vy_resolved("$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}" destination)
vy_resolved("${VY_SOURCE_DIR}" checkout)
cmake_path(IS_PREFIX checkout "${destination}" NORMALIZE inside)
if(inside)
  message(FATAL_ERROR
    "Not installing into ${destination}: it is the checkout ${checkout}, or lies inside it, where "
    "the build could take the headers installed there for its own. Choose a prefix outside the "
    "checkout, such as \"$ENV{HOME}/.local/vydatatypes\".")
endif()

set(missing "")
list(REMOVE_DUPLICATES VY_BUILT_FILES)
foreach(file IN LISTS VY_BUILT_FILES)
  if(NOT EXISTS "${file}")
    string(APPEND missing "\n  ${file}")
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR
    "Not installing: the build in ${VY_BUILD_DIR} lacks what the install copies:${missing}\n"
    "Build it first: ${VY_BUILD_FIRST}")
endif()
