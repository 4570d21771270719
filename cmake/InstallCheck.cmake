# Run by `cmake --install` ahead of every file that it writes (cmake/Install.cmake). Stops, having
# written nothing, when the destination is the checkout or lies inside it, where the build could
# take the installed headers for its own and the format check would read them; or when the build
# lacks a file that the install copies.
#   VY_SOURCE_DIR   the checkout
#   VY_BUILD_DIR    the build that is installed
#   VY_BUILT_FILES  the files that the install copies from it, some perhaps twice
#   VY_BUILD_FIRST  the command that builds them

# The absolute path where the system takes the path to lead, though its last parts need not exist
# yet: part by part, each existing link is followed as soon as it is met, so that a ".." after it
# leaves its target. The parts are cut at each "/" by hand, as a list would also cut them at a ";"
# and not within "[...]", which may be part of a folder's name.
function(vy_resolved path out)
  cmake_path(ABSOLUTE_PATH path)
  string(APPEND path "/")
  set(resolved "/")
  while(NOT path STREQUAL "")
    string(FIND "${path}" "/" slash)
    string(SUBSTRING "${path}" 0 ${slash} part)
    math(EXPR slash "${slash} + 1")
    string(SUBSTRING "${path}" ${slash} -1 path)
    if(part STREQUAL "..")
      cmake_path(GET resolved PARENT_PATH resolved)
    elseif(NOT part STREQUAL "" AND NOT part STREQUAL ".")
      cmake_path(APPEND resolved "${part}")
      if(EXISTS "${resolved}")
        file(REAL_PATH "${resolved}" resolved)
      endif()
    endif()
  endwhile()
  set(${out} "${resolved}" PARENT_SCOPE)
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
