# The browser build's toolchain (cmake --preset web, or -DCMAKE_TOOLCHAIN_FILE=cmake/web_toolchain.cmake):
# Debian's emscripten on its writable cache, and the libraries scripts/web/build-libs made from Debian's
# source packages. Where both are is decided in one place, scripts/web/environment.
execute_process(
  COMMAND bash -c "source '${CMAKE_CURRENT_LIST_DIR}/../scripts/web/environment' && printf '%s;%s;%s' \"$EM_CACHE\" \"$WEB_PREFIX\" \"$NODE_PATH\""
  OUTPUT_VARIABLE _seesaw_web_folders RESULT_VARIABLE _seesaw_web_result)
if(NOT _seesaw_web_result EQUAL 0)
  message(FATAL_ERROR "scripts/web/environment cannot be read")
endif()
list(GET _seesaw_web_folders 0 SEESAW_EM_CACHE)
list(GET _seesaw_web_folders 1 SEESAW_WEB_PREFIX)
list(GET _seesaw_web_folders 2 SEESAW_NODE_PATH)
if(NOT EXISTS "${SEESAW_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "The browser build's libraries are not in ${SEESAW_WEB_PREFIX}: run scripts/web/build-libs")
endif()

# emcc reads its cache from the environment, at configure time and at every compile and link; its
# JavaScript optimiser finds Debian's acorn through NODE_PATH.
set(ENV{EM_CACHE} "${SEESAW_EM_CACHE}")
set(ENV{EM_FROZEN_CACHE} "")
set(ENV{NODE_PATH} "${SEESAW_NODE_PATH}")
set(_seesaw_em_environment env "EM_CACHE=${SEESAW_EM_CACHE}" "EM_FROZEN_CACHE=" "NODE_PATH=${SEESAW_NODE_PATH}")
set(CMAKE_C_COMPILER_LAUNCHER ${_seesaw_em_environment})
set(CMAKE_CXX_COMPILER_LAUNCHER ${_seesaw_em_environment})
set(CMAKE_C_LINKER_LAUNCHER ${_seesaw_em_environment})
set(CMAKE_CXX_LINKER_LAUNCHER ${_seesaw_em_environment})

include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# The game catches exceptions (a damaged level file, a thread that cannot start): emscripten ignores
# them unless asked.
set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions")

# Packages are looked for in the prefix (CMake config files, headers, libraries) and through pkg-config
# (which runs at configure time only) in its .pc files, never on the machine itself.
list(APPEND CMAKE_FIND_ROOT_PATH "${SEESAW_WEB_PREFIX}")
set(ENV{PKG_CONFIG_LIBDIR} "${SEESAW_WEB_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
