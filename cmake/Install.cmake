# What `cmake --install` gives: the library, the headers and a CMake package. A plugin that was linked to the stand-ins
# cannot load without them, so then they come along.
include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(targets Kelvane KelvaneHeaders)
set(header_folders include/ platform/include/)
if(TARGET StandIn)
    list(APPEND targets StandIn StandInBase StandInHost StandInPlatform)
    list(APPEND header_folders platform/standin/include/)
endif()

# The plugin goes where the libraries go that it needs.
if(WIN32)
    set(library_folder ${CMAKE_INSTALL_BINDIR})
else()
    set(library_folder ${CMAKE_INSTALL_LIBDIR})
    set_property(TARGET ${targets} APPEND PROPERTY INSTALL_RPATH $ORIGIN)
endif()

install(TARGETS ${targets} EXPORT Kelvane
        LIBRARY DESTINATION ${library_folder}
        INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY ${header_folders} TYPE INCLUDE)

set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/Kelvane)
install(EXPORT Kelvane NAMESPACE Kelvane:: FILE KelvaneTargets.cmake DESTINATION ${package_folder})
write_basic_package_version_file(KelvaneConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/KelvaneConfig.cmake ${PROJECT_BINARY_DIR}/KelvaneConfigVersion.cmake DESTINATION ${package_folder})
