# SPDX-License-Identifier: MIT
# The icon: drawn once as data/dentaku.svg, rendered at build time with
# rsvg-convert (librsvg2-bin) into the PNG sizes of the hicolor icon theme, and
# turned into pixels in the executable for the window's own icon.
find_program(RSVG_CONVERT rsvg-convert)
if(NOT RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert (Debian package librsvg2-bin) renders the icon; "
                      "scripts/setup-deps.sh installs it")
endif()

set(DENTAKU_ICON_SVG ${CMAKE_CURRENT_LIST_DIR}/dentaku.svg)
set(DENTAKU_ICON_SIZES 16 22 24 32 48 64 128 256)
# The sizes the window carries: what title bars, task bars and switchers ask for.
set(DENTAKU_WINDOW_ICON_SIZES 16 24 32 48 64)
set(DENTAKU_ICON_DIR ${CMAKE_CURRENT_BINARY_DIR}/icons)

set(icon_pngs)
foreach(size IN LISTS DENTAKU_ICON_SIZES)
  set(png ${DENTAKU_ICON_DIR}/${size}x${size}/dentaku.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${DENTAKU_ICON_DIR}/${size}x${size}
    COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${DENTAKU_ICON_SVG}
    DEPENDS ${DENTAKU_ICON_SVG}
    COMMENT "Rendering the ${size}x${size} icon"
    VERBATIM)
  list(APPEND icon_pngs ${png})
endforeach()
add_custom_target(dentaku-icons ALL DEPENDS ${icon_pngs})

set(window_icon_pngs)
foreach(size IN LISTS DENTAKU_WINDOW_ICON_SIZES)
  list(APPEND window_icon_pngs ${DENTAKU_ICON_DIR}/${size}x${size}/dentaku.png)
endforeach()
add_executable(dentaku-icon-pixels ${CMAKE_CURRENT_LIST_DIR}/icon-pixels.cpp)
target_link_libraries(dentaku-icon-pixels PRIVATE Qt6::Gui)
add_custom_command(
  OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/dentaku_icon.cpp
  COMMAND dentaku-icon-pixels ${CMAKE_CURRENT_BINARY_DIR}/dentaku_icon.cpp ${window_icon_pngs}
  DEPENDS dentaku-icon-pixels ${window_icon_pngs}
  COMMENT "Turning the window icon into pixels"
  VERBATIM)
target_sources(dentaku PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/dentaku_icon.cpp)

include(GNUInstallDirs)
install(FILES ${DENTAKU_ICON_SVG}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN LISTS DENTAKU_ICON_SIZES)
  install(FILES ${DENTAKU_ICON_DIR}/${size}x${size}/dentaku.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
