# The Windows build of the wx-free part (engine, Win32 platform layer and the console driver
# `probe`), made with mingw-w64 from this same source tree in build/windows, so the Wine tests
# in tests/wine can run the real Win32 code.
include(ExternalProject)

set(WINDOWS_BUILD_DIR ${CMAKE_BINARY_DIR}/windows)
set(WINDOWS_PROBE ${WINDOWS_BUILD_DIR}/bin/probe.exe)
set(WINDOWS_PAYLOAD_ARCHIVE ${WINDOWS_BUILD_DIR}/src/install/payload.tar)

ExternalProject_Add(windows_build
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${WINDOWS_BUILD_DIR}
    CMAKE_ARGS
        -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/mingw-w64-x86_64.cmake
        -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}
        -DSETUP_BUILD_WIZARD=OFF
        -DSETUP_BUILD_TESTS=OFF
        -DSETUP_BUILD_WINDOWS=OFF
        -DSETUP_BUILD_PROBE=ON
    INSTALL_COMMAND ""
    # The outer build cannot see the inner build's sources; let make decide what is stale.
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${WINDOWS_PROBE} ${WINDOWS_PAYLOAD_ARCHIVE})
