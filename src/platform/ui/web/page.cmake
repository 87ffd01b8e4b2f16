# SPDX-License-Identifier: MIT
# The calculator as a page, from src/app/web/program.cmake: the same main.cpp and
# TForm1 on the web backend. Everything of the page is in this folder; these
# options come after the Node programs' own (cmake/emscripten.cmake), and the
# last one wins.
set(DENTAKU_WEB_DIR ${CMAKE_CURRENT_LIST_DIR})
set(DENTAKU_WEB_SHELL ${DENTAKU_WEB_DIR}/shell.html)
# The page's JavaScript, a library of functions page.cpp calls.
set(DENTAKU_WEB_LIBRARY ${DENTAKU_WEB_DIR}/page.js)
# The program's start runs each function a few times only, and an engine that
# starts in an interpreter (WebKit) compiles every function that gets warm
# there before the window answers: binaryen's -O3 inlines the small helpers
# of the C++ library (a string's size, its data), which -Os leaves as calls,
# and dlmalloc takes the first allocations without the search and the
# growing that warm emmalloc up; both cost a little size, which the start's
# speed is worth (bench/web-press.py).
set(DENTAKU_WEB_LINK_OPTIONS
  -sENVIRONMENT=web
  -sEXIT_RUNTIME=0
  -sNODERAWFS=0
  -sFILESYSTEM=0
  -sWASM_ASYNC_COMPILATION=1
  -sMINIFY_HTML=0
  -sMALLOC=dlmalloc
  -O3)

# The window's own script, written into both pages after the window (its keys
# work from the first paint; window.js); the policy allows it by its hash.
file(READ ${DENTAKU_WEB_DIR}/window.js DENTAKU_WEB_WINDOW)
# The tab's icon (data/dentaku.svg) inside both pages, as a data: address
# without its comments: a browser loads a page's icon late, on its own (WebKit
# once the page has loaded), so that an icon fetched as a file could cross the
# page's own keeping of it for the service worker and be downloaded twice.
include(${PROJECT_SOURCE_DIR}/cmake/icon.cmake)
file(READ ${DENTAKU_ICON_SVG} icon_url)
string(REGEX REPLACE "<\\?xml[^>]*>|<!--[^>]*-->" "" icon_url "${icon_url}")
string(REGEX REPLACE "[ \n]+" " " icon_url "${icon_url}")
string(STRIP "${icon_url}" icon_url)
foreach(pair "%;%25" "#;%23" "<;%3C" ">;%3E" "\";'")
  list(GET pair 0 from)
  list(GET pair 1 to)
  string(REPLACE "${from}" "${to}" icon_url "${icon_url}")
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${DENTAKU_WEB_DIR}/window.js ${DENTAKU_ICON_SVG})
set(DENTAKU_PAGE_POLICY ${DENTAKU_WEB_DIR}/page-policy.py)
set(DENTAKU_PAGEGEN ${DENTAKU_WEB_DIR}/pagegen.py)

# The window as the program leaves it once created and shown (its display's
# text and selection, the focus), read from the program itself on the backend
# with no toolkit, under Node, for the page's first paint.
add_executable(dentaku-first-paint ${DENTAKU_WEB_DIR}/first-paint.cpp)
target_link_libraries(dentaku-first-paint PRIVATE dentaku_harness_headless)
set(DENTAKU_WEB_START ${CMAKE_CURRENT_BINARY_DIR}/first-paint.txt)
add_custom_command(
  OUTPUT ${DENTAKU_WEB_START}
  COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:dentaku-first-paint> > ${DENTAKU_WEB_START}
  DEPENDS dentaku-first-paint
  COMMENT "The window as the program starts it"
  VERBATIM)

# dentaku_web_page(TARGET NAME HEAD [options]): the page NAME.html in the
# build tree's top directory; HEAD goes in its head.
set(DENTAKU_WEB_ICON "data:image/svg+xml,${icon_url}")
function(dentaku_web_page target name head)
  set(DENTAKU_WEB_HEAD "${head}")
  set(configured ${CMAKE_CURRENT_BINARY_DIR}/${target}-shell.in.html)
  set(shell ${CMAKE_CURRENT_BINARY_DIR}/${target}-shell.html)
  configure_file(${DENTAKU_WEB_SHELL} ${configured} @ONLY)
  # The window drawn into the shell from its description and the program's
  # start (pagegen.py).
  set(ui ${PROJECT_SOURCE_DIR}/src/app/Unit1.ui)
  add_custom_command(
    OUTPUT ${shell}
    COMMAND ${DENTAKU_PYTHON} ${DENTAKU_PAGEGEN} ${ui} ${configured} ${DENTAKU_WEB_START} ${shell}
    DEPENDS ${ui} ${DENTAKU_PAGEGEN} ${DENTAKU_FORMGEN} ${configured} ${DENTAKU_WEB_START}
    COMMENT "The window drawn into ${name}.html"
    VERBATIM)
  add_executable(${target} app/main.cpp app/icon.h app/web/icon.cpp ${shell})
  target_link_libraries(${target} PRIVATE dentaku_app_web)
  target_link_options(${target} PRIVATE ${DENTAKU_WEB_LINK_OPTIONS} "SHELL:--shell-file ${shell}"
                      "SHELL:--js-library ${DENTAKU_WEB_LIBRARY}" ${ARGN})
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME ${name} SUFFIX .html
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}
    LINK_DEPENDS "${shell};${DENTAKU_WEB_LIBRARY};${DENTAKU_PAGE_POLICY}")
  # The policy names the hashes of the page's inline scripts and style sheet,
  # emscripten's own script among them.
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${DENTAKU_PYTHON} ${DENTAKU_PAGE_POLICY} $<TARGET_FILE:${target}>
    VERBATIM)
