# SPDX-License-Identifier: MIT
# The page, included by src/CMakeLists.txt (so its paths are src/'s):
# index.html with index.js and index.wasm for a server, and the same in one
# self-contained dentaku.html for opening from disk; both in the build tree's
# top directory, with the tab's icon (icon.cpp here, data/dentaku.svg).
include(${PROJECT_SOURCE_DIR}/src/platform/ui/web/page.cmake)
