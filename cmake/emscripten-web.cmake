# SPDX-License-Identifier: MIT
# WebAssembly with Debian's emscripten: its own toolchain file, made
# deterministic. Debian ships emscripten's system libraries prebuilt and frozen
# (/usr/share/emscripten/cache, the -fexceptions variants among them), so no
# build pays for them; the compiler never writes there.
set(DENTAKU_EMSCRIPTEN_ROOT /usr/share/emscripten CACHE PATH "Debian's emscripten")

# The Node that runs the programs (tests, the Node driver) is the one that
# emscripten's own configuration names for the compiler, never whichever node
# comes first on PATH.
set(DENTAKU_NODE /usr/bin/node CACHE FILEPATH "Node for the WebAssembly programs")
# --no-experimental-fetch: Node 18 and later would fetch() the .wasm as a URL and fail.
set(CMAKE_CROSSCOMPILING_EMULATOR ${DENTAKU_NODE} --no-experimental-fetch
    CACHE STRING "Runs a WebAssembly program")

include(${DENTAKU_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake)

# Reproducible output: no path of the source or build tree in the WebAssembly
# or its script (the tree's top becomes "", wherever it is).
get_filename_component(dentaku_top "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(CMAKE_CXX_FLAGS_INIT "-ffile-prefix-map=${dentaku_top}/=")

# em++'s optimiser at link time loads acorn, which Debian keeps out of Node's
# default module path.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
