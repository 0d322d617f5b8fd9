# The installed package. It defines
#   Kelvane::Headers   what a host compiles against
#   Kelvane::Kelvane   the plugin, to load from $<TARGET_FILE:Kelvane::Kelvane>
#   Kelvane::StandIn   the stand-ins, if the plugin was built against them
include(CMakeFindDependencyMacro)
find_dependency(Threads)
find_dependency(Boost 1.74)

include(${CMAKE_CURRENT_LIST_DIR}/KelvaneTargets.cmake)
