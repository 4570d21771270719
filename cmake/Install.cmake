include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

# The first install rule, as host/ makes none and the folders added later come after it: nothing
# is written into the checkout, nor from a build that lacks a file.
install(CODE "
  set(VY_SOURCE_DIR \"${PROJECT_SOURCE_DIR}\")
  set(VY_BUILD_DIR \"${PROJECT_BINARY_DIR}\")
  set(VY_BUILT_FILES \"$<TARGET_FILE:vydatatypes>;$<TARGET_LINKER_FILE:vydatatypes>;$<TARGET_FILE:vyhost>;$<TARGET_LINKER_FILE:vyhost>;$<TARGET_PROPERTY:vyhost_jar,JAR_FILE>\")
  set(VY_BUILD_FIRST \"cmake --build ${PROJECT_BINARY_DIR} --target vydatatypes vyhost vyhost_jar\")
  include(\"${CMAKE_CURRENT_LIST_DIR}/InstallCheck.cmake\")"
  ALL_COMPONENTS)

set_target_properties(vyhost PROPERTIES EXPORT_NAME host)
set_target_properties(vydatatypes PROPERTIES INSTALL_RPATH $ORIGIN)

if(NOT WIN32)
  set(exports ${CMAKE_CURRENT_LIST_DIR}/Exports.map)
  target_link_options(vyhost PRIVATE LINKER:--version-script=${exports})
  target_link_options(vydatatypes PRIVATE LINKER:--version-script=${exports})
  set_target_properties(vyhost vydatatypes PROPERTIES LINK_DEPENDS ${exports})
endif()

install(TARGETS vydatatypes vyhost EXPORT vydatatypes INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY include/ host/include/ TYPE INCLUDE)
install_jar(vyhost_jar DESTINATION ${CMAKE_INSTALL_DATADIR}/java)

set(package ${CMAKE_INSTALL_LIBDIR}/cmake/vydatatypes)
write_basic_package_version_file(vydatatypesConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(EXPORT vydatatypes NAMESPACE vydatatypes:: FILE vydatatypesTargets.cmake DESTINATION ${package})
install(FILES cmake/vydatatypesConfig.cmake cmake/Jdk.cmake
              ${PROJECT_BINARY_DIR}/vydatatypesConfigVersion.cmake
        DESTINATION ${package})