endfunction()

# From a server the page fetches its WebAssembly at once, beside the script
# that will compile it, hands that fetch to the script (so it is fetched once
# in every engine, which a <link rel="preload"> is not), links its manifest and
# starts its service worker once live (site.js); the one-file page has its
# WebAssembly inside, and a file has no service worker.
file(READ ${DENTAKU_WEB_DIR}/site.js DENTAKU_WEB_SITE_SCRIPT)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${DENTAKU_WEB_DIR}/site.js)
dentaku_web_page(dentaku-page index
  "<link rel=\"manifest\" href=\"manifest.webmanifest\">\n<script>\n${DENTAKU_WEB_SITE_SCRIPT}</script>\n")
dentaku_web_page(dentaku-page-file dentaku "" -sSINGLE_FILE=1)

# The whole site in one folder, build-web/site/, ready to publish: the page,
# its script and WebAssembly, the manifest, the icons (from data/dentaku.svg)
# and the service worker, whose cache is named for PROJECT_VERSION.
dentaku_icon_pngs(DENTAKU_WEB_ICONS 192 512)
list(GET DENTAKU_WEB_ICONS 0 DENTAKU_WEB_ICON_192)
list(GET DENTAKU_WEB_ICONS 1 DENTAKU_WEB_ICON_512)
# The maskable icon: the same drawing within the middle two thirds (the circle
# a launcher may cut stays clear of it) on the window's colour.
file(READ ${DENTAKU_ICON_SVG} icon)
string(REGEX REPLACE "<\\?xml[^>]*>" "" icon "${icon}")
string(REPLACE "width=\"256\" height=\"256\"" "x=\"87\" y=\"87\" width=\"338\" height=\"338\""
       icon "${icon}")
set(maskable_svg ${DENTAKU_ICON_DIR}/maskable.svg)
file(WRITE ${maskable_svg}.in
     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"512\" height=\"512\">"
     "<rect width=\"512\" height=\"512\" fill=\"#f0f0f0\"/>${icon}</svg>\n")
configure_file(${maskable_svg}.in ${maskable_svg} COPYONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${DENTAKU_ICON_SVG})
set(site ${CMAKE_BINARY_DIR}/site)
add_custom_command(
  OUTPUT ${site}/icon-maskable.png
  COMMAND ${CMAKE_COMMAND} -E make_directory ${site}
  COMMAND ${DENTAKU_RSVG_CONVERT} --width 512 --height 512 --output ${site}/icon-maskable.png
          ${maskable_svg}
  DEPENDS ${maskable_svg}
  COMMENT "Rendering the maskable icon"
  VERBATIM)
configure_file(${DENTAKU_WEB_DIR}/sw.js ${site}/sw.js @ONLY)
configure_file(${DENTAKU_WEB_DIR}/manifest.webmanifest
               ${site}/manifest.webmanifest COPYONLY)
set(page_files ${CMAKE_BINARY_DIR}/index.html ${CMAKE_BINARY_DIR}/index.js
               ${CMAKE_BINARY_DIR}/index.wasm)
add_custom_command(
  OUTPUT ${site}/index.html ${site}/index.js ${site}/index.wasm ${site}/icon-192.png
         ${site}/icon-512.png ${site}/icon.svg
  COMMAND ${CMAKE_COMMAND} -E make_directory ${site}
  COMMAND ${CMAKE_COMMAND} -E copy ${page_files} ${site}
  COMMAND ${CMAKE_COMMAND} -E copy ${DENTAKU_WEB_ICON_192} ${site}/icon-192.png
  COMMAND ${CMAKE_COMMAND} -E copy ${DENTAKU_WEB_ICON_512} ${site}/icon-512.png
  COMMAND ${CMAKE_COMMAND} -E copy ${DENTAKU_ICON_SVG} ${site}/icon.svg
  DEPENDS dentaku-page ${DENTAKU_WEB_ICONS}
  COMMENT "The site in ${site}"
  VERBATIM)
add_custom_target(dentaku-site ALL
  DEPENDS ${site}/index.html ${site}/icon-maskable.png)
