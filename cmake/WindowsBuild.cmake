# The Windows build, made with mingw-w64 from this same source tree in build/windows: the
# program itself, setup.exe, linked statically against wxMSW, the console driver `probe`
# that lets the Wine tests in tests/wine run the engine's Win32 code on its own, and the bare
# wxMSW program of the Wine benchmark (bench/).
#
# wxMSW comes from scripts/build-wxmsw.sh, which builds it once per machine from Debian's
# source package into a cache folder outside the checkout (minutes the first time, nothing
# after that) and names that folder.
include(ExternalProject)

set(SETUP_WXMSW_PREFIX "" CACHE PATH
    "An installed static wxMSW 3.2 for mingw-w64; empty: build or reuse the cached one")
set(wxmsw_prefix "${SETUP_WXMSW_PREFIX}")
if(NOT wxmsw_prefix)
    message(STATUS "wxMSW for the Windows build: scripts/build-wxmsw.sh")
    execute_process(
        COMMAND ${PROJECT_SOURCE_DIR}/scripts/build-wxmsw.sh
        OUTPUT_VARIABLE wxmsw_prefix
        OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE wxmsw_result)
    if(NOT wxmsw_result EQUAL 0)
        message(FATAL_ERROR "wxMSW could not be built (see the lines above)")
    endif()
endif()
if(NOT EXISTS "${wxmsw_prefix}/bin/wx-config")
    message(FATAL_ERROR "No wx-config in ${wxmsw_prefix}")
endif()

set(WINDOWS_BUILD_DIR ${CMAKE_BINARY_DIR}/windows)
set(WINDOWS_SETUP ${WINDOWS_BUILD_DIR}/bin/setup.exe)
set(WINDOWS_PROBE ${WINDOWS_BUILD_DIR}/bin/probe.exe)
set(WINDOWS_PAYLOAD_ARCHIVE ${WINDOWS_BUILD_DIR}/src/install/payload.tar)
set(WINDOWS_BENCH_HIDDEN_FRAME ${WINDOWS_BUILD_DIR}/bin/bench_hidden_frame.exe)

# The Windows program is built as it ships: a release build, optimised for size (it waits on
# nothing but the user and the disk) and stripped.
ExternalProject_Add(windows_build
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${WINDOWS_BUILD_DIR}
    CMAKE_ARGS
        -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/mingw-w64-x86_64.cmake
        -DCMAKE_BUILD_TYPE=Release
        "-DCMAKE_C_FLAGS_RELEASE=-Os -DNDEBUG"
        "-DCMAKE_CXX_FLAGS_RELEASE=-Os -DNDEBUG"
        -DwxWidgets_CONFIG_EXECUTABLE=${wxmsw_prefix}/bin/wx-config
        -DSETUP_DICTIONARY_URL=${SETUP_DICTIONARY_URL}
        -DSETUP_DICTIONARY_URL_SHOWN=${SETUP_DICTIONARY_URL_SHOWN}
        -DSETUP_BUILD_WIZARD=ON
        -DSETUP_BUILD_TESTS=OFF
        -DSETUP_BUILD_WINDOWS=OFF
        -DSETUP_BUILD_PROBE=ON
    INSTALL_COMMAND ""
    # The outer build cannot see the inner build's sources; let make decide what is stale.
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${WINDOWS_SETUP} ${WINDOWS_PROBE} ${WINDOWS_PAYLOAD_ARCHIVE}
                     ${WINDOWS_BENCH_HIDDEN_FRAME})
