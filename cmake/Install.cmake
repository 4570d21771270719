include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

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
