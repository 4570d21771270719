# Gives the targets vydatatypes::vydatatypes and vydatatypes::host, whose headers need Boost's and
# the JNI's.
include(CMakeFindDependencyMacro)
find_dependency(Boost 1.74)
if(NOT TARGET JNI::JNI)
  include(${CMAKE_CURRENT_LIST_DIR}/Jdk.cmake)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/vydatatypesTargets.cmake)
