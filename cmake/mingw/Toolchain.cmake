# Cross-compiles for Windows x86-64 with MinGW-w64, against the libraries that scripts/setup-windows prepares.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
# The variant with POSIX threads: the other one has no std::thread.
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)

get_filename_component(kelvane_root ${CMAKE_CURRENT_LIST_DIR}/../.. ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${kelvane_root}/scripts/wine)

# Nothing that was built for this machine may be found.
set(CMAKE_FIND_ROOT_PATH ${kelvane_root}/build/windows-setup/libraries)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# CMake's own search for Boost expects more of a package than its targets.
set(CMAKE_FIND_PACKAGE_PREFER_CONFIG ON)
