# SPDX-License-Identifier: MIT
# The calculator as a page, from src/CMakeLists.txt: the same main.cpp and
# TForm1 on the web backend. These options come after the Node programs' own
# (cmake/emscripten.cmake), and the last one wins.
set(DENTAKU_WEB_SHELL ${PROJECT_SOURCE_DIR}/src/platform/ui/web/shell.html)
set(DENTAKU_WEB_LINK_OPTIONS
  -sENVIRONMENT=web
  -sEXIT_RUNTIME=0
  -sNODERAWFS=0
  -sFILESYSTEM=0
  -sWASM_ASYNC_COMPILATION=1
  -sMINIFY_HTML=0
  -sMALLOC=emmalloc
  -Os)

# dentaku_web_page(TARGET NAME PRELOAD [options]): the page NAME.html in the
# build tree's top directory; PRELOAD goes in its head.
function(dentaku_web_page target name preload)
  set(DENTAKU_WEB_PRELOAD "${preload}")
  set(configured ${CMAKE_CURRENT_BINARY_DIR}/${target}-shell.in.html)
  set(shell ${CMAKE_CURRENT_BINARY_DIR}/${target}-shell.html)
  configure_file(${DENTAKU_WEB_SHELL} ${configured} @ONLY)
  # The window drawn into the shell from its description (formgen.py picture).
  set(ui ${PROJECT_SOURCE_DIR}/src/app/Unit1.ui)
  add_custom_command(
    OUTPUT ${shell}
    COMMAND ${DENTAKU_PYTHON} ${DENTAKU_FORMGEN} picture ${ui} ${configured} ${shell}
    DEPENDS ${ui} ${DENTAKU_FORMGEN} ${configured}
    COMMENT "The window drawn into ${name}.html"
    VERBATIM)
  add_executable(${target} app/main.cpp app/icon.h app/web/icon.cpp ${shell})
  target_link_libraries(${target} PRIVATE dentaku_app_web)
  target_link_options(${target} PRIVATE ${DENTAKU_WEB_LINK_OPTIONS} "SHELL:--shell-file ${shell}"
                      ${ARGN})
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME ${name} SUFFIX .html
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}
    LINK_DEPENDS ${shell})
endfunction()

# From a server the WebAssembly is fetched at once, beside the script that will
# compile it; the one-file page has it inside.
dentaku_web_page(dentaku-page index
  "<link rel=\"preload\" href=\"index.wasm\" as=\"fetch\" type=\"application/wasm\" crossorigin>\n")
dentaku_web_page(dentaku-page-file dentaku "" -sSINGLE_FILE=1)
