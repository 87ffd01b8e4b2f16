# SPDX-License-Identifier: MIT
# What every WebAssembly target of this build needs: C++ exceptions (off by
# default in emscripten, where a throw is then never caught) and a heap that
# grows (a pasted display text can be long). Programs are built for Node, in
# one file with the .wasm compiled synchronously and the runtime flushed at
# exit; the page sets its own -s options after these, and the last one wins.
add_compile_options(-fexceptions)
add_link_options(
  -fexceptions
  -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=node
  -sWASM_ASYNC_COMPILATION=0
  -sEXIT_RUNTIME=1
  -sNODERAWFS=1)
